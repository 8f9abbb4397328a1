/*
 * Reads the command line, then runs the engine and returns its result as the exit code.
 */
#include <string_view>

#include "common/scene_names.h"
#include "engine/platform/application.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Set before the engine runs; other arguments are skipped.
    if (std::string_view(argv[i]) == "--trailer") record_trailer(true);
  }
  return engine::run({.title = "Sekali Lagi",
                      .id = "sekali-lagi",
                      .icon = "icon",
                      .builder = build_scene,
                      .first_scene = std::string(scene_name::FIRST_SCENE)});
}
