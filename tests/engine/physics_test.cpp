#include "common/physics.h"
#include "common/animation.h"
#include "common/model.h"
#include "engine/data/files.h"
#include "tests/engine/data_fixture.h"

namespace {

Collider& add_box(Scene& scene, const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
  Object& object = scene.add(name);
  object.set_position(position);
  Collider& box = object.add<Collider>();
  box.size = size;
  box.trigger = trigger;
  box.fixed = !trigger;
  return box;
}

// A floor whose top is at height 0.
void add_floor(Scene& scene) { add_box(scene, "floor", {0, -0.5f, 0}, {40, 1, 40}); }

CharacterBody& add_walker(Scene& scene, Vec3 feet) {
  Object& object = scene.add("walker");
  object.layer = layer::player;
  object.set_position(feet + Vec3(0, 0.9f, 0));
  CharacterBody& body = object.add<CharacterBody>();
  body.radius = 0.35f;
  body.height = 1.8f;
  return body;
}

// Notes the trigger events that reach its object.
class Watcher : public Component {
 public:
  std::vector<std::string> events;

 protected:
  void on_trigger_enter(Collider& other) override { events.push_back("enter " + other.object().name); }
  void on_trigger_stay(Collider&) override {
    if (events.empty() || events.back() != "stay") events.push_back("stay");
  }
  void on_trigger_exit(Collider& other) override { events.push_back("exit " + other.object().name); }
};

class PhysicsTest : public DataTest {
 protected:
  // Moves the walker as a player would, with gravity, for `seconds`.
  void walk(CharacterBody& body, Vec3 velocity, double seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      fall_speed_ = body.grounded() ? 0 : fall_speed_ + 9.81f * frame_seconds;
      body.move((velocity - Vec3(0, fall_speed_, 0)) * frame_seconds);
      run_frames();
    }
  }

 private:
  float fall_speed_ = 0;
};

}  // namespace

TEST_F(PhysicsTest, ARayMeetsTheNearestColliderThatItsLayersAndTriggersAllow) {
  load([](Scene& scene) {
    add_box(scene, "near_trigger", {0, 1, 2}, Vec3(0.5f), true);
    Collider& ignored = add_box(scene, "ignored", {0, 1, 3}, Vec3(0.5f));
    ignored.object().layer = layer::ignore_rays;
    add_box(scene, "wall", {0, 1, 5}, {4, 2, 0.2f});
    add_box(scene, "around", {0, 1, 0}, Vec3(1));
  });
  struct Case {
    float reach;
    LayerMask layers;
    Triggers triggers;
    const char* hit;
    float distance;
  };
  const Case cases[] = {
      {10, ray_layers, Triggers::hit, "near_trigger", 1.75f},
      {10, ray_layers, Triggers::ignore, "wall", 4.9f},
      {10, all_layers, Triggers::ignore, "ignored", 2.75f},
      {10, mask_of(layer::ignore_rays), Triggers::hit, "ignored", 2.75f},
      {4.8f, ray_layers, Triggers::ignore, "", 0},
      {0, ray_layers, Triggers::hit, "", 0},
  };
  // The ray starts inside "around", which it therefore passes through.
  for (const Case& test : cases) {
    const std::optional<RayHit> hit = cast_ray(scene(), {0, 1, 0}, {0, 0, 1}, test.reach, test.layers, test.triggers);
    EXPECT_EQ(hit ? hit->object().name : "", test.hit) << test.hit;
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, test.distance, 1e-3f) << test.hit;
    EXPECT_NEAR(hit->point.z, test.distance, 1e-3f) << test.hit;
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f) << test.hit;
  }
  EXPECT_TRUE(sphere_touches(scene(), {0, 1, 4.6f}, 0.35f));
  EXPECT_FALSE(sphere_touches(scene(), {0, 1, 4.6f}, 0.25f));
}

