/*
 * Parses tab-separated text files into the texts, templates and lines that dialogs use, and throws
 * a DataError naming the file and row at the first thing wrong. The three public parsers all go
 * through read_rows, which checks the encoding, the header and the cell count, so later steps
 * index cells without checks. Two of them then pass the rows to in_key_order, which pins the file
 * to a fixed id order; the Indonesian parser takes rows in any order and looks for gaps at the
 * end. Rows hold views into the caller's text, so that text has to stay alive until parsing
 * returns.
 */
#include "dialog/text_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <unordered_map>

#include "common/assets.h"
#include "common/stored_keys.h"

namespace text_files {

// The numbers have gaps (10, 18, 19 and 22 to 30 are absent here), so each text is stored with its
// element number. The order also fixes where the chat1 rows stand in the file.
const std::vector<int> chat_1_elements = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13,
                                          14, 15, 16, 17, 20, 21, 31, 32, 33, 34, 35, 36, 37};
const std::vector<int> chat_2_elements = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                          12, 13, 14, 16, 17, 18, 20, 21, 22, 23, 24};

namespace {

// Amount places are bit masks: bit 0 stands for {0} and bit 1 for {1}, so 3 asks for both and 0
// for none.
constexpr int first_amount = 1;
constexpr int both_amounts = 3;

// The number is the 1-based line in the file, with comments and blank lines counted, so that
// errors point at the line an editor shows.
struct Row {
  int number = 0;
  std::vector<std::string_view> cells;
};

// Every failed check ends here. It throws and does not return, which is why callers carry on
// without an else or a return after it.
[[noreturn]] void refuse(std::string_view file, int row, std::string_view problem) {
  throw DataError(fmt::format("{}, row {}: {}.", file, row, problem));
}

// The length of the UTF-8 sequence that starts at `at`, or 0 when none does: overlong forms and surrogates count as
// none.
std::size_t utf8_length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t point = 0;
  char32_t least = 0;
  // The lead byte gives the length, its low bits start the code point, and `least` is the smallest
  // point that needs this length. C3 A9 gives 3 << 6 | 0x29 = 0xE9, which is accepted; C0 80 gives
  // 0, below 0x80, and is refused as overlong.
  if ((lead & 0xE0) == 0xC0)
    length = 2, point = lead & 0x1F, least = 0x80;
  else if ((lead & 0xF0) == 0xE0)
    length = 3, point = lead & 0x0F, least = 0x800;
  else if ((lead & 0xF8) == 0xF0)
    length = 4, point = lead & 0x07, least = 0x10000;
  else
    return 0;
  // A sequence cut off by the end of the text must be caught before the loop reads its bytes.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    point = point << 6 | (byte(at + i) & 0x3F);
  }
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

// Rows are counted by line feeds from 1, in step with the numbering in read_rows. The step forward
// is at least one byte, because a length of 0 has already thrown.
void check_utf8(std::string_view text, std::string_view file) {
  int row = 1;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_length(text, at);
    if (length == 0) refuse(file, row, "the text is not UTF-8");
    if (text[at] == '\n') ++row;
    at += length;
  }
}

// A line with n tabs gives n + 1 cells, empty ones included: "5<TAB>" gives "5" and "", and an
// empty line gives one empty cell.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> cells;
  for (std::size_t begin = 0;;) {
    const std::size_t tab = line.find('\t', begin);
    cells.push_back(line.substr(begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin));
    if (tab == std::string_view::npos) return cells;
    begin = tab + 1;
  }
}

