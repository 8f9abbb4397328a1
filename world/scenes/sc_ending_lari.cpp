/*
 * Plays the running ending: the chase with its gossip captions, the thug's fall, the runner's
 * collapse and, as a separate routine, the scene on the rails that leads to the game-over panel.
 * The first frame resets cameras, fog and props, and only the object named "preman" goes on to
 * start the chase. From there the flag mulai_gosip passes control: on_frame sees it and starts one
 * caption routine, which shows the remark at id_text, counts up and raises the flag again. After
 * the last remark the same routine carries on into the collapse and ends by opening a dialog. The
 * breath, step and train audio sources are shared by these stages, so the order of volume changes
 * and stops matters.
 */
#include "world/scenes/sc_ending_lari.h"

#include <algorithm>

#include "common/animation.h"
#include "common/audio.h"
#include "common/random.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/stage.h"

namespace {

// His words once he has got away and sunk down by the road.
constexpr int got_away = 40;

constexpr int run_music = 0;
// The last valid index, not a count: remarks run from 0 to 13 and must match the 14 entries of
// remark_captions.
constexpr int last_remark = 13;
// Serves both as the key for the game-over texts and as the ending number that is saved.
constexpr int rail_ending = 4;
// Which caption shows each remark.
constexpr std::array<int, 14> remark_captions{1, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2};
constexpr std::string_view censored_remark = "Katanya sih pengaruh\njud* dan pinj**";

// Scene references may be unset, so this helper and the two below skip a null one instead of
// stopping the sequence.
void set_aksi(Animator* animator, int aksi) {
  if (animator) animator->set_aksi(aksi);
}

void volume(AudioSource* source, float value) {
  if (source) source->volume = value;
}

void play(AudioSource* source) {
  if (source) source->play();
}

}  // namespace

void sc_anim_text_ending_lari::on_first_frame() {
  // A label assigned beforehand wins; otherwise one is looked up below this object.
  if (!textnya) textnya = object().get_below<Label>();
  rect_ = object().get<Rect>();
  if (rect_) originalPosition = rect_->position;
}

// Keeps the original x and draws a new height between minY and maxY for each remark. Action 1
// brings the caption on; munculkan_text_gosip sets it back to 0.
void sc_anim_text_ending_lari::MoveToRandomY(const std::string& isi_text) {
  if (textnya) textnya->set_text(isi_text);
  if (rect_) rect_->position = {originalPosition.x, random().between(minY, maxY)};
  set_aksi(anim_ccnya, 1);
}

void sc_ending_lari::on_first_frame() {
  // The hub and its registry are used without a check, so both must be assigned before the first
  // frame.
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  id_text = 0;
  // One listener is on at a time; the scene on the rails swaps the two.
  if (audio_listener1) audio_listener1->set_enabled(true);
  if (audio_listener2) audio_listener2->set_enabled(false);
  if (sc_Material_Menghitam3) start(sc_Material_Menghitam3->FadeAllToBlack());
  // Fog stays off for the run and is switched on again at the end of the collapse.
  scene().system<Atmosphere>().fog = false;
  stage::show(Main_Camera_ending);
  for (Object* hidden :
       {Camera_mas_zazi, camera_melihat_mas_zazi_berlutut, camera_melihat_mas_zazi_samping,
        camera_melihat_mas_zazi_lihat_hp, camera_melihat_mas_zazi_mau_berbaring, camera_melihat_mas_zazi_berbaring_2,
        camera_melihat_mas_zazi_zoom, Button_next_to_main_menu_game_over, bg_game_over, light_penerang_baterai}) {
    stage::hide(hidden);
  }
  // Starts at scale 0; munculkan_atau_hilangkan_sensor later sets the scale from the stored
  // setting.
  if (registry.Panel_sensor) registry.Panel_sensor->set_local_scale(0);
  hub.hilangkan_dialognya();
  stage::hide(registry.piring_tahu_di_meja);
  stage::hide(registry.televisi);
  // An object with another name does the set-up above but starts no chase, which keeps the
  // captions and music from running twice.
  if (object().name != "preman") return;
  play(audio_ss_langkah_lari_mas_zazi);
  set_aksi(anim_cc_zazi, 4);
  set_aksi(anim_cc_preman, 2);
  start(proses_kejar2xan());
}

Routine sc_ending_lari::proses_kejar2xan() {
  co_await wait(0.25);
  stage::hide(rel_kereta);
  co_await wait(3.5);
  // Hands over to on_frame, which starts the first caption 3.75 seconds after the chase began.
  mulai_gosip = true;
  sc_Script_Utama->mainkan_musik(run_music, music_fade::slow_fade);
}

