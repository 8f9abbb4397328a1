/*
 * Runs the splash scenes headless and checks the store they prepare, the time they take and what
 * they draw. On an empty store the first frame writes the defaults, while a store with the
 * first-run marker is left alone. Some tests use empty scenes after the splash, so the scene's
 * name alone shows which menu it led to.
 */
#include <gtest/gtest.h>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "frontend/database.h"
#include "frontend/sc_splash_screen.h"
#include "scenes/frontend/frontend.h"
#include "tools/harness/headless_game.h"

namespace {

// The splash scenes as they are; any other scene is left empty, so that only its name shows where the splash led.
void splash_and_empty_scenes(Scene& scene) {
  // The prefix also matches the demo's splash, so both are built the same way.
  if (scene.name().starts_with("splash_screen")) build_splash(scene);
}

struct Default {
  std::string_view key;
  Store::Value value;
};

// The complete set a first run writes. The first test compares the number of entries too, so a new
// default needs a row here.
const std::vector<Default> defaults = {
    {stored::first_run_marker, "asdfd"},
    {stored::language, 1},
    {stored::has_seen_an_ending, 0},
    {stored::endings_reached, ""},
    {stored::continue_mode, 0},
    {stored::last_ending_group, 0},
    {stored::savings, 3'000'000},
    {stored::scenario, 0},
    {stored::gift_to_wife, 0},
    {stored::gift_to_daughter, 0},
    {stored::first_loan, 0},
    {stored::second_loan, 0},
    {stored::offer_censors, 0},
    {stored::censor_strong_words, 0},
    {stored::censor_gambling_words, 0},
    {stored::censor_brutal_shots, 0},
    {stored::site_username, ""},
    {stored::site_password, ""},
    {stored::look_sensitivity, 25},
    {stored::field_of_view, 50.0f},
};

}  // namespace

TEST(Splash, AFirstRunWritesEveryDefaultInItsFirstFrame) {
  HeadlessGame game;
  game.load(scene_name::splash);
  game.run_frames();
  EXPECT_EQ(game.store.entries().size(), defaults.size()) << "nothing else";
  for (const auto& [key, value] : defaults) {
    const auto found = game.store.entries().find(key);
    // Asserted before `found` is read, since a missing key gives the end iterator.
    ASSERT_NE(found, game.store.entries().end()) << key;
    EXPECT_EQ(found->second, value) << key;
  }
}

TEST(Splash, ALaterRunKeepsThePlayersChoices) {
  HeadlessGame game;
  game.store.set_string(stored::first_run_marker, "asdfd");
  game.store.set_int(stored::language, language::thai);
  game.store.set_int(stored::look_sensitivity, 80);
  game.store.set_int(stored::censor_strong_words, 1);
  // A copy taken before the load. The whole store is compared afterwards, so filling in defaults
  // that are missing would fail as well.
  const Store::Entries before = game.store.entries();
  game.load(scene_name::splash);
  game.run_frames();
  EXPECT_EQ(game.store.entries(), before);
}

TEST(Splash, AnErasedStoreGetsItsDefaultsBack) {
  Store store;
  buat_database(store);
  store.set_int(stored::language, language::russian);
  store.set_string(stored::endings_reached, "12");
  // Erases the marker along with the rest, so the next call treats the store as new and writes the
  // defaults again.
  store.erase_all();
  buat_database(store);
  EXPECT_EQ(store.get_int(stored::language), language::english);
  EXPECT_EQ(store.get_string(stored::endings_reached), "");
}

TEST(Splash, LeadsToItsMenuAfterTenAndAHalfSeconds) {
  struct Case {
    std::string_view splash;
    bool bar_hook;
    double seconds;
    std::string_view menu;
  };
  // The third case calls the bar's hook, which takes even the demo's splash to the full menu,
  // after half a second.
  for (const Case& c : {Case{scene_name::splash, false, 10.5, scene_name::menu},
                        Case{scene_name::demo_splash, false, 10.5, scene_name::demo_menu},
                        Case{scene_name::demo_splash, true, 0.5, scene_name::menu}}) {
    SCOPED_TRACE(std::string(c.splash) + (c.bar_hook ? " by the bar's hook" : ""));
    HeadlessGame game(splash_and_empty_scenes);
    game.load(c.splash);
    game.run_frames();
    if (c.bar_hook) game.scene().first<sc_splash_screen>()->normalkan_progressbar();
    // Stops 0.05 seconds early and then runs 0.1, so the change must fall between 10.45 and 10.55
    // seconds.
    game.run_for(c.seconds - 0.05);
    EXPECT_EQ(game.scene().name(), c.splash);
    game.run_for(0.1);
    EXPECT_EQ(game.scene().name(), c.menu);
  }
}

TEST(Splash, ItsBarFillsWhileItWaits) {
  HeadlessGame game(splash_and_empty_scenes);
  game.load(scene_name::splash);
  const Rect& fill = *game.scene().first<sc_splash_screen>()->image_progressbar->get<Rect>();
  // Starts below zero so that the first comparison also holds for an empty bar.
  float last = -1;
  for (int second = 0; second < 10; ++second) {
    game.run_for(1);
    EXPECT_GT(fill.anchor_max.x, last) << "at " << second + 1 << " s";
    last = fill.anchor_max.x;
  }
  // The bar is full at ten seconds, half a second before the scene changes, so `fill` still
  // belongs to a loaded scene.
  EXPECT_FLOAT_EQ(last, 1);
}

TEST(Splash, ShowsItsTitleOutOfTheBlackAndItsBar) {
  HeadlessGame game(splash_and_empty_scenes);
  game.load(scene_name::splash);
  game.run_frames();
  Pixels shot = game.draw();
  // The positions below are meant for a picture 1280 pixels wide.
  ASSERT_EQ(shot.width, 1280);
  const auto at = [&](int x, int y) {
    // Four bytes a pixel, row by row: (640, 193) starts at byte (193 * 1280 + 640) * 4 = 990,720.
    // `shot` is captured by reference, so the same lambda reads the second picture.
    const std::uint8_t* p = &shot.bytes[(std::size_t(y) * shot.width + x) * 4];
    return Vec3(p[0], p[1], p[2]) / 255.0f;
  };
  // The die's red pip above the title.
  const Vec2 pip{640, 193};
  EXPECT_LT(glm::length(at(pip.x, pip.y)), 0.02f) << "not yet at the start";
  // About halfway through the wait, so the bar has both a filled and an empty part to sample.
  game.run_for(5);
  shot = game.draw();
  EXPECT_GT(at(pip.x, pip.y).r, 0.4f);
  EXPECT_LT(at(pip.x, pip.y).g, 0.25f);
  // The bar's filled left and its empty right, black around.
  EXPECT_GT(at(420, 590).r, 0.4f);
  EXPECT_LT(glm::length(at(870, 590) - Vec3(0x24, 0x20, 0x1d) / 255.0f), 0.05f);
  EXPECT_LT(glm::length(at(40, 40)), 0.02f);
}
