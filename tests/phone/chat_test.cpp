/*
 * Plays the phone's chat conversations in the loaded house scene and checks timing, bubble layout,
 * replies and the dialogs they lead to. A test opens a conversation through site(), starts the
 * hub's coroutine where the conversation needs one, and then polls: a helper presses the send
 * button whenever it shows and runs a few frames until a condition holds. Results are read from
 * the chat's bubbles and from the script and registry state that the chat changes. Bubbles are
 * addressed by their index, so the order of posting matters.
 */
#include "tests/phone/phone_fixture.h"

namespace {

class Chat : public PhoneTest {
 protected:
  // As the story opens them: the first with a run of the driver after it, the second by itself, for the player
  // writes first.
  void open(int conversation) {
    hub().Panel_handphone->show();
    site().buka_whatsapp(conversation);
    if (conversation == 1) hub().start(chat().proses_selanjutnya());
    game.run_frames(2);
  }

  // Sends the player's messages as their send button comes, until `done`.
  void chat_until(const std::function<bool()>& done, double seconds, const std::string& what) {
    // The limit counts scene time, not real time, so a slow machine does not make the wait fail.
    const double until = game.scene().time() + seconds;
    while (!done()) {
      // A fatal assertion leaves just this helper; it also ends a loop whose condition never
      // comes.
      ASSERT_LT(game.scene().time(), until) << "waited for " << what;
      if (chat().Button_kirim_pesan_WA_player->shown()) press(*chat().Button_kirim_pesan_WA_player);
      game.run_frames(3);
    }
  }
};

TEST_F(Chat, ContactsTakeThreeAndAHalfSecondsAndThePlayerTypesForTwoAndAHalf) {
  open(1);
  ASSERT_EQ(chat().bubbles().size(), 1u);
  const double opened = game.scene().time();
  // Message 1 is the player's: typed at once, its send button after 1 + 2.5 seconds.
  wait_for([&] { return chat().Button_kirim_pesan_WA_player->shown(); }, 5, "the send button");
  EXPECT_NEAR(game.scene().time() - opened, 3.5, 0.05);
  // About 28 characters a second, one a frame at most.
  const std::string typed = chat().Text_yg_diketik->text();
  // The 2.5 seconds at 0.035 per character leave room for about 71: a longer message is still cut
  // off there, a shorter one is complete. The 3 allows for frame timing.
  EXPECT_NEAR(double(typed.size()), std::min<double>(chat().str_text_pesan[1].size(), 2.5 / 0.035), 3);
  press(*chat().Button_kirim_pesan_WA_player);
  ASSERT_EQ(chat().bubbles().size(), 2u);
  // The posted bubble has the whole message, whatever the typing reached.
  EXPECT_EQ(chat().bubbles()[1]->children()[1]->get<Label>()->text(), chat().str_text_pesan[1]);
  const double sent = game.scene().time();
  wait_for([&] { return chat().bubbles().size() == 3; }, 5, "the friend's answer");
  EXPECT_NEAR(game.scene().time() - sent, 3.5, 0.05);
}

TEST_F(Chat, BubblesWrapTheirTextAndTheListScrollsToTheNewestInEveryScript) {
  for (const int language : {language::english, language::russian, language::thai, language::chinese}) {
    store().set_int(stored::language, language);
    // The choice still shows from the language before; left open, it would end the next chat_until
    // at once.
    chat().panel_apa_balasan_WA->hide();
    open(1);
    chat_until([&] { return chat().panel_apa_balasan_WA->shown(); }, 90, "the reply choice");
    const auto& list = chat().bubbles();
    // The same ten in each language also shows that reopening does not add to the old bubbles.
    ASSERT_EQ(list.size(), 10u);
    float bottom = 0;
    bool wrapped = false;
    for (const Object* bubble : list) {
      const Rect& rect = *bubble->get<Rect>();
      const Label& text = *bubble->children()[1]->get<Label>();
      // Each bubble holds its whole text inside its width, and stands below the one before.
      const TextMeasure measured = measure_text(text.text(), text.object().get<Rect>()->laid_out_size().x, text.size);
      EXPECT_LE(measured.size.y, text.object().get<Rect>()->laid_out_size().y + 0.5f) << text.text();
      EXPECT_LE(rect.laid_out_size().x, chat().scrollRect->object().get<Rect>()->laid_out_size().x) << text.text();
      EXPECT_LE(rect.position.y, bottom) << text.text();
      // y falls down the list: a bubble at -10 that is 50 high ends at -60, so the next must start
      // at -60 or lower.
      bottom = rect.position.y - rect.laid_out_size().y;
      wrapped |= measured.rows > 1;
    }
    // Without a text of several rows the size checks above would prove little about wrapping.
    EXPECT_TRUE(wrapped) << "language " << language;
    EXPECT_NEAR(chat().scrollRect->offset(), chat().scrollRect->furthest_offset(), 1) << "language " << language;
  }
}

TEST_F(Chat, TheSecondConversationOffersItsChoiceThoughTheFirstWasAnswered) {
  // The first conversation's answer is still kept when the second opens.
  chat().id_jawaban = 1;
  open(2);
  // Opening leaves the earlier answer in place, so the choice awaited next cannot come from a
  // reset.
  EXPECT_EQ(chat().id_jawaban, 1);
  chat_until([&] { return chat().panel_apa_balasan_WA->shown(); }, 120, "the second conversation's choice");
  EXPECT_EQ(chat().id_pesan_wa, 15);
  EXPECT_EQ(chat().Text_jawaban_WA_2->text(), texts().array_text_WA[21]);
  // Turning the loan down posts the answer and ends on the dialog that follows.
  press(*chat().Text_jawaban_WA_2->object().parent());
  chat_until([&] { return hub().ada_dialog; }, 60, "the dialog after turning the loan down");
  EXPECT_EQ(script().id_dialog, 180);
  EXPECT_EQ(registry().jumlah_main, 13);
  EXPECT_TRUE(script().gak_pinjol);
}

TEST_F(Chat, PayingTheRentAtOncePostsTheLandlordsMessagesAndTheAnswer) {
  chat().batas_percakapan = 0;
  hub().Panel_handphone->show();
  site().buka_whatsapp(3);
  hub().start(chat().proses_player_mengetik());
  game.run_frames(2);
  // Five bubbles are there on opening; the wait below brings three more, with the player's answer
  // at index 5 and the last thanks at index 7.
  ASSERT_EQ(chat().bubbles().size(), 5u);
  EXPECT_EQ(chat().bubbles()[0]->children()[2]->get<Label>()->text(), "02/04/2025");
  chat_until([&] { return chat().bubbles().size() == 8; }, 20, "the landlord's thanks");
  EXPECT_EQ(chat().bubbles()[5]->children()[1]->get<Label>()->text(), "Walaikumussalam pak, iya saya bayar sekarang");
  EXPECT_EQ(chat().bubbles()[7]->children()[1]->get<Label>()->text(), "Terima kasih pak Zazi");
  // rfind from position 0 can match just at the start, so a result of 0 means the name begins with
  // this text.
  EXPECT_EQ(chat().text_nama_yadi->text().rfind("Pak Zuro", 0), 0u);
}

}  // namespace

