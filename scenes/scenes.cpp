#include "scenes/scenes.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "common/scene.h"
#include "common/scene_names.h"
#include "common/ui.h"
#include "scenes/frontend/frontend.h"
#include "scenes/house/house.h"
#include "scenes/outside/outside.h"

namespace {

struct Builder {
  std::string_view scene;
  void (*build)(Scene&);
};

const std::vector<Builder> builders = {
    {scene_name::splash, build_splash},       {scene_name::demo_splash, build_splash},
    {scene_name::menu, build_menu},           {scene_name::demo_menu, build_menu},
    {scene_name::house, build_house},         {scene_name::demo_house, build_house},
    {scene_name::night, build_house},         {scene_name::dying_night, build_house},
    {scene_name::chase, build_chase},         {scene_name::run_ending, build_run_ending},
    {scene_name::signature, build_signature}, {scene_name::epilogue, build_epilogue},
};

bool trailer = false;

// A shot from `from` looking at `at`.
Shot aimed(Vec3 from, Vec3 at, float field_of_view) {
  const Vec3 d = at - from;
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
  return {from, {pitch, yaw, 0}, field_of_view};
}

// The house on its first morning, for the trailer: the table across from the seat, the first camera creeping in on
// it; the kitchen; the front room from high by the front door, the bedroom door at its end.
const std::array<Shot, 3> house_trailer_shots = {
    aimed({-0.2f, 1.9f, -1.6f}, {-0.4f, 1.0f, 1.0f}, 55),
    aimed({0.8f, 2.5f, 4.6f}, {-1.5f, 1.3f, 7.9f}, 60),
    aimed({2.6f, 3.2f, 3.0f}, {0.2f, 1.0f, -2.0f}, 62),
};

bool is_house(std::string_view name) {
  return name == scene_name::house || name == scene_name::demo_house || name == scene_name::night ||
         name == scene_name::dying_night;
}

// On top of everything the scene shows.
constexpr int counter_canvas_order = 1000;

void add_trailer_recording(Scene& scene) {
  if (is_house(scene.name())) add_trailer(scene, house_trailer_shots);
  Object& canvas = scene.add("Canvas_fps");
  canvas.add<Canvas>().order = counter_canvas_order;
  add_frame_rate_overlay(canvas);
}

}  // namespace

void build_scene(Scene& scene) {
  for (const Builder& builder : builders) {
    if (builder.scene != scene.name()) continue;
    builder.build(scene);
    if (trailer) add_trailer_recording(scene);
    return;
  }
  throw std::runtime_error("There is no scene named " + scene.name() + ".");
}

void record_trailer(bool on) { trailer = on; }

std::vector<std::string_view> scene_names() {
  std::vector<std::string_view> names;
  for (const Builder& builder : builders) names.push_back(builder.scene);
  return names;
}
