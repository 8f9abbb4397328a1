/*
 * Lays out text with Pango, measures it in interface units and draws it with Cairo into a white
 * image whose alpha is the glyphs' coverage. A TextLayout cleans its text, picks fonts and
 * language from the characters in it, and sets up one Pango layout that the measuring, caret and
 * drawing methods all read. Callers count in code points while Pango counts in bytes of UTF-8, so
 * positions are converted on the way in and out. Layouts share one font context, built on first
 * use.
 */
#include "engine/ui/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace engine {

namespace {

// Latin, Cyrillic and Vietnamese are in the first, Thai in the second, Chinese in the third.
constexpr std::array game_fonts{"Liberation Sans", "Loma", "WenQuanYi Micro Hei"};
// A Chinese text takes its punctuation and digits from the Chinese font too, so that they match its characters.
constexpr const char* latin_first = "Liberation Sans,Loma,WenQuanYi Micro Hei";
constexpr const char* chinese_first = "WenQuanYi Micro Hei,Liberation Sans,Loma";

// Pango measures in whole numbers, PANGO_SCALE of them to a unit.
float units(int pango_units) { return float(pango_units) / PANGO_SCALE; }

// One set of fonts for the whole process: fonts are read once, and no game owns them.
struct Fonts {
  Fonts() : map(pango_cairo_font_map_new()), context(pango_font_map_create_context(map)) {
    // Unhinted, so that a layout measured in units breaks into the same rows when drawn at any scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Without this, glyph positions would snap to whole units, and the error would show once the
    // text is drawn larger.
    pango_context_set_round_glyph_positions(context, false);
    // These faces only answer missing_glyphs; layouts find their fonts through the family lists
    // above.
    for (std::size_t i = 0; i < game_fonts.size(); ++i) faces[i] = load_exactly(game_fonts[i]);
  }

