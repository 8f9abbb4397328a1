#pragma once

// The interface is the objects under a Canvas. Its units are those of a 1280 x 720 screen, scaled to fit the window, y
// up. Later siblings lie over earlier ones. An object's local position shifts its rectangle; its local scale and its
// roll act about the pivot, on all under it. What is scaled to 0, or faded to an opacity of 0, is neither drawn nor
// hit; nor is an inactive object. An object without a Rect has its parent's rectangle.
//
// Each pointer (the mouse, each finger) belongs to the handler it pressed until it is lifted, so several fingers can
// drag several things at once. A locked cursor reaches no part of the interface.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/input.h"
#include "common/object.h"
#include "common/texture.h"

namespace engine {
class Interface;
}  // namespace engine

class Canvas : public Component {
 public:
  // Higher lies on top; of two alike, the later one.
  int order = 0;

  void copy_to(Object& target) const override { target.add<Canvas>(*this); }

 protected:
  void on_attach() override;
};

class Rect : public Component {
 public:
  // Fractions of the parent's rectangle. Where the two differ the rectangle stretches, and `size` is added.
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  // Of the pivot, from the anchors.
  Vec2 position{0};
  Vec2 size{0};
  // Multiplies the alpha of everything on and under this object.
  float opacity = 1;
  // Cuts off what lies under it at its edge.
  bool clips = false;

  // As laid out, in its own units.
  Vec2 laid_out_size() const;
  // From screen pixels to its own units, measured from the pivot.
  Vec2 to_local(Vec2 screen_point) const;
  Vec2 center_on_screen() const;

  void copy_to(Object& target) const override { target.add<Rect>(*this); }
};

class Image : public Component {
 public:
  // Null is a plain fill.
  const Texture* texture = nullptr;
  Color color{1};
  // Takes the pointer, and so keeps it from what lies below, however transparent its colour.
  bool blocks = false;

  void copy_to(Object& target) const override { target.add<Image>(*this); }
};

// Plain text in any script; nothing in it is markup. It wraps to its rectangle's width, or to none when that is 0, and
// sets lines of Chinese and Thai where those languages break them.
class Label : public Component {
 public:
  enum class Align { left, center, right };
  enum class Vertical { top, middle, bottom };

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  // Shows only the first code points, each where it will stand in the whole. set_text shows all again.
  void reveal(int code_points);
  // What reveal() leaves of the text.
  std::string shown_text() const;

  Color color{1};
  float size = 26;
  bool bold = false;
  Align align = Align::center;
  Vertical vertical = Vertical::middle;
  // Its rectangle is as high as its text, wrapped at the rectangle's width, whatever its anchors and size say.
  bool fits_height = false;

  void copy_to(Object& target) const override { target.add<Label>(*this); }

 private:
  std::string text_;
  int revealed_ = -1;
};

// Stands its shown children that have a Rect one under another, from its top edge down, and is as high as they need,
// whatever its own anchors and size say. Across, each child keeps its own anchors and size, within the padding.
class Stack : public Component {
 public:
  float spacing = 0;
  // Left, bottom, right and top.
  Vec4 padding{0};

  void copy_to(Object& target) const override { target.add<Stack>(*this); }
};

// How much room a text takes when a Label of that size and weight lays it out.
struct TextMeasure {
  // An empty text has none.
  int rows = 0;
  // In interface units.
  Vec2 size{0};
};

// Wrapped to `width` interface units, or not at all when it is 0. Needs no window.
TextMeasure measure_text(std::string_view text, float width, float size, bool bold = false);
// The characters of `text` for which none of the game's fonts has a glyph, each once, in the order they first come.
// Line breaks, tabs and the other characters that are never drawn count as present.
std::string missing_glyphs(std::string_view text);

// Hears the pointers that press its object, or something under it that has no handler of its own. An object with a
// live handler takes the pointer as a blocking image does.
class PointerHandler : public Component {
 public:
  ~PointerHandler() override;

  virtual void on_press(int /*pointer*/, Vec2 /*screen_point*/) {}
  virtual void on_drag(int /*pointer*/, Vec2 /*screen_point*/) {}
  virtual void on_release(int /*pointer*/, Vec2 /*screen_point*/) {}
  // The pointer went away without being lifted: the window lost the focus, the cursor was locked, or a scroll view
  // took over the drag.
  virtual void on_cancel(int pointer, Vec2 screen_point) { on_release(pointer, screen_point); }

 protected:
  void on_attach() override;
};

