/*
 * Runs the main menu: the store is filled with defaults, the first frame sets up panels, texts and
 * music, and each later frame steps the tap test and the music fader. Buttons work by showing and
 * hiding panels, and whatever needs a delay is a routine that waits. A new game in the full
 * version passes a warning, perhaps the censor settings, and the tap test before new_game() resets
 * the story and a fade leads to the house. The demo goes to new_game() directly. Choices reach
 * other scenes and later visits through the store.
 */
#include "frontend/sc_main_menu.h"

#include "common/animation.h"
#include "common/audio.h"
#include "common/device.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "frontend/database.h"
#include "frontend/links.h"
#include "story/sounds.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"

namespace {

namespace label_id {
// Numbers of the menu's texts, as label() takes them.
constexpr int new_game = 1, continue_ = 2, another_game = 4, support_me = 5, exit_game = 6, back = 7;
constexpr int tap_instruction = 92, tap_passed = 93, tap_given_up = 94, give_up = 106;
constexpr int warning_title = 100, warning = 101, decline = 102, accept = 103;
constexpr int another_ending_hint = 127, six_endings = 128;
}  // namespace label_id

// One tap adds what a second with the button up takes away, so an empty bar needs about twenty
// taps plus one for each second of rest.
constexpr float tap_step = 0.05f;
// The bar drains this much a second while the button is up.
constexpr float tap_decay = 0.05f;
// The fade-in stops with the first step that goes beyond this.
constexpr float loudest_music = 0.75f;
constexpr int glitch_level = 2;
constexpr int last_ending = 2;
// The menu's two pieces: the first, and the one after the last ending.
namespace menu_music {
constexpr int first = 0;
constexpr int after_the_last_ending = 1;
}  // namespace menu_music

}  // namespace

// Sets id_perangkat to 0 on a handheld and 1 elsewhere; the cursor handling and the choice of
// rating link depend on it. The store is filled here so that on_first_frame() finds its values in
// place.
void sc_main_menu::on_create() {
  if (device().is_handheld()) {
    id_perangkat = 0;
  } else {
    id_perangkat = 1;
  }
  buat_database();
}

// The leading :: is needed, since the plain name would find this method, which takes no store.
void sc_main_menu::buat_database() { ::buat_database(store()); }

bool sc_main_menu::is_demo() const { return scene().name() == scene_name::demo_menu; }

void sc_main_menu::click() {
  if (audio_ss_suara_singkat) audio_ss_suara_singkat->play_once(suara_klik);
}

// The lookup leaves its text in a member, which is copied out straight after the call. Without the
// lookup object every label comes out empty.
std::string sc_main_menu::label(int id) {
  if (!sc_Isi_Dialog_Terjemahan_Lain) return {};
  sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_perintilan(id);
  return sc_Isi_Dialog_Terjemahan_Lain->string_terjemahan_perintilan;
}

void sc_main_menu::show_cursor() {
  if (id_perangkat != 1) return;
  device().cursor_visible = true;
  device().cursor_locked = false;
}

// Brings the menu to its starting state whatever the scene was saved with: overlays hidden, the
// new-game road reset, and the Back button's handler used to show the main panel.
void sc_main_menu::on_first_frame() {
  show_cursor();
  for (Object* overlay : {Panel_hitam, Panel_minta_rating, Panel_reset_data, Panel_kasih_tau_berapa_ending}) {
    if (overlay) overlay->hide();
  }
  kosongkan_semua_panel_peringatan_dulu();
  fungsi_tombol_back();
  update_text_bahasanya();
  munculkan_tombol_continue();
  if (sc_Animasi_Glitch_Sendiri) {
    sc_Animasi_Glitch_Sendiri->id_alpa_glith = glitch_level;
    sc_Animasi_Glitch_Sendiri->munculkan_glitch(0);
  }
  start(proses_kasih_musik_main_menu());
  tulis_text_skenario_test();

  if (foto_rusak) foto_rusak->hide();
  // Group 2 gets the broken photo and the second piece of music, groups 0 and 1 the chair, a
  // material of their own and the first piece. Any other number changes neither and starts no
  // music.
  const int ending_group = store().get_int(stored::last_ending_group);
  if (ending_group == last_ending) {
    if (kursi_plastik) kursi_plastik->hide();
    if (foto_rusak) foto_rusak->show();
    mainkan_musik(menu_music::after_the_last_ending, music_fade::very_slow_fade);
  } else if (ending_group == 0 || ending_group == 1) {
    if (kursi_plastik) kursi_plastik->show();
    if (sc_Ganti_Material) sc_Ganti_Material->ganti_mat_orang(ending_group);
    mainkan_musik(menu_music::first, music_fade::very_slow_fade);
  }

  lengkapi_ending_yg_didapat();
  // A link the build gave no address stays visible but cannot be pressed.
  for (const LinkButton& link : tombol_tautan) link.button->interactable = !link_address(link.link).empty();
  // Must pick the link in the same way as fungsi_tombol_ok_rating(), or the button's state would
  // belong to another address.
  if (Button_ok_rating) Button_ok_rating->interactable = !link_address(id_perangkat == 1 ? 1 : 5).empty();
  if (is_demo() && Panel_minta_rating) Panel_minta_rating->show();
}

