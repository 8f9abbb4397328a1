/*
 * Drives the site's sign-up and log-in forms and checks what they leave on the screen, in the
 * store, on disk and in the log. The account lives in the store, so a log-in is judged against
 * whatever the latest sign-up, or a test writing there directly, has put in it. Both helpers begin
 * by reopening the log-in screen, which lets a test call them repeatedly and in any order.
 */
#include <algorithm>

#include <unistd.h>

#include <filesystem>

#include "common/store.h"
#include "engine/store/save_file.h"
#include "tests/phone/phone_fixture.h"

namespace {

class Site : public PhoneTest {
 protected:
  void open_log_in() {
    site().kosongkan_isi_dari_panel_handphone();
    site().bagian_login_game_0->show();
    game.run_frames();
  }

  // The e-mail is fixed and both password fields get the same text, so only the name and the
  // password vary between callers.
  void sign_up(const std::string& name, const std::string& password) {
    open_log_in();
    press(*site().bagian_login_game_0->find("Button_sign_up_1"));
    site().InputField_username->set_text(name);
    site().InputField_email->set_text("zazi");
    site().InputField_password->set_text(password);
    site().InputField_password_confirm->set_text(password);
    press(*site().Button_sign_up_2);
    // Waiting for the sign-up form to close as well means the caller goes on with the log-in form
    // alone.
    wait_for([&] { return site().bagian_login_game_0->active() && !site().bagian_sign_up->active(); }, 5,
             "the log-in screen after signing up");
  }

  // True when the site's menu opened.
  bool log_in(const std::string& name, const std::string& password) {
    open_log_in();
    site().InputField_username_login->set_text(name);
    site().InputField_password_login->set_text(password);
    press(*site().bagian_login_game_0->find("Button_login"));
    // The press needs frames to take effect before the menu is looked at. A refused log-in simply
    // leaves the menu inactive and returns false.
    game.run_frames(2);
    return site().bagian_main_menu_judi->active();
  }

  // Whether any label of the scene shows `secret`.
  bool shown_anywhere(const std::string& secret) {
    // Reads shown_text(), what the label displays, and skips hidden labels. The secret must not be
    // empty, since an empty string is found in any text.
    bool found = false;
    game.scene().each<Label>([&](const Label& label) {
      found |= label.object().shown() && label.shown_text().find(secret) != std::string::npos;
    });
    return found;
  }
};

TEST_F(Site, AnyTextSignsUpAndLogsInAsPlainText) {
  const std::string long_text(3000, 'x');
  const std::string cases[] = {
      "zazi",
      long_text,
      "Зази Петров",
      "ซาซี่ ขอเล่นอีกรอบ",
      "扎齐 再来一次",
      "tab\there",
      "line\nbreak",
      "{0} {1:N0} %s %d {{}}",
      "<b>bold</b> <color=red>x</color> &amp;",
      "\"quoted\" 'single' \\ back",
  };
  for (const std::string& typed : cases) {
    // The fields hold 64 characters, as the site's own form does; a longer text is cut there, not refused.
    const std::string text = typed == long_text ? typed.substr(0, 64) : typed;
    // The password is built from the same awkward text as the name, so both fields are put to the
    // test in each round.
    sign_up(typed, "pw!" + typed);
    EXPECT_EQ(store().get_string(stored::site_username), text);
    // Only a salted digest is kept.
    const std::string digest = store().get_string(stored::site_password);
    // rfind with a start position of 0 can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(digest.rfind("$argon2id$", 0), 0u) << text;
    EXPECT_EQ(digest.find(text), std::string::npos);

    // Differs from the real password only in the case of its first two letters. They stand at the
    // front, so cutting a long text to 64 characters cannot remove the difference.
    EXPECT_FALSE(log_in(typed, "PW!" + typed)) << text;
    EXPECT_EQ(site().Text_pemberitahuan_login->text(), label(12));
    // A refusal empties both fields, so the next attempt has to fill in the name again too.
    EXPECT_EQ(site().InputField_username_login->text(), "");
    EXPECT_EQ(site().InputField_password_login->text(), "");

    ASSERT_TRUE(log_in(typed, "pw!" + typed)) << text;
    // The greeting must repeat the name character for character, with tags, placeholders and line
    // breaks neither interpreted nor dropped.
    EXPECT_EQ(site().Text_username_main_menu->text(), "Hello, " + text);
    // The stored keys beside the account are untouched, on the disk too.
    EXPECT_EQ(store().get_int(stored::language), language::english);
    // Named by the process, so that test runs side by side never share it.
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / ("phone_site_store_" + std::to_string(getpid()) + ".txt");
    // Each round starts without a file, so nothing saved for the previous name can take part in
    // the comparison.
    std::filesystem::remove(file);
    engine::SaveFile disk(file);
    // A further entry beside the account would show a tab or line break in the name spilling over
    // into its neighbours on disk.
    store().set_int("ujung", 7);
    disk.save_changes(store());
    // The second store starts out fresh, so the account can reach it only through the file.
    Store reloaded;
    disk.load(reloaded);
    EXPECT_EQ(reloaded.entries(), store().entries()) << text;
    std::filesystem::remove(file);
  }
}

TEST_F(Site, PasswordsAreMaskedAndNeverShownOrLogged) {
  const std::string secret = "hunter2-rahasia";
  // Capturing starts before the secret is first typed and must be ended by GetCapturedStderr
  // below, because googletest allows only one stderr capture at a time.
  testing::internal::CaptureStderr();
  open_log_in();
  press(*site().bagian_login_game_0->find("Button_sign_up_1"));
  type(*site().InputField_username, "zazi");
  type(*site().InputField_email, "zazi");
  type(*site().InputField_password, secret);
  type(*site().InputField_password_confirm, secret);
  EXPECT_FALSE(shown_anywhere(secret));
  EXPECT_TRUE(site().InputField_password->masked);
  EXPECT_TRUE(site().InputField_password_confirm->masked);
  EXPECT_EQ(site().Text_email_otomatis->text(), "zazi@example.com");
  press(*site().Button_sign_up_2);
  // Gives the site time to return to the log-in form, which the following lines type into.
  game.run_for(2);
  type(*site().InputField_username_login, "zazi");
  type(*site().InputField_password_login, secret);
  EXPECT_TRUE(site().InputField_password_login->masked);
  EXPECT_FALSE(shown_anywhere(secret));
  press(*site().bagian_login_game_0->find("Button_login"));
  game.run_frames(2);
  EXPECT_TRUE(site().bagian_main_menu_judi->active());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find(secret), std::string::npos);
}

