/*
 * Works out where interface objects stand on the screen by carrying a Placement from a canvas down
 * to its descendants. A canvas covers the whole screen, and of_child derives a child's transform,
 * rectangle, opacity and clip from its parent's placement. Two paths use that step: visit walks
 * the shown canvases for hit testing, and place replays the chain of ancestors for a single
 * object. Placements are not stored, so each call reads the tree as it is now, while text is
 * measured through the interface's text cache.
 */
#include <algorithm>

#include "common/device.h"
#include "engine/ui/interface.h"

namespace engine {

namespace {

constexpr Vec2 reference_size{1280, 720};

glm::mat3 moved_by(Vec2 offset) {
  glm::mat3 matrix(1);
  // The matrices are column-major, so the third column holds the offset.
  matrix[2] = glm::vec3(offset, 1);
  return matrix;
}

// The object's own roll and scale, seen from the front.
glm::mat3 turned_and_scaled(const Object& object) {
  const glm::mat3 rotation = glm::mat3_cast(object.local_rotation());
  glm::mat3 matrix(1);
  // Only x and y of the turned axis are kept, so a tilt out of the screen plane makes the object
  // narrower and adds no perspective.
  matrix[0] = glm::vec3(Vec2(rotation[0]) * object.local_scale().x, 0);
  matrix[1] = glm::vec3(Vec2(rotation[1]) * object.local_scale().y, 0);
  return matrix;
}

Placement of_canvas(const Object& canvas) {
  const Vec2 screen = canvas.scene().device().screen_size;
  const float scale = interface_scale(screen);
  Placement placement;
  placement.to_screen = glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(0, 0, 1));
  // With min left at zero, a canvas's origin is the screen's bottom left corner. Its own position,
  // roll and scale are not used.
  placement.max = screen / scale;
  placement.visible = canvas.shown();
  if (const Rect* rect = canvas.get<Rect>()) placement.opacity = rect->opacity;
  return placement;
}

bool clips(const Object& object) {
  // A scroll view clips its children whether or not its Rect asks for it.
  return object.get<ScrollView>() || (object.get<Rect>() && object.get<Rect>()->clips);
}

// Declared early because it and stacked_height call each other, which is how stacks within stacks
// are measured.
float fitted_height(const Object& object, float width);

float width_within(const Rect& rect, float parent_width) {
  // The anchors take a share of the parent's width and size.x is added to it: anchors 0 and 1 with
  // a size of -20 in a parent 300 wide give 280.
  return parent_width * (rect.anchor_max.x - rect.anchor_min.x) + rect.size.x;
}

// As one of a stack's children.
float stacked_height(const Object& child, const Rect& rect, float parent_width) {
  const float fitted = fitted_height(child, width_within(rect, parent_width));
  return fitted >= 0 ? fitted : rect.size.y;
}

// How far below the stack's inner top edge the child's top edge stands.
float stacked_above(const Object& stack_object, const Stack& stack, const Object& child, float inner_width) {
  // Shown siblings with a Rect that come earlier each add their height and one spacing. Siblings
  // 30 and 40 high with a spacing of 5 put the third child 80 below the edge.
  float above = 0;
  for (const Object* sibling : stack_object.children()) {
    if (sibling == &child) break;
    const Rect* rect = sibling->get<Rect>();
    if (sibling->shown() && rect) above += stacked_height(*sibling, *rect, inner_width) + stack.spacing;
  }
  return above;
}

// The height that a stack or a fitted text takes at that width, or a negative number when its anchors decide.
float fitted_height(const Object& object, float width) {
  if (const Stack* stack = object.get<Stack>()) {
    const float inner = width - stack->padding.x - stack->padding.z;
    // The padding is left, bottom, right, top, as of_child uses it.
    float height = stack->padding.y + stack->padding.w;
    int count = 0;
    for (const Object* child : object.children()) {
      const Rect* rect = child->get<Rect>();
      if (!child->shown() || !rect) continue;
      height += stacked_height(*child, *rect, inner);
      ++count;
    }
    // Spacing stands only between children: two of 30 and 40 with a spacing of 5 and a padding of
    // 10 above and below give 95. The max keeps an empty stack from subtracting a spacing.
    return height + stack->spacing * float(std::max(count - 1, 0));
  }
  if (const Label* label = object.get<Label>(); label && label->fits_height) {
    // A width of zero turns wrapping off in TextLayout, so a rectangle with no width left measures
    // its text unwrapped.
    const TextStyle style{label->size, label->bold, label->align, std::max(width, 0.0f)};
    const TextLayout& layout = object.scene().system<Interface>().texts().layout(label->text(), style);
    // An empty text gives 0 and not a negative number, so its rectangle closes up instead of
    // falling back on the anchors.
    return layout.rows() == 0 ? 0 : layout.size().y;
  }
  return -1;
}

// A child with a Rect is laid out from its anchors, then its height may be replaced by a fitted
// one, and then a stack may replace its vertical position. The order matters, since fitting needs
// the width and stacking needs the final height. A child without a Rect takes over the parent's
// rectangle and is only moved by its local position.
Placement of_child(const Placement& parent, const Object& parent_object, const Object& child) {
  Placement placement;
  Vec2 origin = Vec2(child.local_position());
  if (const Rect* rect = child.get<Rect>()) {
    const Stack* stack = parent_object.get<Stack>();
    Vec2 low = parent.min;
    Vec2 high = parent.max;
    if (stack) {
      low.x += stack->padding.x;
      high.x -= stack->padding.z;
    }
    const Vec2 span = high - low;
    const Vec2 anchor_min = low + rect->anchor_min * span;
    const Vec2 anchor_max = low + rect->anchor_max * span;
    // In a parent from 0 to 400, both anchors and the pivot at 0.5 with a size of 100 give a
    // reference of 200 and a rectangle from -50 to 50 around it, so the child covers 150 to 250.
    Vec2 size = anchor_max - anchor_min + rect->size;
    Vec2 reference = glm::mix(anchor_min, anchor_max, rect->pivot);
    if (const float fitted = fitted_height(child, size.x); fitted >= 0) size.y = fitted;
    if (stack) {
      const float top = high.y - stack->padding.w - stacked_above(parent_object, *stack, child, span.x);
      // The reference is the pivot's place, so it lies below the child's top edge by the part of
      // the height above the pivot. The horizontal anchors still count in a stack, and the rect's
      // position is still added.
      reference.y = top - (1 - rect->pivot.y) * size.y;
    }
    origin += reference + rect->position;
    placement.min = -rect->pivot * size;
    placement.max = (1.0f - rect->pivot) * size;
    placement.opacity = parent.opacity * rect->opacity;
  } else {
    placement.min = parent.min;
    placement.max = parent.max;
    placement.opacity = parent.opacity;
  }
  // Read from the right: the child rolls and scales about its pivot, moves within the parent's
  // units, and then follows the parent to the screen.
  placement.to_screen = parent.to_screen * moved_by(origin) * turned_and_scaled(child);
  placement.visible = parent.visible && child.shown() && child.local_scale().x != 0 && child.local_scale().y != 0;
  placement.clip = parent.clip;
  // The parent's clipping is applied here, to its children, so a clipping object is not cut by its
  // own rectangle. The bounds are upright on the screen, so a rolled parent clips to the box
  // around it.
  if (clips(parent_object)) {
    const Vec4 bounds = parent.screen_bounds();
    placement.clip = Vec4(glm::max(Vec2(parent.clip), Vec2(bounds)),
                          glm::min(Vec2(parent.clip.z, parent.clip.w), Vec2(bounds.z, bounds.w)));
  }
  return placement;
}

const Object* canvas_of(const Object& object) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (at->get<Canvas>()) return at;
  }
  return nullptr;
}

