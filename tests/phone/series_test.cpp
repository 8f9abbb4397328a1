#include "tests/phone/phone_fixture.h"

namespace {

bool paying_triple(const std::array<float, 3>& faces) {
  return faces[0] == faces[1] && faces[1] == faces[2] && faces[0] != dice::bomb;
}

class Series : public PhoneTest {
 protected:
  // The site's menu with money on the site, as after a top-up.
  void SetUp() override {
    PhoneTest::SetUp();
    registry().jumlah_utama_top_up_player = 100'000;
    registry().jumlah_uang_utama_player = 1'000'000;
    site().setting_bagian_main_menu_judi();
  }

  // PLAY on the menu, the first bet of the level and 3, 5 or 7 spins, then PLAY.
  void start_series(int spin_button = 1) {
    press(*site().Button_play);
    press(*site().bagian_bagian_masukin_taruhan->find("Button_masukkan_taruhan"));
    press(*site().Text_taruhan_nominal[0]);
    press(*site().bagian_bagian_masukin_taruhan->find(spin_button == 1   ? "spin_3x"
                                                      : spin_button == 2 ? "spin_5x"
                                                                         : "spin_7x"));
    press(*site().bagian_bagian_masukin_taruhan->find("Button_play_game"));
  }

  void finish_series() {
    wait_for([&] { return pressable(*site().button_confirm); }, 80, "the result's confirm");
  }
};

TEST_F(Series, ConfirmComesOnlyOnceTheBalanceIsFinalAndNothingUnderTheGameCanBePressed) {
  start_series();
  const int after_bet = registry().jumlah_utama_top_up_player;
  EXPECT_EQ(after_bet, 95'000);
  int frames = 0;
  while (!pressable(*site().button_confirm) && frames++ < 60 * 80) {
    // Until the confirm can be pressed, the balance stands where the bet left it or has just taken the winnings in.
    const int balance = registry().jumlah_utama_top_up_player;
    ASSERT_TRUE(balance == after_bet || balance == dice().stak_jml_hadiah) << balance;
    for (const char* under : {"Button_play_game", "Button_masukkan_taruhan", "Button_back_di_taruhan"}) {
      ASSERT_FALSE(pressable(*site().bagian_bagian_masukin_taruhan->find(under))) << under;
    }
    game.run_frames();
  }
  ASSERT_TRUE(pressable(*site().button_confirm));
  EXPECT_EQ(registry().jumlah_utama_top_up_player, dice().stak_jml_hadiah);
  EXPECT_EQ(dice().uangnya, 0);
  // Confirmed twice, the series counts once.
  const int played = registry().jumlah_main;
  press(*site().button_confirm);
  site().fungsi_tombol_confirm();
  game.run_for(1);
  EXPECT_EQ(registry().jumlah_main, played + 1);
}

TEST_F(Series, TheDiceRestOnThreeDifferentFacesBeforeTheFirstSpinAndAfterEveryTriple) {
  EXPECT_EQ(dice().faces(), dice::resting);
  // A paid triple of 90 stands; no win is left, and at play count 0 most spins draw a sure win, which then draws
  // nothing: the dice must not stop on the triple again.
  registry().jumlah_main = 0;
  int kept = 0;
  for (int round = 0; round < 40; ++round) {
    dice().pembagi_rolling = 3;
    dice().jml_rolling = 1;
    dice().batas_jml_menang = 0;
    dice().jml_taruhan = 10'000;
    dice().targetAngle_1 = dice().targetAngle_2 = dice().targetAngle_3 = 90;
    dice().penentuan_jumlah_hadiah_awal();
    dice().start(dice().penambahan_hadiah());
    game.run_for(2.1);
    ASSERT_TRUE(dice().berputar);
    ASSERT_FALSE(paying_triple(dice().faces())) << round;
    kept += dice().faces() == dice::resting;
    // Let the spin and its result run out.
    game.run_for(6);
  }
  EXPECT_GT(kept, 0);
}

TEST_F(Series, TheScriptedGameShowsItsBetLosesAllFourSpinsAndCannotBeConfirmed) {
  registry().jumlah_main = 16;
  registry().jumlah_utama_top_up_player = 0;
  hub().id_skenario = 4;
  script().id_dialog = 24;
  site().kosongkan_isi_dari_panel_handphone();
  site().judi_skenario_4();
  EXPECT_EQ(dice().Text_jmlh_taruhan_di_game->text(), "Rp 150,000");
  int spins = 0;
  bool turning = false;
  wait_for(
      [&] {
        if (dice().berputar && !turning) ++spins;
        turning = dice().berputar;
        return hub().ada_dialog;
      },
      40, "dialog 24 after the scripted series");
  EXPECT_EQ(spins, 4);
  EXPECT_EQ(script().id_dialog, 24);
  EXPECT_EQ(dice().anim_cc_hasil->aksi(), 2);
  // It takes nothing from the site balance and pays nothing into it.
  EXPECT_EQ(registry().jumlah_utama_top_up_player, 0);
  EXPECT_FALSE(site().button_confirm->get<Button>()->interactable);
  // A series that the player starts afterwards in the same scene can be confirmed again.
  hub().hilangkan_dialognya();
  game.run_frames();
  registry().jumlah_utama_top_up_player = 100'000;
  site().buka_game_judi();
  start_series();
  finish_series();
}

TEST_F(Series, ConfirmingRunsTheReactionOfThePlayCountAndThenCountsThePlay) {
  struct Case {
    int play_count;
    int dialog;  // 0: none opens
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 5}, Case{3, 6}, Case{10, 13}, Case{11, 0}}) {
    // The story opens the site again for each series, with the cursor that the last reaction may have hidden.
    hub().hilangkan_dialognya();
    settings().munculkan_cursor_dekstop_n_hp(true);
    registry().jumlah_main = c.play_count;
    registry().jumlah_utama_top_up_player = 100'000;
    site().buka_game_judi();
    game.run_frames();
    if (c.play_count == 10) {
      // At play count 10 the bet goes through a repeat dialog first.
      press(*site().Button_play);
      press(*site().bagian_bagian_masukin_taruhan->find("Button_masukkan_taruhan"));
      EXPECT_TRUE(hub().ada_dialog);
      EXPECT_EQ(script().id_dialog_berulang, 5);
      // After it the story opens the choice of the bet itself.
      read_dialog();
      game.run_frames(2);
      ASSERT_TRUE(site().bg_isi_pilihan_taruhan->active());
      press(*site().Text_taruhan_nominal[0]);
      press(*site().bagian_bagian_masukin_taruhan->find("spin_3x"));
      press(*site().bagian_bagian_masukin_taruhan->find("Button_play_game"));
    } else {
      start_series();
    }
    finish_series();
    script().id_dialog = 0;
    press(*site().button_confirm);
    game.run_for(1);
    EXPECT_EQ(registry().jumlah_main, c.play_count + 1);
    EXPECT_EQ(hub().ada_dialog, c.dialog != 0) << c.play_count;
    if (c.dialog) {
      EXPECT_EQ(script().id_dialog, c.dialog) << c.play_count;
    }
  }
}