// The rows after the comments and the header row, which must be `header`. Blank lines are skipped.
std::vector<Row> read_rows(std::string_view text, std::string_view file, std::string_view header, std::size_t cells) {
  check_utf8(text, file);
  // A byte order mark left in place would become part of the first line and make the comparison
  // with the header fail.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<Row> rows;
  bool header_seen = false;
  int number = 0;
  for (std::size_t begin = 0; begin < text.size();) {
    // The last line may lack a line feed: find then returns npos, and min brings the end back to
    // the size of the text.
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A blank line is skipped only after the header; before it, it is compared with the header and
    // refused. Comments are dropped anywhere, so a data row cannot begin with #.
    if (line.starts_with('#') || (header_seen && line.empty())) continue;
    if (!header_seen) {
      std::string shown(header);
      // Only the error message uses this copy, where a real tab would look like a space.
      for (std::size_t tab; (tab = shown.find('\t')) != std::string::npos;) shown.replace(tab, 1, "<TAB>");
      if (line != header) refuse(file, number, fmt::format("the header row must be {}", shown));
      header_seen = true;
      continue;
    }
    Row row{number, split(line)};
    if (row.cells.size() != cells) {
      refuse(file, number, fmt::format("a row has {} cells separated by tabs, this one {}", cells, row.cells.size()));
    }
    rows.push_back(std::move(row));
  }
  if (!header_seen) refuse(file, number + 1, "the header row is missing");
  return rows;
}

// The row of each key in `keys`, which must stand once each and in that order.
std::vector<const Row*> in_key_order(const std::vector<Row>& rows, std::string_view file,
                                     const std::vector<std::string>& keys) {
  std::unordered_map<std::string_view, std::size_t> place;
  for (std::size_t i = 0; i < keys.size(); ++i) place.emplace(keys[i], i);
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    const std::string_view key = row.cells[0];
    // found.size() doubles as the index of the next key expected.
    if (found.size() < keys.size() && key == keys[found.size()]) {
      found.push_back(&row);
      continue;
    }
    const auto known = place.find(key);
    // These checks pick the message. With keys 1, 2, 3, the rows 1, 3 report that 2 is missing
    // before 3, while 1, 2, 1 report 1 as repeated. Once all keys are found, a further row is
    // either unknown or repeated, so keys[found.size()] below stays in range.
    if (known == place.end()) refuse(file, row.number, fmt::format("there is no id {}", key));
    if (known->second < found.size()) refuse(file, row.number, fmt::format("the id {} is repeated", key));
    refuse(file, row.number, fmt::format("the id {} is missing before it", keys[found.size()]));
  }
  if (found.size() < keys.size()) {
    refuse(file, rows.empty() ? 1 : rows.back().number + 1, fmt::format("the id {} is missing", keys[found.size()]));
  }
  return found;
}

// Splits a cell into plain pieces, marked -1, and amount pieces: "Pay {0} now" becomes "Pay ",
// amount 0 and " now". Whether the places suit the line is left to check_amounts. Backslashes are
// kept as they stand.
TextTemplate parse_template(std::string_view cell, std::string_view file, int row) {
  std::vector<TextTemplate::Piece> pieces;
  std::string plain;
  int placed = 0;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '{' && cell[i] != '}') {
      plain += cell[i];
      continue;
    }
    // Near the end of the cell substr returns fewer than three characters, which match neither
    // place, so an unclosed brace is refused too.
    const std::string_view place = cell.substr(i, 3);
    if (place != "{0}" && place != "{1}") refuse(file, row, "a brace stands only in the amount places {0} and {1}");
    const int amount = place[1] - '0';
    if (placed & (1 << amount)) refuse(file, row, fmt::format("the amount place {} stands twice", place));
    if (amount == 0 && (placed & 2)) refuse(file, row, "the amount place {0} stands after {1}");
    placed |= 1 << amount;
    if (!plain.empty()) pieces.push_back({std::move(plain), -1});
    // A moved-from string has unspecified content, so it is cleared before it collects the next
    // piece.
    plain.clear();
    pieces.push_back({"", amount});
    // Together with the loop's own step this passes the three characters of the place.
    i += 2;
  }
  if (!plain.empty()) pieces.push_back({std::move(plain), -1});
  return TextTemplate(std::move(pieces));
}

// The places must match `wanted` exactly, both ways: a missing amount is refused, and so is one
// that nothing would fill.
void check_amounts(const TextTemplate& text, int wanted, std::string_view file, int row) {
  const int has = text.amounts();
  for (const int amount : {0, 1}) {
    const int bit = 1 << amount;
    if ((wanted & bit) && !(has & bit)) refuse(file, row, fmt::format("the amount place {{{}}} is missing", amount));
    if (!(wanted & bit) && (has & bit)) {
      refuse(file, row, fmt::format("the amount place {{{}}} stands where no amount is given", amount));
    }
  }
}

