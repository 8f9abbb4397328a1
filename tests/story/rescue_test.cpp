/*
 * Follows the timed rescue from its retry to both of its ends, time running out and the door
 * giving way. Some tests start a numbered step with proses_pakai_jeda(), others set the timer and
 * door game fields directly to reach a late moment at once. The hub's isTimerRunning and
 * currentTime carry the timer, while the settings' lg_dobrak tells whether the door game is under
 * way. Either end has to clear its flag and leave the stored failure mark right, since the next
 * load reads that mark.
 */
#include "tests/fixture/game_fixture.h"

namespace {

class Rescue : public GameTest {
 protected:
  void SetUp() override {
    store().set_int(stored::language, language::english);
    load();
    game.run_for(9);
  }
};

TEST_F(Rescue, TheRetryGivesDidirTheControlWithoutHerOwnBodyInView) {
  // She is shown first so that hiding her is the step's doing, which has to come between 0.6 and
  // 1.1 seconds.
  registry().go_istrinya->show();
  hub().start(hub().proses_pakai_jeda(29));
  game.run_for(0.6);
  EXPECT_TRUE(registry().go_istrinya->active());
  game.run_for(0.5);
  EXPECT_FALSE(registry().go_istrinya->active());
  EXPECT_EQ(settings().id_gerak, 991);
  EXPECT_TRUE(hub().isTimerRunning);
  EXPECT_TRUE(hub().Panel_task_selamatkan_zovuz->active());
  EXPECT_EQ(hub().Text_selamatkan_zovuz->text(), label(56));
}

TEST_F(Rescue, TheBarTurnsYellowThenRedAndFailsOnceWhenFull) {
  struct Case {
    float fill;
    Color colour;
  };
  for (const Case& c :
       {Case{0.5f, {1, 1, 1, 1}}, Case{0.7f, {1, 235.0f / 255, 4.0f / 255, 1}}, Case{0.85f, {1, 0, 0, 1}}}) {
    hub().isTimerRunning = true;
    hub().currentTime = c.fill * hub().totalTime;
    hub().totalTime = 70;
    game.run_frames();
    EXPECT_EQ(hub().barnya_timing_save_zovuz->color, c.colour) << c.fill;
  }
  // Only 0.01 seconds remain of the 70, less than one frame at sixty a second, so two frames are
  // enough to run out.
  hub().currentTime = 69.99f;
  game.run_frames(2);
  EXPECT_FALSE(hub().isTimerRunning);
  EXPECT_TRUE(registry().Panel_tampilan_gagal_selametin_zovuz->active());
  // The same mark that the scenario tests store before a load to get the retry.
  EXPECT_EQ(store().get_int(stored::failed_rescue), 123);
  EXPECT_EQ(settings().id_gerak, 0);
}

TEST_F(Rescue, AFailedRescueEndsTheDoorGameAndItsRestartCanBePressed) {
  // The door game is under way when the time runs out.
  settings().id_tombol_button_progress = 2;
  settings().lg_dobrak = true;
  registry().pencetan_pompa_galon->show();
  hub().start(hub().proses_pakai_jeda(30));
  game.run_for(2.1);
  EXPECT_FALSE(settings().lg_dobrak);
  EXPECT_FALSE(registry().pencetan_pompa_galon->active());

  Object& restart = registry().Panel_tampilan_gagal_selametin_zovuz->child("Button_restart_gagal_selametin_zovuz");
  // Nothing of the scene lies over it.
  const Object* on_top = hit_test(game.scene(), restart.get<Rect>()->center_on_screen());
  ASSERT_NE(on_top, nullptr);
  // The topmost hit may be something inside the button, so being under it is enough.
  EXPECT_TRUE(on_top->is_under(restart));
  // Counted before the click, so the check sees exactly one further load.
  const int loads = game.loads();
  game.click(restart);
  game.run_for(1.6);
  EXPECT_EQ(game.loads(), loads + 1);
  EXPECT_EQ(game.scene().name(), "scene_game_utama");
}

TEST_F(Rescue, TheDaughtersDoorGivesWayOnlyAtAFullBar) {
  settings().id_tombol_button_progress = 2;
  settings().id_dobrak = 2;
  settings().lg_dobrak = true;
  hub().isTimerRunning = true;
  registry().pencetan_pompa_galon->show();
  // Each press is paired with a release. These 26 presses leave the game running, and the 27th,
  // after the loop, ends it.
  for (int press = 0; press < 26; ++press) {
    settings().fungsi_tombol_pompa_galon();
    settings().fungsi_lepas_pompa_galon();
    EXPECT_TRUE(settings().lg_dobrak) << press;
  }
  settings().fungsi_tombol_pompa_galon();
  game.run_frames();
  EXPECT_FALSE(settings().lg_dobrak);
  EXPECT_TRUE(hub().berhasil_menyelamatkan_zovuz);
  EXPECT_FALSE(hub().Panel_task_selamatkan_zovuz->active());
  EXPECT_EQ(store().get_int(stored::failed_rescue), 0);
}

}  // namespace