void sc_ending_lari::on_frame() {
  // The routine lowers the flag in its first statement, before any wait, so that one raise gives
  // one run.
  if (mulai_gosip) start(munculkan_text_gosip());
  // After the fall the thug slides towards the target by speed times frame time: at 5 metres a
  // second and 0.02 s that is 0.1 a frame.
  if (jatoh && go_preman && target) {
    go_preman->set_position(move_towards(go_preman->position(), target->position(), speed * frame_time()));
  }
}

// Runs again for each remark, so a change of language or of the censoring setting shows from the
// next caption on.
void sc_ending_lari::isi_dari_textnya() {
  if (sc_Isi_Dialog_Terjemahan_Lain) {
    sc_Isi_Dialog_Terjemahan_Lain->obrolan_tetangga();
    const auto& remarks = sc_Isi_Dialog_Terjemahan_Lain->isi_textnya;
    // Bounded by both lengths: a shorter list leaves the remaining entries as they were.
    for (std::size_t i = 0; i <= last_remark && i < remarks.size(); ++i) isi_textnya[i] = remarks[i];
  }
  const bool censored =
      store().get_int(stored::language) == language::indonesian && store().get_int(stored::censor_gambling_words) == 1;
  // Must follow the copy above, which would otherwise put the uncensored remark back.
  if (censored) isi_textnya[10] = std::string(censored_remark);
  for (std::size_t i = 0; i < remark_captions.size(); ++i) id_warga[i] = remark_captions[i];
}

// Sets the strength id before starting the routine, so that the routine finds it. The image is
// shown even without the animation component.
void sc_ending_lari::short_glitch() {
  stage::show(Image_glitch);
  if (!animasi_Glitch_Sendiri) return;
  animasi_Glitch_Sendiri->id_alpa_glith = 1;
  animasi_Glitch_Sendiri->start(animasi_Glitch_Sendiri->proses_glitch_singkat());
}

// A lower pitch also plays the sound slower; the collapse calls this three times with falling
// pitches, so breath and steps drag more each time.
void sc_ending_lari::breathing_and_steps(float breath_pitch, float breath_volume, float step_pitch, float step_volume) {
  if (audio_ss_napas_mas_zazi) {
    audio_ss_napas_mas_zazi->pitch = breath_pitch;
    audio_ss_napas_mas_zazi->volume = breath_volume;
  }
  if (audio_ss_langkah_lari_mas_zazi) {
    audio_ss_langkah_lari_mas_zazi->pitch = step_pitch;
    audio_ss_langkah_lari_mas_zazi->volume = step_volume;
  }
}

