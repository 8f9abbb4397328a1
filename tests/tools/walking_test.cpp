/*
 * Plays short walks through the house scene on both device kinds and checks where each one ends. A
 * row of the walks table holds a route together with either a check or the words its failure must
 * contain. The test takes a device and a row, builds a player and wraps the row's route in day_30,
 * which launches the scene, gets the player through the start of the morning and then steps the
 * route to its end. The check reads the player's state after play has returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/physics.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "tools/playthrough/player.h"
#include "world/interaction/sc_raycast.h"

namespace {

// The morning of day 30 as a checkpoint start leaves it: the player wakes in the bathroom and walks.
Route day_30(Player& play, std::function<Route(Player&)> then) {
  co_await play.launch(scene_name::house, [](Store& store) {
    store.set_int(stored::language, 1);
    store.set_int(stored::scenario, 7);
    store.set_int(stored::continue_mode, 5);
    store.set_int(stored::has_seen_an_ending, 1);
  });
  co_await play.read_dialog(30);
  co_await play.use("jamban", 30);
  co_await play.use("ember", 30);
  const Intended next;
  // The row's route is a coroutine of its own, stepped by hand: while advance() returns true, this
  // one awaits an empty Intended and so gives way between steps. The function then is taken by
  // value, so a copy of it stays in this coroutine's frame while rest still runs.
  Route rest = then(play);
  while (rest.advance()) co_await next;
}

const Object* door_named(const Player& play, std::string_view name) { return play.find(name); }

// When fails_with is set the test returns before it would call check, so such a row can leave
// check empty. A row without fails_with needs a check, as calling an empty std::function throws.
struct Walk {
  const char* name;
  std::function<Route(Player&)> route;
  // What must hold once the route has been played.
  std::function<void(Player&)> check;
  // Or what the failed step must tell.
  const char* fails_with = nullptr;
};

const Walk walks[] = {
    {"into a box behind a shut door, which is opened on the way",
     [](Player& play) -> Route { co_await play.walk_into("Cube_deteksi_dapur", 40); },
     [](Player& play) {
       const Object* door = play.registry()->pintu_kamar_mandi;
       // ASSERT_TRUE returns from this lambda alone, and it keeps the next line from reading
       // through a null door.
       ASSERT_TRUE(door);
       EXPECT_TRUE(door->get<Collider>()->trigger) << "the bathroom door was walked through shut";
     }},
    {"running to a thing, which can then be used at once, and on into the room behind it",
     [](Player& play) -> Route {
       co_await play.walk_into("Cube_deteksi_dapur", 40, true);
       co_await play.walk_to("pintu_kamar_utama", 40, true);
       // Nothing is left to turn or walk: the use is the next frame's.
       co_await play.use("pintu_kamar_utama", 0.05);
       co_await play.read_dialog(5);
       co_await play.walk_to("lemari_stop", 40);
     },
     [](Player& play) {
       EXPECT_TRUE(door_named(play, "pintu_kamar_utama")->get<Collider>()->trigger);
       EXPECT_EQ(play.hub()->sc_Raycast->nama_interact, "lemari_stop");
     }},
    {"into a room behind a shut door that cannot be opened",
     [](Player& play) -> Route { co_await play.walk_into("ambang_pintu_kamar_zovuz", 40); },
     {},
     "no headway"},
};

// The int is an index into walks, and it also ends the test's name: handheld_2 is the third row on
// a handheld.
class WalkingTest : public testing::TestWithParam<std::tuple<DeviceKind, int>> {};

TEST_P(WalkingTest, ReachesWhatItWalksTo) {
  const auto [device, row] = GetParam();
  const Walk& walk = walks[row];
  SCOPED_TRACE(walk.name);
  Player play(PlayOptions{.device = device, .seed = 3});
  if (walk.fails_with) {
    try {
      // StepFailed is the expected way out, so getting past this call is itself the failure. An
      // exception of another type is not caught here and fails the test too.
      play.play(day_30(play, walk.route));
      ADD_FAILURE() << "The walk went through.";
    } catch (const StepFailed& failed) {
      EXPECT_NE(std::string(failed.what()).find(walk.fails_with), std::string::npos) << failed.what();
    }
    return;
  }
  play.play(day_30(play, walk.route));
  walk.check(play);
}

// Two devices by three rows make six tests. Range leaves out its end, so a row added to walks is
// picked up through std::size.
INSTANTIATE_TEST_SUITE_P(BothDevices, WalkingTest,
                         testing::Combine(testing::Values(DeviceKind::desktop, DeviceKind::handheld),
                                          testing::Range(0, int(std::size(walks)))),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == DeviceKind::desktop ? "desktop" : "handheld") +
                                  "_" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
