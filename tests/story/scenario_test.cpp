/*
 * Checks how stored values become a scenario, a day, a play count and a title, and how a
 * checkpoint goes back to the store. The store is filled before load(), and the outcome is then
 * read from the hub and the registry. The last test changes the day inside a running scene
 * instead, by setting the scenario and day by hand and starting the numbered step that titles
 * them.
 */
#include "tests/fixture/game_fixture.h"

namespace {

class Scenario : public GameTest {};

TEST_F(Scenario, TheStartIsTakenFromTheContinueModeTheCheckpointAndTheScene) {
  struct Case {
    int mode;
    int stored_scenario;
    const char* scene;
    int scenario;
    int day;
    int plays;
  };
  // In the rows with mode 5 the stored scenario is taken as it is: 6 stays 6 and falls on day 25.
  // The other modes settle the scenario themselves. In the demo, modes 2 and 4 both end at
  // scenario 3 on day 20 but keep the play counts of their full-game rows, 13 and 18.
  const Case cases[] = {
      {0, 0, "scene_game_utama", 0, 0, 0},
      {2, 0, "scene_game_utama", 99992, 17, 13},
      {4, 0, "scene_game_utama", 99993, 114, 18},
      {5, 1, "scene_game_utama", 1, 6, 6},
      {5, 6, "scene_game_utama", 6, 25, 0},
      {5, 151, "scene_game_utama", 151, 134, 0},
      {5, 12, "scene_game_utama_malam_sekarat", 12, 119, 0},
      {99, 0, "scene_game_utama", 16, 136, 0},
      // The demo goes no further than the rent.
      {4, 0, "scene_game_utama_demo", 3, 20, 18},
      {2, 0, "scene_game_utama_demo", 3, 20, 13},
  };
  for (const Case& c : cases) {
    // Both keys are written on each pass, zeros included, so no row inherits a value from the one
    // before.
    store().set_int(stored::continue_mode, c.mode);
    store().set_int(stored::scenario, c.stored_scenario);
    load(c.scene);
    EXPECT_EQ(hub().id_skenario, c.scenario) << c.mode << " " << c.stored_scenario << " " << c.scene;
    EXPECT_EQ(registry().jumlah_hari, c.day) << c.mode << " " << c.stored_scenario << " " << c.scene;
    EXPECT_EQ(registry().jumlah_main, c.plays) << c.mode << " " << c.stored_scenario << " " << c.scene;
  }
}

TEST_F(Scenario, DayTitlesRingFromDayOneAndTheNightHasItsOwn) {
  struct Case {
    int mode;
    int stored_scenario;
    const char* scene;
    int title_label;
    const char* day;
    int sound;
  };
  const Case cases[] = {
      {5, 1, "scene_game_utama", 13, " 6", 82},
      {0, 0, "scene_game_utama_malam", 126, "", 82},
      {0, 0, "scene_game_utama_malam_sekarat", 13, " 119", 47},
  };
  for (const Case& c : cases) {
    store().set_int(stored::language, language::english);
    store().set_int(stored::continue_mode, c.mode);
    store().set_int(stored::scenario, c.stored_scenario);
    load(c.scene);
    game.run_for(1.05);
    // The day text brings its own leading space, so the night's row, with an empty day, compares
    // with the bare label.
    EXPECT_EQ(hub().Text_hitam_animasi->text(), label(c.title_label) + c.day) << c.scene;
    EXPECT_TRUE(sounding(c.sound)) << c.scene;
  }
}

TEST_F(Scenario, AFailedRescueTurnsEveryTitleOfTheHouseIntoTheRetry) {
  store().set_int(stored::language, language::english);
  store().set_int(stored::failed_rescue, 123);
  store().set_int(stored::continue_mode, 5);
  store().set_int(stored::scenario, 14);
  load();
  game.run_for(1.05);
  // Scenario 14 was stored, yet the failure mark turns it into 151 and writes that back. The day
  // is 103 here, while 151 without the mark gives day 134 in the table above.
  EXPECT_EQ(hub().id_skenario, 151);
  EXPECT_EQ(store().get_int(stored::scenario), 151);
  EXPECT_EQ(registry().jumlah_hari, 103);
  EXPECT_EQ(hub().Text_hitam_animasi->text(), label(56));
}

TEST_F(Scenario, TheCheckpointStoresTheScenarioAndTheSavingsButNotTheDebt) {
  load();
  registry().jumlah_uang_utama_player = 1'234'000;
  registry().jumlah_hutang_utama_player = 9'000'000;
  hub().id_skenario = 5;
  // Taken after the money is set and before the checkpoint. Comparing the whole store afterwards
  // catches any other key that changes, the debt's included.
  Store::Entries before = store().entries();
  hub().simpan_checkpoint();
  before[std::string(stored::scenario)] = 5;
  before[std::string(stored::savings)] = 1'234'000;
  EXPECT_EQ(store().entries(), before);
}

TEST_F(Scenario, TheCountdownDayCountsFrom136ToMinusOne) {
  store().set_int(stored::language, language::english);
  store().set_int(stored::continue_mode, 99);
  load();
  game.run_for(0.2);
  EXPECT_EQ(hub().Text_hitam_animasi->text(), "Day 136");
  // One step of the count takes two frames at sixty a second, and all of it lies within the 8-second lead-in.
  EXPECT_TRUE(game.run_until([&] { return hub().Text_hitam_animasi->text() == "Day -1"; }, 7.5));
  // From 136 to -1 there are 137 steps, so the bound is about 6.5 seconds. At two frames a step
  // the count takes about 4.57 seconds, and 2.65 + 4.57 is about 7.2, still within the 7.7 seconds
  // that the test allows in all.
  EXPECT_GT(game.scene().time(), 2.65 + 137 * 0.0281);
  EXPECT_EQ(hub().anim_cc_panel_hitam->aksi(), 0);
}

TEST_F(Scenario, ADayJumpFadesAndTitlesTheNewDay) {
  store().set_int(stored::language, language::english);
  load();
  game.run_for(9);
  // Set before the step starts, because its title is made from the day held in the registry: 17
  // gives "Day 17".
  hub().id_skenario = 3;
  registry().jumlah_hari = 17;
  hub().start(hub().proses_pakai_jeda(37));
  game.run_for(0.2);
  EXPECT_EQ(hub().anim_cc_panel_hitam->aksi(), 2);
  game.run_for(2.5);
  EXPECT_EQ(hub().Text_hitam_animasi->text(), "Day 17");
  game.run_for(7);
  EXPECT_EQ(hub().anim_cc_panel_hitam->aksi(), 1);
  // The rent day's layout: the phone rings no more, the dialog about the rent waits.
  EXPECT_EQ(script().id_dialog, 18);
  // The jump arrives at the same day and play count, 17 and 13, as a load in mode 2 does.
  EXPECT_EQ(registry().jumlah_main, 13);
}

}  // namespace
