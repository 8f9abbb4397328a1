/*
 * Checks that the parsers of the text files refuse damaged input with an exact message naming file
 * and row. A Fixture holds a good file as separate lines, a case changes it, text() joins it
 * again, and refusal() turns the parser's DataError into a string to compare. Each case works on a
 * fresh copy, so one fault never hides another. The dialogue and Indonesian files are made up
 * here, while the texts file is read from the harness's assets and changed in memory.
 */
#include "dialog/text_files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "common/assets.h"
#include "common/ui.h"
#include "tools/harness/headless_game.h"

namespace {

using text_files::IndonesianLines;

// Lines as the file has them, so that a case can take one out, double it or change it.
struct Fixture {
  // Rows in the messages count from 1, so lines[0] is row 1 and an index is always one less than
  // its row.
  std::vector<std::string> lines;

  std::string text() const {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
  }
  void append(std::string_view line) { lines.emplace_back(line); }
  // Index of the first line that begins with `start`.
  std::size_t find(std::string_view start) const {
    // Compares beginnings only, so callers put the tab into `start`: "5\t" finds id 5, while a
    // bare "5" could also stop at 50 or 53.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with(start)) return i;
    }
    // Throws instead of returning an index past the end, which the cases would go on to write
    // through or erase at.
    throw std::logic_error("The fixture has no line " + std::string(start));
  }
};

// A whole file for one language, each line with the amount places it must have.
Fixture dialogue_lines(int language) {
  Fixture file{{"# Dialogue lines for a test.", "id\ttext"}};
  for (int id = 1; id <= text_files::line_text_ids; ++id) {
    const int places = text_files::amount_places(id, language);
    // The places are passed as arguments and not written in the format string, so that fmt copies
    // their braces as they are.
    file.lines.push_back(
        fmt::format("{}\tLine {}{}{}.", id, id, places & 1 ? " takes {0}" : "", places & 2 ? " and owes {1}" : ""));
  }
  return file;
}

Fixture indonesian_lines() {
  return {{"dialog\tline\ttext_id\ttext", "8\t0\t53\tLoh, kok cuma {0}?", "8\t1\t55\tIya.",
           "8\t0\t54\tMakasih ya, Mas.", "19\t0\t158\tUdah cair.", "19\t1\t159\tCek dulu.", "19\t2\t160\tMana ya.",
           "19\t3\t161\tTapi kok uang yang masuk cuma {0}?", "19\t4\t162\tHah?",
           "19\t5\t163\tYang masuk cuma {0}, tapi yang harus dibayar nanti {1}?", "30\t0\t999\tLagi.",
           "r9\t0\t629\tNih, {0}", "r9\t1\t630\tCium dulu dong."}};
}

// Catches DataError alone; an exception of another type goes through and fails the test instead of
// passing for a refusal.
std::string refusal(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const DataError& error) {
    return error.what();
  }
  return "nothing refused";
}

