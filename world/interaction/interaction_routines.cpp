// The timed pieces that using an object starts. Each builder only builds; the table starts it on the ray's object.

#include "common/animation.h"
#include "common/audio.h"
#include "common/physics.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/interaction/sc_deteksi.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_televisi.h"
#include "world/stage.h"

namespace {

namespace loop {
// These ids pick rows in munculkan_suara_berulang, not clips: 1 plays clip 18 and 2 plays clip 19.
constexpr int pee = 1;
constexpr int splash = 2;
}  // namespace loop

// A count of searches, not one particular garment. proses_cek_baju raises its counter before
// comparing, so from zero the first five searches end in "Nothing" and the sixth one finds it,
// whichever clothes are used.
constexpr int clothes_that_hold_it = 6;
// The dialogs that his uses open besides: her savings thought of, the dark house found empty, and her savings found.
constexpr int her_secret_savings = 32;
constexpr int nobody_home = 371;
constexpr int the_savings_found = 33;

void set_box_trigger(Object& door, bool trigger) { stage::set_trigger(&door, Collider::Shape::box, trigger); }

}  // namespace

// Toggles a door by the state it is found in: open goes through closing to closed, closed goes to
// open, closing goes to closed. The tag comes off first, so the table's door rule can't start a
// second run on the same leaf, and comes back once the move is done. The door is held by reference
// across the waits, so it has to outlive the routine.
Routine sc_raycast::proses_interak_pintu(Object* gonya) {
  if (!gonya) co_return;
  Object& door = *gonya;
  door.tag = tag::none;
  stage::sound_of_door(*sc_Script_Utama, &door, sound::door, sc_Script_Utama->kanal(audio_channel::effects));
  co_await wait(0.15);
  const int state = stage::aksi_of(&door);
  if (state == door::open) {
    stage::aksi(&door, door::closing);
    co_await wait(0.5);
    door.tag = tag::door;
    // Other code may have moved the door during the half second. Only a leaf that is still closing
    // is shut; otherwise its new state and its box stay as they are.
    if (stage::aksi_of(&door) == door::closing) {
      stage::aksi(&door, door::closed);
      // The box turns solid again only once the state is closed, undoing the trigger that opening
      // sets.
      set_box_trigger(door, false);
      co_await wait(0.5);
      door.tag = tag::door;
    }
  } else if (state == door::closed) {
    stage::aksi(&door, door::open);
    co_await wait(0.1);
    // Open, the leaf's box lets the player through, until anyone closes it.
    set_box_trigger(door, true);
    // Added once per door, so a leaf that is opened again keeps the component it has.
    if (!door.get<sc_pintu>()) door.add<sc_pintu>();
    co_await wait(0.75);
    door.tag = tag::door;
    // Bedrooms are told by a piece of the name, so pintu_kamar_utama and pintu_kamar_anak both
    // count. The dialog id is read a full second after the use (0.15 + 0.1 + 0.75), so what counts
    // is the story's state by then.
    const bool bedroom = door.name.find("utama") != std::string::npos || door.name.find("anak") != std::string::npos;
    if (bedroom && stage::dialog_id(*sc_Script_Utama) == story_dialog::no_money_left)
      stage::open_dialog(*sc_Script_Utama, her_secret_savings);
  } else if (state == door::closing) {
    stage::aksi(&door, door::closed);
    set_box_trigger(door, false);
    co_await wait(0.5);
    door.tag = tag::door;
  }
}

// Started by light_switch when the fifth switch has been used.
Routine sc_raycast::proses_habis_nyalain_semua_saklar() {
  co_await wait(3);
  stage::open_dialog(*sc_Script_Utama, nobody_home);
}

// The tap lever's rule has frozen the player and hidden the glass before this starts; two seconds
// later the glass is back in view and the dialog opens.
Routine sc_raycast::proses_buka_keran() {
  co_await wait(2);
  stage::show(sc_Skenario_Game->gelas_bening_satuan_di_tangan);
  stage::open_dialog(*sc_Script_Utama, story_dialog::the_water_is_cut_off);
}

