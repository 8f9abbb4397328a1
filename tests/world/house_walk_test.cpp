#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "tests/fixture/game_fixture.h"

namespace {

// The roaming night of day 30 in the real house, walked as a player walks it: keys or the joystick to go, the mouse or
// a finger to turn, E or Interact at each door.
class RoamingNight : public GameTest, public testing::WithParamInterface<DeviceKind> {
 protected:
  RoamingNight() : GameTest(GetParam()) {}

  void SetUp() override {
    store().set_int(stored::language, language::english);
    store().set_int(stored::scenario, 7);
    store().set_int(stored::continue_mode, 5);
    load();
    // The night opens on its first dialog, and reading it lets him walk with the tall eye.
    wait_for([&] { return hub().ada_dialog; }, 15, "the night's first dialog");
    read_dialog();
    game.run_for(0.5);
  }

  const char* device() const { return handheld() ? "handheld" : "desktop"; }
  Vec3 feet() const { return player().position(); }

  // Goes to the point along the way the navigation mesh finds, turning toward each corner as it goes. Fails when he
  // stalls against anything on the way for more than a moment, or when the centre of his body crosses a solid.
  void walk_to(Vec3 goal, const char* room) {
    const std::vector<Vec3> corners = find_path(game.scene(), feet(), goal);
    ASSERT_FALSE(corners.empty()) << device() << ": no way to " << room;
    for (const Vec3& corner : corners) {
      int stalled = 0;
      bool there = false;
      for (int frame = 0; frame < 60 * 8 && !there; ++frame) {
        const Vec3 from = feet();
        const Vec3 to = corner - from;
        const float facing = glm::degrees(std::atan2(eye().forward().x, eye().forward().z));
        const float turn = angle_difference(facing, glm::degrees(std::atan2(to.x, to.z)));
        const float pitch_now = -glm::degrees(std::asin(std::clamp(eye().forward().y, -1.f, 1.f)));
        // A corner well off to the side is turned to standing, as a player does, rather than circled.
        const bool going = std::abs(turn) < 40;
        if (handheld()) {
          going ? push_stick({0, 1}) : let_go_stick();
        } else {
          game.input.push(KeyEvent{Key::w, going});
        }
        const double time_before = game.scene().time();
        if (std::abs(turn) > 1) {
          look_by(std::clamp(turn, -10.f, 10.f), std::clamp(-pitch_now, -10.f, 10.f));
        } else {
          game.run_frames();
        }
        const float moved = glm::length(flat(feet() - from));
        const float seconds = float(game.scene().time() - time_before);
        // Facing the corner and pushing on, he moves at well over a stroll unless something holds him.
        if (frame > 20 && going && std::abs(turn) < 15 && moved / seconds < 0.5f) ++stalled;
        const Vec3 waist(0, 0.6f, 0);
        const Vec3 step = feet() - from;
        if (glm::length(step) > 1e-4f) {
          const auto crossed = cast_ray(game.scene(), from + waist, glm::normalize(step), glm::length(step), ray_layers,
                                        Triggers::ignore);
          ASSERT_FALSE(crossed) << device() << ": walked through " << crossed->object().name << " on the way to "
                                << room;
        }
        there = glm::length(flat(corner - feet())) < 0.35f;
      }
      stop();
      ASSERT_TRUE(there) << device() << ": stuck at " << feet().x << "," << feet().z << " on the way to " << room;
      EXPECT_LE(stalled, 12) << device() << ": held up near " << corner.x << "," << corner.z << " on the way to "
                             << room;
    }
    EXPECT_LT(glm::length(flat(goal - feet())), 0.6f) << device() << ": short of " << room;
  }

  void stop() {
    if (handheld()) {
      let_go_stick();
    } else {
      game.input.push(KeyEvent{Key::w, false});
      game.run_frames();
    }
    game.run_for(0.2);
  }

  // Stands before the door, turns to it and uses it as the story lets him, and reads whatever that opens.
  void open(Object* leaf, Vec3 before) {
    walk_to(before, leaf->name.c_str());
    leaf->tag = "pintu";
    ASSERT_TRUE(turn_toward(leaf->position() + Vec3(0, 1.4f, 0), [&] { return prompt() == leaf->name; }))
        << device() << ": " << leaf->name << " is not in view";
    use();
    game.run_for(1.2);
    read_dialog();
    game.run_for(0.3);
    const Animator* swing = nullptr;
    for (const Object* o = leaf; o && !swing; o = o->parent()) swing = o->get<Animator>();
    ASSERT_NE(swing, nullptr) << leaf->name;
    EXPECT_EQ(swing->aksi(), 1) << device() << ": " << leaf->name << " did not open";
  }
};

TEST_P(RoamingNight, ThroughEveryRoomWithTheTallEyeWithoutStickingOrPassingAWall) {
  sc_skenario_game& r = registry();
  // The house's floor is at height 0.
  ASSERT_NEAR(eye().position().y, 2.25f, 0.02f) << device();
  const struct {
    const char* room;
    Vec3 low;
    Vec3 high;
  } rooms[] = {
      {"the bathroom", {2.1f, 0, 6}, {4.5f, 0, 8.4f}},
      {"the kitchen", {-4.5f, 0, 3.5f}, {2.1f, 0, 8.4f}},
      {"the living room", {-4.5f, 0, -4.1f}, {4.5f, 0, 3.5f}},
      {"the daughter's room", {-4.5f, 0, -9.4f}, {0, 0, -4.1f}},
      {"the bedroom", {0, 0, -9.4f}, {4.5f, 0, -4.1f}},
  };
  const auto in = [&](int room) {
    const Vec3 at = feet();
    return at.x > rooms[room].low.x && at.x < rooms[room].high.x && at.z > rooms[room].low.z &&
           at.z < rooms[room].high.z;
  };
  ASSERT_TRUE(in(0)) << device() << ": the night starts in the bathroom";

  open(r.pintu_kamar_mandi, {2.9f, 0, 7.2f});
  walk_to({-1.5f, 0, 5.6f}, rooms[1].room);
  EXPECT_TRUE(in(1)) << device();
  walk_to({-2.6f, 0, 2}, rooms[2].room);
  EXPECT_TRUE(in(2)) << device();
  // The daughter's room and the bedroom, each through its door and back.
  for (const auto& [leaf, room] : {std::pair{r.pintu_kamar_zovuz, 3}, std::pair{r.pintu_kamar_utama, 4}}) {
    const float x = leaf->position().x;
    open(leaf, {x, 0, -3.3f});
    walk_to({x, 0, -6.3f}, rooms[room].room);
    EXPECT_TRUE(in(room)) << device() << ": through the door at x " << x;
    walk_to({x, 0, -2.5f}, "the living room");
    EXPECT_TRUE(in(2)) << device() << ": back out of " << rooms[room].room;
  }
  // Back through the kitchen into the bathroom.
  walk_to({-2.6f, 0, 5}, rooms[1].room);
  EXPECT_TRUE(in(1)) << device();
  walk_to({3.4f, 0, 7.3f}, rooms[0].room);
  EXPECT_TRUE(in(0)) << device();
}

INSTANTIATE_TEST_SUITE_P(BothDevices, RoamingNight, testing::Values(DeviceKind::desktop, DeviceKind::handheld));

}  // namespace
