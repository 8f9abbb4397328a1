/*
 * Shows the chosen option in a caption and lets the user pick another from a list built on demand.
 * A press is remembered, and its release over the dropdown opens or closes the list. Each option
 * is a button that closes the list and sets the value, while a click elsewhere only closes it.
 */
#include <algorithm>

#include "common/scene.h"
#include "common/ui.h"
#include "engine/ui/interface.h"

namespace {

// The nearest object upwards with a Canvas, starting with the object itself, or the root if there
// is none.
Object& canvas_object_of(Object& object) {
  Object* top = &object;
  for (Object* at = &object; at; at = at->parent()) {
    top = at;
    if (at->get<Canvas>()) break;
  }
  return *top;
}

}  // namespace

Label* Dropdown::shown_caption() const { return caption ? caption : object().get_below<Label>(); }

void Dropdown::set_value(int index) {
  if (options.empty()) index = 0;
  // With three options, 7 becomes 2 and -1 becomes 0. With none the index is 0 and the caption
  // keeps its text.
  index = std::clamp(index, 0, std::max(int(options.size()) - 1, 0));
  const bool changed = index != value_;
  value_ = index;
  if (Label* shown = shown_caption(); shown && value_ < int(options.size())) shown->set_text(options[value_]);
  if (changed && on_change) on_change(value_);
}

void Dropdown::on_create() {
  if (Label* shown = shown_caption(); shown && value_ < int(options.size())) shown->set_text(options[value_]);
}

// The list hangs under the canvas object, not under the dropdown, so it has to be closed
// explicitly.
void Dropdown::on_disable() { close(); }

void Dropdown::on_press(int /*pointer*/, Vec2 /*screen_point*/) { pressed_ = interactable; }

void Dropdown::on_release(int /*pointer*/, Vec2 screen_point) {
  if (!std::exchange(pressed_, false)) return;
  if (engine::handler_of(hit_test(scene(), screen_point)) != this) return;
  is_open() ? close() : open();
}

void Dropdown::close() {
  if (list_) std::exchange(list_, nullptr)->destroy();
}

// The list lies over the whole canvas, with a catch-all behind it that closes it, so that it is above all else.
void Dropdown::open() {
  if (options.empty()) return;
  Object& canvas = canvas_object_of(object());
  const engine::Placement placement = engine::place(object());
  const engine::Placement whole = engine::place(canvas);
  const Vec4 bounds = placement.screen_bounds();
  // Goes through screen points to get from the dropdown's own units to the canvas's.
  const Vec2 bottom_left = whole.to_local(Vec2(bounds.x, bounds.y));
  const Vec2 row = whole.to_local(Vec2(bounds.z, bounds.w)) - bottom_left;
  // With the canvas bottom at 0, a dropdown from 100 to 140 and four options, the height is 160.
  // Only 100 is free below, so the top goes to 100 + 40 + 160 = 300 and the list starts at the
  // dropdown's upper edge.
  const float height = row.y * float(options.size());
  // Below the dropdown, or above it when there is no room below.
  const float list_top = bottom_left.y - whole.min.y >= height ? bottom_left.y : bottom_left.y + row.y + height;

  list_ = &canvas.add_child(object().name + " list");
  Rect& cover = list_->add<Rect>();
  cover.anchor_min = Vec2(0);
  cover.anchor_max = Vec2(1);
  Button& outside = list_->add<Button>();
  outside.on_click = [this] { close(); };

  Object& panel = list_->add_child("options");
  Rect& panel_rect = panel.add<Rect>();
  panel_rect.anchor_min = panel_rect.anchor_max = panel_rect.pivot = Vec2(0, 1);
  // Measured from the canvas's top left corner, so y is negative downwards: a list top of 300
  // under a canvas top of 600 gives -300.
  panel_rect.position = Vec2(bottom_left.x - whole.min.x, list_top - whole.max.y);
  panel_rect.size = Vec2(row.x, height);
  panel.add<Image>().color = list_color;

  const Label* style = shown_caption();
  for (std::size_t i = 0; i < options.size(); ++i) {
    Object& option = panel.add_child(options[i]);
    Rect& rect = option.add<Rect>();
    rect.anchor_min = rect.anchor_max = rect.pivot = Vec2(0, 1);
    rect.position = Vec2(0, -row.y * float(i));
    rect.size = row;
    option.add<Image>().color = int(i) == value_ ? chosen_color : Color(0);
    Button& choice = option.add<Button>();
    // The index is captured by value, as the loop variable is gone by the time of the click.
    // Closing first means that on_change runs with list_ already null.
    choice.on_click = [this, index = int(i)] {
      close();
      set_value(index);
    };
    Object& text = option.add_child("text");
    Rect& text_rect = text.add<Rect>();
    text_rect.anchor_min = Vec2(0);
    text_rect.anchor_max = Vec2(1);
    text_rect.size = Vec2(-row.y * 0.5f, 0);
    Label& label = text.add<Label>();
    label.set_text(options[i]);
    if (style) {
      label.size = style->size;
      label.bold = style->bold;
      label.color = style->color;
      label.align = style->align;
    }
  }
}
