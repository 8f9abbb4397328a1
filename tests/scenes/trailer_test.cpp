#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/rendering.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/ui.h"
#include "frontend/sc_trailer.h"
#include "scenes/scenes.h"
#include "tools/harness/headless_game.h"

namespace {

// The camera whose picture the player sees: the deepest one that is switched on.
const Camera* seen_camera(Scene& scene) {
  const Camera* seen = nullptr;
  scene.each<Camera>([&seen](Camera& camera) {
    if (!camera.live() || camera.target) return;
    if (!seen || camera.depth >= seen->depth) seen = &camera;
  });
  return seen;
}

struct Recording {
  Recording() { record_trailer(true); }
  ~Recording() { record_trailer(false); }
};

}  // namespace

// Started to record the trailer, the house shows its three shots in turn and every scene its frame rate. With SHOTS
// set to a folder, each shot is drawn there.
TEST(TrailerRecording, TheHouseTakesItsPictureFromTheTrailerShotsAndEverySceneShowsTheFrameRate) {
  const Recording recording;
  const char* shots = std::getenv("SHOTS");
  HeadlessGame game;
  game.load(scene_name::house);
  game.run_frames(2);
  sc_trailer* trailer = game.scene().first<sc_trailer>();
  ASSERT_NE(trailer, nullptr);
  const std::array<std::pair<double, Object*>, 3> schedule{
      {{10, trailer->camera_1}, {22, trailer->camera_2}, {32, trailer->camera_3}}};
  double now = 0;
  for (const auto& [at, camera] : schedule) {
    game.run_for(at - now);
    now = at;
    const Camera* seen = seen_camera(game.scene());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(&seen->object(), camera) << "at " << at << " s";
    if (shots) game.save_shot(std::string(shots) + "/trailer_" + camera->name + ".png");
  }
  for (std::string_view name : {scene_name::house, scene_name::menu, scene_name::chase}) {
    game.load(name);
    game.run_frames(3);
    const Object* counter = game.scene().find("fps");
    ASSERT_NE(counter, nullptr) << name;
    EXPECT_TRUE(counter->shown());
    EXPECT_EQ(counter->get<Label>()->text().rfind("FPS:", 0), 0u) << name;
    EXPECT_EQ(game.scene().first<sc_trailer>() != nullptr, name == scene_name::house) << name;
  }
}

TEST(TrailerRecording, AnOrdinaryStartHasNeither) {
  HeadlessGame game;
  game.load(scene_name::house);
  game.run_frames(2);
  EXPECT_EQ(game.scene().first<sc_trailer>(), nullptr);
  EXPECT_EQ(game.scene().find("fps"), nullptr);
}
