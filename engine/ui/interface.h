#pragma once

#include <functional>
#include <map>

#include <glm/mat3x3.hpp>

#include "common/scene.h"
#include "common/ui.h"
#include "engine/ui/text_cache.h"

namespace engine {

// Where an interface object stands on the screen.
struct Placement {
  // From its own units, measured from its pivot, to screen pixels.
  glm::mat3 to_screen{1};
  // Its rectangle in its own units.
  Vec2 min{0};
  Vec2 max{0};
  float opacity = 1;
  // In screen pixels: left, bottom, right, top.
  Vec4 clip{-1e6f, -1e6f, 1e6f, 1e6f};
  // Shown, under a shown canvas, and not scaled to nothing.
  bool visible = true;

  Vec2 on_screen(Vec2 local) const { return Vec2(to_screen * glm::vec3(local, 1)); }
  Vec2 to_local(Vec2 screen) const;
  // Left, bottom, right, top of its rectangle's bounds on the screen.
  Vec4 screen_bounds() const;
  bool covers(Vec2 screen) const;
};

// The part of a clip that lies within some bounds, both left, bottom, right, top.
Vec4 clipped_to(Vec4 clip, Vec4 bounds);

// A label's text as it is laid out.
struct PlacedText {
  const TextLayout* layout = nullptr;
  TextStyle style;
  // Where the layout's top left stands, in the label's own units.
  Vec2 origin{0};
  // The text field that shows its text through the label, or null.
  const TextField* field = nullptr;

  // From the layout's units, y down, to the label's, y up, and back.
  Vec2 to_label(Vec2 in_layout) const { return {origin.x + in_layout.x, origin.y - in_layout.y}; }
  Vec2 to_layout(Vec2 in_label) const { return {in_label.x - origin.x, origin.y - in_label.y}; }
};
// A text field's text stays on one row and moves sideways to keep the caret in the field.
PlacedText place_text(const Object& object, const Label& label, const Placement& placement);

// Pixels per interface unit.
float interface_scale(Vec2 screen_size);
// The placement of an object under a canvas, or as if its topmost ancestor were one.
Placement place(const Object& object);
// The handler that hears a press on this object: its own or its nearest ancestor's.
PointerHandler* handler_of(Object* object);

// The interface of one scene: it hands the frame's pointer, wheel, key and text events to the handlers.
class Interface : public System {
 public:
  explicit Interface(Scene& scene) : scene_(scene) {}

  void on_input() override;

  // Every visible object under the scene's canvases, lowest first, with its placement.
  void visit(const std::function<void(Object&, const Placement&)>& visit) const;
  Object* hit(Vec2 screen_point) const;

  TextField* focus() const { return focus_; }
  // What the mouse is over, as of this frame's events.
  PointerHandler* hovered() const { return hovered_; }
  void set_focus(TextField* field);
  // Takes away whatever the handler holds.
  void forget(PointerHandler& handler);

  TextCache& texts() { return texts_; }
  // Code points typed into the focused field, at this frame, so that its caret shows while it is typed.
  std::uint64_t last_edit_frame = 0;

 private:
  void press(int pointer, Vec2 point);
  void drag(int pointer, Vec2 point);
  void lift(int pointer, Vec2 point, bool cancelled);
  void wheel(float notches);

  struct Hold {
    PointerHandler* handler;
    Vec2 pressed_at;
  };

  Scene& scene_;
  std::map<int, Hold> holds_;
  TextField* focus_ = nullptr;
  PointerHandler* hovered_ = nullptr;
  Vec2 mouse_position_{0};
  bool mouse_seen_ = false;
  TextCache texts_;
};

}  // namespace engine
