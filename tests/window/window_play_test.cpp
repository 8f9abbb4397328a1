// The game in a real window on a display of its own, played with real mouse and key events: from the splash of a
// first run to the first morning's dialog and its choice. It skips when the display server or the input tool is not
// installed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/stored_keys.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tests/window/display_screen.h"
#include "tools/harness/headless_game.h"
#include "tools/harness/virtual_display.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/first_person_controller.h"

namespace {

namespace fs = std::filesystem;

bool installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

void pause_for(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

using Colour = DisplayScreen::Colour;
using Region = DisplayScreen::Region;

// The game started as a player starts it, on a display of its own at the desktop's size, with a fresh save folder.
class GameOnADisplay {
 public:
  explicit GameOnADisplay(const fs::path& home) : home_(home) {
    fs::remove_all(home_);
    fs::create_directories(home_);
    display_ = std::make_unique<VirtualDisplay>(1280, 720);
    display_name_ = display_->name();
    if (display_name_.empty()) return;
    screen_ = std::make_unique<DisplayScreen>(display_name_);
    if (!screen_->open()) return;
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "sekali-lagi";
    game_ = fork();
    if (game_ == 0) {
      setenv("DISPLAY", display_name_.c_str(), 1);
      setenv("XDG_DATA_HOME", home_.c_str(), 1);
      execl(game.c_str(), game.c_str(), nullptr);
      _exit(127);
    }
  }
  ~GameOnADisplay() {
    if (game_ > 0) {
      kill(game_, SIGTERM);
      int waited = 0;
      while (waitpid(game_, nullptr, WNOHANG) == 0 && waited++ < 50) pause_for(0.1);
      if (waited > 50) {
        kill(game_, SIGKILL);
        waitpid(game_, nullptr, 0);
      }
    }
    screen_.reset();
    display_.reset();
    fs::remove_all(home_);
  }

  bool started() const { return game_ > 0 && screen_ && screen_->open(); }
  // Whether the game is still running.
  bool running() const { return game_ > 0 && waitpid(game_, nullptr, WNOHANG) == 0; }

  void click(int x, int y) const {
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1 sleep 0.08 mouseup 1");
  }
  // Held for a tenth of a second, as a finger presses a key.
  void key(const std::string& name) const { xdotool("keydown " + name + " sleep 0.1 keyup " + name); }
  // The mouse moved by that many pixels, in steps small enough for the display server to pass on unscaled, and slow
  // enough for the game to bring the locked pointer back to the middle before it meets the screen's edge.
  void travel(int dx, int dy) const {
    std::string steps;
    const int count = std::max(std::abs(dx), std::abs(dy)) / 4 + 1;
    for (int i = 0; i < count; ++i) {
      const int x = dx * (i + 1) / count - dx * i / count;
      const int y = dy * (i + 1) / count - dy * i / count;
      steps += " mousemove_relative -- " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.01";
    }
    xdotool(steps);
  }

  Pixels grab(Region region) const { return screen_->grab(region); }
  // The share of the region's pixels that pass `test`.
  double share(Region region, const std::function<bool(Colour)>& test) const { return screen_->share(region, test); }

  // Writes the whole screen to a picture in the working folder, to see where the game was; says where.
  std::string picture(const std::string& what) const {
    const std::string path = (fs::current_path() / ("window-" + what + ".png")).string();
    return write_png(screen_->grab({0, 0, 1280, 720}), path) ? " (see " + path + ")" : "";
  }

  // Looks again and again for up to `seconds` until `seen` holds.
  bool shows(const std::function<bool()>& seen, double seconds) const {
    for (double waited = 0; waited < seconds; waited += 0.25) {
      if (seen()) return true;
      if (!running()) return false;
      pause_for(0.25);
    }
    return false;
  }

 private:
  void xdotool(const std::string& arguments) const {
    [[maybe_unused]] const int said = std::system(("DISPLAY=" + display_name_ + " xdotool " + arguments).c_str());
  }

  fs::path home_;
  std::string display_name_;
  std::unique_ptr<DisplayScreen> screen_;
  std::unique_ptr<VirtualDisplay> display_;
  pid_t game_ = -1;
};

bool light(Colour c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool yellow(Colour c) { return c.r > 150 && c.g > 110 && c.b < 90; }
bool red(Colour c) { return c.r > 120 && c.g < 80 && c.b < 80; }
bool black(Colour c) { return c.r < 12 && c.g < 12 && c.b < 12; }

// The turns that the first morning asks for, as the game has them: from the seat's first view to the bedroom door, and
// from there to the wife at her spot by the seat, in pixels of mouse travel.
struct Turns {
  int to_door = 0;
  int to_wife = 0;
};

Turns first_morning_turns() {
  HeadlessGame game;
  game.store.set_int(stored::language, language::english);
  game.load("scene_game_utama");
  setting_player& settings = *game.scene().first<setting_player>();
  sc_skenario_game& registry = *game.scene().first<sc_skenario_game>();
  game.run_until([&] { return registry.pintu_kamar_utama->tag == "tanpa_e" && settings.id_gerak == 1; }, 20);
  const Object& eye = game.scene().first<sc_script_utama>()->sc_Raycast_PC->object();
  const auto* keys = settings.PlayerGame_PC->get<FirstPersonInput>();
  const float degrees_per_pixel = settings.personController->RotationSpeed * (keys ? keys->mouse_scale : 1);
  const auto yaw_to = [&](Vec3 point) {
    const Vec3 to = point - eye.position();
    return glm::degrees(std::atan2(to.x, to.z));
  };
  const float facing = glm::degrees(std::atan2(eye.forward().x, eye.forward().z));
  const float door = yaw_to(registry.pintu_kamar_utama->position());
  const float wife = yaw_to(game.scene().first<sc_gerakan_istri>()->targetnya[0]->position());
  return {int(std::lround(angle_difference(facing, door) / degrees_per_pixel)),
          int(std::lround(angle_difference(door, wife) / degrees_per_pixel))};
}

}  // namespace

TEST(GameInTheWindow, AFirstRunReachesTheFirstMorningsDialogAndItsChoiceWithRealInput) {
  if (!installed("Xvfb") || !installed("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
  const Turns turns = first_morning_turns();
  ASSERT_NE(turns.to_door, 0);
  const GameOnADisplay game(fs::temp_directory_path() / ("window-play-" + std::to_string(getpid())));
  ASSERT_TRUE(game.started()) << "no display or no game";

  // The menu is up once New Game's light label shows, after the splash.
  ASSERT_TRUE(game.shows(
      [&] {
        return game.share({200, 245, 160, 30}, light) > 0.05;
      },
      90))
      << "no menu" << game.picture("no-menu");
  // New Game brings the warning, with its yellow top edge, and taking it on brings the tapping test's red button.
  const auto warned = [&] { return game.share({200, 80, 880, 3}, yellow) > 0.8; };
  for (int attempt = 0; attempt < 5 && !warned(); ++attempt) {
    game.click(280, 260);
    game.shows(warned, 6);
  }
  ASSERT_TRUE(warned()) << "New Game gave no warning" << game.picture("no-warning");
  const auto tapping = [&] { return game.share({520, 330, 240, 40}, red) > 0.6; };
  for (int attempt = 0; attempt < 5 && !tapping(); ++attempt) {
    game.click(855, 557);
    game.shows(tapping, 6);
  }
  ASSERT_TRUE(tapping()) << "no tap button" << game.picture("no-tap-button");
  // Tapped until full, the continue button shows its light arrow.
  const auto full = [&] { return game.share({850, 597, 20, 20}, light) > 0.1; };
  for (int tap = 0; tap < 120 && !full(); ++tap) game.click(640, 420);
  ASSERT_TRUE(game.shows(full, 20)) << "the tapping never filled" << game.picture("not-full");
  // The title of the first day, white on black: the "D" of "Day 0", and none of the longer line before it.
  const auto day_zero = [&] {
    return game.share({566, 340, 34, 45}, light) > 0.2 && game.share({300, 340, 240, 45}, light) == 0 &&
           game.share({0, 0, 1280, 300}, black) > 0.99;
  };
  bool day = false;
  for (int attempt = 0; attempt < 3 && !day; ++attempt) {
    game.click(860, 607);
    day = game.shows(day_zero, 30);
  }
  ASSERT_TRUE(day) << "no title of the first day" << game.picture("no-day-title");

  // The morning comes up, and the bedroom door is there to be looked at.
  ASSERT_TRUE(game.shows(
      [&] {
        return game.share({0, 0, 1280, 720}, black) < 0.2;
      },
      20))
      << "the morning never showed" << game.picture("no-morning");
  // The look is given back a moment after: until then the mouse turns nothing.
  const auto turns_the_view = [&] {
    const Region strip{0, 300, 1280, 8};
    const Pixels before = game.grab(strip);
    game.travel(16, 0);
    pause_for(0.3);
    const Pixels after = game.grab(strip);
    game.travel(-16, 0);
    pause_for(0.3);
    int differing = 0;
    for (std::size_t i = 0; i < before.bytes.size() && i < after.bytes.size(); ++i) {
      differing += std::abs(int(before.bytes[i]) - int(after.bytes[i])) > 24;
    }
    return differing > int(before.bytes.size() / 20);
  };
  ASSERT_TRUE(game.shows(turns_the_view, 20)) << "the mouse never turned the view" << game.picture("no-look");
  game.travel(turns.to_door, 0);
  // Seen, the door calls the wife from the kitchen to her spot by the seat; he turns to her and speaks to her.
  pause_for(10);
  game.travel(turns.to_wife, 0);
  pause_for(1);
  // The dialog panel: its yellow name "Didir:" over the line, on a dark ground.
  const auto named = [&] { return game.share({108, 532, 72, 22}, yellow) > 0.15; };
  // On a busy machine the game's clock runs behind the wall's, and her walk takes longer: E again until she answers.
  for (int attempt = 0; attempt < 12 && !named(); ++attempt) {
    game.key("e");
    game.shows(named, 4);
  }
  ASSERT_TRUE(named()) << "no dialog with the wife" << game.picture("no-dialog");
  // Her first line types out in the panel.
  EXPECT_TRUE(game.shows(
      [&] {
        return game.share({108, 572, 660, 26}, yellow) > 0.05;
      },
      20))
      << "no line" << game.picture("no-line");

  // Space through her lines to the choice of how much to give: its yellow top edge and its light first amount.
  const auto choice = [&] {
    return game.share({320, 110, 640, 3}, yellow) > 0.8 && game.share({570, 250, 140, 30}, light) > 0.05;
  };
  for (int line = 0; line < 30 && !choice(); ++line) {
    game.key("space");
    game.shows(choice, 4);
  }
  EXPECT_TRUE(choice()) << "no choice after her lines" << game.picture("no-choice");
  EXPECT_TRUE(game.running());
}
