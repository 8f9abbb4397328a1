#pragma once

#include <memory>

#include "common/rendering.h"
#include "engine/model/mesh.h"
#include "tools/harness/headless_game.h"

// A small scene for drawing tests and tools: a camera at the origin looking along +z, and helpers to place boxes in
// front of it.
namespace drawing {

// A cube of side 1 about its object, one material slot, faces outwards.
std::shared_ptr<const engine::Mesh> cube();

Object& add_box(Scene& scene, Vec3 position, Color color, int layer = layer::standard);
Camera& add_camera(Scene& scene, std::string name, Vec3 position = Vec3(0));
Light& add_light(Scene& scene, Vec3 position, Light::Kind kind = Light::Kind::point);

// The RGBA of the pixel at fractions of the picture, from its top left.
Color pixel_at(const Pixels& pixels, Vec2 fraction);

// A game whose only scene is made by `build`, drawn at 640 x 360.
struct Stage {
  explicit Stage(std::function<void(Scene&)> build);

  Pixels draw();

  HeadlessGame game;
};

}  // namespace drawing
