/*
 * Asks SDL itself whether a window on a virtual X display carried out the cursor and text wishes
 * set in Device, first one way and then the other.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "tools/harness/virtual_display.h"

TEST(WindowOnADisplay, LocksAndHidesTheCursorAndTakesTextAsTheDeviceAsks) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb is needed";
  setenv("DISPLAY", display.name().c_str(), 1);
  {
    // Built after DISPLAY is set, and gone at the end of this block, before the variable is unset
    // and the display ends.
    engine::Window window("Sekali Lagi", 640, 360, engine::Window::Kind::on_screen);
    Device device;
    Input input;
    EXPECT_EQ(window.size(), Vec2(640, 360));

    device.cursor_locked = true;
    device.cursor_visible = false;
    device.wants_text = true;
    window.exchange(device, input);
    EXPECT_TRUE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_TRUE(SDL_IsTextInputActive());

    device.cursor_locked = false;
    device.cursor_visible = true;
    device.wants_text = false;
    window.exchange(device, input);
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_FALSE(SDL_IsTextInputActive());
  }
  unsetenv("DISPLAY");
}