TEST(TextFiles, RefuseAFaultyDialogueFileByNameAndRow) {
  // A fault, the change that makes it and the message expected. The row is that of the changed
  // file: without id 17, which stood on row 19, id 18 moves up to row 19 and is named there. With
  // a second 17 put in front, the old one moves down to row 20 and counts as the repeat. A file
  // cut before id 600 ends on row 601, and the message names row 602, where 600 should have
  // followed.
  struct Case {
    const char* fault;
    std::function<void(Fixture&)> make;
    std::string message;
  };
  // Row n of the fixture is line text id n - 2.
  const std::vector<Case> cases = {
      {"a missing id", [](Fixture& f) { f.lines.erase(f.lines.begin() + f.find("17\t")); },
       "dialogue_lines_3.tsv, row 19: the id 17 is missing before it."},
      {"a repeated id", [](Fixture& f) { f.lines.insert(f.lines.begin() + f.find("17\t"), "17\tAgain."); },
       "dialogue_lines_3.tsv, row 20: the id 17 is repeated."},
      {"ids out of order", [](Fixture& f) { std::swap(f.lines[f.find("40\t")], f.lines[f.find("41\t")]); },
       "dialogue_lines_3.tsv, row 42: the id 40 is missing before it."},
      {"an unknown id", [](Fixture& f) { f.append("644\tOne too many."); },
       "dialogue_lines_3.tsv, row 646: there is no id 644."},
      {"the end cut off", [](Fixture& f) { f.lines.resize(f.find("600\t")); },
       "dialogue_lines_3.tsv, row 602: the id 600 is missing."},
      {"a lost amount", [](Fixture& f) { f.lines[f.find("53\t")] = "53\tLine 53 takes nothing."; },
       "dialogue_lines_3.tsv, row 55: the amount place {0} is missing."},
      {"a lost second amount", [](Fixture& f) { f.lines[f.find("163\t")] = "163\tOnly {0}."; },
       "dialogue_lines_3.tsv, row 165: the amount place {1} is missing."},
      {"amounts swapped", [](Fixture& f) { f.lines[f.find("163\t")] = "163\tOwes {1} for {0}."; },
       "dialogue_lines_3.tsv, row 165: the amount place {0} stands after {1}."},
      {"an amount nobody gives", [](Fixture& f) { f.lines[f.find("12\t")] = "12\tTakes {0}."; },
       "dialogue_lines_3.tsv, row 14: the amount place {0} stands where no amount is given."},
      {"a stray brace", [](Fixture& f) { f.lines[f.find("5\t")] = "5\tA {brace}."; },
       "dialogue_lines_3.tsv, row 7: a brace stands only in the amount places {0} and {1}."},
      {"bad UTF-8", [](Fixture& f) { f.lines[f.find("10\t")] = "10\tCaf\xe9."; },
       "dialogue_lines_3.tsv, row 12: the text is not UTF-8."},
      {"a tab too many", [](Fixture& f) { f.lines[f.find("9\t")] = "9\tOne\tTwo"; },
       "dialogue_lines_3.tsv, row 11: a row has 2 cells separated by tabs, this one 3."},
      {"no header", [](Fixture& f) { f.lines.erase(f.lines.begin() + 1); },
       "dialogue_lines_3.tsv, row 2: the header row must be id<TAB>text."},
  };
  // The unchanged file has to pass first, or the refusals below would prove nothing about the
  // changes.
  EXPECT_EQ(refusal([] { text_files::parse_dialogue_lines(dialogue_lines(3).text(), "dialogue_lines_3.tsv", 3); }),
            "nothing refused");
  for (const Case& test : cases) {
    Fixture file = dialogue_lines(3);
    test.make(file);
    EXPECT_EQ(refusal([&] { text_files::parse_dialogue_lines(file.text(), "dialogue_lines_3.tsv", 3); }), test.message)
        << test.fault;
  }
}

TEST(TextFiles, WriteFixedAmountsOutOnlyWhereTheLanguageDoes) {
  // Thai writes the 5,000 of line 275 into its sentence; Russian shows it through the amount place.
  Fixture thai = dialogue_lines(5);
  // Text 275 stands on row 277. The fixture gives its Thai line no amount place, so adding one is
  // the fault.
  thai.lines[thai.find("275\t")] = "275\tTakes {0}.";
  EXPECT_EQ(refusal([&] { text_files::parse_dialogue_lines(thai.text(), "dialogue_lines_5.tsv", 5); }),
            "dialogue_lines_5.tsv, row 277: the amount place {0} stands where no amount is given.");
  Fixture russian = dialogue_lines(3);
  // The sum written out in figures does not replace the place: where the language expects {0}, its
  // absence is refused.
  russian.lines[russian.find("275\t")] = "275\tTakes 5 000.";
  EXPECT_EQ(refusal([&] { text_files::parse_dialogue_lines(russian.text(), "dialogue_lines_3.tsv", 3); }),
            "dialogue_lines_3.tsv, row 277: the amount place {0} is missing.");
}

