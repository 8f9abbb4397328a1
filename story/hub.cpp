/*
 * Sets up the story object for the scene it wakes in, then drives its rescue countdown, music
 * fades and ambient light. The first frame picks the device-dependent parts and then applies the
 * settings of the scene, matched by name. After that, each unpaused frame runs the step functions
 * in a fixed order. Methods such as mainkan_musik, stop_musiknya and ganti_suasana_light only
 * leave flags and targets behind; the steps move towards them and clear the flags. The longer
 * sound fades and the day countdown are routines that keep their own time.
 */
#include <algorithm>
#include <cmath>

#include "common/rupiah.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"

namespace {

// One fade-out step per frame for each `music_fade_out` of stop_musiknya.
constexpr float fade_out_steps[] = {0.0035f, 0.0075f, 0.01f, 0.025f, 0.05f, 0.075f};

constexpr Color bar_white{1, 1, 1, 1};
constexpr Color bar_yellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color bar_red{1, 0, 0, 1};

}  // namespace

// Gives null for an id outside the list. mainkan_musik and play_audio_panjang_sekali assign that
// result unchecked, so an unknown id leaves the source with a null clip.
const Clip* sc_script_utama::suara(int id) const {
  return id >= 0 && id < int(suara_klipnya.size()) ? suara_klipnya[id] : nullptr;
}

// Null covers both a missing setting_Player and an id outside the list, so callers test the
// pointer before using it.
AudioSource* sc_script_utama::kanal(int id) const {
  if (!setting_Player || id < 0 || id >= int(setting_Player->audio_sourcenya.size())) return nullptr;
  return setting_Player->audio_sourcenya[id];
}

void sc_script_utama::play_sound(int number, int channel) const {
  AudioSource* source = kanal(channel);
  if (source && number >= 0 && number < int(suara_klipnya.size())) source->play_once(suara_klipnya[number]);
}

// The lookup leaves its text in a shared field that the next lookup overwrites, so it is read
// straight after the call and handed back as a string of its own.
std::string sc_script_utama::label(int id) const {
  sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_perintilan(id);
  return sc_Isi_Dialog_Terjemahan_Lain->string_terjemahan_perintilan;
}

bool sc_script_utama::perangkat_pc() const { return setting_Player->id_perangkat == device_mode::desktop; }

std::string sc_script_utama::FormatToRupiah(int amount) const { return rupiah_text(device(), amount); }

void sc_script_utama::on_create() { pilih_skenario_awal(); }

