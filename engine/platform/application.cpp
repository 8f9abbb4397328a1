#include "engine/platform/application.h"

#include <chrono>
#include <random>
#include <thread>

#include "common/log.h"
#include "engine/audio/speakers.h"
#include "engine/data/files.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/store/save_file.h"

namespace engine {

namespace {

// Holds the frame rate, since the display cannot be relied on to.
class Pacer {
 public:
  // Waits for the next frame's turn and returns the seconds since the last one's.
  // A target of no frames, or fewer, holds the usual sixty.
  float next_frame(int frames_per_second) {
    if (frames_per_second <= 0) frames_per_second = usual_frame_rate;
    due_ = std::max(due_ + std::chrono::nanoseconds(std::chrono::seconds(1)) / frames_per_second, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int usual_frame_rate = 60;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

void play(const Application& application) {
  Assets assets(find_data_folder());
  Window window(application.title, 1280, 720, Window::Kind::on_screen);
  window.set_icon(assets.picture(application.icon)->pixels());
  Renderer renderer;
  Speakers speakers;
  SaveFile save(SaveFile::usual_path(application.id));

  Game game(assets, application.builder, std::random_device()());
  game.device.handheld = chassis_is_handheld();
  game.device.numbers = number_format();
  game.device.screen_size = window.size();
  save.load(game.store);
  game.load(application.first_scene);

  for (Pacer pacer; !game.device.quitting;) {
    const float seconds = pacer.next_frame(game.device.target_frame_rate);
    window.exchange(game.device, game.input);
    const int loads = game.loads();
    try {
      game.step(seconds);
    } catch (...) {
      // A scene that cannot be built ends the game, but what the player did so far stays.
      save.save_changes(game.store);
      throw;
    }
    save.save_changes(game.store);
    if (game.loads() != loads) {
      // The new scene is not shown before its first frame has put everything in its place.
      speakers.clear();
      continue;
    }
    speakers.follow(game.scene());
    renderer.draw(game.scene());
    window.swap();
  }
}

}  // namespace

int run(const Application& application) try {
  play(application);
  return 0;
} catch (const std::exception& error) {
  log_line(error.what());
  return 1;
}

}  // namespace engine
