/*
 * Reads the sheet format into a tree of lines and turns their values into numbers, vectors and
 * colours. The parser cuts the text into items and nests lines by indentation; values stay strings
 * until a caller asks for a type. Every fault goes through Line::fail, which throws with the file
 * and the number of the line where the entry began.
 */
#include "engine/data/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/assets.h"

namespace engine {

namespace {

// Consumes the text from the front: rest_ is what is still unread, and number_ is the line it
// begins on. The text and file name are only viewed, so they must outlive the parser.
class Parser {
 public:
  Parser(std::string_view text, std::string_view file) : rest_(text), file_(file) {}

  std::vector<Line> parse() {
    std::vector<Line> top;
    struct Level {
      std::size_t indent;
      std::vector<Line>* lines;
    };
    // The open levels, outermost first, each with the list its lines go to. After lines indented
    // by 0, 2 and 4, one at 2 closes the level of 4 and joins the level of 2, while one at 3
    // closes it and then fails. The level at 0 is never closed, as no indent is smaller.
    std::vector<Level> open{{0, &top}};
    while (!rest_.empty()) {
      // Measured before read_line() consumes the blanks.
      const std::size_t indent = std::min(rest_.find_first_not_of(' '), rest_.size());
      Line line = read_line();
      // Empty and comment lines have no keyword, so their indentation does not matter.
      if (line.keyword.empty()) continue;
      if (indent > open.back().indent) {
        if (open.back().lines->empty()) line.fail("the first line is indented");
        // The pointer leads into the last line of the level above. It holds because that level
        // gets no new line, which could move its lines in memory, until this one is popped.
        open.push_back({indent, &open.back().lines->back().children});
      }
      while (indent < open.back().indent) open.pop_back();
      if (indent != open.back().indent) line.fail("the indentation matches no line above");
      open.back().lines->push_back(std::move(line));
    }
    return top;
  }

 private:
  // The end of the text counts as a blank, which ends the last item without a newline. The
  // carriage return lets files with CRLF line ends through.
  bool at_blank(std::size_t index) const {
    return index >= rest_.size() || rest_[index] == ' ' || rest_[index] == '\n' || rest_[index] == '\r';
  }

  void skip_to_line_end() { rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size())); }

  // The number is taken at the start, so an entry continued over several lines is reported at its
  // first.
  Line read_line() {
    Line line{.file = std::string(file_), .number = number_};
    for (bool continued = false; !rest_.empty();) {
      if (rest_[0] == '\n') {
        ++number_;
        rest_.remove_prefix(1);
        // A newline ends the entry unless a backslash came before it; the mark is used up, so each
        // further continuation needs its own backslash.
        if (!std::exchange(continued, false)) break;
      } else if (at_blank(0)) {
        rest_.remove_prefix(1);
      } else if (rest_[0] == '\t') {
        line.fail("a tab; use blanks");
      } else if ((rest_[0] == '#' || rest_[0] == '\\') && at_blank(1)) {
        // Both signs count only when they stand alone, so a word such as #aa8866 is no comment.
        // Whatever follows a lone backslash on its line is skipped too.
        continued = rest_[0] == '\\';
        skip_to_line_end();
      } else {
        read_item(line);
      }
    }
    return line;
  }

  // Quotation marks are dropped and may begin in the middle of an item, so name="a b" gives the
  // value a b. Only the first unquoted = after a key divides: a=b=c is the key a with the value
  // b=c.
  void read_item(Line& line) {
    std::string key;
    std::string value;
    bool quoted = false;
    for (; quoted || !at_blank(0); rest_.remove_prefix(1)) {
      // Reached at the end of a line or of the text only inside quotation marks, since a blank
      // otherwise ends the loop.
      if (rest_.empty() || rest_[0] == '\n') line.fail("a quotation is not closed");
      if (rest_[0] == '"') {
        quoted = !quoted;
      } else if (rest_[0] == '=' && !quoted && key.empty()) {
        key = std::exchange(value, {});
      } else {
        value += rest_[0];
      }
    }
    if (line.keyword.empty()) {
      if (!key.empty() || value.empty()) line.fail("a line begins with a keyword");
      line.keyword = std::move(value);
    } else if (key.empty()) {
      line.words.push_back(std::move(value));
    } else {
      if (line.has(key)) line.fail(key + " is given twice");
      line.pairs.push_back({std::move(key), std::move(value)});
    }
  }

