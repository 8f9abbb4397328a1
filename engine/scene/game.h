#pragma once

#include <functional>
#include <memory>

#include "common/assets.h"
#include "common/device.h"
#include "common/input.h"
#include "common/random.h"
#include "common/scene.h"
#include "common/store.h"

namespace engine {

// A running game without picture, sound or disk: those only read it, between its frames.
class Game {
 public:
  // Fills an empty scene according to its name.
  using Builder = std::function<void(Scene&)>;

  Game(Assets& assets, Builder builder, std::uint64_t seed);

  Device device;
  Input input;
  Store store;
  Random random;

  void load(std::string_view scene_name);
  // One frame. A longer one than 0.1 s counts as that.
  void step(float seconds);

  Scene& scene() const { return *scene_; }
  // How many scenes have been loaded, to tell a scene from its own reload.
  int loads() const { return loads_; }

 private:
  Assets& assets_;
  Builder builder_;
  std::unique_ptr<Scene> scene_;
  int loads_ = 0;
};

}  // namespace engine
