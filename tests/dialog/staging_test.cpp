/*
 * Plays single lines of the dialog script in the fixture's room and checks what they change
 * besides their text: savings, debt, play count, names, head looks, cameras and the banner's
 * state. A test sets the values a line starts from, starts the line with fill or open, and lets
 * game time pass with run_for. Delayed steps are checked shortly before and shortly after they are
 * due, so both a missing and an early step are noticed.
 */
#include "common/animation.h"
#include "common/rupiah.h"
#include "tests/dialog/script_fixture.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"

namespace {

class Staging : public ScriptTest {
 protected:
  // Loads the desktop room before each test; the fixtures below leave this out and load within the
  // test, because their device or scene differs.
  void SetUp() override { load(); }
};

// The 4,000,000 is added as soon as the line starts, 120,000 becoming 4,120,000, while the count
// goes from 3 to 9 between 0.4 and 0.6 seconds.
TEST_F(Staging, TheSalaryArrivesWithItsLineAndThePlayCountHalfASecondLater) {
  registry().jumlah_uang_utama_player = 120'000;
  registry().jumlah_main = 3;
  fill(12, 3);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 4'120'000);
  EXPECT_EQ(registry().jumlah_main, 3);
  game.run_for(0.4);
  EXPECT_EQ(registry().jumlah_main, 3);
  game.run_for(0.2);
  EXPECT_EQ(registry().jumlah_main, 9);
  EXPECT_EQ(registry().Text_tabungan_status->text(), label(14) + " Rp 4,120,000");
}

TEST_F(Staging, PocketMoneyForZovuzLeavesTheSavingsTwiceOnlyWhenHeGivesSome) {
  registry().jumlah_uang_utama_player = 100'000;
  script().ngasih_anak_kecil = true;
  fill(34, 0);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 95'000);
  fill(34, 8);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 92'000);
  EXPECT_EQ(registry().Text_tabungan_status->text(), label(14) + " Rp 92,000");
  EXPECT_EQ(script().format_rupiah, "Rp 92,000");

  // With the flag off, all nine lines are played, so a deduction in any of them would show.
  script().ngasih_anak_kecil = false;
  for (int line = 0; line < 9; ++line) fill(34, line);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 92'000);
}

// The fine adds 670,000 between 1.4 and 1.6 seconds after the line starts.
TEST_F(Staging, TheMotorbikeFineRaisesTheDebtWhileTheCallerSpeaks) {
  registry().jumlah_hutang_utama_player = 1'000'000;
  fill(28, 2);
  game.run_for(1.4);
  EXPECT_EQ(registry().jumlah_hutang_utama_player, 1'000'000);
  game.run_for(0.2);
  EXPECT_EQ(registry().jumlah_hutang_utama_player, 1'670'000);
  EXPECT_EQ(registry().Text_hutang_status->text(), label(15) + " Rp 1,670,000");
  EXPECT_EQ(script().format_rupiah, "Rp 1,670,000");
}

TEST_F(Staging, AfterTheSlapTheWifeGoesAndThePlayerMayLookEvenWhenHeHasReadOn) {
  open(352);
  script().dialog_ke = 7;
  hub().munculkan_dialognya2();
  // He reads on at once; the line's later step still comes.
  next();
  EXPECT_EQ(script().dialog_ke, 8);
  game.run_for(1.4);
  EXPECT_NE(settings().id_gerak, 1);
  EXPECT_FALSE(wife().bergerak);
  game.run_for(0.2);
  EXPECT_EQ(settings().id_gerak, 1);
  // Walk 8 goes to the wife's waypoint 6.
  EXPECT_EQ(wife().target, wife().targetnya[6]);
}

TEST_F(Staging, TheWifeBecomesSomeoneToTalkToAndLooksAtHim) {
  // Starts from another name, so that the check proves that the line renames her.
  registry().go_istrinya->name = "istri_di_dapur";
  fill(23, 2);
  EXPECT_EQ(registry().go_istrinya->name, "istri");
  fill(31, 0);
  // On a desktop the player is her aim source 7.
  EXPECT_EQ(looking_at(*wife().head_aim), 7);
}

TEST_F(Staging, TheRentAgreementClosesTheChoiceMenuWhateverTheLine) {
  for (int line : {0, 3}) {
    // Shown anew in each round, since the round before has closed it.
    registry().Panel_kasih_pilihan->show();
    fill_repeat(18, line);
    EXPECT_FALSE(registry().Panel_kasih_pilihan->active()) << line;
  }
  // Another repeat dialog leaves it alone.
  registry().Panel_kasih_pilihan->show();
  fill_repeat(13, 0);
  EXPECT_TRUE(registry().Panel_kasih_pilihan->active());
}