Routine sc_raycast::proses_minum() {
  stage::hide(sc_Skenario_Game->gelas_bening_satuan_di_tangan);
  sc_Script_Utama->play_audio_panjang_sekali(sound::drinking, false, true);
  co_await wait(6.25);
  stage::show(sc_Skenario_Game->gelas_dilempar);
  bisa_gerakan_player(movement::free_raised);
}

// The splash loops until it is told to stop, so the call with false after the four seconds has to
// stay paired with the one at the start. The bathroom door gets its tag back only here, together
// with free movement.
Routine sc_raycast::proses_siram() {
  munculkan_suara_berulang(loop::splash, true);
  stage::hide(gayung_1);
  stage::play_particles(air_siram);
  co_await wait(4);
  stage::stop_particles(air_siram);
  stage::preset(ember, 10);
  stage::show(gayung_2);
  stage::tag(sc_Skenario_Game->pintu_kamar_mandi, tag::door);
  munculkan_suara_berulang(loop::splash, false);
  bisa_gerakan_player(movement::free_raised);
}

Routine sc_raycast::proses_pipis() {
  bisa_gerakan_player(movement::look_only);
  if (air_kencing) air_kencing->set_parent(sc_Skenario_Game->bagian_tangan);
  munculkan_suara_berulang(loop::pee, true);
  stage::play_particles(air_kencing);
  co_await wait(10);
  stage::stop_particles(air_kencing);
  munculkan_suara_berulang(loop::pee, false);
  co_await wait(1);
  // Makes the bucket usable, which leads to proses_siram through the bucket's rule; that routine
  // is the one that gives free movement back.
  stage::tag(ember, tag::usable);
  bisa_gerakan_player(movement::look_only);
}

Routine sc_raycast::proses_pakai_tissue() {
  maxDistance = 0;
  stage::show(progressbarnya);
  stage::show(bg_progressbar);
  stage::show(image_progressbar);
  munculkan_progressbar(5, "");
  if (AudioSource* channel = sc_Script_Utama->kanal(audio_channel::effects)) {
    if (std::size_t(sound::wipe) < sc_Script_Utama->suara_klipnya.size())
      channel->clip = sc_Script_Utama->suara_klipnya[sound::wipe];
    channel->play();
  }
  // Outlasts the bar: five seconds to fill and a tenth to shrink. The tissue goes after that, and
  // the reach and the mirror's tag return a quarter second later.
  co_await wait(5.5);
  stage::hide(sc_Skenario_Game->tissue_di_tangan);
  co_await wait(0.25);
  maxDistance = 2.5f;
  stage::tag(sc_Skenario_Game->Cube_interak_kaca, tag::usable);
}

Routine sc_raycast::proses_ngerokok() {
  sc_skenario_game& registry = *sc_Skenario_Game;
  maxDistance = 0;
  stage::hide(registry.batang_rokok_meja);
  co_await wait(0.5);
  stage::show(registry.batang_rokok_di_tangan);
  stage::sound(*sc_Script_Utama, sound::lighter);
  co_await wait(1.15);
  stage::play_particles(registry.asep_rokok_hembus);
  stage::hide(registry.batang_rokok_di_tangan);
  // Read after 1.65 seconds of waiting, so the dialog current at the puff decides whether it
  // counts.
  const int dialog = stage::dialog_id(*sc_Script_Utama);
  // Only the two smoking dialogs count the cigarettes.
  if (dialog == story_dialog::lost_again || dialog == story_dialog::butts_from_the_ashtray) {
    // Tested before the increment, so only a count of zero opens the dialog. Bites and sips in the
    // table raise the same counter, and one of them beforehand keeps it shut.
    if (jml_interak == 0) sc_Script_Utama->munculkan_dialognya();
    ++jml_interak;
  }
  co_await wait(2);
  // One breath of smoke: it has been blown out, and what hangs in the air thins away by itself.
  stage::stop_particles(registry.asep_rokok_hembus);
  stage::show(registry.batang_rokok_meja);
  co_await wait(0.15);
  // The id is read afresh because the dialog opened above may have moved it. In the ashtray dialog
  // a count of 1 keeps the reach at zero; a count of 2, or any other dialog, gives room_reach.
  maxDistance =
      stage::dialog_id(*sc_Script_Utama) == story_dialog::butts_from_the_ashtray && jml_interak == 1 ? 0 : room_reach;
  // The ashtray itself, whatever was used since.
  stage::tag(registry.asbak, tag::usable);
}

