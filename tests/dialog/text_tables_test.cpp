// The text tables in a scene: what each request writes, in the language stored at the moment of the request.

#include <gtest/gtest.h>

#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "tools/harness/headless_game.h"

namespace {

// A scene with one object that carries both components, and helpers that make a request and return
// what it wrote.
struct Tables {
  HeadlessGame game{[](Scene& scene) {
    Object& object = scene.add("texts");
    // The translated lines are written into the dialog component through this pointer, so it is
    // joined up while the scene is built.
    object.add<sc_isi_dialog_terjemahan_lain>().sc_Isi_Dialog = &object.add<sc_isi_dialog>();
  }};
  // Both belong to the scene and are null until the constructor has loaded it.
  sc_isi_dialog_terjemahan_lain* texts = nullptr;
  sc_isi_dialog* dialog = nullptr;

  explicit Tables(int language) {
    speak(language);
    game.load("texts");
    game.run_frames();
    texts = game.scene().first<sc_isi_dialog_terjemahan_lain>();
    dialog = game.scene().first<sc_isi_dialog>();
  }
  // Changes only the stored number; the next request has to pick it up without a reload.
  void speak(int language) { game.store.set_int(stored::language, language); }
  void group_with(const char* separator) { game.device.numbers.thousands_separator = separator; }