namespace {

// Brings a conversation to its reply choice and picks one, so the tests can look at what follows
// each reply.
class ChatEndings : public PhoneTest {
 protected:
  // The reply is 1 or 2 as numbered in the label names; any value but 1 takes the second.
  void answer(int conversation, int reply) {
    hub().Panel_handphone->show();
    site().buka_whatsapp(conversation);
    if (conversation == 1) hub().start(chat().proses_selanjutnya());
    send_until([&] { return chat().panel_apa_balasan_WA->shown(); }, 120);
    press(*(reply == 1 ? chat().Text_jawaban_WA_1 : chat().Text_jawaban_WA_2)->object().parent());
  }

  void send_until(const std::function<bool()>& done, double seconds) {
    const double until = game.scene().time() + seconds;
    while (!done() && game.scene().time() < until) {
      if (chat().Button_kirim_pesan_WA_player->shown()) press(*chat().Button_kirim_pesan_WA_player);
      game.run_frames(3);
    }
    // The loop ends on success or on the time limit, so the condition is asked once more to tell
    // them apart.
    ASSERT_TRUE(done());
  }
};

TEST_F(ChatEndings, RefusingTheSiteShowsNoLinkAndEndsOnTheFirstEnding) {
  answer(1, 2);
  send_until([&] { return hub().ada_dialog; }, 90);
  EXPECT_EQ(script().id_dialog, 4000);
  // The comma calls isi_terjemahan_game_over(1) first and then yields entry 0, which is the text
  // compared. The outer parentheses keep the macro from taking the two parts as separate
  // arguments.
  EXPECT_EQ(settings().Text_game_over->text(),
            (texts().isi_terjemahan_game_over(1), texts().array_text_terjemahan_game_over[0]));
  for (const Object* bubble : chat().bubbles()) EXPECT_NE(bubble->name, "pesan_templeate_wa_yadi_url");
  EXPECT_EQ(chat().bubbles().size(), 18u);
}

TEST_F(ChatEndings, TakingTheLoanLinkHandsThePhoneBackForTheLoanDialog) {
  answer(2, 1);
  game.run_for(8);
  send_until(
      [&] {
        // The link can be used when its blocking panel is off, the conversation has reached
        // message 18 and no message of the player's waits to be sent.
        return !chat().Panel_penghalang_tekan_url->active() && chat().id_pesan_wa >= 18 &&
               !chat().Button_kirim_pesan_WA_player->shown();
      },
      60);
  Object* link = chat().bubbles()[17];
  // Goes back through the list by 40 at a time, at most 1,600 in all, with a frame after each step
  // so that pressable sees the new position.
  for (int i = 0; i < 40 && !pressable(*link); ++i) {
    chat().scrollRect->scroll_by(-40);
    game.run_frames();
  }
  press(*link);
  wait_for([&] { return hub().ada_dialog; }, 4, "the loan dialog");
  EXPECT_EQ(script().id_dialog, 181);
  EXPECT_FALSE(hub().Panel_handphone->active());
  EXPECT_TRUE(registry().hp_android_di_tangan->active());
}

class DemoChat : public ChatEndings {
 protected:
  // SetUp runs after the constructor, so the name set here replaces the fixture's default before
  // the scene is loaded.
  DemoChat() { scene_name = "scene_game_utama_demo"; }
};

TEST_F(DemoChat, TheDemoTurnsTheLoanDownWithoutAskingAndEndsOnItsDialog) {
  hub().Panel_handphone->show();
  site().buka_whatsapp(2);
  // send_until presses nothing but the send button, so the refusal must come without a reply being
  // picked.
  send_until([&] { return hub().ada_dialog; }, 120);
  EXPECT_EQ(script().id_dialog, 180);
  EXPECT_EQ(registry().jumlah_main, 13);
  EXPECT_FALSE(chat().panel_apa_balasan_WA->active());
  // The same text 21 that the other scene offers as its second reply is posted here directly.
  EXPECT_EQ(chat().bubbles()[15]->children()[1]->get<Label>()->text(), texts().array_text_WA[21]);
}

}  // namespace
