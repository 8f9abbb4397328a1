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

namespace {

// One hidden context for every game of the process: games draw into pictures of their own, at any size. It is never
// closed, so that the graphics driver stays loaded to the end and its own leftovers can be told from the game's.
void make_drawing_context() {
  [[maybe_unused]] static const engine::Window* context =
      new engine::Window("", 64, 64, engine::Window::Kind::offscreen);
}

}  // namespace

// Mesa's drivers keep a few kilobytes until the process ends, and the drawing context is never closed: LeakSanitizer
// is not to count either as the game's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgallium\nleak:_dri.so\nleak:libEGL_mesa\nleak:libglapi\nleak:libLLVM\nleak:make_drawing_context\n";
}

Pixels HeadlessGame::draw() {
  if (!renderer_) {
    make_drawing_context();
    renderer_ = std::make_unique<engine::Renderer>(engine::Renderer::Output::offscreen);
  }
  renderer_->draw(scene());
  return renderer_->read_pixels();
}

void HeadlessGame::save_shot(const std::string& png_path) {
  if (!write_png(draw(), png_path)) throw std::runtime_error(png_path + " could not be written.");
}