Routine sc_raycast::proses_cek_baju() {
  maxDistance = 0;
  stage::show(progressbarnya);
  stage::show(bg_progressbar);
  stage::show(image_progressbar);
  bisa_gerakan_player(movement::frozen);
  munculkan_progressbar(3, "Searching...");
  stage::sound(*sc_Script_Utama, sound::rummage);
  co_await wait(3);
  // On the sixth search the player stays frozen with a reach of zero, since the dialog takes over
  // from there. The other searches hand back looking and the reach, so that the next garment can
  // be tried.
  if (++jml_baju_yg_diperiksa == clothes_that_hold_it) {
    stage::sound(*sc_Script_Utama, sound::taken);
    if (text_progressbar) text_progressbar->set_text("Found");
    co_await wait(1.5);
    bisa_gerakan_player(movement::frozen);
    stage::hide(progressbarnya);
    stage::open_dialog(*sc_Script_Utama, the_savings_found);
  } else {
    if (text_progressbar) text_progressbar->set_text("Nothing");
    co_await wait(1.5);
    bisa_gerakan_player(movement::look_only);
    stage::hide(progressbarnya);
    // The same reach that the lemari_stop rule gives when the wardrobe is opened.
    maxDistance = 2.35f;
  }
}

Routine sc_raycast::proses_ganti_channel() {
  sc_skenario_game& registry = *sc_Skenario_Game;
  stage::hide(registry.remote_tv);
  stage::show(registry.remote_tv_di_tangan);
  co_await wait(0.75);
  stage::sound(*sc_Script_Utama, sound::remote_click);
  co_await wait(0.25);
  sc_gerakan_anak_SMP* daughter = sc_Script_Utama->sc_Gerakan_Anak_SMP;
  // This television is found through the daughter, while the news routine below takes the
  // registry's.
  if (daughter && daughter->televisi) {
    if (auto* tv = daughter->televisi->get<sc_televisi>()) tv->ganti_channel_tv();
  }
  co_await wait(0.5);
  stage::show(registry.remote_tv);
  stage::hide(registry.remote_tv_di_tangan);
}

Routine sc_raycast::proses_ganti_channel_berita() {
  sc_skenario_game& registry = *sc_Skenario_Game;
  co_await wait(0.75);
  stage::sound(*sc_Script_Utama, sound::remote_click);
  co_await wait(0.25);
  if (registry.televisi) {
    // Started and not awaited, so the television's own routine runs alongside and the next second
    // counts from its start.
    if (auto* tv = registry.televisi->get<sc_televisi>()) start(tv->proses_ganti_nonton_berita());
  }
  co_await wait(1);
  stage::show(registry.remote_tv);
  // The table goes by name, so this makes the next use of the remote an ordinary channel change
  // instead of the news step.
  if (registry.remote_tv) registry.remote_tv->name = "remote_tv";
  stage::hide(registry.remote_tv_di_tangan);
  co_await wait(1);
  sc_Script_Utama->munculkan_dialognya();
}

