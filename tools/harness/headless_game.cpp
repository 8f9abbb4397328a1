#include "tools/harness/headless_game.h"

#include <cmath>

#include "engine/data/files.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "scenes/scenes.h"

HeadlessGame::HeadlessGame(DeviceKind kind, std::uint64_t seed) : Game(assets(), build_scene, seed) {
  device.simulated_handheld = kind == DeviceKind::handheld;
}

HeadlessGame::HeadlessGame(Builder builder) : Game(assets(), std::move(builder), 1) {}

HeadlessGame::~HeadlessGame() = default;

Assets& HeadlessGame::assets() {
  static Assets shared(engine::find_data_folder());
  return shared;
}

void HeadlessGame::run_frames(int frames) {
  for (int i = 0; i < frames; ++i) step(frame_seconds);
}

void HeadlessGame::run_for(double seconds) { run_frames(int(std::lround(seconds / frame_seconds))); }

bool HeadlessGame::run_until(const std::function<bool()>& done, double seconds) {
  for (double waited = 0; !done(); waited += frame_seconds) {
    if (waited >= seconds) return false;
    run_frames();
  }
  return true;
}

void HeadlessGame::tap(Key key) {
  for (const bool down : {true, false}) {
    input.push(KeyEvent{key, down});
    run_frames();
  }
}

void HeadlessGame::click(Vec2 screen_point) {
  for (const auto kind : {PointerEvent::Kind::press, PointerEvent::Kind::release}) {
    input.push(PointerEvent{kind, device.is_handheld() ? 0 : mouse_pointer, screen_point});
    run_frames();
  }
}

Pixels HeadlessGame::draw() {
  if (!window_ || window_->size() != device.screen_size) {
    renderer_.reset();
    window_.reset();
    window_ = std::make_unique<engine::Window>("", int(device.screen_size.x), int(device.screen_size.y),
                                               engine::Window::Kind::offscreen);
    renderer_ = std::make_unique<engine::Renderer>();
  }
  renderer_->draw(scene());
  return renderer_->read_pixels();
}

void HeadlessGame::save_shot(const std::string& png_path) {
  if (!write_png(draw(), png_path)) throw std::runtime_error(png_path + " could not be written.");
}
