// Measures the game's speed with software drawing at 1280 x 720, and prints one "name value" a line:
//   frame_ms          the median frame in the heaviest of eight views of any scene
//   bare_frame_ms     the median of a bare clear, widening and swap, in the same run
//   frame_ratio       the one over the other
//   frame_p99_ratio   the 99th-percentile frame over the median, in the house's first minute, as its people walk and
//                     its lines type
//   first_frame_ms    from the start of the process to the splash's first frame on the screen
//   scene_load_ms     the slowest scene from its load to its first frame
//   peak_rss_mib      the most memory the process held
//   simulation_speed  game seconds played a second with nothing drawn
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/input.h"
#include "common/scene_names.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "scenes/scenes.h"
#include "tools/harness/drawing_stage.h"
#include "tools/harness/headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double quantile(std::vector<double> values, double fraction) {
  const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

// The views of a scene, reached by turning with the mouse between them.
constexpr int views = 8;
constexpr int frames_a_view = 24;
constexpr int turning_frames = 8;
constexpr float turn_a_frame = 12;

class Bench {
 public:
  Bench() : window_("", 1280, 720, engine::Window::Kind::offscreen) {}

  // One frame as the game plays it: a step, the drawing and the swap, finished.
  double frame(HeadlessGame& game) {
    const Clock::time_point start = Clock::now();
    game.step(HeadlessGame::frame_seconds);
    renderer_.draw(game.scene());
    window_.swap();
    glFinish();
    return milliseconds_since(start);
  }

 private:
  engine::Window window_;
  engine::Renderer renderer_;
};

}  // namespace

int main() {
  const Clock::time_point process_start = Clock::now();
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  Bench bench;

  double first_frame_ms = 0, slowest_load_ms = 0, heaviest_view_ms = 0;
  std::string heaviest;
  {
    HeadlessGame game;
    game.load(scene_name::splash);
    bench.frame(game);
    first_frame_ms = milliseconds_since(process_start);
  }
  for (const std::string_view name : scene_names()) {
    HeadlessGame game;
    const Clock::time_point start = Clock::now();
    game.load(name);
    bench.frame(game);
    slowest_load_ms = std::max(slowest_load_ms, milliseconds_since(start));
    for (int view = 0; view < views; ++view) {
      for (int frame = 0; frame < turning_frames; ++frame) {
        game.input.push(MouseTravelEvent{Vec2(turn_a_frame, 0)});
        bench.frame(game);
      }
      std::vector<double> frames;
      for (int frame = 0; frame < frames_a_view; ++frame) frames.push_back(bench.frame(game));
      if (const double median = quantile(frames, 0.5); median > heaviest_view_ms) {
        heaviest_view_ms = median;
        heaviest = fmt::format("{}, view {}", name, view + 1);
      }
    }
  }

  HeadlessGame bare([](Scene& scene) { drawing::add_camera(scene, "Main Camera"); });
  bare.load("bare");
  std::vector<double> bare_frames;
  for (int frame = 0; frame < 300; ++frame) bare_frames.push_back(bench.frame(bare));
  const double bare_ms = quantile(bare_frames, 0.5);

  std::vector<double> house_frames;
  {
    HeadlessGame game;
    game.load(scene_name::house);
    for (int frame = 0; frame < 60 * 60; ++frame) house_frames.push_back(bench.frame(game));
  }

  double simulation_speed = 0;
  {
    HeadlessGame game;
    game.load(scene_name::house);
    constexpr int frames = 60 * 120;
    const Clock::time_point start = Clock::now();
    game.run_frames(frames);
    simulation_speed = frames * double(HeadlessGame::frame_seconds) / (milliseconds_since(start) / 1000);
  }

  // Beside the figures, so that they stay one per line.
  fmt::print(stderr, "The heaviest view: {}.\n", heaviest);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("frame_ms {:.2f}\n", heaviest_view_ms);
  fmt::print("bare_frame_ms {:.2f}\n", bare_ms);
  fmt::print("frame_ratio {:.2f}\n", heaviest_view_ms / bare_ms);
  fmt::print("frame_p99_ratio {:.2f}\n", quantile(house_frames, 0.99) / quantile(house_frames, 0.5));
  fmt::print("first_frame_ms {:.0f}\n", first_frame_ms);
  fmt::print("scene_load_ms {:.0f}\n", slowest_load_ms);
  fmt::print("peak_rss_mib {:.0f}\n", double(usage.ru_maxrss) / 1024);
  fmt::print("simulation_speed {:.0f}\n", simulation_speed);
}
