#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "common/math.h"

// Letters are places on the keyboard, whatever its layout.
enum class Key {
  w,
  a,
  s,
  d,
  e,
  up,
  down,
  left,
  right,
  space,
  escape,
  left_shift,
  enter,
  tab,
  backspace,
  erase,
  home,
  end,
  count
};

// Screen points are the window's pixels, from its lower left corner, y up. Fingers have ids from 0.
inline constexpr int mouse_pointer = -1;

struct KeyEvent {
  Key key;
  bool down;
  // The keyboard's own repeat of a held key; only text fields listen to it.
  bool repeat = false;
};

struct PointerEvent {
  enum class Kind { press, move, release, cancel };
  Kind kind;
  int pointer;
  Vec2 position;
};

// The mouse's own travel, y up, which goes on while the cursor is locked.
struct MouseTravelEvent {
  Vec2 travel;
};

struct WheelEvent {
  // Positive scrolls towards the top.
  float notches;
};

struct TextEvent {
  std::string text;
};

struct FocusEvent {
  bool focused;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, MouseTravelEvent, WheelEvent, TextEvent, FocusEvent>;

struct Touch {
  int id;
  Vec2 position;
};

// The state of keys, mouse and fingers in this frame, kept from the events alone.
class Input {
 public:
  bool held(Key key) const { return held_[std::size_t(key)]; }
  // Went down in this frame.
  bool pressed(Key key) const { return pressed_[std::size_t(key)]; }
  Vec2 mouse_travel() const { return mouse_travel_; }
  const std::vector<Touch>& touches() const { return touches_; }

  // The primary pointer is the mouse with its left button, or the first finger down.
  Vec2 pointer_position() const { return pointer_position_; }
  bool pointer_held() const { return pointer_held_; }
  bool pointer_pressed() const { return pointer_pressed_; }
  bool pointer_released() const { return pointer_released_; }

  bool focused() const { return focused_; }
  bool focus_changed() const { return focus_changed_; }

  // This frame's events in order. Losing the focus adds a release for every key and a cancel for every pointer.
  const std::vector<InputEvent>& events() const { return events_; }

  // The engine's side: what is pushed takes effect in the next frame.
  void push(InputEvent event) { queued_.push_back(std::move(event)); }
  void begin_frame();

 private:
  void apply(const InputEvent& event);
  void apply_pointer(const PointerEvent& event);
  void release_everything();

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> events_;
  std::bitset<std::size_t(Key::count)> held_;
  std::bitset<std::size_t(Key::count)> pressed_;
  std::vector<Touch> touches_;
  Vec2 mouse_travel_{0};
  Vec2 pointer_position_{0};
  int primary_ = mouse_pointer;
  bool pointer_held_ = false;
  bool pointer_pressed_ = false;
  bool pointer_released_ = false;
  bool focused_ = true;
  bool focus_changed_ = false;
};