TEST(TextFiles, RefuseFaultyIndonesianLinesByNameAndRow) {
  struct Case {
    const char* fault;
    std::function<void(Fixture&)> make;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a repeated line", [](Fixture& f) { f.append("8\t1\t55\tIya, iya."); },
       "indonesian_lines.tsv, row 14: the line 8 1 with text id 55 is repeated."},
      {"a gap in a dialog", [](Fixture& f) { f.append("r9\t3\t632\tYah."); },
       "indonesian_lines.tsv, row 12: the dialog r9 has no line 2."},
      {"a lost amount", [](Fixture& f) { f.lines[f.find("19\t5")] = "19\t5\t163\tYang masuk cuma {0}."; },
       "indonesian_lines.tsv, row 10: the amount place {1} is missing."},
      {"an amount in the second variant", [](Fixture& f) { f.lines[f.find("8\t0\t54")] = "8\t0\t54\tCuma {0}?"; },
       "indonesian_lines.tsv, row 4: the amount place {0} stands where no amount is given."},
      {"a dialog that is no number", [](Fixture& f) { f.append("x1\t0\t1\tApa?"); },
       "indonesian_lines.tsv, row 14: the dialog \"x1\" is not a whole number."},
      {"bad UTF-8", [](Fixture& f) { f.lines[f.find("30\t")] = "30\t0\t999\t\xc3("; },
       "indonesian_lines.tsv, row 11: the text is not UTF-8."},
  };
  const IndonesianLines good = text_files::parse_indonesian_lines(indonesian_lines().text(), "indonesian_lines.tsv");
  // Both variants of the line are kept in file order although another row stands between them; the
  // size is asserted because the next check reads the second.
  ASSERT_EQ(good.lines.at({false, 8, 0}).size(), 2u);
  EXPECT_EQ(good.lines.at({false, 8, 0})[1].text.format(), "Makasih ya, Mas.");
  EXPECT_EQ(good.lines.at({false, 19, 5})[0].text.format("Rp 1", "Rp 2"),
            "Yang masuk cuma Rp 1, tapi yang harus dibayar nanti Rp 2?");
  // The key is repeat flag, dialog and line, so the file's "r9" is found as true and 9.
  EXPECT_EQ(good.lines.at({true, 9, 0})[0].text_id, 629);
  for (const Case& test : cases) {
    Fixture file = indonesian_lines();
    test.make(file);
    EXPECT_EQ(refusal([&] { text_files::parse_indonesian_lines(file.text(), "indonesian_lines.tsv"); }), test.message)
        << test.fault;
  }
}

TEST(TextFiles, RefuseAFaultyTextsFileByNameAndRow) {
  const std::string good = HeadlessGame::assets().text_file("texts_1.tsv");
  const auto changed = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    // Changes the first match only. `from` has to occur in the file: replace throws out_of_range
    // when find has returned npos.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const auto row_of = [&](std::string_view key) {
    // The row is one more than the line breaks before the key, so the expected messages stay right
    // when rows are added further up.
    return 1 + std::count(good.begin(), good.begin() + std::ptrdiff_t(good.find(key)), '\n');
  };
  struct Case {
    std::string text;
    std::string message;
  };
  // Taking out label.7 moves label.8 up by one row, hence the minus one. The other changes stay
  // within their row and keep its number. In the last case the file gets a backslash and a t, not
  // a tab.
  const std::vector<Case> cases = {
      {changed("label.7\tBack\n", ""),
       fmt::format("row {}: the id label.7 is missing before it.", row_of("label.8") - 1)},
      {changed("remark.3\t", "remark.2\t"), fmt::format("row {}: the id remark.2 is repeated.", row_of("remark.3"))},
      {changed("chat2.16\t", "chat2.15\t"), fmt::format("row {}: there is no id chat2.15.", row_of("chat2.16"))},
      {changed("label.1\tNew Game", "label.1\tNew\\tGame"),
       fmt::format("row {}: a backslash stands only in \\n, a line break, or \\\\, a backslash.", row_of("label.1"))},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(refusal([&] { text_files::parse_language_texts(test.text, "texts_1.tsv"); }),
              "texts_1.tsv, " + test.message);
  }
}

}  // namespace
