/*
 * Builds small scenes in code and reads single pixels back from their pictures. The add_ helpers
 * put an object into the scene and return a reference, so that a caller can go on setting it up.
 * Stage loads the scene that `build` fills and runs it before anything is drawn.
 */
#include "tools/harness/drawing_stage.h"

#include <array>

namespace drawing {

std::shared_ptr<const engine::Mesh> cube() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->slots.resize(1);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {-1.0f, 1.0f}) {
      Vec3 normal(0);
      normal[axis] = sign;
      Vec3 u(0);
      u[(axis + 1) % 3] = 0.5f;
      Vec3 v(0);
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 middle = normal * 0.5f;
      // The corners go round the face, so swapping 1 and 3 reverses the turn without crossing the
      // outline. As u, v and the axis follow in cyclic order, the three positive faces are the
      // ones swapped.
      std::array<Vec3, 4> corners{middle - u - v, middle - u + v, middle + u + v, middle + u - v};
      // Seen from outside the corners must run clockwise.
      if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) < 0)
        std::swap(corners[1], corners[3]);
      // Taken before the corners are added, so the second face's indices start at 4. Faces share
      // no vertices, since each needs its own normal.
      const auto base = std::uint32_t(mesh->vertices.size());
      for (const Vec3& corner : corners) mesh->vertices.push_back({.position = corner, .normal = normal});
      for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->slots[0].push_back(base + i);
    }
  }
  mesh->bounds = {Vec3(-0.5f), Vec3(0.5f)};
  return mesh;
}

Object& add_box(Scene& scene, Vec3 position, Color color, int layer) {
  Object& box = scene.add("box");
  box.set_position(position);
  box.layer = layer;
  auto& renderer = box.add<MeshRenderer>();
  renderer.mesh = cube();
  renderer.materials = {Material{.name = "box", .color = color}};
  return box;
}

Camera& add_camera(Scene& scene, std::string name, Vec3 position) {
  Object& object = scene.add(std::move(name));
  object.set_position(position);
  auto& camera = object.add<Camera>();
  camera.background = rgb(0x000000);
  return camera;
}

Light& add_light(Scene& scene, Vec3 position, Light::Kind kind) {
  Object& object = scene.add("light");
  object.set_position(position);
  auto& light = object.add<Light>();
  light.kind = kind;
  return light;
}

Color pixel_at(const Pixels& pixels, Vec2 fraction) {
  // A fraction of 1 would land one past the edge, so it is held to the last pixel: 640 becomes
  // 639.
  const int x = std::min(int(fraction.x * float(pixels.width)), pixels.width - 1);
  const int y = std::min(int(fraction.y * float(pixels.height)), pixels.height - 1);
  const std::uint8_t* p = &pixels.bytes[(std::size_t(y) * pixels.width + x) * 4];
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

Stage::Stage(std::function<void(Scene&)> build) : game(std::move(build)) {
  game.device.screen_size = {640, 360};
  game.load("drawing");
  game.run_frames();
}

Pixels Stage::draw() { return game.draw(); }

}  // namespace drawing
