#pragma once

#include <string>
#include <string_view>

#include "common/texture.h"
#include "common/ui.h"

typedef struct _PangoLayout PangoLayout;

namespace engine {

struct TextStyle {
  float size = 26;
  bool bold = false;
  Label::Align align = Label::Align::center;
  // In interface units; 0 does not wrap.
  float width = 0;

  auto operator<=>(const TextStyle&) const = default;
};

// Glyphs of a text at some pixels per unit, white on nothing.
struct RenderedText {
  Pixels pixels;
  // In units from the layout's top left, y down: what the pixels cover.
  Vec2 top_left{0};
  Vec2 size{0};
};

// A text set in the game's fonts, measured in interface units from the top left of its box, y down. The same text
// and style always break into the same rows, whatever the scale it is later drawn at.
class TextLayout {
 public:
  TextLayout(std::string_view text, const TextStyle& style);
  TextLayout(const TextLayout&) = delete;
  ~TextLayout();

  int rows() const;
  // Of the lines' box. Its left edge is at 0 when the text wraps and at the widest line's left when it does not.
  Vec2 size() const;
  float left() const;
  // Of the widest line, and of all the rows.
  Vec2 lines_size() const;
  // A caret before code point `index`: its x, and the top and bottom of its row.
  Vec3 caret(int index) const;
  // The code point before which a caret put at that point would stand.
  int code_point_at(Vec2 point) const;
  // Only the first `shown` code points, or all when it is negative, each where it stands in the whole.
  RenderedText render(float pixels_per_unit, int shown) const;

 private:
  std::size_t byte_of(int code_point) const;

  std::string text_;
  PangoLayout* layout_;
};

// The first `count` code points of a UTF-8 text, or all of it when `count` is negative.
std::string_view first_code_points(std::string_view text, int count);
int count_code_points(std::string_view text);

}  // namespace engine
