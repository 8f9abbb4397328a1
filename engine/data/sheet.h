#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/math.h"

namespace engine {

// One line of a sheet, the format of every data file, with the lines indented under it:
//
//   object "target (1)" hidden at=0,1.5,0   # a keyword, words, and key=value pairs
//     box size=1,2,3 color=#aa8866
//
// A line that ends in a backslash goes on in the next. Whatever cannot be read throws a DataError with file and line.
class Line {
 public:
  struct Pair {
    std::string key;
    std::string value;
  };

  std::string keyword;
  std::vector<std::string> words;
  std::vector<Pair> pairs;
  std::vector<Line> children;
  std::string file;
  int number = 0;

  [[noreturn]] void fail(std::string_view problem) const;
  // Fails at a key that is not in the blank-separated list, so that a slip of the pen is not silently ignored.
  void allow_keys(std::string_view keys) const;

  const std::string& word(std::size_t index) const;
  bool has_word(std::string_view wanted) const;
  bool has(std::string_view key) const { return find(key); }

  // Without a fallback the key must be there.
  const std::string& text(std::string_view key) const;
  std::string text(std::string_view key, std::string_view fallback) const;
  float real(std::string_view key) const { return to_real(text(key)); }
  float real(std::string_view key, float fallback) const { return has(key) ? real(key) : fallback; }
  int integer(std::string_view key) const { return to_integer(text(key)); }
  int integer(std::string_view key, int fallback) const { return has(key) ? integer(key) : fallback; }
  Vec2 vec2(std::string_view key) const { return to_vec2(text(key)); }
  Vec2 vec2(std::string_view key, Vec2 fallback) const { return has(key) ? vec2(key) : fallback; }
  Vec3 vec3(std::string_view key) const { return to_vec3(text(key)); }
  Vec3 vec3(std::string_view key, Vec3 fallback) const { return has(key) ? vec3(key) : fallback; }
  Color color(std::string_view key) const { return to_color(text(key)); }
  Color color(std::string_view key, Color fallback) const { return has(key) ? color(key) : fallback; }

  // A word or a value, read with this line's place for the error.
  float to_real(std::string_view value) const;
  int to_integer(std::string_view value) const;
  // Separated by commas.
  std::vector<float> to_reals(std::string_view value) const;
  // A single number stands for all the coordinates.
  Vec2 to_vec2(std::string_view value) const;
  Vec3 to_vec3(std::string_view value) const;
  // #rrggbb or #rrggbbaa.
  Color to_color(std::string_view value) const;

 private:
  const std::string* find(std::string_view key) const;
};

// The unindented lines. `file` names the text in errors.
std::vector<Line> parse_sheet(std::string_view text, std::string_view file);

}  // namespace engine
