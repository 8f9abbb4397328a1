// Measures the game's speed with software drawing at 1280 x 720, and prints one "name value" a line:
//   frame_ms          the median frame in the heaviest of eight views of any scene, once the scene shows
//   bare_frame_ms     the median of a bare clear, widening and swap, in the same run
//   frame_ratio       the one over the other
//   frame_cpu_ms      the processor time of the median frame, over all the process's threads, in the view where it is
//                     most
//   bare_frame_cpu_ms the same of the bare frame
//   frame_cpu_ratio   the one over the other: it moves less than frame_ratio with the load of a shared machine
//   view_draws        the most draw calls of the scene's meshes in any of those views, and view_triangles their
//   view_triangles    most triangles
//   frame_p99_ratio   the 99th-percentile frame over the median, in the house's first minute, as its people walk and
//                     its lines type
//   first_frame_ms    from the start of the process to the splash's first frame on the screen
//   scene_load_ms     the slowest scene from its load to its first frame
//   peak_rss_mib      the most memory the process held, over all of the above and the scene loads below
//   rss_growth_mib    how much more memory the process holds after a hundred scene loads in one game, the hundred after
//                     the first
//   simulation_speed  game seconds played a second with nothing drawn
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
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

double processor_ms(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

// What the process holds in memory now.
double resident_mib() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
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
constexpr int most_frames_under_a_title = 60 * 30;

class Bench {
 public:
  Bench() : window_("", 1280, 720, engine::Window::Kind::offscreen) {}

  struct Time {
    double wall_ms;
    double processor_ms;
    // Of the thread that steps the game and hands the draws to the driver alone.
    double calling_ms;
  };

  // One frame as the game plays it: a step, the drawing and the swap, finished.
  Time frame(HeadlessGame& game) {
    const Clock::time_point start = Clock::now();
    const double processor_start = processor_ms();
    const double calling_start = processor_ms(CLOCK_THREAD_CPUTIME_ID);
    game.step(HeadlessGame::frame_seconds);
    renderer_.draw(game.scene());
    window_.swap();
    glFinish();
    return {milliseconds_since(start), processor_ms() - processor_start,
            processor_ms(CLOCK_THREAD_CPUTIME_ID) - calling_start};
  }

  // What the last frame drew.
  Pixels picture() const { return renderer_.read_pixels(); }
  bool drew_screen() const { return renderer_.drew_screen(); }
  engine::Renderer::Drawn drawn() const { return renderer_.drawn(); }

 private:
  engine::Window window_;
  engine::Renderer renderer_;
};

// The medians of a run of frames.
struct Medians {
  double wall_ms = 0;
  double processor_ms = 0;
  // The least work of any frame: on a busy machine, nearest to what the frame itself costs.
  double least_processor_ms = 0;
  double calling_ms = 0;
};

Medians medians_of(const std::vector<Bench::Time>& times) {
  std::vector<double> wall, processor, calling;
  for (const Bench::Time& time : times) {
    wall.push_back(time.wall_ms);
    processor.push_back(time.processor_ms);
    calling.push_back(time.calling_ms);
  }
  return {quantile(wall, 0.5), quantile(processor, 0.5), std::ranges::min(processor), quantile(calling, 0.5)};
}

// Keeps `value` as the most so far, and where it was measured, when it is more.
template <class Value>
void keep_most(Value value, Value& most, std::string& where_most, const std::string& where) {
  if (value <= most) return;
  most = value;
  where_most = where;
}

constexpr int loads_to_settle = 100;

// Loads scenes one after another in one game, as a long session would, each drawn for a while.
void load_scenes(Bench& bench, HeadlessGame& game, int loads) {
  constexpr int frames_a_load = 10;
  const std::vector<std::string_view> names = scene_names();
  for (int load = 0; load < loads; ++load) {
    game.load(names[std::size_t(load) % names.size()]);
    for (int frame = 0; frame < frames_a_load; ++frame) bench.frame(game);
  }
}

}  // namespace