TEST_F(PhysicsTest, AMoverEntersStaysInAndLeavesATriggerByItsShapeNotItsBox) {
  Watcher* box_watcher = nullptr;
  Watcher* turned_watcher = nullptr;
  CharacterBody* walker = nullptr;
  load([&](Scene& scene) {
    add_floor(scene);
    Collider& box = add_box(scene, "box", {0, 1, 3.5f}, {2, 2, 1}, true);
    box_watcher = &box.object().add<Watcher>();
    // A slab leaning over the path: its bounding box reaches the walker's, its shape stays above the walker's head.
    Collider& turned = add_box(scene, "turned", {0.9f, 1.8f, 8}, {2, 0.05f, 1}, true);
    turned.object().set_rotation(from_euler({0, 0, -45}));
    turned_watcher = &turned.object().add<Watcher>();
    walker = &add_walker(scene, {0, 0, 0});
    walker->object().add<Watcher>();
  });
  walk(*walker, {0, 0, 2}, 2);
  EXPECT_EQ(box_watcher->events, (std::vector<std::string>{"enter walker", "stay"}));
  walk(*walker, {0, 0, 2}, 3);
  EXPECT_EQ(box_watcher->events, (std::vector<std::string>{"enter walker", "stay", "exit walker"}));
  const std::vector<std::string> walker_events = walker->object().get<Watcher>()->events;
  EXPECT_EQ(walker_events, (std::vector<std::string>{"enter box", "stay", "exit box"}));
  // The walker's box has met the slab's box on its way past, but never the slab itself.
  EXPECT_GT(walker->object().position().z, 9.5f);
  EXPECT_TRUE(turned_watcher->events.empty());
}

TEST_F(PhysicsTest, ACapsuleSlidesAlongAWallPassesADoorClimbsALowStepAndStandsOnTheFloor) {
  CharacterBody* walker = nullptr;
  load([&](Scene& scene) {
    add_floor(scene);
    // A wall along z at x = 1, and a wall across at z = 6 with a frame 0.8 m wide, its middle at x = -2.
    add_box(scene, "side_wall", {1.1f, 1.25f, 0}, {0.2f, 2.5f, 10});
    add_box(scene, "wall_left", {-4.4f, 1.25f, 6}, {4, 2.5f, 0.12f});
    add_box(scene, "wall_right", {0.4f, 1.25f, 6}, {4, 2.5f, 0.12f});
    add_box(scene, "step", {-2, 0.075f, 10}, {3, 0.15f, 2});
    add_box(scene, "ledge", {-2, 0.2f, 14}, {3, 0.4f, 2});
    walker = &add_walker(scene, {0, 0, 0});
  });
  // Pressed at 45 degrees into the wall, it keeps the part of its motion along it and stays out.
  walk(*walker, {1.5f, 0, 1.5f}, 1);
  const Vec3 along = walker->object().position();
  EXPECT_NEAR(along.x, 1 - 0.35f, 0.01f);
  EXPECT_NEAR(along.z, 1.5f, 0.05f);
  EXPECT_TRUE(walker->grounded());
  EXPECT_NEAR(walker->object().position().y, 0.9f, 0.01f);
  EXPECT_NEAR(walker->velocity().z, 1.5f, 0.05f);
  EXPECT_NEAR(walker->velocity().x, 0, 0.05f);

  // Heading for the door 6 cm off its middle, it is turned by the frame and passes.
  walker->object().set_position({-1.94f, 0.9f, 4});
  walk(*walker, {0, 0, 1.5f}, 2.5f);
  EXPECT_GT(walker->object().position().z, 7);
  EXPECT_NEAR(walker->object().position().x, -2, 0.06f);

  // A step of 15 cm is walked onto; a ledge of 40 cm stops it.
  walk(*walker, {0, 0, 1.5f}, 1.6f);
  EXPECT_NEAR(walker->object().position().y, 0.15f + 0.9f, 0.01f);
  EXPECT_TRUE(walker->grounded());
  walk(*walker, {0, 0, 1.5f}, 2.5f);
  EXPECT_NEAR(walker->object().position().y, 0.9f, 0.01f);
  EXPECT_NEAR(walker->object().position().z, 13 - 0.35f, 0.02f);
  EXPECT_NEAR(walker->velocity().z, 0, 0.05f);
}

