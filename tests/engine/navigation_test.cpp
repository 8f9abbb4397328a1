#include <limits>

#include "common/navigation.h"
#include "common/physics.h"
#include "tests/engine/data_fixture.h"

namespace {

void add_solid(Scene& scene, const std::string& name, Vec3 position, Vec3 size) {
  Object& object = scene.add(name);
  object.set_position(position);
  Collider& box = object.add<Collider>();
  box.size = size;
  box.fixed = true;
}

// Two rooms of 10 x 5 m, the front one (z < 0) and the back one, joined by a door 0.8 m wide whose middle is at x = 2.
// In the back room stands a table, and a closet with no way in.
void build_house(Scene& scene) {
  add_solid(scene, "floor", {0, -0.5f, 0}, {12, 1, 12});
  add_solid(scene, "wall_west", {-5.1f, 1.25f, 0}, {0.2f, 2.5f, 10.4f});
  add_solid(scene, "wall_east", {5.1f, 1.25f, 0}, {0.2f, 2.5f, 10.4f});
  add_solid(scene, "wall_south", {0, 1.25f, -5.1f}, {10.4f, 2.5f, 0.2f});
  add_solid(scene, "wall_north", {0, 1.25f, 5.1f}, {10.4f, 2.5f, 0.2f});
  add_solid(scene, "wall_middle_west", {-1.7f, 1.25f, 0}, {6.6f, 2.5f, 0.12f});
  add_solid(scene, "wall_middle_east", {3.7f, 1.25f, 0}, {2.6f, 2.5f, 0.12f});
  add_solid(scene, "table", {-1, 0.4f, 3}, {1.6f, 0.8f, 0.9f});
  add_solid(scene, "closet_front", {3.5f, 1.25f, 3.5f}, {3, 2.5f, 0.1f});
  add_solid(scene, "closet_side", {2.05f, 1.25f, 4.3f}, {0.1f, 2.5f, 1.6f});
  build_navigation(scene, {.area = {{-5, 0, -5}, {5, 0, 5}}});
}

class NavigationTest : public DataTest {
 protected:
  NavigationAgent& load_walker(Vec3 start) {
    load([&](Scene& scene) {
      build_house(scene);
      Object& walker = scene.add("walker");
      walker.set_position(start);
      agent_ = &walker.add<NavigationAgent>();
      agent_->stopping_distance = 0.5f;
    });
    return *agent_;
  }

  // Whether the agent says it has arrived, as a character asks it.
  static bool arrived(const NavigationAgent& agent) {
    return !agent.path_pending() && agent.remaining_distance() <= agent.stopping_distance;
  }

  // Runs until the agent has arrived, noting the largest x it passed on the way through the wall's line.
  bool walk_until_arrived(NavigationAgent& agent, double seconds, float* x_at_wall = nullptr) {
    Object& walker = agent.object();
    float last_z = walker.position().z;
    const bool done = run_until_done(
        [&] {
          const float z = walker.position().z;
          if (x_at_wall && (last_z < 0) != (z < 0)) *x_at_wall = walker.position().x;
          last_z = z;
          return arrived(agent);
        },
        seconds);
    return done;
  }

  bool run_until_done(const std::function<bool()>& done, double seconds) {
    for (double waited = 0; waited < seconds; waited += frame_seconds) {
      run_frames();
      if (done()) return true;
    }
    return false;
  }

 private:
  NavigationAgent* agent_ = nullptr;
};

}  // namespace

TEST_F(NavigationTest, AnAgentWalksThroughTheDoorwayAndArrivesAtItsStoppingDistance) {
  NavigationAgent& agent = load_walker({-3, 0, -3});
  const Vec3 goal(-3, 0, 3.2f);
  agent.set_destination(goal);
  EXPECT_TRUE(agent.path_pending());
  float x_at_wall = 0;
  ASSERT_TRUE(walk_until_arrived(agent, 20, &x_at_wall));
  EXPECT_NEAR(x_at_wall, 2, 0.15f);
  EXPECT_NEAR(glm::distance(agent.object().position(), goal), 0.5f, 0.05f);
  EXPECT_FALSE(agent.has_path());
  EXPECT_EQ(agent.velocity(), Vec3(0));
  EXPECT_FALSE(sphere_touches(scene(), agent.object().position() + Vec3(0, 0.5f, 0), 0.25f));
}