void sc_main_menu::on_frame() {
  step_test();
  step_music();
}

// Returns from any side panel to the main one. It also refreshes what depends on stored values,
// the checkpoint captions and the continue button, so a change made in a side panel shows at once.
void sc_main_menu::fungsi_tombol_back() {
  click();
  if (panel_tombol_utama_main_menu) panel_tombol_utama_main_menu->show();
  for (Object* panel :
       {panel_tombol_pilih_bahasa, panel_tombol_pilihan_support_me, panel_tombol_pilihan_continue, panel_cekpoint}) {
    if (panel) panel->hide();
  }
  isi_dropdown_reset_skenario();
  show_cursor();
  munculkan_tombol_continue();
}

void sc_main_menu::update_text_bahasanya() {
  const std::pair<Label*, int> labels[] = {
      {Text_tombol_new_game, label_id::new_game},
      {Text_tombol_another_ending, label_id::continue_},
      {Text_tombol_coba_game_lain, label_id::another_game},
      {Text_tombol_support_me, label_id::support_me},
      {Text_tombol_exit_game, label_id::exit_game},
      {Text_support_back, label_id::back},
      {Text_judul_support, label_id::support_me},
      {Text_tombol_bahasa_back, label_id::back},
      {Text_isinya_test_skill_issue, label_id::tap_instruction},
      {Text_button_gagal, label_id::give_up},
      {Text_peringatan, label_id::warning_title},
      {Text_peringatan_isinya, label_id::warning},
      {Text_cancel_peringatan_awal, label_id::decline},
      {Text_lanjut_peringatan_awal, label_id::accept},
  };
  for (const auto& [text, id] : labels) {
    if (text) text->set_text(label(id));
  }
  // Not a label: the same words in every language.
  if (Text_judul_skill_issue) Text_judul_skill_issue->set_text("\"SKILL ISSUE\" TEST");
}

// Hides both parts first and shows them only for a stored 1, so it can be called again after the
// value has changed.
void sc_main_menu::munculkan_tombol_continue() {
  if (Button_try_another_ending) Button_try_another_ending->hide();
  if (Text_tombol_another_ending2) Text_tombol_another_ending2->object().hide();
  if (store().get_int(stored::has_seen_an_ending) != 1) return;
  if (Button_try_another_ending) Button_try_another_ending->show();
  if (Text_tombol_another_ending2) {
    Text_tombol_another_ending2->object().show();
    Text_tombol_another_ending2->set_text(label(label_id::another_ending_hint));
  }
}

// Resets the new-game road from wherever it was left. Clearing lg_test_skill stops a running test,
// and a click count of 0 lets the next first tap start the give-up timer again. The instruction is
// rewritten because an earlier result may have replaced it.
void sc_main_menu::kosongkan_semua_panel_peringatan_dulu() {
  for (Object* panel :
       {Panel_peringatan_sebelum_main, Panel_setting_konten_sensor, Panel_test_skill_issue, Button_gagal,
        Button_lanjutkan_saat_test, Button_lanjut_konten_sensor, Panel_kasih_tau_berapa_ending}) {
    if (panel) panel->hide();
  }
  jumlah_klik = 0;
  lg_test_skill = false;
  lepas_tombol_pompa = false;
  if (Text_isinya_test_skill_issue) Text_isinya_test_skill_issue->set_text(label(label_id::tap_instruction));
}

// The music fader.

void sc_main_menu::mainkan_musik(int id, int id2) {
  fde_out_musik = false;
  // Volume added per step. From 0 to 0.75 takes about 1000 steps at the slowest speed, 150 at
  // slow_fade and 30 at the default.
  kec_fade_in = id2 == music_fade::slow_fade ? 0.005f : id2 == music_fade::very_slow_fade ? 0.00075f : 0.025f;
  musiknya_yg_mau_difade = audioSource_musik;
  if (!audioSource_musik) return;
  // An id other than these two plays the clip that the source already has.
  if (id == menu_music::after_the_last_ending) audioSource_musik->clip = musik_main_menu2;
  if (id == menu_music::first) audioSource_musik->clip = musik_main_menu1;
  audioSource_musik->loop = true;
  audioSource_musik->volume = 0;
  audioSource_musik->play();
  fde_in_musik = true;
}

