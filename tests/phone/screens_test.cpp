/*
 * Steps through the phone's screens and checks on each stop that the shown labels fit their
 * rectangles and that no glyph is missing. The Screens tests run once per language and drive one
 * long session each, so every step starts from the state the previous presses left behind. A last
 * test, run once without the language parameter, samples the result card and the logo frame by
 * frame for overlap.
 */
#include <cstdlib>

#include "tests/phone/phone_fixture.h"

namespace {

class Screens : public PhoneTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    // The parameter is the language index. It is stored after the base set-up so that nothing
    // written there can replace it.
    store().set_int(stored::language, GetParam());
  }

  // Every shown label under `root` has glyphs for all its text and room for all its rows.
  void expect_texts_fit(const Object& root, const std::string& screen) {
    // Half a second at 60 frames a second gives whatever the caller just pressed time to appear
    // and be laid out before it is measured.
    game.run_frames(30);
    game.scene().each<Label>([&](const Label& label) {
      // The return leaves only the lambda, so a hidden, foreign or empty label is skipped and the
      // walk goes on to the next one.
      if (!label.object().shown() || !label.object().is_under(root) || label.text().empty()) return;
      const Rect* rect = label.object().get<Rect>();
      if (!rect) return;
      const Vec2 room = rect->laid_out_size();
      const TextMeasure measured = measure_text(label.text(), room.x, label.size, label.bold);
      // One unit of slack absorbs rounding: in a room 100 high, a text measured at 101 passes and
      // one at 102 fails.
      EXPECT_LE(measured.size.y, room.y + 1) << screen << ": \"" << label.text() << "\" in " << label.object().name;
      EXPECT_LE(measured.size.x, room.x + 1) << screen << ": \"" << label.text() << "\" in " << label.object().name;
      EXPECT_EQ(missing_glyphs(label.text()), "") << screen << ": " << label.object().name;
    });
    // With PHONE_SHOTS set to an existing folder, each checked screen is also saved, for example
    // as screen_0_top_up.png. The checks above are EXPECTs, so a screen that fails them still gets
    // its picture.
    if (const char* folder = std::getenv("PHONE_SHOTS")) {
      game.save_shot(std::string(folder) + "/screen_" + std::to_string(GetParam()) + "_" + screen + ".png");
    }
  }

  // The chat is hidden by a call of its own, and the wanted screen is shown last so that neither
  // earlier call can hide it again.
  void only(Object* screen) {
    site().kosongkan_isi_dari_panel_handphone();
    chat().bagian_whatsapp->hide();
    screen->show();
  }
};

TEST_P(Screens, EveryTextOfTheSiteFitsAndCanBeDrawn) {
  Object& phone = *hub().Panel_handphone;
  only(site().bagian_login_game_0);
  site().InputField_username_login->set_text("zazi");
  site().InputField_password_login->set_text("x");
  press(*site().bagian_login_game_0->find("Button_login"));
  expect_texts_fit(phone, "log_in_refused");

  // The sign-up form is submitted with nothing typed, which brings up its refusal.
  press(*site().bagian_login_game_0->find("Button_sign_up_1"));
  press(*site().Button_sign_up_2);
  expect_texts_fit(phone, "sign_up_refused");
  site().InputField_username->set_text("zazi");
  site().InputField_email->set_text("zazi");
  site().InputField_password->set_text("a");
  site().InputField_password_confirm->set_text("b");
  // A refusal takes the submit button away for a while, so the second press has to wait until it
  // is back.
  game.run_for(1.3);
  press(*site().Button_sign_up_2);
  expect_texts_fit(phone, "sign_up_mismatch");

  registry().jumlah_utama_top_up_player = 1'250'000;
  registry().jumlah_uang_utama_player = 2'000'000;
  site().id_level = 7;
  registry().jumlah_main = 20;
  site().buka_game_judi();
  press(*site().Button_top_up);
  expect_texts_fit(phone, "top_up");
  press(*site().Text_top_up_nominal[3]);
  press(*site().Button_play);
  press(*site().bagian_bagian_masukin_taruhan->find("Button_masukkan_taruhan"));
  expect_texts_fit(phone, "bet_choice");
  press(*site().Text_taruhan_nominal[3]);
  // Played with an amount chosen but no number of spins, which is what brings the warning.
  // Choosing spin_7x below lets the same button start the game.
  press(*site().bagian_bagian_masukin_taruhan->find("Button_play_game"));
  expect_texts_fit(phone, "bet_warning");
  press(*site().bagian_bagian_masukin_taruhan->find("spin_7x"));
  press(*site().bagian_bagian_masukin_taruhan->find("Button_play_game"));
  game.run_for(2.5);
  expect_texts_fit(phone, "dice");
  // Waits only for the confirm to be shown, not for it to be pressable, so the check can run while
  // the result is still settling.
  wait_for([&] { return site().button_confirm->shown(); }, 120, "the result");
  expect_texts_fit(phone, "result");

  only(site().bagian_404);
  expect_texts_fit(phone, "error_page");
  site().buka_pinjol(0);
  expect_texts_fit(phone, "loan_app");
}

