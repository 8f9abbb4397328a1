#pragma once

// The interface is the objects under a Canvas. Its units are those of a 1280 x 720 screen, scaled to fit the window, y
// up. Later siblings lie over earlier ones. An object's local position shifts its rectangle; its local scale and its
// roll act about the pivot, on all under it. What is scaled to 0 is neither drawn nor hit.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/input.h"
#include "common/object.h"
#include "common/texture.h"

class Canvas : public Component {
 public:
  // Higher lies on top.
  int order = 0;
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
};

class Image : public Component {
 public:
  // Null is a plain fill.
  const Texture* texture = nullptr;
  Color color{1};
  // Takes the pointer, and so keeps it from what lies below.
  bool blocks = false;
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

 private:
  std::string text_;
  int revealed_ = -1;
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

// Hears the pointers that press its object, or something under it that has no handler of its own.
class PointerHandler : public Component {
 public:
  virtual void on_press(int /*pointer*/, Vec2 /*screen_point*/) {}
  virtual void on_drag(int /*pointer*/, Vec2 /*screen_point*/) {}
  virtual void on_release(int /*pointer*/, Vec2 /*screen_point*/) {}
};

class Button : public PointerHandler {
 public:
  // Pressed and released on it.
  std::function<void()> on_click;
  std::function<void()> on_down;
  std::function<void()> on_up;
  bool interactable = true;
};

class Slider : public PointerHandler {
 public:
  float min = 0;
  float max = 1;
  std::function<void(float)> on_change;

  float value() const;
  // Holds it to the range and calls on_change when it changed.
  void set_value(float value);
};

class Dropdown : public PointerHandler {
 public:
  std::vector<std::string> options;
  std::function<void(int)> on_change;

  int value() const;
  void set_value(int index);
};

class TextField : public PointerHandler {
 public:
  bool masked = false;
  std::function<void(const std::string&)> on_change;

  const std::string& text() const;
  void set_text(std::string text);
};

class ScrollView : public PointerHandler {
 public:
  Object* content = nullptr;

  void scroll_to_bottom();
};

// The topmost object that takes the pointer at that point, or null.
Object* hit_test(Scene& scene, Vec2 screen_point);
