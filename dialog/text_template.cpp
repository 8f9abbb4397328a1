/*
 * Joins a text's pieces in order, with amounts or their markers filled in, or reports which
 * amounts they place.
 */
#include "dialog/text_template.h"

std::string TextTemplate::format(std::string_view first_amount, std::string_view second_amount) const {
  std::string text;
  for (const Piece& piece : pieces_) {
    if (piece.amount < 0)
      text += piece.text;
    else
      text += piece.amount == 0 ? first_amount : second_amount;
  }
  return text;
}

int TextTemplate::amounts() const {
  int bits = 0;
  for (const Piece& piece : pieces_) {
    // Places for both amounts give 1 | 2 = 3; a repeated place changes nothing.
    if (piece.amount >= 0) bits |= 1 << piece.amount;
  }
  return bits;
}

std::string TextTemplate::source() const { return format("{0}", "{1}"); }