TEST_F(PhysicsTest, APlacementIntoTheFloorStandsOnItAfterTheNextMove) {
  CharacterBody* walker = nullptr;
  load([&](Scene& scene) {
    add_floor(scene);
    walker = &add_walker(scene, {0, 0, 0});
  });
  for (const float buried : {0.1f, 0.6f, 0.95f}) {
    walker->object().set_position({0, 0.9f - buried, 0});
    run_frames();
    walker->move(Vec3(0));
    EXPECT_NEAR(walker->object().position().y, 0.9f, 0.005f) << buried;
    EXPECT_TRUE(walker->grounded()) << buried;
  }
  // Grown taller where it stands, it rises by half of what it grew.
  walker->height = 2.2f;
  run_frames();
  walker->move(Vec3(0));
  EXPECT_NEAR(walker->object().position().y, 1.1f, 0.005f);
}

TEST_F(PhysicsTest, AFallingBodyComesToRestOnTheFloorAndFallsAgainFromWhereItIsPlaced) {
  Object* bottle = nullptr;
  load([&](Scene& scene) {
    add_floor(scene);
    add_box(scene, "table", {3, 0.4f, 0}, {1, 0.8f, 1});
    bottle = &scene.add("bottle");
    bottle->set_position({0, 1.5f, 0});
    bottle->set_rotation(from_euler({20, 0, 30}));
    bottle->add<Collider>().size = {0.1f, 0.3f, 0.1f};
    bottle->add<Body>().kinematic = false;
  });
  run_for(4);
  const Vec3 rest = bottle->position();
  EXPECT_LT(rest.y, 0.16f);
  EXPECT_GT(rest.y, 0.04f);
  EXPECT_LT(bottle->get<Collider>()->bounds().min.y, 0.01f);
  EXPECT_GT(bottle->get<Collider>()->bounds().min.y, -0.01f);
  // Still: it moves no more.
  const std::uint32_t version = bottle->pose_version();
  run_for(1);
  EXPECT_EQ(bottle->pose_version(), version);

  bottle->set_position({3, 1.5f, 0});
  bottle->set_rotation(no_rotation);
  run_for(3);
  EXPECT_NEAR(bottle->position().x, 3, 0.3f);
  EXPECT_GT(bottle->position().y, 0.8f);
  EXPECT_LT(bottle->position().y, 1.0f);
}

// The game's own door, in a wall, with a walker of the player's size in front of it.
TEST(GameDoor, StopsAWalkerWhenClosedAndLetsItThroughWhenOpen) {
  Assets assets(engine::find_data_folder());
  for (const int aksi : {0, 1, 3}) {
    Object* door = nullptr;
    CharacterBody* walker = nullptr;
    engine::Game game(
        assets,
        [&](Scene& scene) {
          add_floor(scene);
          add_box(scene, "wall_left", {-2.46f, 1.25f, 0}, {4, 2.5f, 0.12f});
          add_box(scene, "wall_right", {2.46f, 1.25f, 0}, {4, 2.5f, 0.12f});
          door = &spawn(scene, "props/door");
          // A little to the hinges' side, where a leaf that stood in the doorway would catch it.
          walker = &add_walker(scene, {-0.03f, 0, 1.5f});
        },
        1);
    game.load("door");
    door->get<Animator>()->set_aksi(aksi);
    for (int frame = 0; frame < 240; ++frame) {
      walker->move(Vec3(0, -0.05f, -1.5f) / 60.0f);
      game.step(1.0f / 60);
    }
    const float reached = walker->object().position().z;
    if (aksi == 0) {
      EXPECT_GT(reached, 0.3f) << aksi;
    } else {
      // Through, and never pushed aside by the leaf.
      EXPECT_LT(reached, -1.5f) << aksi;
      EXPECT_NEAR(walker->object().position().x, -0.03f, 0.005f) << aksi;
    }
  }
}
