#include "scenes/scenes.h"

#include <stdexcept>

#include "common/scene.h"
#include "common/scene_names.h"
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

}  // namespace

void build_scene(Scene& scene) {
  for (const Builder& builder : builders) {
    if (builder.scene == scene.name()) return builder.build(scene);
  }
  throw std::runtime_error("There is no scene named " + scene.name() + ".");
}

std::vector<std::string_view> scene_names() {
  std::vector<std::string_view> names;
  for (const Builder& builder : builders) names.push_back(builder.scene);
  return names;
}