// The device part has to come first: the scene branches below use sc_Raycast and setting_Player as
// chosen for the device. A scene whose name matches none of the branches gets the device part
// alone.
void sc_script_utama::on_first_frame() {
  if (perangkat_pc()) {
    if (sc_Raycast_PC) sc_Raycast = sc_Raycast_PC;
    id_perangkat = device_mode::desktop;
    // Seconds allowed for the rescue; handheld players get ten more. x_bar is divided by this
    // value, so it must be above zero before the timer runs.
    totalTime = 70;
    camera_utama = setting_Player->Camera_PC;
  } else {
    if (sc_Raycast_HP) sc_Raycast = sc_Raycast_HP;
    id_perangkat = device_mode::handheld;
    totalTime = 80;
    camera_utama = setting_Player->Camera_HP;
  }

  const std::string& name = scene().name();
  auto reset_music = [this] { musiknya_yg_mau_difade = audioSource_musik; };
  auto clear_black_text = [this] {
    if (Text_hitam_animasi) Text_hitam_animasi->set_text("");
  };
  // Steps per frame: at 0.025 a fade-in from 0 takes about 30 frames to reach 0.75, and at 0.005 a
  // fade-out from there takes about 150.
  auto reset_fade_steps = [this] {
    kec_fade_out = 0.005f;
    kec_fade_in = 0.025f;
  };
  auto hold_black = [this] { anim_cc_panel_hitam->set_aksi(black_panel::hold); };
  auto hide_dialog_and_phone = [this] {
    Panel_dialog->hide();
    Panel_handphone->hide();
  };
  auto reset_all = [&] {
    reset_music();
    clear_black_text();
    reset_fade_steps();
    hold_black();
    hide_dialog_and_phone();
  };
  sc_skenario_game& registry = *sc_Skenario_Game;

  if (name == scene_name::house || name == scene_name::dying_night || name == scene_name::demo_house) {
    // Read by suara_sekarat_makin_perlahan when it begins, as the length of its fade in seconds.
    durasi_suara_sekarat = 22;
    reset_all();
    Panel_task_selamatkan_zovuz->hide();
    registry.pintu_kamar_utama->tag = tag::none;
  }
  if (name == scene_name::night) {
    // Drops a light change still in progress, so langkah_cahaya leaves the ambient colour alone
    // until ganti_suasana_light asks for a new one.
    isTransitioning = false;
    durasi_suara_sekarat = 22;
    reset_all();
    Panel_task_selamatkan_zovuz->hide();
    registry.pintu_kamar_utama->tag = tag::none;
  }
  if (name == scene_name::chase) {
    hide_dialog_and_phone();
    setting_Player->panel_hitam_animasi->show();
    setting_Player->Button_run->hide();
    if (!perangkat_pc()) {
      if (registry.cc_playerHP) {
        registry.cc_playerHP->height = 1.8f;
        registry.cc_playerHP->center.y = 0.2625f;
      }
      // Only the eye height changes; x and z are read back so that the camera keeps its place over
      // the body.
      Vec3 eye = registry.CameraHP->local_position();
      registry.CameraHP->set_local_position({eye.x, 1.6f, eye.z});
    }
    reset_music();
    clear_black_text();
    reset_fade_steps();
    hold_black();
    registry.bagian_tangan->hide();
    registry.batang_rokok_meja->hide();
    registry.ktp_mas_zazi_selfie->hide();
    sc_Animasi_Glitch_Sendiri->id_alpa_glith = 2;
    sc_Animasi_Glitch_Sendiri->munculkan_glitch(glitch_tint::white);
  }
  if (name == scene_name::run_ending) {
    reset_all();
    registry.hp_android_di_tangan->hide();
    if (perangkat_pc()) {
      Button_next_dialog->hide();
      setting_Player->Button_pause->hide();
    }
    start(proses_munculkan_panel_hitam_singkat(71));
    test = true;
  }
  if (name == scene_name::signature) {
    setting_Player->Button_run->set_local_scale(0);
    reset_all();
    sc_Raycast->bisa_gerakan_player(movement::signature);
    registry.jamban->hide();
    registry.go_zovuz_celana_pendek->hide();
    registry.asbak->hide();
    registry.Camera_ngelihat_istri_nangis->hide();
    registry.bangku_meja_rias_1->hide();
    if (perangkat_pc()) {
      Button_next_dialog->hide();
      setting_Player->munculkan_cursor_dekstop_n_hp(false);
    }
    start(proses_munculkan_panel_hitam_singkat(71));
    test = true;
  }
  if (name == scene_name::epilogue) {
    hide_dialog_and_phone();
    if (perangkat_pc()) {
      Button_next_dialog->hide();
      setting_Player->Button_pause->hide();
    }
  }
}

// A pause stops the typewriter, the rescue timer, the music fades and the light together, because
// none of their steps runs.
void sc_script_utama::on_frame() {
  if (setting_Player->lg_pause) return;
  langkah_mesin_ketik();
  langkah_timer_penyelamatan();
  if (perangkat_pc()) langkah_spasi();
  langkah_musik();
  langkah_cahaya();
}

void sc_script_utama::langkah_timer_penyelamatan() {
  if (!isTimerRunning || berhasil_menyelamatkan_zovuz) return;
  currentTime += frame_time();
  // Capping the time makes x_bar exactly 1, so the failure branch below runs in this same frame.
  // With isTimerRunning cleared, the early return keeps it from starting a second time.
  if (currentTime > totalTime) {
    currentTime = totalTime;
    isTimerRunning = false;
  }
  x_bar = currentTime / totalTime;
  if (barnya_timing_save_zovuz) {
    barnya_timing_save_zovuz->object().set_local_scale({x_bar, 1, 1});
    // With 70 seconds the bar turns yellow at 49 s and red at 59.5 s; with 80 seconds, at 56 s and
    // 68 s.
    barnya_timing_save_zovuz->color = x_bar < 0.7f ? bar_white : x_bar < 0.85f ? bar_yellow : bar_red;
  }
  if (x_bar >= 1) {
    isTimerRunning = false;
    sc_Raycast->bisa_gerakan_player(movement::frozen);
    start(proses_pakai_jeda(30));
  }
}