TEST_F(Site, ADamagedPasswordEntryFailsLikeAWrongPassword) {
  sign_up("zazi", "sekali-lagi");
  const std::string digest = store().get_string(stored::site_password);
  std::string flipped = digest;
  // Swapping A for B, and anything else for A, guarantees a change. The third character from the
  // end is used because the last one of unpadded base64 can carry bits that do not count.
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
  // The entries are an empty one, the password in plain text, a digest cut in half, one with a
  // changed character, a header without salt or hash, and a digest with a line break after it.
  for (const std::string& damaged : {std::string(), std::string("sekali-lagi"), digest.substr(0, digest.size() / 2),
                                     flipped, std::string("$argon2id$v=19$m=1,t=1,p=1$$"), digest + "\n"}) {
    // Written past the form, straight into the store. The name stays valid, so the refusal can
    // come only from the password entry.
    store().set_string(stored::site_password, damaged);
    EXPECT_FALSE(log_in("zazi", "sekali-lagi")) << damaged;
    EXPECT_EQ(site().Text_pemberitahuan_login->text(), label(12));
  }
}

TEST_F(Site, ALogInBeforeAnySignUpFailsWhateverIsTyped) {
  // The resting place has to be read before the refusal sets the notice moving.
  const Vec2 rest = site().Image_pemberitahuan_login->get<Rect>()->position;
  EXPECT_FALSE(log_in("zazi", "apa saja"));
  EXPECT_TRUE(site().Image_pemberitahuan_login->active());
  EXPECT_EQ(site().Text_pemberitahuan_login->text(), label(12));

  // The refusal rattles its notice for a second, and the notice comes back to where it stood.
  float furthest = 0;
  // Takes the largest distance over 20 frames, since a single sample could catch the notice just
  // as it passes its resting place.
  for (int frame = 0; frame < 20; ++frame, game.run_frames())
    furthest = std::max(furthest, glm::length(site().Image_pemberitahuan_login->get<Rect>()->position - rest));
  EXPECT_GT(furthest, 5.0f);
  game.run_for(1.5);
  // Compared exactly, because even a small remainder would let the notice drift further with each
  // refusal.
  EXPECT_EQ(site().Image_pemberitahuan_login->get<Rect>()->position, rest);
}

TEST_F(Site, SignUpRefusesEmptyFieldsAndMismatchedPasswords) {
  open_log_in();
  press(*site().bagian_login_game_0->find("Button_sign_up_1"));
  site().InputField_username->set_text("zazi");
  // The passwords match here and only the e-mail is left empty, so label 9 answers for the missing
  // field and not for a mismatch.
  site().InputField_password->set_text("a");
  site().InputField_password_confirm->set_text("a");
  press(*site().Button_sign_up_2);
  EXPECT_EQ(site().Text_pemberitahuan_sign_up->text(), label(9));
  EXPECT_EQ(store().get_string(stored::site_username), "");
  // The submit button comes back for another try.
  wait_for([&] { return site().Button_sign_up_2->active(); }, 2, "the submit button again");
  site().InputField_email->set_text("zazi");
  site().InputField_password_confirm->set_text("b");
  press(*site().Button_sign_up_2);
  EXPECT_EQ(site().Text_pemberitahuan_sign_up->text(), label(10));
  // A mismatch clears both password fields, and still nothing has reached the store.
  EXPECT_EQ(site().InputField_password->text(), "");
  EXPECT_EQ(site().InputField_password_confirm->text(), "");
  EXPECT_EQ(store().get_string(stored::site_password), "");
}

}  // namespace