// One run shows one remark and takes 6.5 seconds: 1.5 before the caption and 5 with it on screen.
Routine sc_ending_lari::munculkan_text_gosip() {
  mulai_gosip = false;
  co_await wait(1.5);
  isi_dari_textnya();
  // Keeps the index within the arrays even if id_text has been set out of range.
  const std::size_t remark = std::size_t(std::clamp(id_text, 0, last_remark));
  sc_anim_text_ending_lari* caption = id_warga[remark] == 1 ? anim_text_1 : anim_text_2;
  if (caption) caption->MoveToRandomY(isi_textnya[remark]);
  co_await wait(5);
  // Both captions are reset, so it doesn't matter which of them carried the remark.
  if (anim_text_1) set_aksi(anim_text_1->anim_ccnya, 0);
  if (anim_text_2) set_aksi(anim_text_2->anim_ccnya, 0);
  if (id_text <= last_remark) {
    ++id_text;
    mulai_gosip = true;
  }
  // Runs for remarks 0 to 12 end here. After remark 13 id_text is 14, and the run goes on into the
  // collapse.
  if (id_text != last_remark + 1) co_return;
  // The flag was raised again just above; with no wait in between, on_frame never sees it, and no
  // further caption starts.
  mulai_gosip = false;

  // The collapse.
  sc_script_utama& hub = *sc_Script_Utama;
  co_await wait(5);
  // From here on_frame moves the thug; his speed changes to 5 only 1.55 seconds later.
  jatoh = true;
  set_aksi(anim_cc_preman, 9);
  co_await wait(0.2);
  if (hub.audio_ss_suara_efek_singkat && std::size_t(run_ending_sound::thug_falls) < hub.suara_klipnya.size()) {
    hub.audio_ss_suara_efek_singkat->play_once(hub.suara_klipnya[run_ending_sound::thug_falls]);
  }
  co_await wait(1.35);
  speed = 5;
  co_await wait(3.5);
  if (sc_Material_Menghitam1) start(sc_Material_Menghitam1->FadeAllToBlack());
  if (sc_Material_Menghitam2) start(sc_Material_Menghitam2->FadeAllToBlack());
  co_await wait(4);
  hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(3);
  stage::hide(Main_Camera_ending);
  stage::show(Camera_mas_zazi);
  set_aksi(anim_cc_camera_mas_zazi, 1);
  // On the thug this takes him out of view.
  object().set_local_scale(0);
  play(audio_ss_napas_mas_zazi);
  co_await wait(15);
  hub.stop_musiknya(music_fade_out::slow_fade);
  // Each of the three glitches comes together with a new pose and weaker sound, so the jump
  // between them falls under the effect.
  short_glitch();
  set_aksi(anim_cc_zazi, 1);
  breathing_and_steps(0.9f, 0.8f, 0.65f, 0.5f);
  co_await wait(7);
  short_glitch();
  breathing_and_steps(0.8f, 0.5f, 0.5f, 0.35f);
  set_aksi(anim_cc_zazi, 2);
  // The scenery of the run goes at the second glitch, while the runner is still seen by
  // Camera_mas_zazi.
  stage::hide(map_lari_ending1);
  stage::hide(map_lari_ending2);
  co_await wait(7);
  short_glitch();
  breathing_and_steps(0.7f, 0.6f, 0.25f, 0.15f);
  set_aksi(anim_cc_zazi, 3);
  co_await wait(4);
  volume(audio_ss_napas_mas_zazi, 0.4f);
  volume(audio_ss_langkah_lari_mas_zazi, 0.4f);
  stage::hide(Camera_mas_zazi);
  stage::show(camera_melihat_mas_zazi_berlutut);
  co_await wait(3);
  volume(audio_ss_napas_mas_zazi, 0.35f);
  // The steps end with the kneeling shot, while the breath goes on and fades on its own.
  if (audio_ss_langkah_lari_mas_zazi) audio_ss_langkah_lari_mas_zazi->stop();
  set_aksi(anim_cc_zazi, 4);
  co_await wait(4);
  // Lowers the breath by 0.05 a second, from 0.25 to 0.15, before it settles at 0.1.
  for (const float fading : {0.25f, 0.2f, 0.15f}) {
    volume(audio_ss_napas_mas_zazi, fading);
    co_await wait(1);
  }
  volume(audio_ss_napas_mas_zazi, 0.1f);
  set_aksi(anim_cc_zazi, 5);
  co_await wait(3.5);
  set_aksi(anim_cc_zazi, 6);
  co_await wait(1.5);
  stage::hide(Camera_mas_zazi);
  stage::hide(camera_melihat_mas_zazi_berlutut);
  stage::show(camera_melihat_mas_zazi_samping);
  stage::open_dialog(hub, got_away);
  if (audio_ss_napas_mas_zazi) audio_ss_napas_mas_zazi->stop();
  scene().system<Atmosphere>().fog = true;
  stage::show(light_penerang_baterai);
}

// Id 1 shows image 0 and id 2 shows image 1; another id shows neither. Both are hidden first, so a
// change of id never leaves two on.
void sc_ending_lari::munculkan_atau_hilangkan_sensor(int id, bool aktif) {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  // Set whatever the player's setting says; the setting decides only whether the panel has a
  // visible scale.
  hub.lg_ada_adegan_brutal = aktif;
  stage::hide(registry.image_sensor[0]);
  stage::hide(registry.image_sensor[1]);
  if (registry.Panel_sensor) registry.Panel_sensor->set_active(aktif);
  if (id == 2) stage::show(registry.image_sensor[1]);
  if (id == 1) stage::show(registry.image_sensor[0]);
  const bool covers = store().get_int(stored::censor_brutal_shots) == 1;
  if (registry.Panel_sensor) registry.Panel_sensor->set_local_scale(covers ? 1.f : 0.f);
}

// Replaces the clip on the source, so whatever it held before is gone. An index out of range
// leaves the source untouched.
void sc_ending_lari::play_audio_panjang(AudioSource* audionya, int id) {
  if (!audionya || id < 0 || std::size_t(id) >= sc_Script_Utama->suara_klipnya.size()) return;
  audionya->clip = sc_Script_Utama->suara_klipnya[std::size_t(id)];
  audionya->loop = false;
  audionya->play();
}

void sc_ending_lari::train_volume(float value) {
  volume(audio_suara_kereta, value);
  volume(audio_suara_klakson, value);
}

Routine sc_ending_lari::FadeInAudio() {
  // Checked only at the start: a fade already under way isn't stopped by the flag.
  if (stop_suara_kereta) co_return;
  for (float t = 0;;) {
    // With a duration of 0 this holds on the first pass, so the volume is 1 at once and nothing is
    // divided by 0.
    if (t >= f_adeDuration) {
      train_volume(1);
      co_return;
    }
    t += frame_time();
    train_volume(f_adeDuration > 0 ? std::clamp(t / f_adeDuration, 0.f, 1.f) : 1);
    co_await next_frame();
  }
}