TEST_F(NavigationTest, APlacementTakesAWalkingAgentWithIt) {
  NavigationAgent& agent = load_walker({-3, 0, -3});
  agent.set_destination({4, 0, -3});
  run_for(1);
  agent.object().set_position({4, 0, 3});
  run_frames();
  EXPECT_NEAR(agent.object().position().z, 3, 0.1f);
  float x_at_wall = 0;
  ASSERT_TRUE(walk_until_arrived(agent, 20, &x_at_wall));
  EXPECT_NEAR(x_at_wall, 2, 0.15f);
  EXPECT_NEAR(agent.object().position().z, -3, 0.55f);
}

TEST_F(NavigationTest, AStoppedAgentHoldsUntilItIsGivenANewDestination) {
  NavigationAgent& agent = load_walker({-3, 0, -3});
  agent.set_destination({3, 0, -3});
  run_for(0.5);
  agent.stopped = true;
  run_for(0.5);
  const Vec3 held = agent.object().position();
  run_for(1);
  EXPECT_EQ(agent.object().position(), held);
  EXPECT_EQ(agent.velocity(), Vec3(0));
  EXPECT_TRUE(agent.has_path());
  agent.set_destination({3, 0, -2});
  EXPECT_FALSE(agent.stopped);
  ASSERT_TRUE(walk_until_arrived(agent, 10));
}

TEST_F(NavigationTest, ADisabledAgentNeverArrives) {
  NavigationAgent& agent = load_walker({-3, 0, -3});
  agent.set_destination({3, 0, -3});
  run_for(0.5);
  agent.set_enabled(false);
  run_for(2);
  EXPECT_EQ(agent.remaining_distance(), std::numeric_limits<float>::infinity());
  EXPECT_FALSE(arrived(agent));
  // Given a destination while disabled, it does not take it.
  agent.set_destination({-3, 0, -2});
  agent.set_enabled(true);
  run_for(2);
  EXPECT_FALSE(agent.has_path());
  EXPECT_LT(agent.object().position().x, -1.5f);
}

TEST_F(NavigationTest, AGoalThatNoWayReachesIsNeverArrivedAt) {
  NavigationAgent& agent = load_walker({-3, 0, 3.8f});
  // Inside the closet.
  agent.set_destination({3.5f, 0, 4.5f});
  EXPECT_FALSE(walk_until_arrived(agent, 10));
  EXPECT_EQ(agent.velocity(), Vec3(0));
  EXPECT_GT(agent.remaining_distance(), agent.stopping_distance);
  // It has come as near as the floor allows, in front of the closet's wall.
  const Vec3 reached = agent.object().position();
  EXPECT_TRUE(reached.x < 2 - 0.25f || reached.z < 3.5f - 0.25f) << reached.x << "," << reached.z;
  EXPECT_LT(glm::distance(reached, Vec3(3.5f, 0, 4.5f)), 2.5f) << reached.x << "," << reached.z;
}

TEST_F(NavigationTest, APathKeepsClearOfFurnitureAndNeedsAStartOnTheMesh) {
  load(build_house);
  const std::vector<Vec3> around = find_path(scene(), {-3, 0, 3}, {1, 0, 3});
  ASSERT_GE(around.size(), 2u);
  EXPECT_NEAR(glm::distance(around.back(), Vec3(1, 0, 3)), 0, 0.05f);
  // The table stands in the straight line, so the way turns around it, keeping its clearance.
  for (const Vec3& corner : around) {
    EXPECT_FALSE(sphere_touches(scene(), corner + Vec3(0, 0.3f, 0), 0.2f)) << corner.x << "," << corner.z;
  }
  EXPECT_TRUE(find_path(scene(), {20, 0, 20}, {1, 0, 3}).empty());
}
