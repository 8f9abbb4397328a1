/*
 * Makes the basic pieces of the interface as child objects. Each piece starts as a rectangle from
 * box(), and the other helpers add a picture, a label or a button to it and return a reference
 * that the caller goes on setting up. A button is a picture with a label stretched over it, and
 * its ButtonLook recolours the picture as the pointer moves and presses.
 */
#include "scenes/story/kit.h"

namespace story_ui {

void ButtonLook::on_frame() {
  Image* face = object().get<Image>();
  Button* b = object().get<Button>();
  if (!face || !b) return;
  // The topmost hit may be the caption or an icon lying over the face, so anything under the
  // button counts as the button.
  const Object* over = hit_test(scene(), input().pointer_position());
  const bool under_pointer = over && over->is_under(object());
  // The whole colour is written again on each call, which also undoes the half alpha below once
  // the button is interactable. A colour set on the face from elsewhere is lost; set rest, hover
  // or held instead.
  face->color = b->held() ? held : under_pointer ? hover : rest;
  if (!b->interactable) face->color.a = 0.5f;
}

Object& box(Object& parent, std::string name, const Place& place) {
  Object& object = parent.add_child(std::move(name));
  Rect& rect = object.add<Rect>();
  rect.anchor_min = place.anchor_min;
  rect.anchor_max = place.anchor_max;
  rect.size = place.size;
  rect.position = place.position;
  rect.pivot = place.pivot;
  return object;
}

Object& fill(Object& parent, std::string name) {
  return box(parent, std::move(name), {.anchor_min = {0, 0}, .anchor_max = {1, 1}});
}

Image& image(Object& parent, std::string name, const Place& place, Color colour, bool blocks) {
  Image& picture = box(parent, std::move(name), place).add<Image>();
  picture.color = colour;
  picture.blocks = blocks;
  return picture;
}

Label& text(Object& parent, std::string name, const Place& place, float size, Label::Align align, Color colour) {
  Label& label = box(parent, std::move(name), place).add<Label>();
  label.size = size;
  label.align = align;
  label.color = colour;
  return label;
}

Label& button(Object& parent, std::string name, const Place& place, std::function<void()> on_click, float text_size) {
  // The name is copied here, not moved, because the caption's name is made from it below.
  Image& face = image(parent, name, place, button_colour);
  Object& object = face.object();
  Button& b = object.add<Button>();
  object.add<ButtonLook>();
  b.on_click = std::move(on_click);
  Label& caption =
      text(object, name + "_text", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-24, 0}}, text_size);
  return caption;
}

}  // namespace story_ui