  std::string_view rest_;
  std::string_view file_;
  int number_ = 1;
};

// The whole text must be the number: 12px, an empty text and a value out of range are all refused.
// Unlike stream input, from_chars does not depend on the locale.
template <class Number, class... Base>
bool read_number(std::string_view text, Number& number, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size();
}

template <class Vector>
Vector to_vector(const Line& line, std::string_view value) {
  const std::vector<float> reals = line.to_reals(value);
  if (reals.size() != 1 && int(reals.size()) != Vector::length()) {
    line.fail(fmt::format("\"{}\" is not {} numbers", value, Vector::length()));
  }
  Vector vector;
  // With one number the remainder is 0 each time, so 2 becomes 2, 2, 2; with a full set it is i
  // itself.
  for (int i = 0; i < Vector::length(); ++i) vector[i] = reals[i % reals.size()];
  return vector;
}

}  // namespace

std::vector<Line> parse_sheet(std::string_view text, std::string_view file) { return Parser(text, file).parse(); }

void Line::fail(std::string_view problem) const { throw DataError(fmt::format("{}:{}: {}", file, number, problem)); }

void Line::allow_keys(std::string_view keys) const {
  for (const Pair& pair : pairs) {
    bool known = false;
    // Cuts the list at its blanks without copying; the last name ends at the end of the list, and
    // the loop stops there.
    for (std::size_t from = 0, to = 0; from < keys.size() && !known; from = to + 1) {
      to = std::min(keys.find(' ', from), keys.size());
      known = keys.substr(from, to - from) == pair.key;
    }
    if (!known) fail(fmt::format("{} takes no {}; it takes: {}", keyword, pair.key, keys));
  }
}

const std::string& Line::word(std::size_t index) const {
  if (index >= words.size()) fail(fmt::format("{} needs {} word(s) after it", keyword, index + 1));
  return words[index];
}

bool Line::has_word(std::string_view wanted) const { return std::ranges::find(words, wanted) != words.end(); }

const std::string* Line::find(std::string_view key) const {
  const auto found = std::ranges::find(pairs, key, &Pair::key);
  return found == pairs.end() ? nullptr : &found->value;
}

const std::string& Line::text(std::string_view key) const {
  const std::string* value = find(key);
  if (!value) fail(fmt::format("{} needs {}=", keyword, key));
  return *value;
}

std::string Line::text(std::string_view key, std::string_view fallback) const {
  const std::string* value = find(key);
  return value ? *value : std::string(fallback);
}

float Line::to_real(std::string_view value) const {
  float number = 0;
  // from_chars also accepts inf and nan, which are refused here.
  if (!read_number(value, number) || !std::isfinite(number)) fail(fmt::format("\"{}\" is not a number", value));
  return number;
}

int Line::to_integer(std::string_view value) const {
  int number = 0;
  if (!read_number(value, number)) fail(fmt::format("\"{}\" is not a whole number", value));
  return number;
}

std::vector<float> Line::to_reals(std::string_view value) const {
  std::vector<float> reals;
  // The <= lets an empty piece at the end through to to_real(), which refuses it: both "1," and an
  // empty value fail. The result therefore holds at least one number.
  for (std::size_t from = 0, to = 0; from <= value.size(); from = to + 1) {
    to = std::min(value.find(',', from), value.size());
    reals.push_back(to_real(value.substr(from, to - from)));
  }
  return reals;
}

Vec2 Line::to_vec2(std::string_view value) const { return to_vector<Vec2>(*this, value); }
Vec3 Line::to_vec3(std::string_view value) const { return to_vector<Vec3>(*this, value); }

Color Line::to_color(std::string_view value) const {
  unsigned hex = 0;
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#' || !read_number(value.substr(1), hex, 16)) {
    fail(fmt::format("\"{}\" is not a colour", value));
  }
  // With nine characters the last two digits are the opacity: #aa886680 gives the colour aa8866
  // and 128 / 255, about 0.5. Eight hex digits just fill the 32 bits of hex.
  return value.size() == 7 ? rgb(hex) : rgb(hex >> 8, float(hex & 0xff) / 255);
}

}  // namespace engine
