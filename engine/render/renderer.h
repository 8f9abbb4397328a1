#pragma once

#include <memory>

#include "common/texture.h"

class Scene;

namespace engine {

// Draws scenes with the current OpenGL context.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Calls Scene::prepare_to_draw, then draws the cameras and the interface at the device's screen size.
  void draw(Scene& scene);
  // What was drawn last.
  Pixels read_pixels() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