// While `tinted`, its own image lightens under the mouse, darkens while it is held, and fades while it is not
// interactable.
class Button : public PointerHandler {
 public:
  // Pressed and released on it.
  std::function<void()> on_click;
  std::function<void()> on_down;
  std::function<void()> on_up;
  // When false it hears nothing, but still keeps the pointer from what lies below.
  bool interactable = true;
  bool tinted = true;

  void on_press(int pointer, Vec2 screen_point) override;
  void on_release(int pointer, Vec2 screen_point) override;
  void on_cancel(int pointer, Vec2 screen_point) override;
  bool held() const { return !pointers_.empty(); }
  // The mouse is over it, and it would hear a press.
  bool hovered() const;

  void copy_to(Object& target) const override;

 private:
  std::vector<int> pointers_;
};

// Takes the value from where the pointer presses and drags it across its own rectangle, left to right.
class Slider : public PointerHandler {
 public:
  float min = 0;
  float max = 1;
  std::function<void(float)> on_change;
  bool interactable = true;
  // Both optional, under the slider: the fill's right edge and the handle follow the value.
  Object* fill = nullptr;
  Object* handle = nullptr;

  float value() const { return value_; }
  // Holds it to the range and calls on_change when it changed.
  void set_value(float value);

  void on_press(int pointer, Vec2 screen_point) override;
  void on_drag(int pointer, Vec2 screen_point) override;

 protected:
  void on_create() override;

 private:
  void show_value();

  float value_ = 0;
};

// Shows the chosen option on its caption; a click opens the list of options over everything else, and a click on one
// of them chooses it. A click beside the list closes it.
class Dropdown : public PointerHandler {
 public:
  std::vector<std::string> options;
  std::function<void(int)> on_change;
  bool interactable = true;
  // The first Label under it when null.
  Label* caption = nullptr;
  Color list_color = rgb(0x1d1d21);
  Color chosen_color = rgb(0x3d3d46);

  int value() const { return value_; }
  // Calls on_change when it changed.
  void set_value(int index);
  bool is_open() const { return list_ != nullptr; }
  void close();

  void on_press(int pointer, Vec2 screen_point) override;
  void on_release(int pointer, Vec2 screen_point) override;

 protected:
  void on_create() override;
  void on_disable() override;

 private:
  Label* shown_caption() const;
  void open();

  int value_ = 0;
  Object* list_ = nullptr;
  bool pressed_ = false;
};

// One line of text typed in any script. A press gives it the focus, and with it the keyboard: the device is asked for
// text, which on a handheld shows the system's own keyboard. A press anywhere else takes the focus away, and Tab hands
// it to the next shown field.
class TextField : public PointerHandler {
 public:
  // Shows a dot for each character, and nothing else of the text, anywhere.
  bool masked = false;
  std::function<void(const std::string&)> on_change;
  // In code points; 0 has no limit.
  int max_length = 0;
  // Shows the text; the first Label under it when null.
  Label* label = nullptr;
  // Shown only while the text is empty.
  Label* placeholder = nullptr;
  // Enter was pressed in it.
  std::function<void()> on_submit;

  const std::string& text() const { return text_; }
  // Puts the caret at its end, and calls on_change when it changed. Broken UTF-8 and NULs are left out.
  void set_text(std::string text);
  bool focused() const;
  void focus();
  // The caret stands before this code point.
  int caret() const { return caret_; }
  // Where the text shows: `label`, or the first Label under it.
  Label* label_shown() const;

  void on_press(int pointer, Vec2 screen_point) override;

 protected:
  void on_create() override;
  void on_disable() override;

 private:
  friend class engine::Interface;

  void show_text();
  void type(std::string_view typed);
  void press(Key key, bool repeat);
  void focus_next();
  void edit(std::string text, int caret);

  std::string text_;
  int caret_ = 0;
};

// Shows its content through its own rectangle, which clips it. The content hangs from the view's top edge and moves
// up and down, by drags and by the mouse wheel, no further than its height and that of what lies under it allow.
class ScrollView : public PointerHandler {
 public:
  Object* content = nullptr;
  // In interface units.
  float wheel_step = 60;

  void scroll_to_bottom();
  // How far the content has moved up, in units.
  float offset() const { return offset_; }
  float furthest_offset() const;
  void scroll_by(float units);

  void on_press(int pointer, Vec2 screen_point) override;
  void on_drag(int pointer, Vec2 screen_point) override;

 protected:
  void on_create() override;

 private:
  void place_content();

  float offset_ = 0;
  float drag_start_offset_ = 0;
  float drag_start_y_ = 0;
};

// The topmost object that takes the pointer at that point, or null.
Object* hit_test(Scene& scene, Vec2 screen_point);