  // The result field keeps its value when a request writes nothing, so for an unknown id this
  // returns the label requested before.
  std::string label(int id) {
    texts->isi_terjemahan_perintilan(id);
    return texts->string_terjemahan_perintilan;
  }
  std::string line(int id) {
    // The marker tells a line that was emptied from one that was not touched.
    dialog->dialognya = "before";
    texts->isi_terjemahan_lain(id);
    return dialog->dialognya;
  }
};

TEST(TextTables, LabelsComeInTheLanguageOfTheMoment) {
  Tables tables(1);
  EXPECT_EQ(tables.label(13), "Day");
  tables.speak(0);
  EXPECT_EQ(tables.label(13), "Hari");
  // Label 125 exists but is empty in Indonesian: it replaces "Hari", where an unknown id would
  // have left it.
  EXPECT_EQ(tables.label(125), "");
  tables.speak(5);
  EXPECT_EQ(tables.label(126), "ตอนค่ำ");
  // Ids on either side of the table leave the last label standing, and so does language 7 below.
  for (int id : {0, 134, -1}) EXPECT_EQ(tables.label(id), "ตอนค่ำ") << id;
  tables.speak(7);
  EXPECT_EQ(tables.label(13), "ตอนค่ำ");
}

TEST(TextTables, EndingsStoreTheirGroupAndKeepTheTips) {
  struct Ending {
    int id;
    const char* title;
    const char* number;
    int group;
  };
  Tables tables(1);
  const auto& shown = tables.texts->array_text_terjemahan_game_over;
  // Ending 2 is requested first because it fills the tips, which the endings in the loop must then
  // leave alone.
  tables.texts->isi_terjemahan_game_over(2);
  EXPECT_EQ(shown[3], "Tips to Stop Gambling:");
  EXPECT_TRUE(shown[4].starts_with("1. ")) << shown[4];
  EXPECT_EQ(std::count(shown[4].begin(), shown[4].end(), '\n'), 6);
  for (const Ending& ending :
       {Ending{1, "HAPPY ENDING", "1/6", 0}, Ending{3, "BAD ENDING", "3/6", 1}, Ending{4, "BAD ENDING", "4/6", 1},
        Ending{5, "THE END", "6/6", 2}, Ending{6, "BAD ENDING", "5/6", 1}}) {
    // 9 is no ending's group, so each ending has to store its own for the check to pass.
    tables.game.store.set_int(stored::last_ending_group, 9);
    tables.texts->isi_terjemahan_game_over(ending.id);
    EXPECT_EQ(shown[0], ending.title);
    EXPECT_EQ(shown[1], ending.number);
    EXPECT_EQ(tables.game.store.get_int(stored::last_ending_group), ending.group) << ending.id;
    EXPECT_EQ(shown[3], "Tips to Stop Gambling:") << "ending " << ending.id << " leaves the tips";
  }
  EXPECT_EQ(shown[2], "The First Victim of Gambling Is Family");
  // Unknown ids change neither group nor title: both are still those of ending 6, the last in the
  // loop.
  for (int id : {0, 7}) {
    tables.texts->isi_terjemahan_game_over(id);
    EXPECT_EQ(tables.game.store.get_int(stored::last_ending_group), 1);
    EXPECT_EQ(shown[0], "BAD ENDING");
  }
  // Outside the languages the group is stored all the same, and no text changes.
  tables.speak(9);
  // Ending 5 would bring the title "THE END"; only its group 2 arrives.
  tables.texts->isi_terjemahan_game_over(5);
  EXPECT_EQ(tables.game.store.get_int(stored::last_ending_group), 2);
  EXPECT_EQ(shown[0], "BAD ENDING");
}

// Each chat writes just the elements it defines, so the array depends on the order of the calls.
// Chat 2 replaces element 20 but keeps chat 1's element 31, and element 22 stays in English after
// chat 1 is requested in Indonesian.
TEST(TextTables, TheTwoChatsShareOneArray) {
  Tables tables(1);
  const auto& chat = tables.texts->array_text_WA;
  tables.texts->isi_WAnya_1();
  EXPECT_EQ(chat[20], "Sounds good, Yad");
  const std::string warning = chat[31];
  tables.texts->isi_WAnya_2();
  EXPECT_EQ(chat[20], "Okay, sounds good, bro");
  EXPECT_EQ(chat[31], warning);
  EXPECT_EQ(chat[0], "P");
  tables.speak(0);
  tables.texts->isi_WAnya_1();
  EXPECT_EQ(chat[22], "I don't like online loans") << "chat 1 leaves what only chat 2 defines";
  EXPECT_EQ(chat[39], "");
}

TEST(TextTables, RemarksFillTheirFourteenElements) {
  Tables tables(0);
  tables.texts->obrolan_tetangga();
  const auto& remarks = tables.texts->isi_textnya;
  EXPECT_EQ(remarks[10], "Katanya sih pengaruh\njudi dan pinjol");
  // Elements 0 to 13 are filled and 14 to 24 stay empty.
  for (int n = 0; n < 14; ++n) EXPECT_NE(remarks[n], "") << n;
  for (int n = 14; n < 25; ++n) EXPECT_EQ(remarks[n], "") << n;
  tables.speak(8);
  tables.texts->obrolan_tetangga();
  EXPECT_EQ(remarks[10], "Katanya sih pengaruh\njudi dan pinjol");
}

TEST(TextTables, DialogueLinesCarryTheAmountsGroupedAsTheDeviceGroups) {
  Tables tables(1);
  tables.texts->angka_1 = 1'350'000;
  tables.texts->angka_2 = 2'100'000;
  const std::string both = tables.line(163);
  EXPECT_LT(both.find("1,350,000"), both.find("2,100,000")) << both;
  // The separator is read anew for each request, so 1,350,000 becomes 1.350.000 without a reload.
  tables.group_with(".");
  EXPECT_NE(tables.line(163).find("1.350.000"), std::string::npos);
  // A line that always names the same sum puts it into the first amount.
  tables.texts->angka_1 = 20'000;
  EXPECT_NE(tables.line(275).find("5.000"), std::string::npos) << tables.line(275);
  EXPECT_EQ(tables.texts->angka_1, 5'000);
  EXPECT_EQ(tables.texts->format_rupiah_1, "5.000");
  // A negative amount keeps its sign, and no amount has "Rp ".
  tables.texts->angka_1 = -1'250'000;
  EXPECT_NE(tables.line(53).find("-1.250.000"), std::string::npos) << tables.line(53);
  EXPECT_EQ(tables.texts->FormatToRupiah(0), "0");
  EXPECT_EQ(tables.texts->FormatToRupiah(4'000'000), "4.000.000");
}

TEST(TextTables, DialogueLinesOnlyOutsideIndonesian) {
  Tables tables(1);
  EXPECT_NE(tables.line(1), "");
  EXPECT_NE(tables.line(1), "before");
  // An id without a line empties the dialogue text, whereas in Indonesian the request leaves it as
  // it was.
  for (int id : {0, 644, 699, 999, -3}) EXPECT_EQ(tables.line(id), "") << id;
  tables.speak(0);
  EXPECT_EQ(tables.line(1), "before");
}

TEST(TextTables, IndonesianLinesByDialogAndLine) {
  Tables tables(0);
  const IndonesianLine* first = tables.texts->indonesian_line(0, 0);
  // The lookup returns null for a line it does not have, so each result is asserted before it is
  // read.
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->text.empty());
  EXPECT_EQ(first->text_id, 1);
  const IndonesianLine* money = tables.texts->indonesian_line(9, 0, true);
  ASSERT_NE(money, nullptr);
  EXPECT_NE(money->text.format("Rp 50.000").find("Rp 50.000"), std::string::npos);
  // Dialog 30 has no translation: its Indonesian text is what the other languages show.
  for (int line = 0; line < 3; ++line) {
    const IndonesianLine* untranslated = tables.texts->indonesian_line(30, line);
    ASSERT_NE(untranslated, nullptr);
    EXPECT_GT(untranslated->text_id, sc_isi_dialog_terjemahan_lain::last_line_text_id);
  }
  // Three ways to find nothing: a line past the dialog's end, a third variant where index 2 has
  // none, and a dialog without lines.
  EXPECT_EQ(tables.texts->indonesian_line(30, 3), nullptr);
  EXPECT_EQ(tables.texts->indonesian_line(8, 0, false, 2), nullptr);
  EXPECT_EQ(tables.texts->indonesian_line(52, 0), nullptr);
}

}  // namespace
