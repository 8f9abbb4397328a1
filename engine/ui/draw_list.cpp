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

// A button's own image darkens while it is held, and fades while it cannot be used.
Color tinted(const Object& object, Color color) {
  const Button* button = object.get<Button>();
  if (!button) return color;
  if (!button->interactable) return color * Color(0.78f, 0.78f, 0.78f, 0.5f);
  return button->held() ? color * Color(0.78f, 0.78f, 0.78f, 1) : color;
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
    // A text field's text stays on one row and moves sideways to keep the caret in the field.
    const TextField* field = field_of(object, label);
    const float width = std::max(placement.max.x - placement.min.x, 0.0f);
    const TextStyle style{label.size, label.bold, label.align, field ? 0 : width};
    const TextLayout& layout = interface_.texts().layout(label.text(), style);
    const Vec2 box = layout.size();
    static constexpr float alignment[] = {0, 0.5f, 1};
    static constexpr float vertical[] = {0, 0.5f, 1};
    const float fraction = alignment[int(label.align)];
    // Where the layout's top left stands in the label's own units.
    Vec2 origin(glm::mix(placement.min.x, placement.max.x, fraction) - layout.left() - box.x * fraction,
                glm::mix(placement.max.y, placement.min.y, vertical[int(label.vertical)]) +
                    box.y * vertical[int(label.vertical)]);
    if (field) {
      const float room = width - label.size * 0.2f;
      const float caret = layout.caret(field->caret()).x - layout.left();
      if (box.x > width) origin.x = placement.min.x - layout.left() - std::max(0.0f, caret - room);
      const Vec4 bounds = placement.screen_bounds();
      placement.clip = Vec4(glm::max(Vec2(placement.clip), Vec2(bounds)),
                            glm::min(Vec2(placement.clip.z, placement.clip.w), Vec2(bounds.z, bounds.w)));
    }
    const auto at = [&](Vec2 in_layout) { return Vec2(origin.x + in_layout.x, origin.y - in_layout.y); };

    const std::string shown = label.shown_text();
    if (!shown.empty()) {
      const int code_points = shown.size() == label.text().size() ? -1 : count_code_points(shown);
      // A text too long for any texture is drawn coarser rather than not at all; marks may reach out of the box.
      const float pixels_per_unit =
          std::min(text_pixels_per_unit(placement), largest_picture * 0.9f / std::max({box.x, box.y, 1.0f}));
      const TextCache::Drawn& drawn = interface_.texts().drawn(label.text(), style, code_points, pixels_per_unit);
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

  static const TextField* field_of(const Object& object, const Label& label) {
    for (const Object* at = &object; at; at = at->parent()) {
      if (const TextField* field = at->get<TextField>(); field && field->label_shown() == &label) return field;
    }
    return nullptr;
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
