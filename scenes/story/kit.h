#pragma once

// Small pieces of the story's interface, in the units of a 1280 x 720 screen, y up.

#include <functional>
#include <string>

#include "common/ui.h"

namespace story_ui {

inline constexpr Color panel_colour = rgb(0x14110f, 0.86f);
inline constexpr Color edge_colour = rgb(0xc9a227);
inline constexpr Color button_colour = rgb(0x2b2622);
inline constexpr Color text_colour = rgb(0xf2ece4);
inline constexpr Color dim_text = rgb(0xb9afa3);

struct Place {
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 size{0};
  Vec2 position{0};
  Vec2 pivot{0.5f};
};

// Lightens a button's face under the pointer and darkens it while held.
class ButtonLook : public Component {
 public:
  Color rest = button_colour;
  Color hover = rgb(0x4a4038);
  Color held = rgb(0x6b5a2a);

 protected:
  void on_frame() override;
};

// A child with its rectangle.
Object& box(Object& parent, std::string name, const Place& place);
// The same, filling its parent.
Object& fill(Object& parent, std::string name);
Image& image(Object& parent, std::string name, const Place& place, Color colour, bool blocks = true);
Label& text(Object& parent, std::string name, const Place& place, float size, Label::Align align = Label::Align::center,
            Color colour = text_colour);
// A button with a caption, which is the label it returns; the caption's parent is the button.
Label& button(Object& parent, std::string name, const Place& place, std::function<void()> on_click,
              float text_size = 26);

}  // namespace story_ui