// Cancels a fade-out first, since both ramps would otherwise pull on the same volume. The volume
// is set to 0 before play, and langkah_musik raises it from there. An id2 other than the two slow
// ones gives the quick step of 0.025.
void sc_script_utama::mainkan_musik(int id, int id2) {
  fde_out_musik = false;
  kec_fade_in = id2 == music_fade::slow_fade ? 0.005f : id2 == music_fade::very_slow_fade ? 0.001f : 0.025f;
  musiknya_yg_mau_difade = audioSource_musik;
  audioSource_musik->clip = suara(id);
  audioSource_musik->loop = true;
  audioSource_musik->volume = 0;
  fde_in_musik = true;
  audioSource_musik->play();
}

// Starts a fade and does not stop the source. An id outside the table keeps the step that was set
// last.
void sc_script_utama::stop_musiknya(int id) {
  fde_in_musik = false;
  if (id >= 0 && id < int(std::size(fade_out_steps))) kec_fade_out = fade_out_steps[id];
  fde_out_musik = true;
}

void sc_script_utama::langkah_musik() {
  // The fades step the source's own volume, so that a piece started at 0 comes in from silence and a fade-out
  // starts from wherever the source stands, whatever set it last.
  if (fde_in_musik) {
    if (musiknya_yg_mau_difade) volume_musik = musiknya_yg_mau_difade->volume;
    // The step is per frame and not scaled by frame time, so a higher frame rate shortens the
    // fade. The limit is tested after the step, so the volume ends slightly above 0.75.
    volume_musik += kec_fade_in;
    if (musiknya_yg_mau_difade) musiknya_yg_mau_difade->volume = volume_musik;
    if (volume_musik > 0.75f) fde_in_musik = false;
  }
  if (fde_out_musik) {
    if (musiknya_yg_mau_difade) volume_musik = musiknya_yg_mau_difade->volume;
    volume_musik -= kec_fade_out;
    // A volume below 0 is silence; the source plays on.
    if (musiknya_yg_mau_difade) musiknya_yg_mau_difade->volume = volume_musik;
    if (volume_musik < 0) fde_out_musik = false;
  }
}

void sc_script_utama::play_audio_panjang_sekali(int id, bool loopkah, bool aktif) {
  // Clip and loop are replaced even when aktif is false, so stopping also changes what the source
  // holds.
  audio_ss_panjang->clip = suara(id);
  audio_ss_panjang->loop = loopkah;
  if (aktif) {
    audio_ss_panjang->play();
  } else {
    audio_ss_panjang->stop();
  }
}

void sc_script_utama::SetVol_musik(float vol, AudioSource* audio_ss_nya) {
  if (audio_ss_nya) audio_ss_nya->volume = vol;
}

// Linear rise to 0.75 over 12 seconds, for example 0.375 after 6. It writes the volume outright
// each frame, overriding whatever else sets this channel meanwhile.
Routine sc_script_utama::suara_fade_in() {
  AudioSource* channel = kanal(audio_channel::long_sound);
  float t = 0;
  while (t < 12) {
    t += frame_time();
    if (channel) channel->volume = 0.75f * std::clamp(t / 12, 0.0f, 1.0f);
    co_await next_frame();
  }
  if (channel) channel->volume = 0.75f;
}

// Scales down from the volume found at the start, so there is no jump. A duration of 0 skips the
// loop, and with it the division, and silences the source at once. The source must outlive the
// routine.
Routine sc_script_utama::suara_fade_out(float duration, AudioSource* audianya) {
  const float from = audianya ? audianya->volume : 0;
  float t = 0;
  while (t < duration) {
    t += frame_time();
    if (audianya) audianya->volume = from * (1 - std::clamp(t / duration, 0.0f, 1.0f));
    co_await next_frame();
  }
  if (audianya) audianya->volume = 0;
}