  // Null when the font is not installed, rather than the look-alike the system would offer.
  PangoFont* load_exactly(const char* family) {
    PangoFontDescription* wanted = pango_font_description_from_string(family);
    pango_font_description_set_absolute_size(wanted, 20 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(map, context, wanted);
    pango_font_description_free(wanted);
    if (!font) return nullptr;
    PangoFontDescription* found = pango_font_describe(font);
    const bool same = g_ascii_strcasecmp(pango_font_description_get_family(found), family) == 0;
    pango_font_description_free(found);
    // Drops the reference and sets the pointer to null, so the look-alike is reported as not
    // installed.
    if (!same) g_clear_object(&font);
    return font;
  }

  // Has to stay declared before the context, which is created from it, since members are
  // initialised in this order.
  PangoFontMap* map;
  PangoContext* context;
  std::array<PangoFont*, game_fonts.size()> faces{};
};

Fonts& fonts() {
  static Fonts shared;
  return shared;
}

bool is_chinese(gunichar c) {
  // Ideographs, then CJK punctuation and the full-width forms, so a single full-width comma is
  // enough to make a text count as Chinese.
  return (c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x3000 && c <= 0x303f) ||
         (c >= 0xff00 && c <= 0xffef);
}

bool is_thai(gunichar c) { return c >= 0x0e00 && c <= 0x0e7f; }

// Valid UTF-8 with no NUL, which Pango cannot take.
std::string cleaned(std::string_view text) {
  std::string bytes(text);
  // Removed before the repair, which would count a NUL as an invalid byte and put a replacement
  // character in its place.
  std::erase(bytes, '\0');
  // An invalid byte becomes U+FFFD, which takes three bytes, so the result can be longer than the
  // input. The buffer is GLib's and has to go back through g_free.
  gchar* valid = g_utf8_make_valid(bytes.data(), gssize(bytes.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

// Never drawn, so never missing.
bool is_invisible(gunichar c) {
  const GUnicodeType type = g_unichar_type(c);
  // The variation selectors at the end are marks by type, so the type checks alone would miss
  // them.
  return type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT || type == G_UNICODE_LINE_SEPARATOR ||
         type == G_UNICODE_PARAGRAPH_SEPARATOR || (c >= 0xfe00 && c <= 0xfe0f);
}

}  // namespace

std::string_view first_code_points(std::string_view text, int count) {
  if (count < 0) return text;
  std::size_t end = 0;
  for (int i = 0; i < count && end < text.size(); ++i) {
    // Steps over a lead byte and then its continuation bytes, which have the form 10xxxxxx. For
    // "é!", a count of 1 gives 2 bytes and a count of 2 gives 3; a count past the end gives the
    // whole text.
    ++end;
    while (end < text.size() && (std::uint8_t(text[end]) & 0xc0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

int count_code_points(std::string_view text) {
  // Each code point has exactly one byte that is not a continuation byte, so counting those counts
  // code points in valid UTF-8.
  return int(std::ranges::count_if(text, [](char byte) { return (std::uint8_t(byte) & 0xc0) != 0x80; }));
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : text_(cleaned(text)), layout_(pango_layout_new(fonts().context)) {
  bool chinese = false;
  bool thai = false;
  for (const char* c = text_.c_str(); *c; c = g_utf8_next_char(c)) {
    // One Chinese character switches the font order for the whole text, not just for itself.
    chinese |= is_chinese(g_utf8_get_char(c));
    thai |= is_thai(g_utf8_get_char(c));
  }
  PangoFontDescription* font = pango_font_description_from_string(chinese ? chinese_first : latin_first);
  // An absolute size ignores the context's resolution, so the style's size is in interface units.
  pango_font_description_set_absolute_size(font, double(style.size) * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);

  // The language picks the line-breaking rules and the forms of shared characters.
  PangoAttrList* attributes = pango_attr_list_new();
  // Chinese wins over Thai when both occur. The list takes ownership of the attribute, which spans
  // the whole text by default.
  pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(chinese ? "zh-cn"
                                                                                        : thai  ? "th"
                                                                                                : "en")));
  pango_layout_set_attributes(layout_, attributes);
  // The layout holds its own reference to the list, so only ours is dropped.
  pango_attr_list_unref(attributes);

  static constexpr PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout_, alignments[int(style.align)]);
  // With no width set, rows break only where the text itself does. With one, a word too long for a
  // row is broken between characters.
  if (style.width > 0) {
    pango_layout_set_width(layout_, int(std::lround(style.width * PANGO_SCALE)));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_text(layout_, text_.data(), int(text_.size()));
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

// Pango counts one line even in an empty text, so that case is answered here.
int TextLayout::rows() const { return text_.empty() ? 0 : pango_layout_get_line_count(layout_); }

Vec2 TextLayout::size() const {
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  // With a wrap width set, that width is returned and not the widest row's: a text 120 wide
  // wrapped at 300 gives 300 here and 120 from lines_size.
  const int width = pango_layout_get_width(layout_);
  return {units(width > 0 ? width : logical.width), units(logical.height)};
}

Vec2 TextLayout::lines_size() const {
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  return {units(logical.width), units(logical.height)};
}

float TextLayout::left() const {
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  // Rows in a set width are aligned within a box that starts at 0; otherwise the box starts where
  // the rows do.
  return pango_layout_get_width(layout_) > 0 ? 0 : units(logical.x);
}

// A negative count means the whole text to first_code_points, so it gives the end of the text.
std::size_t TextLayout::byte_of(int code_point) const { return first_code_points(text_, code_point).size(); }

Vec3 TextLayout::caret(int index) const {
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout_, int(byte_of(index)), &strong, nullptr);
  // Returns x, top and bottom, with y down. An index past the end gives the caret after the last
  // character.
  return {units(strong.x), units(strong.y), units(strong.y + strong.height)};
}

int TextLayout::code_point_at(Vec2 point) const {
  int index = 0;
  int trailing = 0;
  pango_layout_xy_to_index(layout_, int(std::lround(point.x * PANGO_SCALE)), int(std::lround(point.y * PANGO_SCALE)),
                           &index, &trailing);
  // Pango gives the byte where the character under the point starts, and trailing is how many code
  // points to step over when the point is in its far half. The sum is a caret position.
  return count_code_points(std::string_view(text_).substr(0, std::size_t(index))) + trailing;
}

RenderedText TextLayout::render(float pixels_per_unit, int shown) const {
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_extents(layout_, &ink, &logical);
  // Marks above and below the lines may reach out of the lines' box.
  const int left = std::min(ink.x, logical.x);
  const int top = std::min(ink.y, logical.y);
  const int right = std::max(ink.x + ink.width, logical.x + logical.width);
  const int bottom = std::max(ink.y + ink.height, logical.y + logical.height);
  constexpr int margin = 1;
  // Rounded up, with a margin for soft edges: 40.2 units at 1.5 pixels each are 60.3, so 61 pixels
  // and 2 of margin make 63.
  const int width = int(std::ceil(units(right - left) * pixels_per_unit)) + 2 * margin;
  const int height = int(std::ceil(units(bottom - top) * pixels_per_unit)) + 2 * margin;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cairo = cairo_create(surface);
  // Cairo applies the last of these three transforms first: the text's corner moves to the origin,
  // is scaled to pixels, and is then moved in by the margin.
  cairo_translate(cairo, margin, margin);
  cairo_scale(cairo, pixels_per_unit, pixels_per_unit);
  cairo_translate(cairo, -units(left), -units(top));
  cairo_set_source_rgba(cairo, 1, 1, 1, 1);

  // Glyph by glyph, so that hidden ones leave the shown ones exactly where the whole text has them.
  const std::size_t end = shown < 0 ? text_.size() : byte_of(shown);
  PangoLayoutIter* runs = pango_layout_get_iter(layout_);
  do {
    PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs);
    // Pango reports a null run at the end of each line. In a do-while loop, continue goes to the
    // condition, so the iterator still moves on.
    if (!run) continue;
    PangoRectangle extents;
    pango_layout_iter_get_run_extents(runs, nullptr, &extents);
    // The run belongs to the layout, so glyphs are hidden in a copy and a later render can show
    // more of them.
    PangoGlyphString* glyphs = pango_glyph_string_copy(run->glyphs);
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
      // Clusters count bytes from the start of their item: cluster 3 of an item at byte 10 starts
      // at byte 13 and is hidden when end is 13 or less. An emptied glyph keeps its width.
      if (std::size_t(run->item->offset + glyphs->log_clusters[i]) >= end) glyphs->glyphs[i].glyph = PANGO_GLYPH_EMPTY;
    }
    cairo_move_to(cairo, units(extents.x), units(pango_layout_iter_get_baseline(runs)));
    pango_cairo_show_glyph_string(cairo, run->item->analysis.font, glyphs);
    pango_glyph_string_free(glyphs);
  } while (pango_layout_iter_next_run(runs));
  pango_layout_iter_free(runs);
  cairo_destroy(cairo);

  // Pending drawing has to reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  RenderedText result;
  result.pixels.width = width;
  result.pixels.height = height;
  // The bytes all start at 255, which makes the colour white; the loop below then overwrites each
  // fourth byte, the alpha.
  result.pixels.bytes.resize(std::size_t(width) * std::size_t(height) * 4, 255);
  const unsigned char* coverage = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, so they are stepped by stride, while the result's rows are packed
  // tightly.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      result.pixels.bytes[(std::size_t(y) * width + x) * 4 + 3] = coverage[y * stride + x];
  }
  cairo_surface_destroy(surface);
  const float margin_units = float(margin) / pixels_per_unit;
  // The image begins one margin outside the text, so its corner moves out by the same amount: half
  // a unit at 2 pixels per unit.
  result.top_left = Vec2(units(left), units(top)) - margin_units;
  // Taken from the rounded pixel size and not from the text's extents, so that one image pixel
  // covers one screen pixel at this scale: 63 pixels at 1.5 are 42 units.
  result.size = Vec2(float(width), float(height)) / pixels_per_unit;
  return result;
}

}  // namespace engine

TextMeasure measure_text(std::string_view text, float width, float size, bool bold) {
  const engine::TextLayout layout(text, {.size = size, .bold = bold, .width = width});
  // Gives the width of the rows themselves, not the wrap width, and zero for an empty text.
  return {layout.rows(), layout.rows() ? layout.lines_size() : Vec2(0)};
}

std::string missing_glyphs(std::string_view text) {
  const std::string valid = engine::cleaned(text);
  std::string missing;
  std::u32string seen;
  for (const char* c = valid.c_str(); *c; c = g_utf8_next_char(c)) {
    const gunichar character = g_utf8_get_char(c);
    // Characters that a font does have are remembered as well, so each is looked up once and a
    // missing one is listed once, in order of first appearance.
    if (engine::is_invisible(character) || seen.find(char32_t(character)) != std::u32string::npos) continue;
    seen.push_back(char32_t(character));
    const auto& faces = engine::fonts().faces;
    // A face is null when its font is not installed, so it is skipped and cannot cover anything.
    if (std::ranges::any_of(faces, [&](PangoFont* face) { return face && pango_font_has_char(face, character); })) {
      continue;
    }
    missing.append(c, std::size_t(g_utf8_next_char(c) - c));
  }
  return missing;
}
