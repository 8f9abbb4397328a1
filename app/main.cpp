#include "common/scene_names.h"
#include "engine/platform/application.h"
#include "scenes/scenes.h"

int main() {
  return engine::run({.title = "Sekali Lagi",
                      .id = "sekali-lagi",
                      .icon = "icon",
                      .builder = build_scene,
                      .first_scene = std::string(scene_name::FIRST_SCENE)});
}
