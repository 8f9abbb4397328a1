#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text with places for up to two amounts, split once when its file is read. A piece is either plain text or the
// place of amount 0 or 1.
class TextTemplate {
 public:
  struct Piece {
    std::string text;
    // -1 for plain text, else the amount whose text stands here.
    int amount = -1;
  };

  TextTemplate() = default;
  explicit TextTemplate(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

  // The text with the amount texts in their places.
  std::string format(std::string_view first_amount = {}, std::string_view second_amount = {}) const;
  // Which amounts have a place, as bits: 1 the first, 2 the second.
  int amounts() const;
  // The text as written, with {0} and {1} at the amount places.
  std::string source() const;
  bool empty() const { return pieces_.empty(); }

  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  std::vector<Piece> pieces_;
};

// One Indonesian dialog line as the dialog script shows it.
struct IndonesianLine {
  TextTemplate text;
  // The line text id under which the other languages have this line; 0 when they have none.
  int text_id = 0;
};