// My files write a line break as \n and a backslash as \\.
std::string unescape(std::string_view cell, std::string_view file, int row) {
  std::string text;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      text += cell[i];
      continue;
    }
    if (i + 1 < cell.size() && cell[i + 1] == 'n')
      text += '\n';
    else if (i + 1 < cell.size() && cell[i + 1] == '\\')
      text += '\\';
    else
      refuse(file, row, "a backslash stands only in \\n, a line break, or \\\\, a backslash");
    // Skips the second character of the pair, so an escaped backslash followed by n yields a
    // backslash and an n, not a line break.
    ++i;
  }
  return text;
}

int to_number(std::string_view digits, std::string_view what, std::string_view file, int row) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars stops at the first non-digit and accepts a minus sign, so the end and the sign are
  // checked as well. "5x", "-5", an empty cell and a number too large for int are all refused.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number < 0) {
    refuse(file, row, fmt::format("the {} \"{}\" is not a whole number", what, digits));
  }
  return number;
}

// The order here is the row order of the file and must match the order of the take() calls in
// parse_language_texts. A change to one without the other puts texts in the wrong fields with no
// error.
std::vector<std::string> language_text_keys() {
  std::vector<std::string> keys;
  for (int id = 1; id <= label_count; ++id) keys.push_back(fmt::format("label.{}", id));
  for (int id = 1; id <= ending_count; ++id) keys.push_back(fmt::format("motto.{}", id));
  keys.push_back("tips.title");
  for (int tip = 1; tip <= tip_count; ++tip) keys.push_back(fmt::format("tips.{}", tip));
  for (const int element : chat_1_elements) keys.push_back(fmt::format("chat1.{}", element));
  for (const int element : chat_2_elements) keys.push_back(fmt::format("chat2.{}", element));
  for (int element = 0; element < remark_count; ++element) keys.push_back(fmt::format("remark.{}", element));
  for (int line = 0; line < rowless_line_count; ++line) keys.push_back(fmt::format("line{}.{}", rowless_dialog, line));
  return keys;
}

}  // namespace

std::string texts_file_name(int language) { return fmt::format("texts_{}.tsv", language); }

std::string dialogue_lines_file_name(int language) { return fmt::format("dialogue_lines_{}.tsv", language); }

LanguageTexts parse_language_texts(std::string_view text, std::string_view file) {
  static const std::vector<std::string> keys = language_text_keys();
  const std::vector<Row> rows = read_rows(text, file, "id\ttext", 2);
  const std::vector<const Row*> ordered = in_key_order(rows, file, keys);
  std::size_t next = 0;
  const auto take = [&] {
    // Nothing checks `next` against the end; it holds because one call is made for each key and
    // in_key_order returns a row for every key.
    const Row& row = *ordered[next++];
    return unescape(row.cells[1], file, row.number);
  };
  LanguageTexts texts;
  for (int id = 1; id <= label_count; ++id) texts.labels[id] = take();
  for (int id = 1; id <= ending_count; ++id) texts.mottos[id] = take();
  texts.tips_title = take();
  // The tips are joined into one string with a line break between them and none at the end.
  for (int tip = 1; tip <= tip_count; ++tip) texts.tips += (tip > 1 ? "\n" : "") + take();
  for (const int element : chat_1_elements) texts.chat_1.emplace_back(element, take());
  for (const int element : chat_2_elements) texts.chat_2.emplace_back(element, take());
  // These two loops run over the containers, so their sizes have to agree with remark_count and
  // rowless_line_count, which set the number of keys.
  for (std::string& remark : texts.remarks) remark = take();
  for (std::string& line : texts.rowless_lines) line = take();
  return texts;
}

// Gives the mask a line must carry. Id 48 needs {0} in English but must have no place in a
// language outside the three below, while id 53 needs {0} in every language.
int amount_places(int id, int language) {
  static const std::set<int> in_all = {53, 59, 161, 199, 219};
  // Chinese, Thai and Vietnamese write these fixed amounts into the sentence.
  static const std::set<int> in_latin_scripts = {48, 72, 77, 147, 162, 223, 266, 275, 277, 279, 289, 295, 399, 416};
  if (id == 163) return both_amounts;
  if (in_all.contains(id)) return first_amount;
  // Russian counts here too, whatever the name suggests.
  const bool latin = language == language::english || language == language::portuguese || language == language::russian;
  return latin && in_latin_scripts.contains(id) ? first_amount : 0;
}