void sc_main_menu::stop_musiknya() { start_fade_out(); }

void sc_main_menu::start_fade_out() {
  kec_fade_out = 0.025f;
  // step_music() looks at the fade-in first, so a fade-in still running would win if it were not
  // cleared here.
  fde_in_musik = false;
  fde_out_musik = true;
  musiknya_yg_mau_difade = audioSource_musik;
}

// Moves the volume by at most one step a frame, whenever the timer runs out. A fade ends by itself
// once the volume has passed its limit.
void sc_main_menu::step_music() {
  if (!fde_in_musik && !fde_out_musik) return;
  timer_musik -= frame_time();
  if (timer_musik > 0) return;
  // Added and not assigned, so that time overrun in one frame shortens the next interval and the
  // fade keeps its pace.
  timer_musik += time_peralpa;
  if (fde_in_musik) {
    volume_musik += kec_fade_in;
    if (volume_musik > loudest_music) fde_in_musik = false;
  } else {
    volume_musik -= kec_fade_out;
    if (volume_musik < 0) fde_out_musik = false;
  }
  if (musiknya_yg_mau_difade) musiknya_yg_mau_difade->volume = volume_musik;
}

Routine sc_main_menu::proses_kasih_musik_main_menu() {
  co_await wait(1);
  if (audio_ss_suara_panjang) audio_ss_suara_panjang->play_once(suara_lagu_main_menu);
}

// The new-game road.

void sc_main_menu::fungsi_tombol_new_game() {
  // The demo skips the warning and the test. new_game() makes the click sound itself, so none is
  // played here.
  if (is_demo()) {
    new_game();
    return;
  }
  click();
  if (Panel_peringatan_sebelum_main) Panel_peringatan_sebelum_main->show();
}

void sc_main_menu::fungsi_Button_lanjut_peringatan() {
  click();
  start(proses_fungsi_Button_lanjut_peringatan());
}

Routine sc_main_menu::proses_fungsi_Button_lanjut_peringatan() {
  if (store().get_int(stored::language) == language::indonesian && store().get_int(stored::offer_censors) == 1) {
    if (Panel_peringatan_sebelum_main) Panel_peringatan_sebelum_main->hide();
    if (Panel_setting_konten_sensor) Panel_setting_konten_sensor->show();
    setting_sensor2an();
    co_await wait(2.5);
    if (Button_lanjut_konten_sensor) Button_lanjut_konten_sensor->show();
  } else {
    fungsi_Button_lanjut_konten_sensor();
  }
}

void sc_main_menu::fungsi_tombol_hilangkan_Panel_peringatan_sebelum_main() {
  click();
  kosongkan_semua_panel_peringatan_dulu();
}

// Brings counters and tick pictures in line with the store. A stored 0 gives counter 1 and a
// stored 1 gives counter 2, which is the parity flip_censor() relies on; a value outside 0 and 1
// leaves its toggle untouched.
void sc_main_menu::setting_sensor2an() {
  const std::tuple<std::string_view, int*, Image*> toggles[] = {
      {stored::censor_strong_words, &id_sensor_kata, Button_aktifkan_sensor_kata_kasar},
      {stored::censor_gambling_words, &id_sensor_judi, Button_aktifkan_sensor_kata_judi},
      {stored::censor_brutal_shots, &id_sensor_brutal, Button_aktifkan_sensor_hal_brutal},
  };
  for (const auto& [key, counter, picture] : toggles) {
    const int value = store().get_int(key);
    if (value != 0 && value != 1) continue;
    *counter = value + 1;
    if (picture) picture->texture = value == 1 ? sp_ceklist : sp_tidak_ceklist;
  }
}

// Turns one setting over by the parity of its counter. From off, 1 becomes 2, which is even, so 1
// is stored; pressed again, 2 becomes 3, 0 is stored and the counter is set back to 1.
void sc_main_menu::flip_censor(int& counter, std::string_view key) {
  counter += 1;
  store().set_int(key, counter % 2 == 0 ? 1 : 0);
  setting_sensor2an();
}

void sc_main_menu::fungsi_Button_aktifkan_sensor_kata_kasar() {
  flip_censor(id_sensor_kata, stored::censor_strong_words);
}
void sc_main_menu::fungsi_Button_aktifkan_sensor_kata_judi() {
  flip_censor(id_sensor_judi, stored::censor_gambling_words);
}
void sc_main_menu::fungsi_Button_aktifkan_sensor_hal_brutal() {
  flip_censor(id_sensor_brutal, stored::censor_brutal_shots);
}