// With --views, each view's median frame (its wall time, the work of all the process's threads and of the calling
// thread alone) also goes to the error stream; with --views SCENE [DIR], only that scene's views are measured, each
// view's last frame is kept as DIR/view-N.png, and no figure is printed.
int main(int argc, char** argv) {
  const Clock::time_point process_start = Clock::now();
  const bool list_views = argc > 1 && std::string_view(argv[1]) == "--views";
  const std::string_view only_scene = list_views && argc > 2 ? argv[2] : "";
  const std::string shots = list_views && argc > 3 ? argv[3] : "";
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  Bench bench;

  double first_frame_ms = 0, slowest_load_ms = 0;
  Medians heaviest;
  std::string heaviest_view, heaviest_work;
  engine::Renderer::Drawn most_drawn;
  std::string most_draws_view, most_triangles_view;
  {
    HeadlessGame game;
    game.load(scene_name::splash);
    bench.frame(game);
    first_frame_ms = milliseconds_since(process_start);
  }
  for (const std::string_view name : scene_names()) {
    if (!only_scene.empty() && name != only_scene) continue;
    HeadlessGame game;
    const Clock::time_point start = Clock::now();
    game.load(name);
    bench.frame(game);
    slowest_load_ms = std::max(slowest_load_ms, milliseconds_since(start));
    // The views are of the scene, not of the black panel over it while its title shows.
    for (int frame = 0; frame < most_frames_under_a_title && !bench.drew_screen(); ++frame) bench.frame(game);
    for (int view = 0; view < views; ++view) {
      for (int frame = 0; frame < turning_frames; ++frame) {
        game.input.push(MouseTravelEvent{Vec2(turn_a_frame, 0)});
        bench.frame(game);
      }
      std::vector<Bench::Time> frames;
      for (int frame = 0; frame < frames_a_view; ++frame) frames.push_back(bench.frame(game));
      const Medians median = medians_of(frames);
      if (!shots.empty() && !write_png(bench.picture(), fmt::format("{}/view-{}.png", shots, view + 1)))
        throw std::runtime_error("The pictures of the views cannot be written into " + shots + ".");
      const std::string place = fmt::format("{}, view {}", name, view + 1);
      const engine::Renderer::Drawn drawn = bench.drawn();
      if (list_views)
        fmt::print(stderr,
                   "{}: {:.2f} ms, {:.2f} ms of work, at least {:.2f}, {:.2f} of the calling thread; {} draws, "
                   "{} triangles\n",
                   place, median.wall_ms, median.processor_ms, median.least_processor_ms, median.calling_ms,
                   drawn.draws, drawn.triangles);
      keep_most(drawn.draws, most_drawn.draws, most_draws_view, place);
      keep_most(drawn.triangles, most_drawn.triangles, most_triangles_view, place);
      keep_most(median.wall_ms, heaviest.wall_ms, heaviest_view, place);
      keep_most(median.processor_ms, heaviest.processor_ms, heaviest_work, place);
    }
  }

  if (!only_scene.empty()) return 0;

  HeadlessGame bare([](Scene& scene) { drawing::add_camera(scene, "Main Camera"); });
  bare.load("bare");
  std::vector<Bench::Time> bare_frames;
  for (int frame = 0; frame < 300; ++frame) bare_frames.push_back(bench.frame(bare));
  const Medians bare_median = medians_of(bare_frames);

  std::vector<double> house_frames;
  {
    HeadlessGame game;
    game.load(scene_name::house);
    for (int frame = 0; frame < 60 * 60; ++frame) house_frames.push_back(bench.frame(game).wall_ms);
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

  double rss_growth_mib = 0;
  {
    // The allocator settles over the first hundred loads, as it keeps pieces of memory for reuse; a leak would go on
    // growing over the next hundred.
    HeadlessGame game;
    load_scenes(bench, game, loads_to_settle);
    const double before = resident_mib();
    load_scenes(bench, game, 100);
    rss_growth_mib = resident_mib() - before;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  // Beside the figures, so that they stay one per line.
  fmt::print(stderr, "The heaviest view: {}; the most work: {}; the most draws: {}; the most triangles: {}.\n",
             heaviest_view, heaviest_work, most_draws_view, most_triangles_view);
  fmt::print("frame_ms {:.2f}\n", heaviest.wall_ms);
  fmt::print("bare_frame_ms {:.2f}\n", bare_median.wall_ms);
  fmt::print("frame_ratio {:.2f}\n", heaviest.wall_ms / bare_median.wall_ms);
  fmt::print("frame_cpu_ms {:.2f}\n", heaviest.processor_ms);
  fmt::print("bare_frame_cpu_ms {:.2f}\n", bare_median.processor_ms);
  fmt::print("frame_cpu_ratio {:.2f}\n", heaviest.processor_ms / bare_median.processor_ms);
  fmt::print("view_draws {}\n", most_drawn.draws);
  fmt::print("view_triangles {}\n", most_drawn.triangles);
  fmt::print("frame_p99_ratio {:.2f}\n", quantile(house_frames, 0.99) / quantile(house_frames, 0.5));
  fmt::print("first_frame_ms {:.0f}\n", first_frame_ms);
  fmt::print("scene_load_ms {:.0f}\n", slowest_load_ms);
  fmt::print("peak_rss_mib {:.0f}\n", double(usage.ru_maxrss) / 1024);
  fmt::print("rss_growth_mib {:.0f}\n", rss_growth_mib);
  fmt::print("simulation_speed {:.0f}\n", simulation_speed);
}
