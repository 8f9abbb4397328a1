// The endings: each closes on the game-over panel with its title, its number and its message.

#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/cutscenes/cutscene.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/effects/sc_ganti_material.h"

namespace cutscene {

namespace {

// Black-panel states of the endings.
constexpr int slow_fade = 7;
constexpr int grief_fade = 87;
constexpr int final_fade = 88;
// A dialog id with no lines, so that nothing reads this day's dialog again.
constexpr int no_lines = 20001;

}  // namespace

void Cut::ending_panel(int id, bool hide_button) const {
  Stage::show(&settings.panel_game_over->object());
  settings.ganti_text_game_over(id);
  if (hide_button) Stage::hide(settings.Button_next_to_main_menu_game_over);
  settings.panel_game_over->set_aksi(game_over_panel::comes_in);
}

void Cut::record_ending(int id) const {
  hub.store().set_int(stored::has_seen_an_ending, 1);
  settings.save_ketika_ending(id);
}

void Cut::ending_close_out() const {
  cursor(true);
  Stage::show(settings.Button_next_to_main_menu_game_over);
}

// Zazi refuses the friend's invitation: ending 1.
Routine refusal_ending(Cut c) {
  c.black_panel(black_panel::fade_to_black);
  c.crosshair(false);
  c.hub.sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_game_over(1);
  co_await wait(2);
  c.ending_panel(1);
  c.record_ending(1);
  co_await wait(6);
  c.ending_close_out();
}

// Zazi stops before the loan: ending 2, and the tips to stop gambling on the way out.
Routine tips_ending(Cut c) {
  c.crosshair(false);
  c.settings.ganti_text_game_over(2);
  c.black_panel(black_panel::fade_to_black);
  co_await wait(2);
  Stage::show(&c.settings.panel_game_over->object());
  Stage::hide(c.settings.Button_next_to_main_menu_game_over);
  c.settings.panel_game_over->set_aksi(game_over_panel::comes_in);
  c.set_dialog(no_lines);
  c.settings.save_ketika_ending(1);
  co_await wait(6);
  c.settings.kasih_tips_berhenti_judi = true;
  c.record_ending(2);
  c.ending_close_out();
}

// The husband dies on the floor at night: ending 3.
Routine death_at_home(Cut c) {
  auto& r = c.registry;
  Stage::aksi(r.Camera_ngelihat_mas_zazi_sekarat, 2);
  co_await wait(4);
  Stage::show(r.Panel_text_tengah_bawah);
  if (r.Text_tengah_bawah) r.Text_tengah_bawah->set_text(c.label(label_id::forgive_me));
  co_await wait(1);
  if (AudioSource* long_sound = c.channel(audio_channel::long_sound)) long_sound->stop();
  c.sound(sound::call_ends, audio_channel::long_sound);
  co_await wait(1);
  if (auto* screen = r.hp_android_di_lantai->get<sc_ganti_material>())
    screen->ganti_material_layar_hp(phone_screen::call_failed);
  co_await wait(2);
  c.run(c.hub.suara_sekarat_makin_perlahan());
  co_await wait(4);
  if (AudioSource* ringing = c.channel(audio_channel::room)) ringing->stop();
  c.sound(sound::switched_off);
  if (!r.lightnya.empty()) Stage::hide(r.lightnya[0]);
  c.body_material(3);
  co_await wait(6);
  c.short_cut(72);
  c.settings.save_ketika_ending(1);
  c.settings.save_ketika_ending(2);
  co_await wait(3);
  c.ending_panel(3);
  c.record_ending(3);
  co_await wait(6);
  c.ending_close_out();
}

// The family laughs together: ending 5, the last.
Routine the_final_ending(Cut c) {
  c.black_text("");
  c.black_panel(slow_fade);
  co_await wait(0.25);
  c.registry.go_istrinya->get<sc_gerakan_istri>()->istri_zazi_zovuz_tertawa_ending();
  Stage::hide(c.camera(cut_camera::homework_wide));
  Stage::show(c.camera(cut_camera::last_laugh));
  Stage::aksi(c.camera(cut_camera::last_laugh), 1);
  co_await wait(12.5);
  c.black_text("");
  c.black_panel(final_fade);
  c.settings.save_ketika_ending(1);
  c.settings.save_ketika_ending(2);
  co_await wait(2.5);
  c.ending_panel(5, false);
  c.record_ending(5);
  co_await wait(7.5);
  c.ending_close_out();
}

// At their roadside stall, Didir learns that Zazi has died: ending 6.
Routine sixth_ending(Cut c) {
  co_await wait(1.5);
  c.black_panel(grief_fade);
  co_await wait(1.5);
  if (AudioSource* long_sound = c.channel(audio_channel::long_sound)) long_sound->stop();
  c.black_panel(black_panel::hold);
  c.ending_panel(6);
  c.record_ending(6);
  co_await wait(6);
  c.ending_close_out();
}

// The family hug, and the story starts again on the countdown day.
Routine the_hug(Cut c) {
  Stage::aksi(c.camera(cut_camera::hug), c.hub.id_camera_gerak);
  co_await wait(11);
  c.black_text("");
  c.black_panel(grief_fade);
  c.run(c.hub.suara_fade_out(5, c.channel(audio_channel::hug_music)));
  c.run(c.hub.suara_fade_out(5, c.channel(audio_channel::rescue_timer)));
  co_await wait(2);
  c.hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(5);
  c.hub.store().set_int(stored::continue_mode, 99);
  c.hub.store().set_int(stored::scenario, 16);
  co_await wait(1);
  c.hub.scene().load(c.hub.scene().name());
}

}  // namespace cutscene
