/*
 * Fills the game-over panel, records which endings were reached, and leaves a scene for the menu
 * or the epilogue. The record is a string with one digit per ending, written by save_ketika_ending
 * and searched by the button handler that decides whether the epilogue opens. Button handlers
 * first set the time scale to 1 and click, then either load a scene at once or start a coroutine
 * that does so after its waits.
 */
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"

namespace {

constexpr int death_at_home = 1;
constexpr int death_on_the_track = 2;

// A button's click on the effects channel.
void click(const setting_player& settings) {
  // The click is skipped when the channel list is too short or the slot is empty.
  const auto& channels = settings.audio_sourcenya;
  if (channels.size() > audio_channel::effects && channels[audio_channel::effects]) {
    channels[audio_channel::effects]->play_once(settings.suara_klik);
  }
}

}  // namespace

// The translation call has to come first, because it fills the array read below. With fewer than
// three texts the old labels stay.
void setting_player::ganti_text_game_over(int id) {
  sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_game_over(id);
  const auto& texts = sc_Isi_Dialog_Terjemahan_Lain->array_text_terjemahan_game_over;
  if (texts.size() < 3) return;
  Text_game_over->set_text(texts[0]);
  Text_versi_ending->set_text(texts[1]);
  Text_ket_game_over->set_text(texts[2]);
}

// Appends the ending unless it is already there: "13" with id 2 becomes "132", and with id 3 stays
// "13". Ids must be single digits, as the search compares characters.
void setting_player::save_ketika_ending(int id) {
  const std::string record = store().get_string(stored::endings_reached);
  const std::string digit = std::to_string(id);
  if (record.empty()) {
    store().set_string(stored::endings_reached, digit);
  } else if (record.find(digit) == std::string::npos) {
    store().set_string(stored::endings_reached, record + digit);
  }
  store().set_int(stored::has_seen_an_ending, 1);
}

void setting_player::menu_scene() {
  scene().load(scene().name() == scene_name::demo_house ? scene_name::demo_menu : scene_name::menu);
}

void setting_player::tombol_menuju_main_menu() {
  scene().time_scale = 1;
  click(*this);
  // With the tips flag set, as tips_ending does, the menu is not loaded here; the tips picture
  // comes up instead.
  if (kasih_tips_berhenti_judi) {
    start(proses_munculkan_tips_berhenti_judi());
    return;
  }
  menu_scene();
}

// Ignores the tips flag, so it leads to the menu even after the tips were shown.
void setting_player::tombol_menuju_main_menu2() {
  scene().time_scale = 1;
  click(*this);
  menu_scene();
}

void setting_player::tombol_menuju_main_menu3() {
  scene().time_scale = 1;
  click(*this);
  const std::string record = store().get_string(stored::endings_reached);
  // The epilogue follows once both deaths have been seen.
  auto leave = [&](std::string_view other_death, int death) {
    if (record.find(other_death) != std::string::npos) {
      store().set_int(stored::manner_of_death, death);
      start(proses_menuju_scene_jualan());
    } else {
      scene().load(scene_name::menu);
    }
  };
  // Each death looks for the other's digit: the night scene needs ending 4 in the record, the run
  // needs ending 3. The manner stored is that of the current scene.
  if (scene().name() == scene_name::dying_night) leave("4", death_at_home);
  if (scene().name() == scene_name::run_ending) leave("3", death_on_the_track);
}

void setting_player::fungsi_tombol_ke_main_menu() {
  if (Button_pause) Button_pause->hide();
  start(proses_menuju_menu_utama());
}

Routine setting_player::proses_menuju_menu_utama() {
  fungsi_tombol_back_pause_menu();
  co_await wait(0.1);
  menu_scene();
}

// The panel gets 2 seconds to leave and the fade 2.5, so the epilogue loads after 4.5 seconds.
Routine setting_player::proses_menuju_scene_jualan() {
  panel_game_over->set_aksi(game_over_panel::goes_away);
  Button_next_to_main_menu_game_over->hide();
  co_await wait(2);
  sc_Script_Utama->anim_cc_panel_hitam->set_aksi(black_panel::fade_to_black);
  co_await wait(2.5);
  scene().load(scene_name::epilogue);
}

Routine setting_player::proses_munculkan_tips_berhenti_judi() {
  sc_Script_Utama->sc_Skenario_Game->Image_tips_berhenti->show();
  co_await wait(5);
  sc_Script_Utama->sc_Skenario_Game->Button_ok_tips_judi->show();
}
