#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/text_template.h"

// The files of dialog/text as read. Each parse refuses a faulty file with a DataError that names the file and the row:
// bad UTF-8, a header other than the one expected, an id that is missing, repeated, out of order or unknown, a brace
// that is no amount place, or an amount place that the row must have and lacks (or must not have and has).
namespace text_files {

inline constexpr int label_count = 133;
inline constexpr int ending_count = 6;
inline constexpr int tip_count = 7;
inline constexpr int remark_count = 14;
inline constexpr int line_text_ids = 643;
// The dialog whose lines the dialogue lines have no row for, and how many it has; the texts files hold their words.
inline constexpr int rowless_dialog = 30;
inline constexpr int rowless_line_count = 3;

// The elements that each chat script defines, in rising order.
extern const std::vector<int> chat_1_elements;
extern const std::vector<int> chat_2_elements;

// Everything but the dialog lines, in one language: texts_<language>.tsv.
struct LanguageTexts {
  // By id; element 0 unused.
  std::array<std::string, label_count + 1> labels;
  std::array<std::string, ending_count + 1> mottos;
  std::string tips_title;
  // The seven tips, one a line.
  std::string tips;
  // Element number and text, in rising order.
  std::vector<std::pair<int, std::string>> chat_1;
  std::vector<std::pair<int, std::string>> chat_2;
  std::array<std::string, remark_count> remarks;
  // The lines of the rowless dialog by line index; empty in Indonesian, whose own lines hold them.
  std::array<std::string, rowless_line_count> rowless_lines;
};

// dialogue_lines_<language>.tsv, languages 1 to 6: by line text id; element 0 unused.
using DialogueLines = std::vector<TextTemplate>;

// indonesian_lines.tsv: the variants of each line, keyed by repeat, dialog id and line index. A dialog written in two
// variants lists each variant's lines in a block of its own; the variants of a line keep the order of the file and
// differ in their text id.
struct IndonesianLines {
  struct Key {
    bool repeat = false;
    int dialog = 0;
    int line = 0;
    auto operator<=>(const Key&) const = default;
  };
  std::map<Key, std::vector<IndonesianLine>> lines;
};

std::string texts_file_name(int language);
std::string dialogue_lines_file_name(int language);
inline constexpr std::string_view indonesian_lines_file_name = "indonesian_lines.tsv";

LanguageTexts parse_language_texts(std::string_view text, std::string_view file);
// `language` decides which rows hold their fixed amount as an amount place and which write it out.
DialogueLines parse_dialogue_lines(std::string_view text, std::string_view file, int language);
IndonesianLines parse_indonesian_lines(std::string_view text, std::string_view file);

// Which amounts (bits: 1 the first, 2 the second) the translation of line text id `id` must place in `language`.
int amount_places(int id, int language);
// The same for an Indonesian line, by its variant.
int indonesian_amount_places(const IndonesianLines::Key& key, int variant);

}  // namespace text_files
