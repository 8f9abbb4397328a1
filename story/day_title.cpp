/*
 * Picks the scenario, day and play count the story starts from, then plays the black title panel
 * that leads into it. The starting point comes from the stored continue mode and two tables, and
 * certain scenes override it by name. The panel coroutine reads the same scenario id and day to
 * choose its title and sound, so the start has to be picked first. A checkpoint writes back only
 * the savings and the scenario, which is why the day must be rebuilt from a table.
 */
#include <optional>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/first_person_controller.h"

namespace {

// Where a continue mode starts the story; an empty play count leaves it as it was.
struct Start {
  int mode;
  int scenario;
  int day;
  std::optional<int> plays;
};

// Mode 5 has no row because its scenario comes from the store. Mode 99 is the one the_hug writes
// before reloading the scene: scenario 16, day 136, play count untouched.
constexpr Start continue_starts[] = {
    {1, 99991, 0, {}}, {2, 99992, 17, 13}, {3, 9, 103, 18}, {4, 99993, 114, 18}, {99, 16, 136, {}}, {81, 11, 114, {}},
};

// The day and play count that a continued checkpoint rebuilds from its scenario.
struct Checkpoint {
  int scenario;
  int day;
  std::optional<int> plays;
};

// Scenarios without a row, such as 16, keep the day and play count they had. A new checkpoint
// needs a row whose day matches the one set when it was saved.
constexpr Checkpoint checkpoints[] = {
    {1, 6, 6},     {2, 10, 9},    {3, 17, 13},   {4, 20, {}},   {5, 23, {}},
    {6, 25, {}},   {7, 30, {}},   {8, 30, {}},   {9, 103, {}},  {10, 103, {}},
    {11, 114, {}}, {13, 118, {}}, {14, 132, {}}, {15, 134, {}}, {151, 134, {}},
};

constexpr int checkpoint_mode = 5;
constexpr int rescue_retry = 151;

}  // namespace

// A mode below 1 leaves the scenario and day alone until the scene checks at the end.
void sc_script_utama::pilih_skenario_awal() {
  sc_skenario_game& registry = *sc_Skenario_Game;
  const int mode = store().get_int(stored::continue_mode);
  if (mode >= 1) {
    for (const Start& s : continue_starts) {
      if (s.mode != mode) continue;
      id_skenario = s.scenario;
      registry.jumlah_hari = s.day;
      if (s.plays) registry.jumlah_main = *s.plays;
    }
    if (mode == checkpoint_mode) {
      id_skenario = store().get_int(stored::scenario);
      for (const Checkpoint& c : checkpoints) {
        if (c.scenario != id_skenario) continue;
        registry.jumlah_hari = c.day;
        if (c.plays) registry.jumlah_main = *c.plays;
      }
    }
  }
  // The scene name has the last word over any continue mode. In the demo house a stored scenario
  // 11 first gives day 114, then falls back to scenario 3, day 20.
  const std::string& name = scene().name();
  if (name == scene_name::dying_night) {
    id_skenario = 12;
    registry.jumlah_hari = 119;
  }
  if (name == scene_name::night) {
    id_skenario = 10;
    registry.jumlah_hari = 103;
  }
  if (name == scene_name::demo_house && id_skenario >= 4) {
    id_skenario = 3;
    registry.jumlah_hari = 20;
  }
}

// The text is taken by value because the coroutine still needs it after its first wait. With
// durasi 5 and durasi0 1, the title appears after 1 second and stays for 5.
Routine sc_script_utama::proses_munculkan_panel_hitam_utama(std::string textnya, int durasi, int durasi0,
                                                            int id_anim_hitam) {
  sc_skenario_game& registry = *sc_Skenario_Game;
  const std::string name = scene().name();

  Text_hitam_animasi->set_text("");
  setting_Player->panel_hitam_animasi->show();
  anim_cc_panel_hitam->set_aksi(id_anim_hitam);
  if (AudioSource* ringing = kanal(audio_channel::room); ringing && ringing->playing()) ringing->stop();
  co_await wait(durasi0);

  // A value of -1 means silence, which is kept for day 0 and for scenario 16 outside the night
  // scene.
  int title_sound = -1;
  if (name == scene_name::night) {
    Text_hitam_animasi->set_text(label(label_id::in_the_evening));
    title_sound = sound::day_title;
  } else {
    Text_hitam_animasi->set_text(textnya);
    if (registry.jumlah_hari >= 1) {
      if (name == scene_name::dying_night) {
        title_sound = dying_night_sound::day_title;
      } else if (id_skenario != 16) {
        title_sound = sound::day_title;
      }
    }
  }
  if (title_sound >= 0) {
    if (AudioSource* effects = kanal(audio_channel::effects)) effects->play_once(suara(title_sound));
  }

  // A failed rescue replaces the title just set and saves scenario 151, so that continuing leads
  // back to the retry.
  if (store().get_int(stored::failed_rescue) == failed_rescue_marker && name == scene_name::house) {
    id_skenario = rescue_retry;
    simpan_checkpoint();
    registry.jumlah_hari = 103;
    Text_hitam_animasi->set_text(label(label_id::save_zovuz));
  }

  setting_Player->munculkan_cursor_dekstop_n_hp(false);
  co_await wait(durasi);

  if (setting_Player->id_perangkat == device_mode::desktop) {
    sc_Raycast->bisa_gerakan_player(movement::frozen);
    if (setting_Player->personController) setting_Player->personController->ResetCamera_player_PC(facing::bedrooms_end);
    co_await wait(0.25);
    sc_Raycast->bisa_gerakan_player(movement::look_only);
  }

  // The scenario is filled in between hold and reveal, and its dialog waits one more second after
  // the reveal starts.
  anim_cc_panel_hitam->set_aksi(black_panel::hold);
  isi_skenario_dalam_panel_hitam();
  co_await wait(1);
  anim_cc_panel_hitam->set_aksi(black_panel::reveal);
  co_await wait(1);
  if (tampilkan_dialog) munculkan_dialognya();
}

// Set id_skenario before calling this, since the current value is what gets stored.
void sc_script_utama::simpan_checkpoint() {
  store().set_int(stored::savings, sc_Skenario_Game->jumlah_uang_utama_player);
  store().set_int(stored::scenario, id_skenario);
}
