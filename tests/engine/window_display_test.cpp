#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/window.h"

namespace {

// A display server of the test's own, with no screen behind it, for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int chosen[2];
    if (pipe(chosen) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(chosen[0]);
      const std::string descriptor = std::to_string(chosen[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
             nullptr);
      _exit(127);
    }
    close(chosen[1]);
    // The server writes the number and the line's end apart, and dies if nobody is left to read the end.
    std::string number;
    for (char c = 0; read(chosen[0], &c, 1) == 1 && c != '\n';) number += c;
    close(chosen[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  // Empty when the server could not be started.
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace

TEST(WindowOnADisplay, LocksAndHidesTheCursorAndTakesTextAsTheDeviceAsks) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb is needed";
  setenv("DISPLAY", display.name().c_str(), 1);
  {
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
