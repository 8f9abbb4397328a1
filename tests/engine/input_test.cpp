/*
 * Checks how Input turns pushed events into the state of a frame. A push only queues an event;
 * begin_frame applies what is queued and sets both the lasting state, such as held, and facts that
 * hold for one frame, such as pressed or focus_changed. The tests therefore push, begin a frame
 * and then look.
 */
#include <gtest/gtest.h>

#include "common/input.h"

namespace {

void touch(Input& input, PointerEvent::Kind kind, int pointer, Vec2 position) {
  input.push(PointerEvent{kind, pointer, position});
}

// Counts within the current frame's events. That list mixes keys, pointers and focus, and get_if
// gives null for another type, so the null check must come before the kind is read.
std::size_t count_of_kind(const Input& input, PointerEvent::Kind kind) {
  return std::ranges::count_if(input.events(), [kind](const InputEvent& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->kind == kind;
  });
}

}  // namespace

TEST(Input, TakesPushedEventsInTheNextFrame) {
  Input input;
  input.push(KeyEvent{Key::w, true});
  EXPECT_FALSE(input.held(Key::w));
  input.begin_frame();
  EXPECT_TRUE(input.held(Key::w));
  EXPECT_TRUE(input.pressed(Key::w));
  input.push(KeyEvent{Key::w, true, true});
  input.begin_frame();
  EXPECT_TRUE(input.held(Key::w));
  EXPECT_FALSE(input.pressed(Key::w)) << "the keyboard's repeat is no new press";
  input.push(KeyEvent{Key::w, false});
  input.begin_frame();
  EXPECT_FALSE(input.held(Key::w));
}

TEST(Input, ReleasesEverythingHeldWhenTheFocusGoes) {
  Input input;
  input.push(KeyEvent{Key::w, true});
  input.push(KeyEvent{Key::left_shift, true});
  touch(input, PointerEvent::Kind::press, 0, Vec2(10, 10));
  touch(input, PointerEvent::Kind::press, 1, Vec2(50, 60));
  input.begin_frame();
  ASSERT_EQ(input.touches().size(), 2u);
  ASSERT_TRUE(input.pointer_held());

  // Nothing is lifted by hand in this frame, so the two key releases and the two cancels counted
  // below can only be made by Input itself.
  input.push(FocusEvent{false});
  input.begin_frame();
  EXPECT_FALSE(input.focused());
  EXPECT_TRUE(input.focus_changed());
  EXPECT_FALSE(input.held(Key::w));
  EXPECT_FALSE(input.held(Key::left_shift));
  EXPECT_TRUE(input.touches().empty());
  EXPECT_FALSE(input.pointer_held());
  EXPECT_TRUE(input.pointer_released());
  // Those who follow the events see the releases too, so that no drag or walk is left running.
  const auto releases = std::ranges::count_if(input.events(), [](const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    return key && !key->down;
  });
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(count_of_kind(input, PointerEvent::Kind::cancel), 2u);

  input.push(FocusEvent{true});
  input.begin_frame();
  EXPECT_TRUE(input.focused());
  EXPECT_TRUE(input.focus_changed());
  // An empty frame: focus_changed belongs to the frame in which the focus came or went and must
  // not linger.
  input.begin_frame();
  EXPECT_FALSE(input.focus_changed());
}

TEST(Input, TheMouseLetsGoOfItsButtonWhenTheFocusGoes) {
  Input input;
  touch(input, PointerEvent::Kind::press, mouse_pointer, Vec2(5, 5));
  input.begin_frame();
  input.push(FocusEvent{false});
  input.begin_frame();
  EXPECT_FALSE(input.pointer_held());
  EXPECT_EQ(count_of_kind(input, PointerEvent::Kind::cancel), 1u);
}

TEST(Input, FollowsTheFirstFingerAsThePrimaryPointer) {
  Input input;
  touch(input, PointerEvent::Kind::press, 0, Vec2(10, 10));
  touch(input, PointerEvent::Kind::press, 1, Vec2(90, 90));
  touch(input, PointerEvent::Kind::move, 1, Vec2(80, 80));
  input.begin_frame();
  // Finger 1 was pressed later and moved last, yet the position stays with finger 0.
  EXPECT_EQ(input.pointer_position(), Vec2(10, 10));
  touch(input, PointerEvent::Kind::move, 0, Vec2(20, 30));
  touch(input, PointerEvent::Kind::release, 1, Vec2(80, 80));
  input.begin_frame();
  EXPECT_EQ(input.pointer_position(), Vec2(20, 30));
  EXPECT_TRUE(input.pointer_held());
  // Finger 1 was lifted in this frame, but pointer_released speaks of the primary finger, which is
  // still down.
  EXPECT_FALSE(input.pointer_released());
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].id, 0);
  touch(input, PointerEvent::Kind::release, 0, Vec2(20, 30));
  input.begin_frame();
  EXPECT_TRUE(input.pointer_released());
  EXPECT_TRUE(input.touches().empty());
}
