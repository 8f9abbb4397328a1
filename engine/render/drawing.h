#pragma once

#include "common/scene.h"
#include "engine/render/renderer.h"

namespace engine {

// Which renderer draws a scene, so that a camera can be asked for a picture of its own.
class Drawing : public System {
 public:
  explicit Drawing(Scene&) {}

  static Drawing* of(Scene& scene) { return &scene.system<Drawing>(); }

  Renderer* renderer = nullptr;
};

}  // namespace engine
