/*
 * Turns the events queued since the last frame into the state that the game reads during this one.
 * begin_frame clears what lasts a single frame, then applies the queue in order, while held keys,
 * touches and the pointer carry over. Losing focus sends made-up releases down the same path, so
 * that the state and the event list agree.
 */
#include "common/input.h"

#include <algorithm>

void Input::begin_frame() {
  pressed_.reset();
  mouse_travel_ = Vec2(0);
  pointer_pressed_ = pointer_released_ = focus_changed_ = false;
  events_.clear();
  for (const InputEvent& event : queued_) apply(event);
  queued_.clear();
}

void Input::apply(const InputEvent& event) {
  events_.push_back(event);
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    if (key->repeat) return;
    const auto index = std::size_t(key->key);
    // A key pressed and let go within one frame still counts as pressed, though it is no longer
    // held.
    if (key->down && !held_[index]) pressed_[index] = true;
    held_[index] = key->down;
  } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
    apply_pointer(*pointer);
  } else if (const auto* mouse = std::get_if<MouseTravelEvent>(&event)) {
    mouse_travel_ += mouse->travel;
  } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
    focus_changed_ |= std::exchange(focused_, focus->focused) != focus->focused;
    if (!focused_) release_everything();
  }
}

void Input::apply_pointer(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  const bool lifted = event.kind == Kind::release || event.kind == Kind::cancel;
  if (event.pointer != mouse_pointer) {
    const auto touch = std::ranges::find(touches_, event.pointer, &Touch::id);
    if (touch == touches_.end()) {
      if (event.kind == Kind::press) touches_.push_back({event.pointer, event.position});
    } else if (lifted) {
      touches_.erase(touch);
    } else {
      touch->position = event.position;
    }
  }

  // The first finger down leads until it lifts: a second one is kept in touches_ but does not move
  // the pointer.
  if (!pointer_held_ && (event.kind == Kind::press || event.pointer == mouse_pointer)) primary_ = event.pointer;
  if (event.pointer != primary_) return;
  pointer_position_ = event.position;
  if (event.kind == Kind::press) pointer_held_ = pointer_pressed_ = true;
  if (lifted) pointer_released_ |= std::exchange(pointer_held_, false);
}

void Input::release_everything() {
  for (std::size_t key = 0; key < held_.size(); ++key) {
    if (held_[key]) apply(KeyEvent{Key(key), false});
  }
  while (!touches_.empty()) apply(PointerEvent{PointerEvent::Kind::cancel, touches_[0].id, touches_[0].position});
  // Only the mouse can still be held here, as cancelling a leading finger has let the pointer go.
  if (pointer_held_) apply(PointerEvent{PointerEvent::Kind::cancel, primary_, pointer_position_});
}
