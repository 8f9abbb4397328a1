/*
 * Scrolls a view by moving its content up by an offset, where 0 shows the content's top. Wheel
 * steps, drags and scroll_to_bottom all go through scroll_by, which clamps the offset to the
 * content's current depth before writing it to the content's Rect.
 */
#include <algorithm>

#include "common/ui.h"
#include "engine/ui/interface.h"

namespace {

// How far below its top edge the content and everything under it reach, in the content's units.
float depth_of(const Object& content) {
  const engine::Placement placement = engine::place(content);
  float lowest = placement.min.y;
  const auto reach = [&](const auto& self, const Object& object) -> void {
    for (const Object* child : object.children()) {
      if (!child->shown()) continue;
      if (child->get<Rect>()) {
        const engine::Placement below = engine::place(*child);
        for (const Vec2 corner : {below.min, below.max}) {
          // Goes through the screen and back, because each child has its own units, scale and
          // pivot.
          lowest = std::min(lowest, placement.to_local(below.on_screen(corner)).y);
        }
      }
      self(self, *child);
    }
  };
  reach(reach, content);
  return placement.max.y - lowest;
}

}  // namespace

float ScrollView::furthest_offset() const {
  if (!content) return 0;
  // Content 900 deep in a view 300 high can move by 600; content shorter than the view cannot
  // move.
  return std::max(0.0f, depth_of(*content) - engine::place(object()).max.y + engine::place(object()).min.y);
}

void ScrollView::scroll_by(float units) {
  const float offset = std::clamp(offset_ + units, 0.0f, furthest_offset());
  // A call with zero writes the position even when the offset is unchanged, which puts newly set
  // content in place.
  if (offset != offset_ || units == 0) {
    offset_ = offset;
    place_content();
  }
}

void ScrollView::scroll_to_bottom() { scroll_by(furthest_offset() - offset_); }

void ScrollView::on_create() { place_content(); }

void ScrollView::place_content() {
  Rect* rect = content ? content->get<Rect>() : nullptr;
  if (!rect) return;
  // With anchors and pivot at the top edge, an offset of 0 lines up both tops and a positive one
  // moves the content up.
  rect->anchor_min.y = rect->anchor_max.y = rect->pivot.y = 1;
  rect->position.y = offset_;
}

void ScrollView::on_press(int /*pointer*/, Vec2 screen_point) {
  drag_start_offset_ = offset_;
  drag_start_y_ = engine::place(object()).to_local(screen_point).y;
}

void ScrollView::on_drag(int /*pointer*/, Vec2 screen_point) {
  const float travel = engine::place(object()).to_local(screen_point).y - drag_start_y_;
  // Measured from the press and not from the last move, so overshoot past an end does not add up.
  // From a start of 100, a travel of 30 with the offset now at 120 scrolls by 10.
  scroll_by(drag_start_offset_ + travel - offset_);
}
