/*
 * Checks what follows when the last line of a dialog is passed. The end_dialog helper selects a
 * dialog id, shows a line, lets it type out and presses Next; the tests then let time run for the
 * delayed parts and look at money, ids, store and scene. The last test leaves dialogs aside and
 * calls the layout step of the black panel directly.
 */
#include "tests/fixture/game_fixture.h"

namespace {

class Hook : public GameTest {
 protected:
  void SetUp() override {
    store().set_int(stored::language, language::english);
    load();
    game.run_for(9);
  }
  // The last line of dialog `id` (or of repeat dialog `id`) passed with Next.
  void end_dialog(int id, bool repeat = false) {
    // The flag decides which of the two ids counts. The other id keeps its value, which lets the
    // first test end repeat dialog 18 while dialog 0 is still selected.
    script().dialog_berulang = repeat;
    if (repeat) {
      script().id_dialog_berulang = id;
    } else {
      script().id_dialog = id;
    }
    script().nama_orang = "Saya:";
    script().dialognya = "...";
    hub().munculkan_dialognya();
    finish_line();
    script().akhir_dialog = true;
    next();
  }
};

TEST_F(Hook, RunsExactlyOneBlockAndReadsTheRepeatIdAlone) {
  // Repeat dialog 18 pays the rent from the phone; dialog 0's menu does not open.
  script().id_dialog = 0;
  // The rent is 1,250,000, so 750,000 must be left.
  registry().jumlah_uang_utama_player = 2'000'000;
  end_dialog(18, true);
  EXPECT_FALSE(script().dialog_berulang);
  EXPECT_FALSE(registry().Panel_kasih_pilihan->active());
  game.run_for(8.5);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 750'000);
  EXPECT_EQ(script().id_dialog, 22);

  // Dialog 293 selects 291 and does not run 291's block in the same call.
  end_dialog(293);
  EXPECT_EQ(script().id_dialog, 291);
  // A task banner changes its text after a second and a half, so by now label 58 would show if
  // 291's block had run too.
  game.run_for(2);
  EXPECT_NE(hub().Text_tasknya->text(), label(58));

  // Dialog 43 renames the daughter's door at once and moves to dialog 44 only a quarter second later.
  registry().pintu_kamar_zovuz->name = "pintu_kamar_zovuz";
  end_dialog(43);
  EXPECT_EQ(registry().pintu_kamar_zovuz->name, "siap_hajar");
  EXPECT_EQ(script().id_dialog, 43);
  game.run_for(0.3);
  EXPECT_EQ(script().id_dialog, 44);
}

TEST_F(Hook, ADialogThatMovesTheStoryOnStoresTheCheckpointAndTitlesTheNewDay) {
  registry().jumlah_uang_utama_player = 777'000;
  end_dialog(17);
  EXPECT_EQ(hub().id_skenario, 3);
  EXPECT_EQ(registry().jumlah_hari, 17);
  EXPECT_EQ(store().get_int(stored::scenario), 3);
  EXPECT_EQ(store().get_int(stored::savings), 777'000);
  EXPECT_TRUE(game.run_until([&] { return hub().Text_hitam_animasi->text() == "Day 17"; }, 3));
}

TEST_F(Hook, TheSecondGoodEndingRecordsBothGoodEndingsAndLeavesThroughTheTips) {
  end_dialog(185);
  game.run_for(8.1);
  // A digit stands for one ending, so this single dialog has entered both 1 and 2.
  EXPECT_EQ(store().get_string(stored::endings_reached), "12");
  EXPECT_TRUE(settings().panel_game_over->object().active());
  EXPECT_EQ(settings().Text_versi_ending->text(), "2/6");
  ASSERT_TRUE(settings().Button_next_to_main_menu_game_over->active());
  game.click(*settings().Button_next_to_main_menu_game_over);
  EXPECT_TRUE(registry().Image_tips_berhenti->active());
  // The first click brings up the tips over the same scene; it is their own button that leads to
  // the menu.
  EXPECT_EQ(game.scene().name(), "scene_game_utama");
  game.run_for(5.1);
  ASSERT_TRUE(registry().Button_ok_tips_judi->active());
  game.click(*registry().Button_ok_tips_judi);
  game.run_frames();
  EXPECT_EQ(game.scene().name(), "scene_menu_utama");
}

TEST_F(Hook, AnIdWithoutALayoutGetsOnlyTheOpeningAndTheClosing) {
  struct Case {
    int scenario;
    bool status_steps;
  };
  for (const Case& c : {Case{17, true}, Case{71, true}, Case{-3, false}}) {
    // Hidden again before each call, so that an image shown by the case before cannot pass for
    // this one's.
    registry().Image_hitam_status_2->hide();
    hub().tampilkan_dialog = true;
    hub().id_skenario = c.scenario;
    hub().isi_skenario_dalam_panel_hitam();
    EXPECT_FALSE(hub().tampilkan_dialog);
    EXPECT_EQ(registry().Image_hitam_status_2->active(), c.status_steps) << c.scenario;
    EXPECT_EQ(registry().Text_level_kecanduan->object().active(), c.status_steps) << c.scenario;
  }
}

}  // namespace