void sc_raycast::didir_sudah_menyamar_lalu_kabur() {
  sc_script_utama& hub = *sc_Script_Utama;
  hub.stop_musiknya(music_fade_out::slow_fade);
  // The scenario number is set before the checkpoint is saved, and both come before the routine
  // that loads the night scene.
  hub.id_skenario = 10;
  stage::task_off(hub);
  hub.simpan_checkpoint();
  if (hub.audio_ss_panjang) hub.audio_ss_panjang->stop();
  start(proses_didir_sudah_menyamar_lalu_kabur());
}

Routine sc_raycast::proses_didir_sudah_menyamar_lalu_kabur() {
  if (sc_Script_Utama->anim_cc_panel_hitam) sc_Script_Utama->anim_cc_panel_hitam->set_aksi(black_panel::fade_to_black);
  co_await wait(1.75);
  scene().load(scene_name::night);
}

// Grows the bar's x scale to 1 over durasi seconds and then calls normalkan_progressbar. It shows
// only the background, so the callers show image_progressbar themselves first. The other two axes
// keep their scale.
void sc_raycast::munculkan_progressbar(float durasi, const std::string& isi_text) {
  stage::hide(crosshair);
  if (text_e_to_intract) text_e_to_intract->set_text("");
  if (text_progressbar) text_progressbar->set_text(isi_text);
  stage::show(bg_progressbar);
  if (!image_progressbar) return;
  Vec3 full = image_progressbar->local_scale();
  full.x = 1;
  tween_scale(*image_progressbar, full, durasi, [this] { normalkan_progressbar(); });
}

// Shrinks x back to zero after hiding the bar, so the next fill starts from empty.
void sc_raycast::normalkan_progressbar() {
  stage::hide(bg_progressbar);
  stage::hide(image_progressbar);
  if (!image_progressbar) return;
  Vec3 empty = image_progressbar->local_scale();
  empty.x = 0;
  tween_scale(*image_progressbar, empty, 0.1f);
}

void sc_raycast::setting_pencetan_tombol_progressbar(int id) {
  setting_player& settings = *setting_Player;
  sc_skenario_game& registry = *sc_Skenario_Game;
  settings.id_tombol_button_progress = id;
  stage::show(registry.pencetan_pompa_galon);
  struct Game {
    int id;
    int bar_label;
    int button_label;
    Color colour;
  };
  // Each row holds an id, its two label numbers and the button's colour. Id 1, for the water pump,
  // takes labels 109 and 110; id 2, for the doors, takes 82 and 108. An id without a row leaves
  // the texts and colour as they were.
  constexpr Game games[] = {
      {1, 109, 110, {0, 1, 224.0f / 255, 1}},
      {2, 82, 108, {1, 0, 22.0f / 255, 1}},
  };
  for (const Game& game : games) {
    if (game.id != id) continue;
    if (registry.Text_progressbar_pompa)
      registry.Text_progressbar_pompa->set_text(stage::label(*sc_Script_Utama, game.bar_label));
    if (registry.Text_push_progress)
      registry.Text_push_progress->set_text(stage::label(*sc_Script_Utama, game.button_label));
    if (registry.image_Button_pompa) registry.image_Button_pompa->color = game.colour;
  }
  settings.munculkan_cursor_dekstop_n_hp(true);
}

// Stops the channel first in either case, so a call with false is how a loop is ended. An id
// without a row, or a clip number beyond the list, leaves the channel's clip unchanged.
void sc_raycast::munculkan_suara_berulang(int id, bool play) {
  AudioSource* long_sound = sc_Script_Utama->kanal(audio_channel::long_sound);
  if (!long_sound) return;
  AudioSource& channel = *long_sound;
  channel.stop();
  channel.loop = true;
  constexpr std::pair<int, int> loops[] = {{1, 18}, {2, 19}, {3, 21}};
  for (const auto& [loop_id, sound_number] : loops) {
    if (loop_id == id && std::size_t(sound_number) < sc_Script_Utama->suara_klipnya.size()) {
      channel.clip = sc_Script_Utama->suara_klipnya[std::size_t(sound_number)];
    }
  }
  if (play) channel.play();
}