TEST_F(Series, AFourthTopUpOpensARepeatDialogWhileTheBalanceLastsAndStartsAfreshWhenItIsSpent) {
  registry().jumlah_utama_top_up_player = 0;
  for (int i = 0; i < 3; ++i) {
    press(*site().Button_top_up);
    press(*site().Text_top_up_nominal[0]);
  }
  EXPECT_EQ(registry().jumlah_utama_top_up_player, 15'000);
  EXPECT_EQ(site().batas_top_up, 3);
  press(*site().Button_top_up);
  EXPECT_TRUE(hub().ada_dialog);
  EXPECT_TRUE(script().dialog_berulang);
  EXPECT_EQ(script().id_dialog_berulang, 7);
  EXPECT_FALSE(site().bg_isi_top_up->active());
  read_dialog();
  // Spent below the smallest amount, the count starts again at 1 and the choice opens.
  registry().jumlah_utama_top_up_player = 4'000;
  press(*site().Button_top_up);
  EXPECT_EQ(site().batas_top_up, 1);
  EXPECT_TRUE(site().bg_isi_top_up->active());
  // The savings exactly spent.
  registry().jumlah_uang_utama_player = 5'000;
  press(*site().Text_top_up_nominal[0]);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 0);
}

// A dialog that waits for Next keeps the phone from being used under it; a line that closes by itself does not.
TEST_F(Series, AnOpenDialogBlocksThePhoneButALineThatClosesByItselfDoesNot) {
  script().id_dialog = 90001;
  script().nama_orang = "Zazi:";
  script().dialognya = "Sekali lagi.";
  hub().munculkan_dialognya();
  game.run_frames(2);
  EXPECT_FALSE(pressable(*site().Button_top_up));
  read_dialog();
  game.run_frames(2);
  EXPECT_TRUE(pressable(*site().Button_top_up));

  // The error page under the pleas: the refresh stays in reach while its lines close by themselves.
  site().kosongkan_isi_dari_panel_handphone();
  site().bagian_404->show();
  registry().jml_x = 0;
  for (int press_count = 1; press_count <= 4; ++press_count) {
    wait_for([&] { return pressable(*site().Button_refresh_404); }, 3, "the refresh button");
    press(*site().Button_refresh_404);
    game.run_for(1.2);
  }
  EXPECT_EQ(registry().jml_x, 4);
  EXPECT_EQ(script().id_dialog, 384);
}

TEST_F(Series, TheResultPaysInTheWinningsAndFeedsTheAddictionOnlyWhenTheLastTriplePaid) {
  struct Case {
    int prize;  // of the latest triple; 0 for none or the bomb
    int winnings;
    int balance;
    float addiction;
    int aksi;
  };
  // Won at twice the bet: 0.5 and then 1.0 more. Lost after an earlier triple: its winnings still come in, with
  // no count-up and no addiction.
  for (const Case& c : {Case{5'000, 15'000, 10'000, 1.5f, 1}, Case{0, 20'000, 5'000, 0, 2}, Case{0, 0, 5'000, 0, 2}}) {
    registry().level_kecanduan = 10;
    registry().jumlah_utama_top_up_player = c.balance;
    dice().jml_taruhan = 10'000;
    dice().jml_hadiah = c.prize;
    dice().uangnya = c.winnings;
    dice().start(dice().proses_munculkan_hasil());
    game.run_frames();
    EXPECT_EQ(dice().anim_cc_hasil->aksi(), c.aksi);
    wait_for([&] { return dice().hasil_final; }, 5, "the final balance");
    EXPECT_EQ(registry().jumlah_utama_top_up_player, c.balance + c.winnings);
    EXPECT_EQ(dice().uangnya, 0);
    EXPECT_EQ(dice().Text_jml_top_up_hasil->text(), dice().FormatToRupiah(c.balance + c.winnings));
    EXPECT_FLOAT_EQ(registry().level_kecanduan, 10 + c.addiction);
    dice().hasil_final = false;
  }
}

}  // namespace
