#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "engine/store/save_file.h"
#include "tools/harness/headless_game.h"
#include "world/interaction/sc_raycast.h"

namespace {

namespace fs = std::filesystem;

// A save file as a player may bring one: written by hand, cut off, or of another version.
struct SaveCase {
  std::string what;
  std::string text;
};

std::string line(std::string_view type, std::string_view key, std::string_view value) {
  return std::string(type) + '\t' + std::string(key) + '\t' + std::string(value) + '\n';
}

// A save that was played before, with one value set to `value` of `type`.
SaveCase played_with(std::string_view type, std::string_view key, std::string_view value) {
  return {std::string(key) + " = " + std::string(value),
          line("text", stored::first_run_marker, "asdfd") + line("int", stored::has_seen_an_ending, "1") +
              line("text", stored::endings_reached, "12") + line(type, key, value) + "end\n"};
}

std::vector<SaveCase> saves() {
  const std::string lowest = std::to_string(INT_MIN), highest = std::to_string(INT_MAX);
  std::vector<SaveCase> cases{
      {"cut short", line("text", stored::first_run_marker, "asdfd") + line("int", stored::language, "1")},
      played_with("int", stored::language, "99"),
      played_with("int", stored::language, "-1"),
      played_with("int", stored::scenario, "-5"),
      played_with("int", stored::scenario, highest),
      played_with("int", stored::savings, lowest),
      played_with("int", stored::savings, highest),
      played_with("int", stored::first_loan, highest),
      played_with("int", stored::second_loan, lowest),
      played_with("int", stored::gift_to_wife, lowest),
      played_with("int", stored::last_ending_group, "-7"),
      played_with("int", stored::continue_mode, highest),
      played_with("int", stored::look_sensitivity, lowest),
      played_with("int", stored::electricity_credit, lowest),
      played_with("int", stored::gift_to_daughter, highest),
      played_with("int", stored::failed_rescue, highest),
      played_with("int", stored::manner_of_death, "-3"),
      played_with("int", stored::manner_of_death, highest),
      played_with("int", stored::captures, highest),
      played_with("int", stored::censor_brutal_shots, "7"),
      played_with("int", stored::gave_up_tap_test, lowest),
      played_with("text", stored::needs_cursor, "yes"),
      played_with("int", stored::site_username, "5"),
      played_with("float", stored::field_of_view, "nan"),
      played_with("float", stored::field_of_view, "inf"),
      played_with("float", stored::field_of_view, "-1e30"),
      played_with("text", stored::field_of_view, "wide"),
      played_with("text", stored::language, "english"),
      played_with("float", stored::savings, "3e9"),
      played_with("int", stored::endings_reached, "12"),
      played_with("text", stored::endings_reached, "9999999999abc"),
  };
  std::mt19937 random(11);
  std::string bytes(300, '\0');
  for (char& byte : bytes) byte = char(random());
  cases.push_back({"random bytes", bytes});
  return cases;
}

// The scenes that a game goes on to from the menu, each of which reads stored values of its own.
constexpr std::array game_scenes{scene_name::house,   scene_name::night,      scene_name::dying_night,
                                 scene_name::chase,   scene_name::run_ending, scene_name::signature,
                                 scene_name::epilogue};

// Starts the game as a player does, with `save` as its file on the disk, goes from the splash to the menu and on into
// `scene`.
void play_with(const SaveCase& save, std::string_view scene) {
  const fs::path path = fs::temp_directory_path() / ("any-save-" + std::to_string(getpid()) + ".txt");
  std::ofstream(path, std::ios::binary) << save.text;
  HeadlessGame game;
  testing::internal::CaptureStderr();
  engine::SaveFile(path).load(game.store);
  testing::internal::GetCapturedStderr();
  for (const fs::path& left : {path, fs::path(path.string() + ".damaged-1")}) fs::remove(left);

  game.load(scene_name::splash);
  ASSERT_TRUE(game.run_until([&] { return game.scene().name() == scene_name::menu; }, 12)) << game.scene().name();
  game.run_frames(30);
  (void)game.draw();

  // Long enough for the chase's thug to catch a husband who stands still.
  game.load(scene);
  game.run_for(20);
  (void)game.draw();
  EXPECT_EQ(game.scene().name(), scene);
  game.scene().each<sc_raycast>([](const sc_raycast& eye) {
    const Vec3 at = eye.object().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  });
  // What the game reads back from the store is of a kind it can use.
  const int language = game.store.get_int(stored::language);
  EXPECT_TRUE(language >= 0 && language < language::count) << "the language read back is " << language;
  // Only the scenes with the player's own rig keep a field of view.
  if (game.store.entries().contains(stored::field_of_view)) {
    const float degrees = game.store.get_float(stored::field_of_view);
    EXPECT_TRUE(degrees >= 40 && degrees <= 75) << "the field of view read back is " << degrees;
  }
  EXPECT_LT(std::abs(std::int64_t(game.store.get_int(stored::savings))), std::int64_t(INT_MAX) / 2);
  EXPECT_GE(game.store.get_int(stored::captures), 0) << "a count of captures";
}

}  // namespace

class AnySave : public testing::TestWithParam<std::string_view> {};

TEST_P(AnySave, StartsReachesTheMenuAndPlaysTheScene) {
  for (const SaveCase& save : saves()) {
    SCOPED_TRACE(save.what);
    play_with(save, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(GameScenes, AnySave, testing::ValuesIn(game_scenes),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });
