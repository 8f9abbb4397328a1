/*
 * Hands made-up SDL events to an offscreen window and checks what arrives in Input and Device. The
 * push helpers only queue; nothing shows until exchange() has the window take the queue and then
 * begins the input's frame. Each test therefore pushes a frame's events, exchanges, and only then
 * looks.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace {

// An offscreen window whose events the test hands it, as the system would.
class WindowEventsTest : public testing::Test {
 protected:
  WindowEventsTest() { device.screen_size = window.size(); }

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void push_key(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    push(event);
  }
  static void push_window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    push(event);
  }
  // As in SDL, x and y run from 0 to 1 across the window, with y counted from the top.
  static void push_finger(std::uint32_t type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    push(event);
  }
  // The events of one frame.
  void exchange() {
    window.exchange(device, input);
    input.begin_frame();
  }

  engine::Window window{"", 640, 360, engine::Window::Kind::offscreen};
  Device device;
  Input input;
};

}  // namespace

TEST_F(WindowEventsTest, KeysAreHeldUntilReleasedOrUntilTheFocusGoes) {
  push_key(SDL_SCANCODE_W, true);
  push_key(SDL_SCANCODE_LSHIFT, true);
  push_key(SDL_SCANCODE_F7, true);  // bound to nothing
  exchange();
  EXPECT_TRUE(input.held(Key::w));
  EXPECT_TRUE(input.held(Key::left_shift));
  // Three keys went down, but the unbound one leaves no event.
  EXPECT_EQ(input.events().size(), 2u);
  push_key(SDL_SCANCODE_LSHIFT, false);
  exchange();
  EXPECT_FALSE(input.held(Key::left_shift));
  EXPECT_TRUE(input.held(Key::w));

  push_window(SDL_WINDOWEVENT_FOCUS_LOST);
  exchange();
  EXPECT_FALSE(input.focused());
  EXPECT_FALSE(input.held(Key::w)) << "a key let go while another window had the focus is not left held";
  push_window(SDL_WINDOWEVENT_FOCUS_GAINED);
  exchange();
  EXPECT_TRUE(input.focused());
  // Regaining the focus does not bring W back; it takes a new press.
  EXPECT_FALSE(input.held(Key::w));
}

TEST_F(WindowEventsTest, FingersTakeTheLowestFreeNumbersAndPixelsFromTheBottomLeft) {
  push_finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f);
  push_finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
  exchange();
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_EQ(input.touches()[0].id, 0);
  // 0.25 * 640 = 160 across, and (1 - 0.75) * 360 = 90 up, as y is flipped.
  EXPECT_EQ(input.touches()[0].position, Vec2(160, 90));
  EXPECT_EQ(input.touches()[1].id, 1);
  push_finger(SDL_FINGERUP, 7001, 0.25f, 0.75f);
  push_finger(SDL_FINGERDOWN, 9, 1, 0);
  exchange();
  ASSERT_EQ(input.touches().size(), 2u);
  // Finger 42 keeps number 1 though it now comes first, so a place in the list is not a finger's
  // number.
  EXPECT_EQ(input.touches()[0].id, 1);
  EXPECT_EQ(input.touches()[1].id, 0) << "the first finger's number is free again";
  EXPECT_EQ(input.touches()[1].position, Vec2(640, 360));
}

TEST_F(WindowEventsTest, TheSystemsQuitEndsTheGame) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  exchange();
  EXPECT_TRUE(device.quitting);
}
