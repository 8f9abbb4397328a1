/*
 * Plays one long path through the phone: the chat, its link, sign-up and log-in, a top-up and a
 * dice series up to the confirmed result. It runs for two device kinds and three languages, and
 * saves pictures along the way if a folder is given. Each stage relies on the screen and the
 * balances the one before it left, so the steps cannot be reordered. Waits poll the game's state,
 * while presses and typing go through the fixture's input helpers.
 */
#include <cstdlib>

#include "common/store.h"
#include "tests/phone/phone_fixture.h"

namespace {

// Pictures of the screens go to the folder that PHONE_SHOTS names, when it is set.
void shot(HeadlessGame& game, const std::string& name) {
  if (const char* folder = std::getenv("PHONE_SHOTS")) game.save_shot(std::string(folder) + "/" + name + ".png");
}

// The parameter pairs a device kind with a language number; the suite at the end combines them
// into six runs.
class Journey : public PhoneTest, public testing::WithParamInterface<std::tuple<DeviceKind, int>> {
 protected:
  // The device kind has to go in through the constructor, because the base fixture takes it there,
  // before SetUp runs.
  Journey() : PhoneTest(std::get<0>(GetParam())) {}

  void SetUp() override {
    store().set_int(stored::language, std::get<1>(GetParam()));
    PhoneTest::SetUp();
    // PhoneTest::SetUp stores English before it loads the scene, so the parameter's language must
    // be stored again here; otherwise the journey would go on in English.
    store().set_int(stored::language, std::get<1>(GetParam()));
    // Device and language in the name keep the runs from overwriting each other's pictures.
    prefix_ = std::string(std::get<0>(GetParam()) == DeviceKind::handheld ? "handheld" : "desktop") + "_" +
              std::to_string(std::get<1>(GetParam())) + "_";
  }

  void picture(const std::string& name) { shot(game, prefix_ + name); }

  // Sends each of the player's messages as its send button comes, until `done`.
  void chat_until(const std::function<bool()>& done, double seconds, const std::string& what) {
    const double until = game.scene().time() + seconds;
    while (!done()) {
      ASSERT_LT(game.scene().time(), until) << "waited for " << what;
      if (chat().Button_kirim_pesan_WA_player->shown()) {
        press(*chat().Button_kirim_pesan_WA_player);
        // A fatal failure inside a called helper returns from that helper alone, so the flag is
        // asked here to leave the loop.
        if (HasFatalFailure()) return;
      }
      game.run_frames(5);
    }
  }

  std::string prefix_;
};

TEST_P(Journey, FromYadisMessageThroughTheSiteToAConfirmedSeries) {
  // After dialog 4 the story opens the chat on conversation 1 and starts the driver.
  hub().Panel_handphone->show();
  site().buka_whatsapp(1);
  hub().start(chat().proses_selanjutnya());
  game.run_for(1);
  picture("chat_opening");
  chat_until([&] { return chat().panel_apa_balasan_WA->shown(); }, 90, "the reply choice");
  picture("chat_reply");
  // Makes sure that the first reply is the expected text before the press commits the story to it.
  ASSERT_EQ(chat().Text_jawaban_WA_1->text(), texts().array_text_WA[20]);
  press(*chat().Text_jawaban_WA_1->object().parent());
  game.run_for(0.5);
  picture("chat_skull");
  // The skull, then the friend's line of dialog 4001, after which the story types the reply.
  wait_for([&] { return hub().ada_dialog; }, 10, "dialog 4001");
  EXPECT_EQ(script().id_dialog, 4001);
  read_dialog();
  chat_until(
      [&] {
        return chat().Panel_penghalang_tekan_url->active() == false && chat().id_pesan_wa >= 17 &&
               !chat().Button_kirim_pesan_WA_player->shown();
      },
      120, "the usable link");
  game.run_for(4);
  picture("chat_link");
  // The size is checked before indexing: with 15 bubbles or fewer the link stays null and the
  // assertion below ends the test.
  Object* link = chat().bubbles().size() > 15 ? chat().bubbles()[15] : nullptr;
  ASSERT_NE(link, nullptr);
  // Starting from the bottom makes the backward steps below cover the newest part of the list
  // first.
  chat().scrollRect->scroll_to_bottom();
  // The link bubble may have scrolled out of the view; the list brings it back.
  for (int i = 0; i < 40 && !pressable(*link); ++i) {
    chat().scrollRect->scroll_by(-40);
    game.run_frames();
  }
  press(*link);
  ASSERT_TRUE(site().bagian_login_game_0->shown());
  picture("log_in");

  press(*site().bagian_login_game_0->find("Button_sign_up_1"));
  type(*site().InputField_username, "zazi");
  type(*site().InputField_email, "zazi88");
  type(*site().InputField_password, "sekali lagi");
  type(*site().InputField_password_confirm, "sekali lagi");
  picture("sign_up");
  press(*site().Button_sign_up_2);
  wait_for([&] { return site().bagian_login_game_0->shown() && !site().bagian_sign_up->shown(); }, 4,
           "the log-in screen");
  type(*site().InputField_username_login, "zazi");
  type(*site().InputField_password_login, "sekali lagi");
  press(*site().bagian_login_game_0->find("Button_login"));
  ASSERT_TRUE(site().bagian_main_menu_judi->shown());
  picture("site_menu");

  // A known balance makes the sums exact: the fourth amount, 25,000, moves to the site and leaves
  // 2,975,000 of the 3,000,000.
  registry().jumlah_uang_utama_player = 3'000'000;
  press(*site().Button_top_up);
  ASSERT_TRUE(site().bg_isi_top_up->shown());
  picture("top_up");
  press(*site().Text_top_up_nominal[3]);
  EXPECT_EQ(registry().jumlah_utama_top_up_player, 25'000);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 2'975'000);

  press(*site().Button_play);
  press(*site().bagian_bagian_masukin_taruhan->find("Button_masukkan_taruhan"));
  picture("bet_choice");
  press(*site().Text_taruhan_nominal[1]);
  press(*site().bagian_bagian_masukin_taruhan->find("spin_3x"));
  picture("bet_screen");
  press(*site().bagian_bagian_masukin_taruhan->find("Button_play_game"));
  // The bet leaves the site balance when play is pressed: 25,000 less the 10,000 chosen gives
  // 15,000.
  EXPECT_EQ(registry().jumlah_utama_top_up_player, 15'000);
  game.run_for(3.5);
  picture("dice_rolling");
  // Nothing under the game screen can be pressed while the dice roll, nor the confirm before the result is paid.
  EXPECT_FALSE(pressable(*site().bagian_bagian_masukin_taruhan->find("Button_play_game")));
  EXPECT_FALSE(pressable(*site().button_confirm));
  wait_for([&] { return pressable(*site().button_confirm); }, 60, "the result's confirm");
  picture("result");
  // No particular outcome is assumed; the balance must match the total that the dice component
  // itself kept.
  EXPECT_EQ(registry().jumlah_utama_top_up_player, dice().stak_jml_hadiah);
  // Read before the confirm, since the count has to rise by one through that press.
  const int played = registry().jumlah_main;
  press(*site().button_confirm);
  game.run_for(1);
  EXPECT_EQ(registry().jumlah_main, played + 1);
  EXPECT_TRUE(site().bagian_bagian_masukin_taruhan->shown());
}

INSTANTIATE_TEST_SUITE_P(, Journey,
                         testing::Combine(testing::Values(DeviceKind::desktop, DeviceKind::handheld),
                                          testing::Values(language::english, language::russian, language::thai)));

}  // namespace
