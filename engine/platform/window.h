#pragma once

#include <string>

#include "common/device.h"
#include "common/input.h"
#include "common/texture.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// A window whose OpenGL ES 3.0 context is current while it lives. Throws one clear sentence when it cannot be had.
class Window {
 public:
  // An offscreen window needs no display.
  enum class Kind { on_screen, offscreen };

  Window(const std::string& title, int width, int height, Kind kind);
  Window(const Window&) = delete;
  ~Window();

  // In pixels.
  Vec2 size() const;
  void set_icon(const Pixels& icon);
  // Hands the system's events to the game, and the game's wishes to the system.
  void exchange(Device& device, Input& input);
  void swap();

 private:
  void translate(const SDL_Event& event, Device& device, Input& input);
  int finger_id(std::int64_t finger, bool lifted);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::vector<std::int64_t> fingers_;
};

}  // namespace engine
