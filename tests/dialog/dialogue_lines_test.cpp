// The dialog lines of every language as the game has them.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "common/assets.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/text_files.h"
#include "tools/harness/headless_game.h"

namespace {

std::string read(const std::string& file) { return HeadlessGame::assets().text_file(file); }

TEST(DialogueLines, EveryLanguageHasEveryLineWithItsAmountPlaces) {
  std::vector<std::string> not_written;
  for (int language = 1; language < language::count; ++language) {
    const std::string file = text_files::dialogue_lines_file_name(language);
    if (!HeadlessGame::assets().has("text/" + file)) {
      not_written.push_back(file);
      continue;
    }
    // The reader refuses a gap, a repeat and a lost amount place; what it hands back is checked once more here.
    const text_files::DialogueLines lines = text_files::parse_dialogue_lines(read(file), file, language);
    ASSERT_EQ(lines.size(), std::size_t(text_files::line_text_ids + 1)) << file;
    for (int id = 1; id <= text_files::line_text_ids; ++id) {
      EXPECT_FALSE(lines[id].empty()) << file << " " << id;
      EXPECT_EQ(lines[id].amounts(), text_files::amount_places(id, language)) << file << " " << id;
    }
    // These read the same in every language.
    EXPECT_EQ(lines[265].format(), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13") << file;
    EXPECT_EQ(lines[403].format(), "!!!") << file;
    EXPECT_EQ(lines[484].format(), "?!") << file;
    for (int id : {280, 283, 299})
      EXPECT_EQ(lines[id].format(), language == language::chinese ? "！！！" : "!!!") << file << id;
  }
  if (!not_written.empty()) GTEST_SKIP() << "Not written yet: " << fmt::format("{}", fmt::join(not_written, ", "));
}

TEST(DialogueLines, TheIndonesianScriptHasEveryLine) {
  const std::string file(text_files::indonesian_lines_file_name);
  const text_files::IndonesianLines script = text_files::parse_indonesian_lines(read(file), file);
  std::set<int> main_dialogs, repeat_dialogs, text_ids;
  for (const auto& [key, variants] : script.lines) {
    (key.repeat ? repeat_dialogs : main_dialogs).insert(key.dialog);
    for (const IndonesianLine& line : variants) {
      EXPECT_FALSE(line.text.empty()) << key.dialog << " " << key.line;
      if (line.text_id != 0) text_ids.insert(line.text_id);
    }
  }
  EXPECT_EQ(script.lines.size(), 625u);
  EXPECT_EQ(main_dialogs.size(), 105u);
  EXPECT_EQ(repeat_dialogs, (std::set<int>{1, 2, 4, 5, 7, 9, 13, 18}));
  // Every line text id but those that no line asks for, and dialog 30's, which has no translation.
  const std::set<int> unasked = {280, 283, 299, 618, 619, 623, 624, 626, 627, 628, 634, 635};
  std::set<int> wanted = {999};
  for (int id = 1; id <= text_files::line_text_ids; ++id) {
    if (!unasked.contains(id)) wanted.insert(id);
  }
  EXPECT_EQ(text_ids, wanted);
}

TEST(DialogueLines, TheFontsDrawEveryCharacter) {
  std::string all = read(std::string(text_files::indonesian_lines_file_name));
  for (int language = 1; language < language::count; ++language) {
    const std::string file = text_files::dialogue_lines_file_name(language);
    if (HeadlessGame::assets().has("text/" + file)) all += read(file);
  }
  EXPECT_EQ(missing_glyphs(all), "");
}

}  // namespace