void sc_main_menu::fungsi_tombol_hilangkan_Panel_setting_konten_sensor() {
  click();
  kosongkan_semua_panel_peringatan_dulu();
}

// Starts the tap test from an empty bar. lg_test_skill goes up last and lets step_test() enable
// the tap button on the next frame it runs.
void sc_main_menu::fungsi_Button_lanjut_konten_sensor() {
  click();
  if (Panel_setting_konten_sensor) Panel_setting_konten_sensor->hide();
  if (Panel_test_skill_issue) Panel_test_skill_issue->show();
  if (bg_progressbar_test) bg_progressbar_test->show();
  targetScaleX = 0;
  jumlah_klik = 0;
  if (barnya_progressbar_test) barnya_progressbar_test->set_local_scale({0, 1, 1});
  lg_test_skill = true;
}

void sc_main_menu::fungsi_tombol_tap() {
  click();
  lepas_tombol_pompa = false;
  targetScaleX += tap_step;
  jumlah_klik += 1;
  // Only the first tap starts the timer for the give-up button; later ones would start more of
  // them.
  if (jumlah_klik == 1) start(proses_fungsi_munculkan_tombol_gagal());
}

void sc_main_menu::fungsi_lepas_tombol_tap() { lepas_tombol_pompa = true; }

Routine sc_main_menu::proses_fungsi_munculkan_tombol_gagal() {
  co_await wait(5);
  // Checked again because the test may have been passed or closed during the five seconds.
  if (lg_test_skill && Button_gagal) Button_gagal->show();
}

// Drains and draws the bar while the test runs, and ends the test when the bar is full. With the
// button up, a frame of 0.02 seconds takes 0.001 off.
void sc_main_menu::step_test() {
  if (Button_tap) Button_tap->interactable = lg_test_skill;
  if (!lg_test_skill) return;
  if (lepas_tombol_pompa && targetScaleX > 0) targetScaleX -= tap_decay * frame_time();
  if (targetScaleX >= 1) {
    targetScaleX = 1;
    // Lowered at once, so that the pass is stored and its routine started a single time.
    lg_test_skill = false;
    if (bg_progressbar_test) bg_progressbar_test->hide();
    if (Button_gagal) Button_gagal->hide();
    store().set_int(stored::gave_up_tap_test, 0);
    if (Text_isinya_test_skill_issue) Text_isinya_test_skill_issue->set_text(label(label_id::tap_passed));
    start(proses_hasil_test(1));
  }
  if (barnya_progressbar_test) barnya_progressbar_test->set_local_scale({targetScaleX, 1, 1});
}

void sc_main_menu::fungsi_tombol_gagal_test() {
  click();
  store().set_int(stored::gave_up_tap_test, 1);
  if (bg_progressbar_test) bg_progressbar_test->hide();
  // Stops step_test(), so a test that was given up can no longer be passed.
  lg_test_skill = false;
  if (Text_isinya_test_skill_issue) Text_isinya_test_skill_issue->set_text(label(label_id::tap_given_up));
  start(proses_hasil_test(2));
}

// Plays the sound for a pass (1) or a failure, then offers the way on after 2.5 seconds. Both
// results lead to the same button, so giving up does not bar the game.
Routine sc_main_menu::proses_hasil_test(int id) {
  if (audio_ss_suara_singkat) audio_ss_suara_singkat->play_once(id == 1 ? suara_berhasil_test : suara_gagal_test);
  co_await wait(2.5);
  if (Button_lanjutkan_saat_test) Button_lanjutkan_saat_test->show();
}

void sc_main_menu::fungsi_tombol_hilangkan_Panel_test_skill_issue() {
  click();
  kosongkan_semua_panel_peringatan_dulu();
}

void sc_main_menu::fungsi_tombol_lanjutkan_di_bagian_test() {
  click();
  kosongkan_semua_panel_peringatan_dulu();
  new_game();
}

void sc_main_menu::new_game() {
  start_new_story(store());
  // start_new_story() does not touch this key, so it is cleared here.
  store().set_int(stored::failed_rescue, 0);
  click();
  if (id_perangkat == 1) {
    device().cursor_visible = false;
    device().cursor_locked = true;
  }
  start(proses_new_game());
}