Routine sc_script_utama::suara_sekarat_makin_perlahan() {
  AudioSource* heart = kanal(audio_channel::near_sound);
  AudioSource* breath = kanal(audio_channel::inner_sound);
  // Copied once, so a later change of durasi_suara_sekarat does not bend a fade under way. Halfway
  // through, both volumes are 0.375, with heart at pitch 0.875 and breath at 0.75.
  const float length = durasi_suara_sekarat;
  float t = 0;
  while (t < length) {
    t += frame_time();
    const float a = std::clamp(t / length, 0.0f, 1.0f);
    if (heart) {
      heart->pitch = 1 - 0.25f * a;
      heart->volume = 0.75f - 0.75f * a;
    }
    if (breath) {
      breath->pitch = 1 - 0.5f * a;
      breath->volume = 0.75f - 0.75f * a;
    }
    co_await next_frame();
  }
  if (heart) {
    heart->pitch = 0.75f;
    heart->volume = 0;
  }
}

// Counts down to -1 inclusive, so a start of 10 shows 12 numbers in about a third of a second. The
// end sound plays after 0 has been shown, and -1 is the text that stays.
Routine sc_script_utama::HitungMundur() {
  for (int n = sc_Skenario_Game->jumlah_hari; n >= -1; --n) {
    if (Text_hitam_animasi) Text_hitam_animasi->set_text(label(label_id::day) + " " + std::to_string(n));
    co_await wait(0.0281);
    if (n == 0) {
      if (AudioSource* effects = kanal(audio_channel::effects)) effects->play_once(suara(sound::countdown_end));
      if (AudioSource* long_sound = kanal(audio_channel::long_sound)) long_sound->stop();
    }
  }
}

void sc_script_utama::fungsi_tombol_restart_gagal_selamtin_zovuz() { start(proses_restart_gagal_selamterin_zovuz()); }

Routine sc_script_utama::proses_restart_gagal_selamterin_zovuz() {
  // Stored before the reload, because the reloaded scene can learn of the failure only from
  // something that outlasts this one. didir_alone writes 0 over it.
  store().set_int(stored::failed_rescue, failed_rescue_marker);
  co_await wait(1.5);
  scene().load(scene().name());
}

void sc_script_utama::ganti_suasana_light(int id) {
  if (id != 0 && id != 1) return;
  targetColor = id == 0 ? terang : gelap;
  isTransitioning = true;
}

void sc_script_utama::langkah_cahaya() {
  if (!isTransitioning) return;
  Color& ambient = scene().system<Atmosphere>().ambient_light;
  const float f = std::clamp(frame_time() * transitionSpeed, 0.0f, 1.0f);
  // Covers a fraction of the remaining distance each frame, so the change slows as it nears the
  // target and would not quite arrive; the threshold test snaps it home. Clamping the fraction to
  // 1 keeps a long frame from overshooting.
  ambient += (targetColor - ambient) * f;
  if (glm::distance(Vec3(ambient), Vec3(targetColor)) < threshold) {
    ambient = targetColor;
    isTransitioning = false;
  }
}

void sc_script_utama::ganti_ukuran_render_texture(int id) {
  if (id != 0 && id != 1) return;
  // The camera and the image that displays it must switch together, or the image would go on
  // showing a target the camera no longer draws to.
  const RenderTarget* target = id == 0 ? psx : psx_kecil;
  if (camera_utama) {
    if (Camera* camera = camera_utama->get<Camera>()) camera->target = target;
  }
  if (rawimage_utama) rawimage_utama->target = target;
}

void sc_script_utama::SetLayerRecursively(Object* currentTransform, int newLayer) {
  if (!currentTransform) return;
  currentTransform->layer = newLayer;
  for (Object* child : currentTransform->children()) SetLayerRecursively(child, newLayer);
}

void sc_script_utama::hilangkan_semua_tombol_hp() {
  if (perangkat_pc() || !setting_Player->Button_run) return;
  setting_Player->Button_run->hide();
  setting_Player->analog->set_local_scale(0);
  setting_Player->TouchScreen->set_local_scale(0);
  if (characterControl) characterControl->diem_di_tempat();
}
