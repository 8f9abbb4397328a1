#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/texture.h"
#include "engine/scene/game.h"

namespace engine {
class Renderer;
}  // namespace engine

enum class DeviceKind { desktop, handheld };

// The real game at sixty frames a second with no window, no sound card and a store of its own.
class HeadlessGame : public engine::Game {
 public:
  static constexpr float frame_seconds = 1.0f / 60;

  explicit HeadlessGame(DeviceKind kind = DeviceKind::desktop, std::uint64_t seed = 1);
  // With scenes of the caller's own.
  explicit HeadlessGame(Builder builder);
  ~HeadlessGame();

  // The data that all games of this process share.
  static Assets& assets();

  void run_frames(int frames = 1);
  void run_for(double seconds);
  // False when the time ran out first.
  bool run_until(const std::function<bool()>& done, double seconds);

  // Each takes a frame down and a frame up.
  void tap(Key key);
  // With the mouse or a finger, as the device has it, at the middle of an interface object.
  void click(const Object& object);
  void click(Vec2 screen_point);

  // Draws the scene as it stands, at the device's screen size.
  Pixels draw();
  void save_shot(const std::string& png_path);
  // What drew the last picture; null before the first.
  const engine::Renderer* renderer() const { return renderer_.get(); }

 private:
  std::unique_ptr<engine::Renderer> renderer_;
};