// Fades out and loads the house. The demo leaves after 2.5 seconds; the full game first shows the
// number of endings for 5 seconds and loads after 8 in all.
Routine sc_main_menu::proses_new_game() {
  start_fade_out();
  if (Panel_hitam) Panel_hitam->show();
  if (anim_cc_panel_hitam) anim_cc_panel_hitam->set_aksi(fade_to_black);
  co_await wait(2.5);
  if (is_demo()) {
    scene().load(scene_name::demo_house);
    co_return;
  }
  if (Panel_kasih_tau_berapa_ending) Panel_kasih_tau_berapa_ending->show();
  if (Text_ada_6_ending) Text_ada_6_ending->set_text(label(label_id::six_endings));
  co_await wait(5);
  if (Panel_kasih_tau_berapa_ending) Panel_kasih_tau_berapa_ending->hide();
  co_await wait(0.5);
  scene().load(scene_name::house);
}

// Language, links, exit, rating, delete save and the test tool.

void sc_main_menu::fungsi_tombol_pilih_bahasa() {
  click();
  for (Object* panel : {panel_tombol_utama_main_menu, panel_tombol_pilihan_support_me, panel_tombol_pilihan_continue}) {
    if (panel) panel->hide();
  }
  if (panel_tombol_pilih_bahasa) panel_tombol_pilih_bahasa->show();
}

void sc_main_menu::fungsi_tombol_pilih_bahasanya(int id) {
  click();
  // Stored before the texts are redrawn, as fungsi_tombol_back() rebuilds the checkpoint captions
  // from the stored language.
  store().set_int(stored::language, id);
  update_text_bahasanya();
  fungsi_tombol_back();
  store().set_int(stored::offer_censors, id == language::indonesian ? 1 : 0);
}

void sc_main_menu::fungsi_tombol_please_support_me() {
  click();
  for (Object* panel : {panel_tombol_utama_main_menu, panel_tombol_pilih_bahasa, panel_tombol_pilihan_continue}) {
    if (panel) panel->hide();
  }
  if (panel_tombol_pilihan_support_me) panel_tombol_pilihan_support_me->show();
}

void sc_main_menu::OpenURL(int id) {
  // The device opens only a web address, and never through a shell.
  const std::string_view address = link_address(id);
  if (!address.empty()) device().open_link(address);
  click();
}

void sc_main_menu::fungsi_tombol_exit() {
  click();
  device().quit();
}

void sc_main_menu::fungsi_tombol_ok_rating() {
  if (Panel_minta_rating) Panel_minta_rating->hide();
  // OpenURL() plays the click, so this handler does not.
  OpenURL(id_perangkat == 1 ? 1 : 5);
}

void sc_main_menu::fungsi_tombol_later_rating() {
  if (Panel_minta_rating) Panel_minta_rating->hide();
  click();
}

void sc_main_menu::fungsi_tombol_mau_reset() {
  click();
  if (Panel_reset_data) Panel_reset_data->show();
}

void sc_main_menu::fungsi_cancel_mau_reset() {
  click();
  if (Panel_reset_data) Panel_reset_data->hide();
}

void sc_main_menu::fungsi_tombol_delete() {
  click();
  start(proses_delete());
}

// Erasing also removes the first-run marker, so buat_database() writes the full set of defaults
// instead of repairing old values. Loading the menu again then rebuilds its texts and panels from
// them.
Routine sc_main_menu::proses_delete() {
  store().erase_all();
  co_await wait(0.5);
  buat_database();
  co_await wait(0.5);
  scene().load(scene_name::menu);
}

// Stores the scenario written in the chosen dropdown option. std::stoi throws on text that is no
// number or does not fit an int, and such an option is ignored.
void sc_main_menu::fungsi_tombol_test() {
  if (!dropdown || dropdown->value() < 0 || std::size_t(dropdown->value()) >= dropdown->options.size()) return;
  const std::string& option = dropdown->options[std::size_t(dropdown->value())];
  std::size_t used = 0;
  int scenario = 0;
  try {
    scenario = std::stoi(option, &used);
  } catch (const std::exception&) {
    return;
  }
  // std::stoi stops at the first character it cannot use: "12a" gives 12 with 2 of 3 characters
  // read, and is turned down here.
  if (used != option.size()) return;
  store().set_int(stored::scenario, scenario);
  start(proses_fungsi_tombol_test());
}

Routine sc_main_menu::proses_fungsi_tombol_test() {
  co_await wait(0.15);
  tulis_text_skenario_test();
}

// Shows the number held by the store and not the one picked, so the text confirms what was really
// saved.
void sc_main_menu::tulis_text_skenario_test() {
  if (Text_skenario_test)
    Text_skenario_test->set_text("id skenario:" + std::to_string(store().get_int(stored::scenario)));
}
