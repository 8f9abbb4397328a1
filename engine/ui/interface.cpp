/*
 * Routes a frame's input events to the interface handlers of one scene. A press hit-tests the
 * screen and records a hold under the pointer's id, and later moves and the lift go to the held
 * handler even when the pointer has left it, unless a scroll view takes the drag over. Keys and
 * text go to the focused field instead. Holds, focus and hover are bare pointers, so a handler's
 * destructor calls forget to clear them.
 */
#include "engine/ui/interface.h"

#include "common/device.h"
#include "common/input.h"

namespace engine {

namespace {

// How far a finger moves on a button inside a scroll view before the view takes the drag, in units.
constexpr float drag_threshold = 12;

}  // namespace

void Interface::set_focus(TextField* field) {
  focus_ = field;
  scene_.device().wants_text = field != nullptr;
  last_edit_frame = scene_.frame();
}

void Interface::forget(PointerHandler& handler) {
  std::erase_if(holds_, [&](const auto& hold) { return hold.second.handler == &handler; });
  // Goes through set_focus, so that the device's wants_text is switched off along with the
  // pointer.
  if (focus_ == &handler) set_focus(nullptr);
  if (hovered_ == &handler) hovered_ = nullptr;
}

void Interface::on_input() {
  // The field may have stopped being live since the last frame, so it loses focus before this
  // frame's keys reach it.
  if (focus_ && !focus_->live()) set_focus(nullptr);
  const Device& device = scene_.device();
  for (const InputEvent& event : scene_.input().events()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      const bool mouse = pointer->pointer == mouse_pointer;
      if (mouse) {
        mouse_position_ = pointer->position;
        mouse_seen_ = true;
      }
      if (mouse && device.cursor_locked) {
        // A locked cursor has no place on the interface, so a mouse hold ends in on_cancel rather
        // than on_release.
        if (holds_.contains(mouse_pointer)) lift(mouse_pointer, pointer->position, true);
        continue;
      }
      switch (pointer->kind) {
        case PointerEvent::Kind::press: press(pointer->pointer, pointer->position); break;
        case PointerEvent::Kind::move: drag(pointer->pointer, pointer->position); break;
        case PointerEvent::Kind::release: lift(pointer->pointer, pointer->position, false); break;
        case PointerEvent::Kind::cancel: lift(pointer->pointer, pointer->position, true); break;
      }
    } else if (const auto* wheel_event = std::get_if<WheelEvent>(&event)) {
      if (!device.cursor_locked) wheel(wheel_event->notches);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
      if (focus_ && key->down) focus_->press(key->key, key->repeat);
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
      if (focus_) focus_->type(text->text);
    }
  }
  // Scrolling by zero clamps the offset again and rewrites the content's position, which keeps a
  // view in range after its content has shrunk.
  scene_.each<ScrollView>([](ScrollView& view) { view.scroll_by(0); });
  hovered_ = mouse_seen_ && !device.cursor_locked && device.cursor_visible ? handler_of(hit(mouse_position_)) : nullptr;
}

void Interface::press(int pointer, Vec2 point) {
  // A finger that is pressed again without having been lifted starts over.
  if (holds_.contains(pointer)) lift(pointer, point, true);
  PointerHandler* handler = handler_of(hit(point));
  // A press on anything but the focused field, empty space included, ends the focus.
  if (focus_ && handler != focus_) set_focus(nullptr);
  if (!handler) return;
  // The hold is stored before the callback, so that forget can find it if the handler is destroyed
  // in there.
  holds_[pointer] = Hold{handler, point};
  handler->on_press(pointer, point);
}

void Interface::drag(int pointer, Vec2 point) {
  const auto hold = holds_.find(pointer);
  if (hold == holds_.end()) return;
  PointerHandler* handler = hold->second.handler;
  if (!handler->live()) {
    holds_.erase(hold);
    return;
  }
  // A button in a scrolled list gives the drag to the list, so that the list can be moved by a finger anywhere on it.
  if (dynamic_cast<Button*>(handler)) {
    ScrollView* view = nullptr;
    for (Object* at = handler->object().parent(); at && !view; at = at->parent()) view = at->get<ScrollView>();
    // Pixels become units here: at 2560x1440 the scale is 2, so the finger has to move more than
    // 24 pixels.
    const float travel = glm::distance(point, hold->second.pressed_at) / interface_scale(scene_.device().screen_size);
    if (view && view->live() && travel > drag_threshold) {
      // The view starts from where the finger first went down, so the drag below also scrolls by
      // the distance already travelled. Later moves find the view in the hold and skip this block.
      const Vec2 pressed_at = hold->second.pressed_at;
      handler->on_cancel(pointer, point);
      holds_[pointer] = Hold{view, pressed_at};
      view->on_press(pointer, pressed_at);
      handler = view;
    }
  }
  handler->on_drag(pointer, point);
}

void Interface::lift(int pointer, Vec2 point, bool cancelled) {
  const auto hold = holds_.find(pointer);
  if (hold == holds_.end()) return;
  PointerHandler* handler = hold->second.handler;
  // The hold goes first, so the pointer is already free when the callback runs, and it is gone
  // even if the handler is no longer live.
  holds_.erase(hold);
  if (!handler->live()) return;
  cancelled ? handler->on_cancel(pointer, point) : handler->on_release(pointer, point);
}

// The nearest live scroll view above the object under the mouse takes the wheel, even when it is
// already at its end. Positive notches lower the offset, towards the top.
void Interface::wheel(float notches) {
  for (Object* at = hit(mouse_position_); at; at = at->parent()) {
    if (ScrollView* view = at->get<ScrollView>(); view && view->live())
      return view->scroll_by(-notches * view->wheel_step);
  }
}

}  // namespace engine

void Canvas::on_attach() { scene().system<engine::Interface>(); }
void PointerHandler::on_attach() { scene().system<engine::Interface>(); }
PointerHandler::~PointerHandler() { scene().system<engine::Interface>().forget(*this); }