TEST_F(Staging, TheNewsLineNeedsNoTvSet) {
  // The test means something only while the television pointer is null, so it stops here
  // otherwise.
  ASSERT_EQ(registry().televisi, nullptr);
  fill(301, 6);
  EXPECT_EQ(script().nama_orang, "Saya:");
  EXPECT_EQ(script().dialognya, indonesian(301, 6, 23));
}

TEST_F(Staging, TheEpilogueBannerTurnsGreyAfterTheCallAndTwiceMore) {
  store().set_int(stored::manner_of_death, 1);
  Animator& banner = *hub().anim_cc_bagian_task;
  banner.set_aksi(1);
  fill(552, 1);
  game.run_for(1.4);
  EXPECT_EQ(banner.aksi(), 1);
  game.run_for(0.2);
  EXPECT_EQ(banner.aksi(), 3);
  fill(552, 11);
  game.run_for(0.9);
  EXPECT_EQ(banner.aksi(), 3);
  game.run_for(0.2);
  EXPECT_EQ(banner.aksi(), 4);
  EXPECT_TRUE(settings().audio_sourcenya[2]->loop);
  banner.set_aksi(3);
  fill(552, 12);
  game.run_for(0.6);
  EXPECT_EQ(banner.aksi(), 4);
  EXPECT_FLOAT_EQ(settings().audio_sourcenya[2]->volume, 0.5f);
}

TEST_F(Staging, TheDyingNightEndsWithHisDeathRecorded) {
  store().set_int(stored::manner_of_death, 0);
  fill(395, 16);
  EXPECT_EQ(store().get_int(stored::manner_of_death), 1);
  EXPECT_TRUE(script().akhir_dialog);
}

class StagingOnEitherDevice : public ScriptTest, public testing::WithParamInterface<DeviceKind> {};

TEST_P(StagingOnEitherDevice, ZovuzCatchesHimLookingThroughTheScareCameraOnlyOnADesktop) {
  load(GetParam());
  fill(33, 1);
  // Head-look 6 is aim source 5; on a handheld she looks at the player, source 0.
  EXPECT_EQ(looking_at(*zovuz().head_aim), GetParam() == DeviceKind::desktop ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, StagingOnEitherDevice, testing::Values(DeviceKind::desktop, DeviceKind::handheld));

}  // namespace

namespace {

TEST_F(Staging, OneCameraAtATimeAndAnUnknownOneIsIgnored) {
  // Outside the house the script has no camera of its own choosing in cameranya, so the test
  // supplies the one that camera 0 returns to.
  Object& player_camera = *settings().Camera_PC;
  script().cameranya = &player_camera;
  const auto& cameras = script().camera_buat_cutscene;
  // Gives camera numbers as ganti_camera counts them, from 1: index 1 is camera 2.
  auto shown_cut_scene_cameras = [&] {
    std::vector<int> shown;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
      if (cameras[i]->active()) shown.push_back(int(i) + 1);
    }
    return shown;
  };
  script().ganti_camera(2);
  EXPECT_EQ(shown_cut_scene_cameras(), std::vector<int>{2});
  EXPECT_FALSE(player_camera.active());
  // One past the last camera number: the call must leave camera 2 shown and the player's camera
  // hidden.
  script().ganti_camera(int(cameras.size()) + 1);
  EXPECT_EQ(shown_cut_scene_cameras(), std::vector<int>{2});
  script().ganti_camera(0);
  EXPECT_TRUE(shown_cut_scene_cameras().empty());
  EXPECT_TRUE(player_camera.active());
}

}  // namespace

namespace {

class FirstFrame : public ScriptTest {
 protected:
  bool any_cut_scene_camera_shown() const {
    for (Object* camera : script().camera_buat_cutscene) {
      if (camera->active()) return true;
    }
    return false;
  }
};

// The scene name decides here: under this one the script picks the device's camera and hides the
// body, while the next test's room is left as built.
TEST_F(FirstFrame, InTheHouseTheDevicesCameraIsShownAloneAndHisBodyIsHidden) {
  load(DeviceKind::handheld, "scene_game_utama");
  EXPECT_EQ(script().cameranya, settings().Camera_HP);
  EXPECT_TRUE(settings().Camera_HP->active());
  EXPECT_FALSE(any_cut_scene_camera_shown());
  EXPECT_FALSE(script().mas_zazi->active());
}

TEST_F(FirstFrame, OutsideTheHouseTheCamerasAndHisBodyStayAsTheSceneSetThem) {
  load(DeviceKind::desktop);
  EXPECT_EQ(script().cameranya, nullptr);
  EXPECT_TRUE(any_cut_scene_camera_shown());
  EXPECT_TRUE(script().mas_zazi->active());
}

}  // namespace
