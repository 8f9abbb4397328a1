#pragma once

#include <string>

#include "engine/scene/game.h"

namespace engine {

struct Application {
  std::string title;
  // The save's folder under the user's data folder.
  std::string id;
  std::string icon;
  Game::Builder builder;
  std::string first_scene;
};

// Plays in a window until the player quits, and returns the process's exit status.
int run(const Application& application);

}  // namespace engine
