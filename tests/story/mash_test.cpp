/*
 * Checks the buttons that are mashed to fill a bar, and the withdrawal of the site balance. The
 * first test presses through the pointer like a player; the others call the handlers directly.
 * Before a press, id_tombol_button_progress selects the task it serves and lg_pompa or lg_dobrak
 * marks that task as running.
 */
#include "tests/fixture/game_fixture.h"

namespace {

class Mash : public GameTest {
 protected:
  void SetUp() override {
    load();
    game.run_for(9);
  }
  void press() {
    game.input.push(PointerEvent{PointerEvent::Kind::press, mouse_pointer, button_point()});
    // Frames between press and release let the game take them one after the other, so a call
    // counts as one pump.
    game.run_frames();
    game.input.push(PointerEvent{PointerEvent::Kind::release, mouse_pointer, button_point()});
    game.run_frames();
  }
  Vec2 button_point() const { return registry().image_Button_pompa->object().get<Rect>()->center_on_screen(); }
};

TEST_F(Mash, TheTwentyFifthPumpOpensTheDrinkAndATwentySixthDoesNothing) {
  settings().id_tombol_button_progress = 1;
  settings().lg_pompa = true;
  registry().pencetan_pompa_galon->show();
  game.device.cursor_locked = false;
  for (int i = 0; i < 24; ++i) press();
  EXPECT_EQ(settings().clickCount, 24);
  EXPECT_TRUE(registry().pencetan_pompa_galon->active());
  press();
  EXPECT_EQ(script().id_dialog, 386);
  EXPECT_TRUE(hub().ada_dialog);
  EXPECT_FALSE(registry().pencetan_pompa_galon->active());
  // The button is hidden by now, so the extra press goes straight to its handler.
  settings().fungsi_tombol_pompa_galon();
  EXPECT_EQ(settings().clickCount, 25);
}

TEST_F(Mash, PumpStrokesComeAtMostEveryFiftyFiveHundredthsOfASecond) {
  settings().id_tombol_button_progress = 1;
  settings().lg_pompa = true;
  // With the timer at the full interval the first press strikes at once; 0.2 s later it is still
  // short of 0.55.
  settings().waktu_klik = 0.55f;
  settings().fungsi_tombol_pompa_galon();
  EXPECT_TRUE(sounding(42));
  game.run_for(0.2);
  settings().fungsi_tombol_pompa_galon();
  EXPECT_EQ(settings().clickCount, 2);
  // The second press counts and fills but strikes no second stroke.
  EXPECT_LT(settings().waktu_klik, 0.55f);
  int strokes = 0;
  for (const AudioSource::Voice& voice : settings().audio_sourcenya[0]->voices())
    strokes += voice.clip == hub().suara_klipnya[42];
  EXPECT_EQ(strokes, 1);
}

TEST_F(Mash, TheDoorBarFallsWhileTheButtonIsUpAndAGivenUpTestPressesWeaker) {
  struct Case {
    int gave_up;
    float step;
  };
  for (const Case& c : {Case{0, 0.0375f}, Case{1, 0.025f}}) {
    store().set_int(stored::gave_up_tap_test, c.gave_up);
    settings().id_tombol_button_progress = 2;
    settings().id_dobrak = 2;
    settings().lg_dobrak = true;
    settings().targetScaleX = 0.5f;
    settings().fungsi_tombol_pompa_galon();
    // From 0.5 a normal press reaches 0.5375 and a second of falling takes it to 0.4875; the
    // weaker press reaches 0.525 and ends at 0.475.
    EXPECT_FLOAT_EQ(settings().targetScaleX, 0.5f + c.step);
    settings().fungsi_lepas_pompa_galon();
    game.run_for(1);
    EXPECT_NEAR(settings().targetScaleX, 0.5f + c.step - 0.05f, 0.002f);
  }
}

TEST_F(Mash, WithdrawMovesTheSiteBalanceIntoTheSavingsOrReportsAnError) {
  registry().Image_notif_withdraw = &game.scene().add("Image_notif_withdraw");
  Label& notice = registry().Image_notif_withdraw->add_child("Text_notif").add<Label>();
  registry().jumlah_utama_top_up_player = 150'000;
  registry().jumlah_uang_utama_player = 1'000'000;
  settings().tombol_withdraw();
  EXPECT_EQ(notice.text(), "Success!");
  EXPECT_EQ(registry().jumlah_uang_utama_player, 1'150'000);
  EXPECT_EQ(registry().jumlah_utama_top_up_player, 0);
  game.run_for(0.6);
  EXPECT_FALSE(registry().Image_notif_withdraw->active());
  // The first withdrawal emptied the balance, so there is nothing left to move.
  settings().tombol_withdraw();
  EXPECT_EQ(notice.text(), "Error!");
  EXPECT_EQ(registry().jumlah_uang_utama_player, 1'150'000);
}

}  // namespace