void visit_below(Object& object, const Placement& placement,
                 const std::function<void(Object&, const Placement&)>& visit) {
  // Opacity multiplies downwards and visibility is inherited, so nothing below such an object
  // could show either.
  if (!placement.visible || placement.opacity <= 0) return;
  visit(object, placement);
  // The size is read again each round, so that children appended by the visitor are walked too.
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    Object& child = *object.children()[i];
    if (!child.shown()) continue;
    visit_below(child, of_child(placement, object, child), visit);
  }
}

bool takes_pointer(const Object& object) {
  // A blocking image stops the pointer without having a handler: hit returns it, and handler_of
  // then looks for a handler among its ancestors.
  if (const Image* image = object.get<Image>(); image && image->blocks && image->enabled()) return true;
  const PointerHandler* handler = object.get<PointerHandler>();
  return handler && handler->live();
}

}  // namespace

Vec2 Placement::to_local(Vec2 screen) const {
  const float determinant = glm::determinant(to_screen);
  // A transform scaled to nothing has no inverse, so the point falls back to the origin. The
  // function covers checks the determinant itself and does not take that for a hit.
  if (determinant == 0) return Vec2(0);
  return Vec2(glm::inverse(to_screen) * glm::vec3(screen, 1));
}

Vec4 Placement::screen_bounds() const {
  // The bounds start inside out, so the first corner sets both. The loop takes all four corners,
  // because a roll can make any of them the outermost.
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
    low = glm::min(low, on_screen(corner));
    high = glm::max(high, on_screen(corner));
  }
  return {low, high};
}

bool Placement::covers(Vec2 screen) const {
  if (screen.x < clip.x || screen.y < clip.y || screen.x > clip.z || screen.y > clip.w) return false;
  const Vec2 local = to_local(screen);
  // A negative size swaps min and max, so they are put in order before the test. Points on the
  // edge count as covered.
  const Vec2 low = glm::min(min, max);
  const Vec2 high = glm::max(min, max);
  return glm::determinant(to_screen) != 0 && local.x >= low.x && local.y >= low.y && local.x <= high.x &&
         local.y <= high.y;
}

Vec4 clipped_to(Vec4 clip, Vec4 bounds) {
  return {glm::max(Vec2(clip), Vec2(bounds)), glm::min(Vec2(clip.z, clip.w), Vec2(bounds.z, bounds.w))};
}