TEST_P(Screens, EveryTextOfTheChatAndThePhotosFitsAndCanBeDrawn) {
  Object& phone = *hub().Panel_handphone;
  hub().Panel_handphone->show();
  site().buka_whatsapp(2);
  // The limit is in scene time, which the frames run inside the loop move forward. A chat that
  // never offers a reply therefore ends the loop and fails the assertion after it instead of
  // hanging.
  const double until = game.scene().time() + 120;
  while (!chat().panel_apa_balasan_WA->shown() && game.scene().time() < until) {
    if (chat().Button_kirim_pesan_WA_player->shown()) press(*chat().Button_kirim_pesan_WA_player);
    game.run_frames(3);
  }
  ASSERT_TRUE(chat().panel_apa_balasan_WA->shown());
  expect_texts_fit(phone, "chat_reply");
  site().buka_whatsapp(4);
  game.run_for(1);
  expect_texts_fit(phone, "chat_landlord");

  registry().ktp_mas_zazi->show();
  // The photo panels are checked under roots of their own, so the phone is put away first.
  hub().Panel_handphone->hide();
  settings().munculkan_sesi_foto_ktp();
  game.run_for(1.5);
  expect_texts_fit(*registry().Panel_ambil_foto_ktp, "photo_card");
  hub().start(hub().proses_munculkan_panel_hitam_singkat(2));
  game.run_for(4);
  expect_texts_fit(*registry().Panel_ambil_foto_selfie, "photo_selfie");
}

// Range leaves out its end, so the indices run from 0 to language::count - 1.
INSTANTIATE_TEST_SUITE_P(, Screens, testing::Range(0, language::count));

}  // namespace

// The result card springs up over the game screen but below the site's logo, so that the logo and the result both
// read in every frame of a win growing in and of a loss dropping in.
TEST_F(PhoneTest, TheResultCardLeavesTheSiteLogoClear) {
  const Rect& logo = *site().bagian_permainan->find("logo_permainan")->get<Rect>();
  const Rect& card = *site().bagian_hasil->find("kartu_hasil")->get<Rect>();
  // Adding pivot times size moves the origin from the pivot to the corner. With a size of 200 by
  // 100 and a pivot of 0.5, the centre goes from (0, 0) to (100, 50), and the bounds become 0 to
  // size.
  const auto covers = [](const Rect& rect, Vec2 point) {
    // Local units are measured from the pivot.
    const Vec2 local = rect.to_local(point) + rect.pivot * rect.laid_out_size();
    const Vec2 size = rect.laid_out_size();
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
  };
  for (const int outcome : {1, 2}) {
    SCOPED_TRACE(outcome == 1 ? "a win" : "a loss");
    site().kosongkan_isi_dari_panel_handphone();
    site().bagian_permainan->show();
    site().bagian_hasil->show();
    dice().anim_cc_hasil->set_aksi(outcome);
    // Without this flag the test would also pass if the card never crossed the sampled column at
    // all.
    bool card_seen = false;
    for (int frame = 0; frame < 40; ++frame) {
      game.run_frames();
      // Only the column through the logo's centre is sampled, one row at a time over the full
      // screen height.
      const float x = logo.center_on_screen().x;
      for (float y = 0; y < game.device.screen_size.y; ++y) {
        const bool both = covers(logo, {x, y}) && covers(card, {x, y});
        ASSERT_FALSE(both) << "the card lies on the logo at row " << y << " in frame " << frame;
        card_seen |= covers(card, {x, y});
      }
    }
    EXPECT_TRUE(card_seen);
    // Puts the animation back to 0 and gives it 20 frames, so that the second outcome does not
    // start from the first one's end pose.
    dice().anim_cc_hasil->set_aksi(0);
    game.run_frames(20);
  }
}
