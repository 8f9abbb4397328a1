/*
 * Walks a player through the rooms of a built house, once with desktop input and once with
 * handheld, and checks that each leg ends where it should. A leg is one straight line steered by
 * go_to, and open uses a door that the player already stands before. The legs must run in order,
 * since each starts where the last one ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/animation.h"
#include "common/scene.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"
#include "world/interaction/sc_raycast.h"

namespace {

class FloorPlan : public RoomsTest {
 protected:
  // Walks to the point as a player does: turns toward it and goes forward until there, or gives up.
  bool go_to(Vec2 point, double seconds = 8) {
    const int frames = int(seconds * 60);
    bool arrived = false;
    for (int frame = 0; frame < frames && !arrived; ++frame) {
      // Taken before the frame runs, so arrival is noticed one frame after the player comes within
      // 0.3 of the point.
      const Vec3 at = player().position();
      look_at({point.x, eye().position().y, point.y});
      if (handheld()) {
        // One push lasts the whole walk, until let_go_stick below.
        if (frame == 0) push_stick({0, 1});
        game_->run_frames(1);
      } else {
        hold(Key::w);
        game_->run_frames(1);
      }
      arrived = glm::distance(Vec2(at.x, at.z), point) < 0.3f;
    }
    if (handheld()) {
      let_go_stick();
    } else {
      release(Key::w);
      game_->run_frames(1);
    }
    game_->run_for(0.3);
    return arrived;
  }
  void open(Object& door) {
    look_at(door.position() + Vec3(0, 1.4f, 0));
    game_->run_frames(1);
    // Searching back from position 0 makes this a starts-with test. A failure here leaves only
    // this helper, and the test goes on.
    ASSERT_EQ(prompt().rfind("pintu_", 0), 0u) << "the door is not in view";
    if (handheld()) {
      game_->click(*ray().Button_interact);
    } else {
      hold_for(Key::e, 0.05);
    }
    game_->run_for(1.2);
  }
};

TEST_F(FloorPlan, ThePlayerWalksThroughEveryRoomWithTheTallEye) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind, Layout::house_plan);
    ray().bisa_gerakan_player(99);
    game_->run_for(0.5);
    ASSERT_NEAR(eye().position().y, 2.25f, 0.02f);
    const char* device = kind == DeviceKind::desktop ? "desktop" : "handheld";

    // The daughter's room and the bedroom, each through its door and back.
    for (Object* door : {plan_.zovuz_door, plan_.bedroom_door}) {
      // Keeping to the door's own x takes the player straight through the doorway, from z -2.8 to
      // -7.5 and back.
      const float x = door->position().x;
      ASSERT_TRUE(go_to({x, -2.8f})) << device;
      open(*door);
      EXPECT_TRUE(go_to({x, -7.5f})) << device << ": through the door at x " << x;
      EXPECT_TRUE(go_to({x, -2.5f})) << device << ": back out of it";
    }
    // The kitchen through its opening, and the bathroom through its door.
    EXPECT_TRUE(go_to({-2.6f, 2})) << device;
    EXPECT_TRUE(go_to({-2.6f, 5})) << device << ": into the kitchen";
    EXPECT_TRUE(go_to({1, 7.2f})) << device;
    open(*plan_.bathroom_door);
    EXPECT_TRUE(go_to({3.3f, 7.2f})) << device << ": into the bathroom";
    EXPECT_TRUE(go_to({1, 7.2f})) << device << ": back out through its door";
    EXPECT_TRUE(go_to({-2.6f, 2})) << device << ": back into the living room";
  }
}

}  // namespace