DialogueLines parse_dialogue_lines(std::string_view text, std::string_view file, int language) {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (int id = 1; id <= line_text_ids; ++id) all.push_back(std::to_string(id));
    return all;
  }();
  const std::vector<Row> rows = read_rows(text, file, "id\ttext", 2);
  // One extra entry lets the id serve as the index; entry 0 stays a default template.
  DialogueLines lines(line_text_ids + 1);
  int id = 0;
  for (const Row* row : in_key_order(rows, file, keys)) {
    lines[++id] = parse_template(row->cells[1], file, row->number);
    check_amounts(lines[id], amount_places(id, language), file, row->number);
  }
  return lines;
}

// `variant` is the position of a row among those with the same key, in file order from 0, not its
// text id. For the key {false, 19, 5} the first row needs {0} and {1}, and a second row must have
// neither.
int indonesian_amount_places(const IndonesianLines::Key& key, int variant) {
  struct Place {
    IndonesianLines::Key key;
    int variant;
    int amounts;
  };
  static const std::vector<Place> places = {
      {{false, 8, 0}, 0, first_amount},  {{false, 10, 0}, 0, first_amount}, {{false, 19, 3}, 0, first_amount},
      {{false, 19, 5}, 0, both_amounts}, {{false, 24, 2}, 0, first_amount}, {{false, 271, 0}, 0, first_amount},
      {{true, 9, 0}, 0, first_amount},   {{true, 9, 2}, 0, first_amount},
  };
  for (const Place& place : places) {
    if (place.key == key && place.variant == variant) return place.amounts;
  }
  return 0;
}

IndonesianLines parse_indonesian_lines(std::string_view text, std::string_view file) {
  IndonesianLines result;
  // Per dialog: the line indexes it has, and the row of its first line.
  std::map<std::pair<bool, int>, std::pair<std::set<int>, int>> dialogs;
  for (const Row& row : read_rows(text, file, "dialog\tline\ttext_id\ttext", 4)) {
    std::string_view dialog = row.cells[0];
    IndonesianLines::Key key;
    // A leading r marks the repeat form: "r9" is dialog 9 with repeat set, kept apart from plain
    // "9".
    key.repeat = dialog.starts_with('r');
    if (key.repeat) dialog.remove_prefix(1);
    key.dialog = to_number(dialog, "dialog", file, row.number);
    key.line = to_number(row.cells[1], "line", file, row.number);
    IndonesianLine line;
    // An empty cell leaves the default text id, so two rows for one line that both leave it empty
    // count as a repeat.
    if (!row.cells[2].empty()) line.text_id = to_number(row.cells[2], "text_id", file, row.number);
    line.text = parse_template(row.cells[3], file, row.number);
    std::vector<IndonesianLine>& variants = result.lines[key];
    for (const IndonesianLine& other : variants) {
      if (other.text_id == line.text_id) {
        refuse(file, row.number,
               fmt::format("the line {}{} {} with text id {} is repeated", key.repeat ? "r" : "", key.dialog, key.line,
                           line.text_id));
      }
    }
    // This has to come before the push_back, while the size of `variants` is still the index of
    // this row.
    check_amounts(line.text, indonesian_amount_places(key, int(variants.size())), file, row.number);
    variants.push_back(std::move(line));
    // try_emplace leaves an existing entry alone, so the row number stays that of the dialog's
    // first row, and the set absorbs further variants of a line.
    dialogs.try_emplace({key.repeat, key.dialog}, std::set<int>{}, row.number).first->second.first.insert(key.line);
  }
  for (const auto& [dialog, seen] : dialogs) {
    const auto& [indexes, first_row] = seen;
    for (int line = 0; line <= *indexes.rbegin(); ++line) {
      if (!indexes.contains(line)) {
        refuse(file, first_row,
               fmt::format("the dialog {}{} has no line {}", dialog.first ? "r" : "", dialog.second, line));
      }
    }
  }
  return result;
}

}  // namespace text_files
