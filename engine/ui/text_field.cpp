/*
 * Edits the text of an input field: typed text, editing keys, set_text() and a pointer press lead
 * to edit(), which limits the caret, stores the text, refreshes the label and reports a change.
 * The caret counts code points while the string is cut in bytes, so byte_of() converts before each
 * cut. Focus is held by the scene's Interface, which this code asks instead of keeping a flag of
 * its own.
 */
#include <algorithm>

#include "common/scene.h"
#include "common/ui.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view dot = "\u2022";

std::size_t byte_of(const std::string& text, int code_point) {
  return engine::first_code_points(text, code_point).size();
}

// Valid UTF-8 with no NUL, as a label would show it.
std::string typeable(std::string_view typed) {
  std::string text;
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = std::uint8_t(typed[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte such
    // as 0x80 matches no case and gets 0.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    bool whole = length > 0 && i + length <= typed.size();
    for (std::size_t k = 1; whole && k < length; ++k) whole = (std::uint8_t(typed[i + k]) & 0xc0) == 0x80;
    if (whole && lead != 0) text.append(typed.substr(i, length));
    // After a broken sequence only one byte is skipped, so that a good character right behind it
    // is still found.
    i += whole ? length : 1;
  }
  return text;
}

}  // namespace

Label* TextField::label_shown() const { return label ? label : object().get_below<Label>(); }

bool TextField::focused() const { return scene().system<engine::Interface>().focus() == this; }

void TextField::focus() {
  if (live()) scene().system<engine::Interface>().set_focus(this);
}

void TextField::set_text(std::string text) {
  text = typeable(text);
  if (max_length > 0) text = std::string(engine::first_code_points(text, max_length));
  edit(std::move(text), -1);
}

void TextField::edit(std::string text, int caret) {
  const int length = engine::count_code_points(text);
  // A negative caret means the end of the text.
  caret_ = caret < 0 ? length : std::min(caret, length);
  if (focused()) scene().system<engine::Interface>().last_edit_frame = scene().frame();
  const bool changed = text != text_;
  text_ = std::move(text);
  show_text();
  // Caret moves pass the same text through edit(), so this runs only for a real difference, and
  // last, when the field already holds the new text.
  if (changed && on_change) on_change(text_);
}

void TextField::show_text() {
  if (placeholder) placeholder->object().set_active(text_.empty());
  Label* shown = label_shown();
  if (!shown) return;
  if (!masked) return shown->set_text(text_);
  std::string dots;
  // One dot for each code point keeps a caret index found in the masked label valid for the real
  // text.
  for (int i = engine::count_code_points(text_); i > 0; --i) dots += dot;
  shown->set_text(std::move(dots));
}

void TextField::on_create() { show_text(); }

void TextField::on_disable() {
  engine::Interface& interface = scene().system<engine::Interface>();
  if (interface.focus() == this) interface.set_focus(nullptr);
}

// The caret goes where the text was pressed.
void TextField::on_press(int /*pointer*/, Vec2 screen_point) {
  focus();
  // focus() does nothing for a field that is not live, hence the second check.
  if (Label* shown = label_shown(); shown && focused()) {
    const engine::Placement placement = engine::place(shown->object());
    const engine::PlacedText placed = engine::place_text(shown->object(), *shown, placement);
    edit(text_, placed.layout->code_point_at(placed.to_layout(placement.to_local(screen_point))));
  }
}

void TextField::focus_next() {
  std::vector<TextField*> fields;
  scene().each<TextField>([&](TextField& field) {
    if (field.live() && engine::place(field.object()).visible) fields.push_back(&field);
  });
  const auto self = std::ranges::find(fields, this);
  // The last field hands over to the first. A field that is alone, or not among the visible ones,
  // passes nothing on.
  if (self != fields.end() && fields.size() > 1) (self + 1 == fields.end() ? fields.front() : *(self + 1))->focus();
}

void TextField::type(std::string_view typed) {
  std::string text = typeable(typed);
  if (max_length > 0) {
    // With a limit of 10 and 8 code points present, 2 of the typed ones fit. The floor of 0
    // matters, as first_code_points() takes a negative count to mean all.
    const int room = std::max(0, max_length - engine::count_code_points(text_));
    text = std::string(engine::first_code_points(text, room));
  }
  if (text.empty()) return;
  // Typing "xy" at caret 1 of "abc" gives "axybc" with the caret at 3.
  const std::size_t at = byte_of(text_, caret_);
  const int caret = caret_ + engine::count_code_points(text);
  edit(text_.substr(0, at) + text + text_.substr(at), caret);
}

void TextField::press(Key key, bool repeat) {
  const int length = engine::count_code_points(text_);
  switch (key) {
    case Key::backspace:
      if (caret_ == 0) return;
      return edit(text_.substr(0, byte_of(text_, caret_ - 1)) + text_.substr(byte_of(text_, caret_)), caret_ - 1);
    case Key::erase:
      if (caret_ == length) return;
      return edit(text_.substr(0, byte_of(text_, caret_)) + text_.substr(byte_of(text_, caret_ + 1)), caret_);
    case Key::home: return edit(text_, 0);
    case Key::end: return edit(text_, length);
    case Key::left: return edit(text_, std::max(caret_ - 1, 0));
    case Key::right: return edit(text_, std::min(caret_ + 1, length));
    case Key::enter:
      if (on_submit && !repeat) on_submit();
      return;
    case Key::tab:
      if (!repeat) focus_next();
      return;
    default: return;
  }
}
