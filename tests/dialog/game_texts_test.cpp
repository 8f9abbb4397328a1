// The game's own text files: complete, as quoted where the game quotes them, translated, short enough for their
// place, and drawable by the game's fonts.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "common/assets.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/text_files.h"
#include "tools/harness/headless_game.h"

namespace {

using text_files::LanguageTexts;

// Parses the files of all languages once, on the first call, and keeps them in a static vector for
// later calls. They are read in language order, so place n holds language n, and language must lie
// between 0 and language::count - 1. The reference stays valid for the rest of the run.
const LanguageTexts& texts(int language) {
  static const std::vector<LanguageTexts> all = [] {
    std::vector<LanguageTexts> read;
    for (int n = 0; n < language::count; ++n) {
      const std::string file = text_files::texts_file_name(n);
      read.push_back(text_files::parse_language_texts(HeadlessGame::assets().text_file(file), file));
    }
    return read;
  }();
  return all[std::size_t(language)];
}

// Every text of a language with a name for messages.
std::vector<std::pair<std::string, std::string>> every_text(int language) {
  const LanguageTexts& t = texts(language);
  std::vector<std::pair<std::string, std::string>> all;
  // Labels and mottos are numbered from 1, remarks and rowless lines from 0. The names made here
  // are also keys: the sets of allowed exceptions in the tests look up "label 125" or "chat 1
  // element 15", so a changed format string has to be changed there too. Texts go in the same
  // order for every language, because NothingIsLeftInEnglish pairs them by position.
  for (int id = 1; id <= text_files::label_count; ++id) all.emplace_back(fmt::format("label {}", id), t.labels[id]);
  for (int id = 1; id <= text_files::ending_count; ++id) all.emplace_back(fmt::format("motto {}", id), t.mottos[id]);
  all.emplace_back("tips title", t.tips_title);
  all.emplace_back("tips", t.tips);
  for (const auto& [element, text] : t.chat_1) all.emplace_back(fmt::format("chat 1 element {}", element), text);
  for (const auto& [element, text] : t.chat_2) all.emplace_back(fmt::format("chat 2 element {}", element), text);
  for (int n = 0; n < text_files::remark_count; ++n) all.emplace_back(fmt::format("remark {}", n), t.remarks[n]);
  for (int n = 0; n < text_files::rowless_line_count; ++n) {
    all.emplace_back(fmt::format("dialog {} line {}", text_files::rowless_dialog, n), t.rowless_lines[n]);
  }
  return all;
}

// Counts the bytes that begin a UTF-8 character. Continuation bytes have the form 10xxxxxx and are
// passed over: "«" is C2 AB, where C2 & C0 is C0 and counts, while AB & C0 is 80 and does not,
// which gives 1. Combining marks count as characters of their own.
std::size_t code_points(std::string_view text) {
  return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(GameTexts, EveryLanguageHasEveryTextAndOnlyTheEmptyOnesAllowed) {
  // Indonesian has no words for the two quoted captions, and keeps the words of the rowless dialog with its own
  // lines; the link bubble of the first chat shows no text.
  const std::set<std::pair<int, std::string>> may_be_empty = {
      {0, "label 125"},        {0, "label 131"},        {0, "chat 1 element 15"}, {1, "chat 1 element 15"},
      {0, "dialog 30 line 0"}, {0, "dialog 30 line 1"}, {0, "dialog 30 line 2"}};
  for (int language = 0; language < language::count; ++language) {
    for (const auto& [name, text] : every_text(language)) {
      // Works both ways: a text outside the set must have words, and a text inside it must have
      // none. Filling in one of the allowed gaps therefore also means taking it out of the set.
      EXPECT_EQ(text.empty(), may_be_empty.contains({language, name})) << "language " << language << ", " << name;
    }
  }
}

TEST(GameTexts, QuotedTextsStandAsQuoted) {
  struct Quote {
    int language;
    int label;
    const char* text;
  };
  const std::vector<Quote> quotes = {
      {1, 1, "New Game"},
      {1, 13, "Day"},
      {1, 14, "Funds:"},
      {1, 21, "Pay Rp 1,250,000"},
      {1, 101, "This game contains sensitive content such as gambling, domestic violence, strong language, and blood."},
      {1, 107, "What do you want to pay ?"},
      {1, 125, "\"Forgive Me\""},
      {1, 127, "<< I want another ending"},
      {1, 131, "\"Fried Snacks & Nasi Uduk\""},
      {1, 133, "Pick up that knife"},
      {0, 13, "Hari"},
      {0, 14, "Tabungan:"},
      {0, 15, "Utang:"},
      {0, 16, "Level Kecanduan:"},
      {0, 21, "Bayar Rp 1.250.000"},
      {0, 25, "7 hari (bunga 15%)"},
      {0, 26, "14 hari (bunga 25%)"},
      {0, 27, "1 bulan (bunga 40%)"},
      {0, 39, "Kabur"},
      {0, 43, "Kabur"},
      {0, 56, "Selamatkan Zovuz!"},
      {0, 60, "Beberapa jam kemudian"},
      {0, 63, "Tekan terus!"},
      {0, 73, "Terus tekan!"},
      {0, 82, "DOBRAK!"},
      {0, 108, "DOBRAK!"},
      {0, 126, "Pada Malam Harinya"},
      {0, 127, "<< Aku mau ending lain"},
      {0, 128, "Game ini terdapat 6 ending"},
  };
  for (const Quote& quote : quotes) {
    // The comparison is exact, down to spaces and punctuation, so the grouping of amounts counts
    // as well: label 21 has 1,250,000 in English but 1.250.000 in Indonesian.
    EXPECT_EQ(texts(quote.language).labels[quote.label], quote.text) << quote.language << " " << quote.label;
  }
  const char* speakers[2][13] = {{"Saya:", "Zazi:", "Didir:", "Istri:", "Zovuz:", "Seseorang:", "Pembawa berita:",
                                  "Penelpon:", "Bu Zuvi:", "Pembeli:", "Pak Zuro:", "Renternir:", "Dokter ilegal:"},
                                 {"Me:", "Zazi:", "Didir:", "Wife:", "Zovuz:", "Someone:", "News Anchor:", "Caller:",
                                  "Mrs. Zuvi:", "Buyer:", "Mr. Zuro:", "Loan Shark:", "Illegal Doctor:"}};
  for (int language : {0, 1}) {
    // The thirteen speaker labels are consecutive, from 112 for i = 0 to 124 for i = 12, and the
    // row of the table is the language number. Moving one label in the files shifts what this loop
    // compares.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(texts(language).labels[112 + i], speakers[language][i]);
  }
  // The sign-up messages are English in Indonesian too.
  for (int id = 9; id <= 12; ++id) EXPECT_EQ(texts(0).labels[id], texts(1).labels[id]) << id;

  EXPECT_EQ(texts(1).mottos[1],
            "All the bitter news and stories of lives ruined by gambling initially started from \"just giving it a "
            "try\"");
  EXPECT_EQ(texts(1).mottos[6], "The First Victim of Gambling Is Family");
  EXPECT_EQ(texts(1).tips_title, "Tips to Stop Gambling:");
  EXPECT_EQ(texts(0).tips_title, "Tips Berhenti Judi:");
  // Looks an element up by the number stored with it, not by its position in the chat, so the
  // expectations below hold however the elements are ordered. The text comes back as a copy.
  const auto element = [](const auto& chat, int wanted) {
    return std::find_if(chat.begin(), chat.end(), [&](const auto& e) { return e.first == wanted; })->second;
  };
  EXPECT_EQ(element(texts(1).chat_1, 20), "Sounds good, Yad");
  EXPECT_EQ(element(texts(1).chat_1, 21), "No way!");
  EXPECT_EQ(element(texts(1).chat_2, 20), "Okay, sounds good, bro");
  EXPECT_EQ(element(texts(1).chat_2, 21), "No, I don't think so");
  EXPECT_EQ(element(texts(0).chat_2, 0), "P");
  EXPECT_EQ(element(texts(1).chat_2, 0), "P");
  EXPECT_EQ(texts(0).remarks[10], "Katanya sih pengaruh\njudi dan pinjol");
  // The chat's gambling censor has these words to mask in Indonesian.
  EXPECT_NE(element(texts(0).chat_1, 5).find("jackpot"), std::string::npos);
  EXPECT_NE(element(texts(0).chat_1, 6).find("judi"), std::string::npos);
  for (int e : {14, 22}) EXPECT_NE(element(texts(0).chat_2, e).find("pinjol"), std::string::npos) << e;
}

TEST(GameTexts, LabelsThatAreOneTextInEveryLanguage) {
  const std::vector<std::pair<int, int>> twins = {{8, 17},  {18, 37}, {20, 29}, {22, 42}, {31, 54}, {55, 89},
                                                  {57, 87}, {60, 70}, {62, 88}, {69, 85}, {79, 84}};
  for (int language = 0; language < language::count; ++language) {
    const auto& labels = texts(language).labels;
    // Compares the two labels within one language, not across languages: a new wording for label 8
    // must be given to label 17 as well.
    for (const auto& [a, b] : twins) EXPECT_EQ(labels[a], labels[b]) << language << ": " << a << " and " << b;
    EXPECT_EQ(labels[3], "Language/Bahasa");
    // Continue and the second Continue share their word only where the language has one word for both.
    const bool one_word = language == language::indonesian || language == language::english ||
                          language == language::portuguese || language == language::chinese;
    // Compares two truth values, so a language outside the list must have different words for
    // labels 2 and 105. A new language that uses one word for both has to be added to one_word.
    EXPECT_EQ(labels[2] == labels[105], one_word) << language;
    // The two quoted captions keep their quotation marks.
    if (language > 0) {
      // Indonesian is left out because both captions are empty there.
      for (int id : {125, 131}) {
        // Compares whole strings because « and “ take more than one byte in UTF-8. Just the
        // opening mark is checked.
        EXPECT_TRUE(labels[id].starts_with("\"") || labels[id].starts_with("«") || labels[id].starts_with("“"))
            << language << " " << id;
      }
    }
  }
}

TEST(GameTexts, NothingIsLeftInEnglish) {
  // Names, laughter and a few words that these languages write as English does.
  const std::set<std::pair<int, std::string>> same_as_english = {
      {2, "label 113"}, {2, "label 114"}, {2, "label 116"}, {2, "chat 1 element 2"},
      {6, "label 113"}, {6, "label 114"}, {6, "label 116"}, {6, "chat 1 element 2"}};
  const auto english = every_text(1);
  for (int language = 2; language < language::count; ++language) {
    const auto translated = every_text(language);
    // Entry i is the same text in both lists as long as the two languages have the same chat
    // elements in the same order. Languages 0 and 1 are not visited: one is Indonesian, the other
    // is the English being compared with.
    for (std::size_t i = 0; i < english.size(); ++i) {
      const auto& [name, text] = translated[i];
      // Label 3 is skipped for every language because it reads "Language/Bahasa" in all of them.
      // Another word that rightly equals the English needs its own language and name pair in the
      // set.
      if (text.empty() || name == "label 3" || same_as_english.contains({language, name})) continue;
      EXPECT_NE(text, english[i].second) << "language " << language << ", " << name;
    }
  }
}

TEST(GameTexts, ChatMessagesFitTheChat) {
  for (int language = 0; language < language::count; ++language) {
    for (const auto& chat : {texts(language).chat_1, texts(language).chat_2}) {
      for (const auto& [element, text] : chat) {
        // The limit counts characters, not bytes. Seventy Thai letters take 210 bytes in UTF-8 and
        // still pass.
        EXPECT_LE(code_points(text), 70u) << "language " << language << ", element " << element << ": " << text;
      }
    }
  }
}

TEST(GameTexts, TheFontsDrawEveryCharacter) {
  for (int language = 0; language < language::count; ++language) {
    for (const auto& [name, text] : every_text(language)) {
      // Checked text by text rather than as one long string, so that a failure names the language
      // and the text that holds the character.
      EXPECT_EQ(missing_glyphs(text), "") << "language " << language << ", " << name;
    }
  }
}

TEST(GameTexts, TipsAreSevenNumberedLinesAndRemarksBreakWhereTheCaptionWraps) {
  for (int language = 0; language < language::count; ++language) {
    const std::string& tips = texts(language).tips;
    std::size_t begin = 0;
    for (int tip = 1; tip <= 7; ++tip) {
      EXPECT_EQ(tips.substr(begin, 3), fmt::format("{}. ", tip)) << "language " << language << ", tip " << tip;
      begin = tips.find('\n', begin) + 1;
      // After the last line find returns npos, and npos + 1 wraps round to 0, so begin == 0 means
      // that no line break was left. That must happen at tip 7 and no sooner: six lines give 0
      // already at tip 6, while an eighth line or a trailing line break leaves begin above 0 at
      // tip 7.
      EXPECT_EQ(begin == 0, tip == 7) << "language " << language << ", tip " << tip;
    }
  }
  const std::set<int> indonesian_breaks = {2, 6, 8, 9, 10, 12, 13};
  for (int n = 0; n < text_files::remark_count; ++n) {
    // A remark in the set must have a break and one outside it must not. Remark 10, "Katanya sih
    // pengaruh\njudi dan pinjol", is in the set. English remarks have no breaks at all.
    EXPECT_EQ(texts(0).remarks[n].find('\n') != std::string::npos, indonesian_breaks.contains(n)) << n;
    EXPECT_EQ(texts(1).remarks[n].find('\n'), std::string::npos) << n;
  }
}

}  // namespace
