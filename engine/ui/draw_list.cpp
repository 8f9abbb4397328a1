#include "engine/ui/draw_list.h"

#include <cmath>

#include "engine/ui/interface.h"

namespace engine {

namespace {

// In pixels, along either side; every OpenGL ES 3.0 device takes this size.
constexpr float largest_picture = 2048;

// Text is drawn at steps of an eighth of an octave in scale, so that a label being scaled does not need a new picture
// for every frame of it.
float text_pixels_per_unit(const Placement& placement) {
  const float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(placement.to_screen))));
  return std::exp2(std::round(std::log2(std::clamp(scale, 0.125f, 8.0f)) * 8) / 8);
}

Quad quad_over(const Placement& placement, Vec2 low, Vec2 high, Color color) {
  Quad quad;
  quad.corners = {placement.on_screen({low.x, high.y}), placement.on_screen(high), placement.on_screen({high.x, low.y}),
                  placement.on_screen(low)};
  quad.color = Color(Vec3(color), color.a * placement.opacity);
  quad.clip = placement.clip;
  return quad;
}

// A button's own image lightens under the mouse, darkens while it is held, and fades while it cannot be used.
Color tinted(const Object& object, Color color) {
  const Button* button = object.get<Button>();
  if (!button || !button->tinted) return color;
  if (!button->interactable) return color * Color(0.78f, 0.78f, 0.78f, 0.5f);
  if (button->held()) return color * Color(0.78f, 0.78f, 0.78f, 1);
  return button->hovered() ? Color(glm::mix(Vec3(color), Vec3(1), 0.2f), color.a) : color;
}

class Painter {
 public:
  Painter(Interface& interface, std::uint64_t frame) : interface_(interface), frame_(frame) {}

  void paint(Object& object, const Placement& placement) {
    if (const Image* image = object.get<Image>(); image && image->enabled()) {
      Quad& quad = quads.emplace_back(quad_over(placement, placement.min, placement.max, tinted(object, image->color)));
      quad.texture = image->texture;
    }
    if (const Label* label = object.get<Label>(); label && label->enabled()) paint(object, *label, placement);
  }

  std::vector<Quad> quads;

 private:
  void paint(const Object& object, const Label& label, Placement placement) {
    const PlacedText placed = place_text(object, label, placement);
    const TextLayout& layout = *placed.layout;
    const TextField* field = placed.field;
    const Vec2 box = layout.size();
    // A text field cuts its text off at its edges.
    if (field) placement.clip = clipped_to(placement.clip, placement.screen_bounds());
    const auto at = [&](Vec2 in_layout) { return placed.to_label(in_layout); };

    const std::string shown = label.shown_text();
    if (!shown.empty()) {
      const int code_points = shown.size() == label.text().size() ? -1 : count_code_points(shown);
      // A text too long for any texture is drawn coarser rather than not at all; marks may reach out of the box.
      const float pixels_per_unit =
          std::min(text_pixels_per_unit(placement), largest_picture * 0.9f / std::max({box.x, box.y, 1.0f}));
      const TextCache::Drawn& drawn =
          interface_.texts().drawn(label.text(), placed.style, code_points, pixels_per_unit);
      const Vec2 top_left = at(drawn.top_left);
      const Vec2 bottom_right = at(drawn.top_left + drawn.size);
      Quad& quad = quads.emplace_back(
          quad_over(placement, {top_left.x, bottom_right.y}, {bottom_right.x, top_left.y}, label.color));
      quad.texture = drawn.picture.get();
    }

    const bool blink_on = (frame_ - interface_.last_edit_frame) / 32 % 2 == 0;
    if (field && field == interface_.focus() && blink_on) {
      const Vec3 caret = layout.caret(field->caret());
      const float half_width = std::max(label.size * 0.04f, 0.75f);
      quads.push_back(
          quad_over(placement, at({caret.x - half_width, caret.z}), at({caret.x + half_width, caret.y}), label.color));
    }
  }

  Interface& interface_;
  std::uint64_t frame_;
};

}  // namespace

std::vector<Quad> interface_quads(Scene& scene) {
  Interface& interface = scene.system<Interface>();
  interface.texts().begin_draw();
  Painter painter(interface, scene.frame());
  interface.visit([&](Object& object, const Placement& placement) { painter.paint(object, placement); });
  return std::move(painter.quads);
}

}  // namespace engine
