/*
 * Turns pointer events into button callbacks and slider values. A button lists the pointers that
 * pressed it and clicks when the last one lets go over it. A slider treats a press as a drag, and
 * both end in set_value, which clamps, shows and reports the value.
 */
#include <algorithm>

#include "common/ui.h"
#include "engine/ui/interface.h"

void Button::on_press(int pointer, Vec2 /*screen_point*/) {
  if (!interactable) return;
  pointers_.push_back(pointer);
  if (on_down) on_down();
}

void Button::on_release(int pointer, Vec2 screen_point) {
  // A press that was refused is not in the list, so its release does nothing.
  if (std::erase(pointers_, pointer) == 0) return;
  if (on_up) on_up();
  // Only the release of the last finger on it clicks, and only over it.
  if (pointers_.empty() && interactable && engine::handler_of(hit_test(scene(), screen_point)) == this && on_click) {
    on_click();
  }
}

void Button::on_cancel(int pointer, Vec2 /*screen_point*/) {
  if (std::erase(pointers_, pointer) != 0 && on_up) on_up();
}

bool Button::hovered() const { return interactable && scene().system<engine::Interface>().hovered() == this; }

void Button::copy_to(Object& target) const {
  // pointers_ is not copied: a finger on this button does not hold the twin.
  Button& twin = target.add<Button>();
  twin.on_click = on_click;
  twin.on_down = on_down;
  twin.on_up = on_up;
  twin.interactable = interactable;
  twin.tinted = tinted;
}

void Slider::set_value(float value) {
  // min may be above max, but std::clamp needs its bounds in order.
  value = std::clamp(value, std::min(min, max), std::max(min, max));
  if (value == value_) return;
  value_ = value;
  show_value();
  if (on_change) on_change(value_);
}

void Slider::on_create() {
  // Does not go through set_value, which would skip show_value for an unchanged value and could
  // call on_change.
  value_ = std::clamp(value_, std::min(min, max), std::max(min, max));
  show_value();
}

void Slider::show_value() {
  // Also works for a reversed range: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
  const float fraction = max == min ? 0 : (value_ - min) / (max - min);
  if (Rect* rect = fill ? fill->get<Rect>() : nullptr) {
    rect->anchor_min.x = 0;
    rect->anchor_max.x = fraction;
  }
  if (Rect* rect = handle ? handle->get<Rect>() : nullptr) rect->anchor_min.x = rect->anchor_max.x = fraction;
}

void Slider::on_press(int pointer, Vec2 screen_point) { on_drag(pointer, screen_point); }

void Slider::on_drag(int /*pointer*/, Vec2 screen_point) {
  if (!interactable) return;
  const engine::Placement placement = engine::place(object());
  const float width = placement.max.x - placement.min.x;
  if (width == 0) return;
  const float fraction = std::clamp((placement.to_local(screen_point).x - placement.min.x) / width, 0.0f, 1.0f);
  set_value(min + fraction * (max - min));
}