const TextField* field_of(const Object& object, const Label& label) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (const TextField* field = at->get<TextField>(); field && field->label_shown() == &label) return field;
  }
  return nullptr;
}

PlacedText place_text(const Object& object, const Label& label, const Placement& placement) {
  PlacedText placed;
  placed.field = field_of(object, label);
  const float width = std::max(placement.max.x - placement.min.x, 0.0f);
  // A field's width of zero turns wrapping off, which keeps its text on one row.
  placed.style = TextStyle{label.size, label.bold, label.align, placed.field ? 0 : width};
  const TextLayout& layout = object.scene().system<Interface>().texts().layout(label.text(), placed.style);
  // PlacedText does not own the layout; it points at the one the text cache handed out.
  placed.layout = &layout;
  const Vec2 box = layout.size();
  // Both tables are indexed by the enums' integer values, so their entries have to follow the
  // enums' order.
  static constexpr float alignment[] = {0, 0.5f, 1};
  static constexpr float vertical[] = {0, 0.5f, 1};
  const float across = alignment[int(label.align)];
  const float down = vertical[int(label.vertical)];
  // An unwrapped text 50 wide, centred between -100 and 100, starts at 0 - 25 = -25. A wrapped
  // text is as wide as its box, so the terms cancel out and Pango aligns the rows inside it.
  placed.origin = Vec2(glm::mix(placement.min.x, placement.max.x, across) - layout.left() - box.x * across,
                       glm::mix(placement.max.y, placement.min.y, down) + box.y * down);
  if (placed.field && box.x > width) {
    // A text too long for its field starts at the left edge and shifts just enough to show the
    // caret. With a width of 200 and a size of 20, room is 196, so a caret at 250 shifts the text
    // by 54.
    const float room = width - label.size * 0.2f;
    const float caret = layout.caret(placed.field->caret()).x - layout.left();
    placed.origin.x = placement.min.x - layout.left() - std::max(0.0f, caret - room);
  }
  return placed;
}

float interface_scale(Vec2 screen_size) {
  const Vec2 ratio = screen_size / reference_size;
  // The smaller ratio lets the reference size fit both ways: 1920x1080 gives 1.5, while 1280x960
  // gives 1 and a canvas 960 units high. The floor keeps divisions by the scale finite when the
  // screen size is zero.
  return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

Placement place(const Object& object) {
  const Object* canvas = canvas_of(object);
  if (!canvas) {
    const Object* top = &object;
    while (top->parent()) top = top->parent();
    canvas = top;
  }
  std::vector<const Object*> chain;
  for (const Object* at = &object; at != canvas; at = at->parent()) chain.push_back(at);
  Placement placement = of_canvas(*canvas);
  // Without a canvas the object still gets a placement, but one marked as not visible.
  placement.visible &= canvas->get<Canvas>() != nullptr;
  const Object* parent = canvas;
  // The chain was gathered from the object upwards, so it is replayed backwards, from the canvas
  // down.
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
    placement = of_child(placement, *parent, **at);
    parent = *at;
  }
  return placement;
}

PointerHandler* handler_of(Object* object) {
  for (Object* at = object; at; at = at->parent()) {
    if (PointerHandler* handler = at->get<PointerHandler>(); handler && handler->live()) return handler;
    // The search ends at the nearest canvas, after that canvas's own handler has had its chance.
    if (at->get<Canvas>()) break;
  }
  return nullptr;
}

void Interface::visit(const std::function<void(Object&, const Placement&)>& visit) const {
  std::vector<Canvas*> canvases;
  scene_.each<Canvas>([&](Canvas& canvas) {
    // A canvas inside another is only a part of it.
    const Object* parent = canvas.object().parent();
    if (canvas.object().shown() && !(parent && canvas_of(*parent))) canvases.push_back(&canvas);
  });
  // Canvases of a higher order come later and so lie on top; a stable sort leaves equal ones in
  // the scene's order.
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  for (Canvas* canvas : canvases) visit_below(canvas->object(), of_canvas(canvas->object()), visit);
}

Object* Interface::hit(Vec2 screen_point) const {
  Object* topmost = nullptr;
  visit([&](Object& object, const Placement& placement) {
    // The walk goes from lowest to topmost, so the last match wins.
    if (takes_pointer(object) && placement.covers(screen_point)) topmost = &object;
  });
  return topmost;
}

}  // namespace engine

Object* hit_test(Scene& scene, Vec2 screen_point) { return scene.system<engine::Interface>().hit(screen_point); }

Vec2 Rect::laid_out_size() const {
  const engine::Placement placement = engine::place(object());
  // In the object's own units, before its own scale is applied.
  return placement.max - placement.min;
}

Vec2 Rect::to_local(Vec2 screen_point) const { return engine::place(object()).to_local(screen_point); }

Vec2 Rect::center_on_screen() const {
  const engine::Placement placement = engine::place(object());
  return placement.on_screen((placement.min + placement.max) / 2.0f);
}
