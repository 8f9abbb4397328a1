/*
 * Plays lines of the dialog script and checks what each leaves behind: speaker, words, typing and
 * Next timings, amounts and the end flag. Tests enter in two ways: open and next go through the
 * hub from line to line, while fill starts the line routine directly at a chosen dialog and index.
 * Amounts, gift flags and stored values are inputs, so they must be set before the line that reads
 * them is started. Expected words are looked up in the text files by text id. The last tests walk
 * the whole dialog table, first against the Indonesian file and then in every language.
 */
#include "dialog/dialog_table.h"
#include "tests/dialog/script_fixture.h"

namespace {

// GoogleTest makes a new fixture for each test, so the scene is loaded again before every test
// body.
class LineRoutine : public ScriptTest {
 protected:
  void SetUp() override { load(); }
};

// No frame runs between open and the checks, so the speaker, the words and the timings must all be
// in place when the opening call returns.
TEST_F(LineRoutine, FillsTheLineBeforeTheStartReturns) {
  for (int chosen : {language::indonesian, language::english, language::thai}) {
    language(chosen);
    open(0);
    EXPECT_EQ(script().nama_orang, "Istri:") << chosen;
    // The Indonesian words are found by dialog, line and text id, those of the other languages by
    // text id alone.
    EXPECT_EQ(script().dialognya, chosen == 0 ? indonesian(0, 0, 1) : translated(1)) << chosen;
    EXPECT_FALSE(script().akhir_dialog);
    EXPECT_FLOAT_EQ(hub().durasi_perkata, 0.015f);
    EXPECT_FLOAT_EQ(hub().durasi_muncul_tombol_next, 0.35f);
    // Closes the dialog so that the next language opens it anew.
    hub().hilangkan_dialognya();
  }
}

TEST_F(LineRoutine, TheRepeatFlagChoosesTheRepeatDialogWhateverTheDialogId) {
  // Set to another dialog on purpose: if the routine read this id in spite of the repeat flag, it
  // would show dialog 0, not repeat dialog 13.
  script().id_dialog = 0;
  open_repeat(13);
  EXPECT_EQ(script().nama_orang, "Saya:");
  EXPECT_EQ(script().dialognya, indonesian(13, 0, 636, true));
  // Without the flag the same id is the main dialog 13.
  open(13);
  EXPECT_EQ(script().nama_orang, "Zovuz:");
  EXPECT_EQ(script().dialognya, indonesian(13, 0, 74));
}

TEST_F(LineRoutine, ALineWithoutALabelKeepsTheLastOneAndALinePastTheEndSetsNothing) {
  open(1);
  next();
  EXPECT_EQ(script().dialog_ke, 1);
  EXPECT_EQ(script().nama_orang, "Zovuz:");
  EXPECT_EQ(script().dialognya, indonesian(1, 1, 9));
  EXPECT_TRUE(script().akhir_dialog);

  // One past the last line: the previous line stays and the dialog does not end through it.
  fill(1, 2);
  EXPECT_EQ(script().dialognya, indonesian(1, 1, 9));
  EXPECT_FALSE(script().akhir_dialog);
  fill(90001, 0);
  EXPECT_EQ(script().dialognya, indonesian(1, 1, 9));
}

// The cases share one scene, and their order helps: the first sets typing to 0.2 and the second
// expects the default 0.015 again; the second sets Next to 1.5 and the third expects 0.35. A
// timing carried over from the line before would show up.
TEST_F(LineRoutine, EachLineStartsFromTheDefaultTimingsAndSetsItsOwnAndItsEnd) {
  struct Case {
    bool repeat;
    int dialog;
    int line;
    float typing;
    float next;
    bool end;
  };
  const Case cases[] = {
      {false, 17, 2, 0.2f, 0.35f, false},   {false, 2, 0, 0.015f, 1.5f, false},   {false, 17, 3, 0.015f, 0.35f, true},
      {false, 45, 0, 0.015f, 15, false},    {false, 185, 9, 0.35f, 0.35f, false}, {false, 185, 26, 0.015f, 0.35f, true},
      {false, 46, 5, 0.75f, 0.35f, true},   {false, 384, 2, 0.015f, 3, false},    {false, 384, 3, 0.015f, 2.5f, false},
      {false, 395, 11, 0.05f, 2.5f, false}, {false, 401, 8, 0.05f, 0.35f, true},  {false, 402, 7, 0.015f, 0.35f, true},
      {true, 2, 0, 0.015f, 1.5f, true},     {true, 13, 4, 0.015f, 0.35f, true},   {false, 361, 4, 0.35f, 0.35f, false},
  };
  for (const Case& c : cases) {
    if (c.repeat) {
      fill_repeat(c.dialog, c.line);
    } else {
      fill(c.dialog, c.line);
    }
    const std::string where = (c.repeat ? "r" : "") + std::to_string(c.dialog) + " " + std::to_string(c.line);
    EXPECT_FLOAT_EQ(hub().durasi_perkata, c.typing) << where;
    EXPECT_FLOAT_EQ(hub().durasi_muncul_tombol_next, c.next) << where;
    EXPECT_EQ(script().akhir_dialog, c.end) << where;
  }
}

TEST_F(LineRoutine, TheVariantFollowsTheInputsLineByLine) {
  script().angka = 25'000;
  script().ngasih_ibu_lebih_kecil = true;
  open(8);
  EXPECT_EQ(script().dialognya, indonesian(8, 0, 53, false, "Rp 25,000"));
  EXPECT_EQ(script().format_rupiah, "Rp 25,000");
  // After a small gift the dialog has three lines, so two more steps reach its end. After a fair
  // one, below, its first line is also its last.
  EXPECT_FALSE(script().akhir_dialog);
  next();
  next();
  EXPECT_TRUE(script().akhir_dialog);

  script().ngasih_ibu_lebih_kecil = false;
  // Cleared so that the 25,000 checked below can only come from this opening.
  texts().angka_1 = 0;
  open(8);
  EXPECT_EQ(script().dialognya, indonesian(8, 0, 54));
  EXPECT_EQ(texts().angka_1, 25'000);
  EXPECT_TRUE(script().akhir_dialog);

  // Zovuz's dialog 10 has four lines after a small gift and three after a fair one.
  for (const auto& [given_less, last] : {std::pair{true, 3}, std::pair{false, 2}}) {
    script().ngasih_anak_kecil = given_less;
    fill(10, last);
    // Both variants close with text 64, at index 3 in one and index 2 in the other, so the place
    // of the last line depends on the gift flag.
    EXPECT_EQ(script().dialognya, indonesian(10, last, 64)) << given_less;
    EXPECT_TRUE(script().akhir_dialog) << given_less;
  }
}

TEST_F(LineRoutine, MoneyLinesShowRupiahInIndonesianAndHandTheAmountsToTheTranslation) {
  script().nominal_pinjol_1 = 1'350'000;
  // The two amounts come from different places: the first from the script's field, the second from
  // the store.
  store().set_int(stored::first_loan, 1'875'000);
  fill(19, 5);
  EXPECT_EQ(script().dialognya, indonesian(19, 5, 163, false, "Rp 1,350,000", "Rp 1,875,000"));
  EXPECT_EQ(script().format_rupiah, "Rp 1,350,000");

  language(language::english);
  // Emptied so that the check below proves that the English pass writes it too, and not that the
  // Indonesian value was left standing.
  script().format_rupiah.clear();
  fill(19, 5);
  EXPECT_EQ(texts().angka_1, 1'350'000);
  EXPECT_EQ(texts().angka_2, 1'875'000);
  // The translation gets bare amounts such as 1,350,000, without the "Rp " that the Indonesian
  // words are given.
  EXPECT_EQ(script().dialognya, translated(163, "1,350,000", "1,875,000"));
  // Kept in every language for the loan's lines.
  EXPECT_EQ(script().format_rupiah, "Rp 1,350,000");

  registry().jumlah_uang_utama_player = 212'000;
  fill(24, 2);
  EXPECT_EQ(texts().angka_1, 212'000);
  EXPECT_EQ(script().dialognya, translated(199, "212,000"));
}

TEST_F(LineRoutine, TheWifesRefusalNamesTheSumHandedOverTwoLinesBefore) {
  script().angka = 40'000;
  open_repeat(9);
  EXPECT_EQ(script().dialognya, indonesian(9, 0, 629, true, "Rp 40,000"));
  script().angka = 1;
  next();
  next();
  EXPECT_EQ(script().nama_orang, "Istri:");
  EXPECT_EQ(script().dialognya, indonesian(9, 2, 631, true, "Rp 40,000"));
}

TEST_F(LineRoutine, TheShoutedLinesShowTheirMarksInEveryLanguage) {
  struct Case {
    int dialog;
    int line;
    bool given_less;
  };
  for (int chosen = 0; chosen < language::count; ++chosen) {
    language(chosen);
    for (const Case& c : {Case{34, 4, true}, Case{34, 2, false}, Case{35, 6, false}}) {
      script().ngasih_anak_kecil = c.given_less;
      // A line that sets nothing leaves the old text standing, so without this marker the "!!!" of
      // the case before could pass for this one.
      script().dialognya = "before";
      fill(c.dialog, c.line);
      EXPECT_EQ(script().dialognya, "!!!") << chosen << " " << c.dialog << " " << c.line;
    }
  }
}

TEST_F(LineRoutine, TheNeighboursLastWordsFollowHowHeDied) {
  for (const auto& [death, text_id] : {std::pair{1, 605}, std::pair{2, 606}}) {
    store().set_int(stored::manner_of_death, death);
    fill(552, 12);
    EXPECT_EQ(script().dialognya, indonesian(552, 12, text_id)) << death;
    EXPECT_EQ(script().nama_orang, "Bu Zuvi:");
    EXPECT_TRUE(script().akhir_dialog);
  }
  store().set_int(stored::manner_of_death, 0);
  fill(552, 11);
  fill(552, 12);
  EXPECT_EQ(script().dialognya, indonesian(552, 11, 604));
  EXPECT_EQ(script().nama_orang, "Bu Zuvi:");
  EXPECT_TRUE(script().akhir_dialog);
}

TEST_F(LineRoutine, TheLandlordsMessagesShowWordsOfTheirOwnWhereTheDialogueLinesHaveNone) {
  for (const int shown : {language::indonesian, language::english, language::thai}) {
    language(shown);
    hub().Text_dialognya->set_text("");
    open(30);
    for (int line = 0; line < 3; ++line) {
      EXPECT_EQ(script().dialog_ke, line);
      EXPECT_EQ(script().nama_orang, "Saya:");
      EXPECT_FALSE(script().dialognya.empty()) << shown;
      // In the player's language: not the Indonesian words but where the player reads Indonesian.
      EXPECT_EQ(script().dialognya == indonesian(30, line, 999), shown == language::indonesian) << shown;
      EXPECT_EQ(script().akhir_dialog, line == 2);
      // The presenter types it out and offers Next.
      ASSERT_TRUE(game.run_until([&] { return hub().Text_next_dialog->object().active(); }, 10)) << line;
      next();
    }
    EXPECT_FALSE(hub().ada_dialog);
  }
}

TEST_F(LineRoutine, TheCustomersLastLineCanEndTheDialogOnlyASecondAfterItAppears) {
  open(49);
  // Goes straight to the last line: munculkan_dialognya2 shows the line that dialog_ke points to.
  script().dialog_ke = 4;
  hub().munculkan_dialognya2();
  EXPECT_FALSE(script().akhir_dialog);
  // Next at once goes on to a line that is not there: the text stays and the dialog goes on.
  next();
  EXPECT_EQ(script().dialog_ke, 5);
  EXPECT_TRUE(hub().ada_dialog);
  EXPECT_EQ(script().dialognya, indonesian(49, 4, 533));
  // Just over the second that the line waits. The end flag still arrives although dialog_ke has
  // already moved on to 5, and the following Next can then close the dialog.
  game.run_for(1.1);
  EXPECT_TRUE(script().akhir_dialog);
  next();
  EXPECT_FALSE(hub().ada_dialog);
}

TEST_F(LineRoutine, StrongWordsThatThePresenterLeavesAloneAreMaskedWhenAskedFor) {
  fill(30, 1);
  EXPECT_NE(script().dialognya.find("bangke"), std::string::npos);
  store().set_int(stored::censor_strong_words, 1);
  // The line is filled again because the check is on the words written under the new setting. The
  // masks keep the start of the word: one letter is replaced in "bangk*", two in "Tol**".
  fill(30, 1);
  EXPECT_EQ(script().dialognya.find("bangke"), std::string::npos);
  EXPECT_NE(script().dialognya.find("bangk*"), std::string::npos);
  fill(385, 1);
  EXPECT_NE(script().dialognya.find("Tol**"), std::string::npos);
}

// The two halves of the script, its table and the file of Indonesian lines, must describe the same lines.
TEST_F(LineRoutine, EveryLineOfTheTableHasItsIndonesianWordsAndNoneIsLeftOver) {
  int lines = 0;
  int found = 0;
  for (const bool repeat : {false, true}) {
    const auto& dialogs = repeat ? dialog_table::repeat_dialogs() : dialog_table::main_dialogs();
    for (const dialog_table::Dialog& dialog : dialogs) {
      // One place for each line and one between neighbouring lines: three lines need 3 * 2 - 1 =
      // 5.
      EXPECT_EQ(dialog.speakers.size(), std::size_t(dialog.lines() * 2 - 1)) << dialog.id;
      EXPECT_LT(dialog.end, dialog.lines()) << dialog.id;
      for (int line = 0; line < dialog.lines(); ++line) {
        ++lines;
        const int text_id = dialog.text_ids[std::size_t(line)];
        // The file may hold several rows for one dialog and line. Variants are asked for from 0
        // upwards until the lookup returns null, and the rows with the table's text id are
        // counted.
        for (int variant = 0; const IndonesianLine* in_file = texts().indonesian_line(dialog.id, line, repeat, variant);
             ++variant) {
          if (in_file->text_id == text_id) ++found;
          // This id is a placeholder with no row of its own; both rows it can turn into, 605 and
          // 606, are counted.
          if (text_id == dialog_table::text_id::by_manner_of_death &&
              (in_file->text_id == 605 || in_file->text_id == 606)) {
            ++found;
          }
        }
      }
    }
  }
  // 105 main dialogs (three of them in two variants) and eight repeat dialogs; 625 lines by dialog and index, and
  // 13 more in the second variants.
  EXPECT_EQ(dialog_table::main_dialogs().size(), 108u);
  EXPECT_EQ(dialog_table::repeat_dialogs().size(), 8u);
  EXPECT_EQ(lines, 638);
  // Dialog 552's last line stands for two rows of the file.
  EXPECT_EQ(found, 639);
}

}  // namespace

namespace {

// Every line of the script, in every language: it has a speaker and a text to type, and its first step stages
// without fault in a scene that lacks most of the people and props it names.
TEST_F(LineRoutine, EveryLineHasASpeakerAndWordsInEveryLanguage) {
  // With the value 0 the last line of dialog 552 sets no words, and the check for an empty text
  // would fail on it.
  store().set_int(stored::manner_of_death, 1);
  for (int chosen = 0; chosen < language::count; ++chosen) {
    language(chosen);
    for (const bool repeat : {false, true}) {
      const auto& dialogs = repeat ? dialog_table::repeat_dialogs() : dialog_table::main_dialogs();
      for (const dialog_table::Dialog& dialog : dialogs) {
        using dialog_table::When;
        // The flags must select the variant being walked. Dialog 10 has four lines after a small
        // gift and three after a fair one, so with the wrong flag index 3 would lie past the end.
        script().ngasih_ibu_lebih_kecil = dialog.when == When::wife_given_less;
        script().ngasih_anak_kecil = dialog.when == When::daughter_given_less;
        // Cleared once per dialog, not per line: a line without a label keeps the last one, so it
        // is enough that the first line sets it.
        script().nama_orang.clear();
        for (int line = 0; line < dialog.lines(); ++line) {
          // Cleared for every line, since a line that sets nothing would otherwise pass with the
          // words of the one before.
          script().dialognya.clear();
          if (repeat) {
            fill_repeat(dialog.id, line);
          } else {
            fill(dialog.id, line);
          }
          const std::string where =
              std::to_string(chosen) + (repeat ? " r" : " ") + std::to_string(dialog.id) + " " + std::to_string(line);
          EXPECT_FALSE(script().nama_orang.empty()) << where;
          EXPECT_FALSE(script().dialognya.empty()) << where;
        }
      }
    }
  }
}

}  // namespace