Routine sc_ending_lari::FadeOutAudio() {
  // Both sources fade from the train's volume, and the horn takes that level too. From 0.8 the
  // volume is 0.4 after 1.5 seconds; without a train source both go straight to 0.
  const float from = audio_suara_kereta ? audio_suara_kereta->volume : 0;
  for (float t = 0;;) {
    if (t >= 3) {
      train_volume(0);
      // Stopped only after reaching volume 0, so the sound isn't cut off.
      if (audio_suara_kereta) audio_suara_kereta->stop();
      if (audio_suara_klakson) audio_suara_klakson->stop();
      co_return;
    }
    t += frame_time();
    train_volume(from * (1 - std::clamp(t / 3, 0.f, 1.f)));
    co_await next_frame();
  }
}

Routine sc_ending_lari::proses_bundir_di_rel() {
  if (audio_listener1) audio_listener1->set_enabled(false);
  if (audio_listener2) audio_listener2->set_enabled(true);
  stage::show(rel_kereta);
  if (sc_Material_Menghitam3) start(sc_Material_Menghitam3->FadeBackToOriginal());
  co_await wait(2);
  // Silenced before it plays, or the train would be heard at its old volume until the fade begins.
  train_volume(0);
  play(audio_suara_kereta);
  // Started without waiting for it, so the volume rises while the scene goes on.
  start(FadeInAudio());
  co_await wait(5);
  munculkan_atau_hilangkan_sensor(1, true);
  if (audio_suara_kereta) {
    // Stop and play set the clip back to its beginning for this shot; the volume is left as it is.
    audio_suara_kereta->stop();
    audio_suara_kereta->play();
  }
  play_audio_panjang(audio_suara_klakson, run_ending_sound::horn);
  set_aksi(anim_cc_zazi, 10);
  co_await wait(3.5);
  stage::show(camera_melihat_mas_zazi_berbaring_2);
  play_audio_panjang(audio_suara_klakson, run_ending_sound::horn);
  set_aksi(anim_cc_zazi, 11);
  co_await wait(1);
  co_await wait(4);
  stage::hide(camera_melihat_mas_zazi_berbaring_2);
  if (camera_melihat_mas_zazi_mau_berbaring) {
    if (auto* camera = camera_melihat_mas_zazi_mau_berbaring->get<Camera>()) camera->set_enabled(true);
  }
  // Switches to the second image as the shot changes.
  munculkan_atau_hilangkan_sensor(2, true);
  co_await wait(1);
  play_audio_panjang(audio_suara_klakson, run_ending_sound::horn);
  set_aksi(anim_camera_terlindas, 1);
  co_await wait(6.5);
  set_aksi(anim_kereta_gerak, 1);
  if (audio_mas_zazi_nangis) audio_mas_zazi_nangis->stop();
  co_await wait(2);
  if (audio_efek_singkat && std::size_t(run_ending_sound::run_over) < sc_Script_Utama->suara_klipnya.size()) {
    audio_efek_singkat->play_once(sc_Script_Utama->suara_klipnya[run_ending_sound::run_over]);
  }
  // The game-over background is shown before the sensor panel is switched off below, so the panel
  // isn't taken away first.
  stage::show(bg_game_over);
  munculkan_atau_hilangkan_sensor(2, false);
  co_await wait(1);
  // Runs beside the rest for 3 seconds, so the train is still fading when the panel opens.
  start(FadeOutAudio());
  // Keeps a later FadeInAudio from bringing the train back.
  stop_suara_kereta = true;
  setting_Player->save_ketika_ending(1);
  setting_Player->save_ketika_ending(2);
  co_await wait(1);
  if (setting_Player->panel_game_over) setting_Player->panel_game_over->object().show();
  if (sc_Isi_Dialog_Terjemahan_Lain) {
    sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_game_over(rail_ending);
    const auto& texts = sc_Isi_Dialog_Terjemahan_Lain->array_text_terjemahan_game_over;
    // The labels take entries 0, 1 and 2, so with fewer than three texts none of them is changed.
    if (texts.size() > 2) {
      if (setting_Player->Text_ket_game_over) setting_Player->Text_ket_game_over->set_text(texts[2]);
      if (setting_Player->Text_game_over) setting_Player->Text_game_over->set_text(texts[0]);
      if (setting_Player->Text_versi_ending) setting_Player->Text_versi_ending->set_text(texts[1]);
    }
  }
  store().set_int(stored::has_seen_an_ending, 1);
  setting_Player->save_ketika_ending(rail_ending);
  set_aksi(anim_game_over, 1);
  co_await wait(6);
  // The button and the cursor come last, 6 seconds after the panel's animation starts, so the
  // player can't click on before then.
  stage::show(Button_next_to_main_menu_game_over);
  setting_Player->munculkan_cursor_dekstop_n_hp(true);
}
