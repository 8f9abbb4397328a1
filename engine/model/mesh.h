#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/math.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  // (0, 0) is a picture's top left.
  Vec2 uv{0};
  // Multiplies the material's colour.
  Color color{1};
  // A skinned vertex follows two bones; `weight` is the first one's share.
  std::array<std::uint8_t, 2> bones{};
  float weight = 1;
};

// A triangle faces the way of cross(b - a, c - a): seen from there its corners run clockwise.
struct Mesh {
  std::vector<Vertex> vertices;
  // The triangles' corners, one list for each material slot.
  std::vector<std::vector<std::uint32_t>> slots;
  Bounds bounds;
  // From the mesh's space to each bone's, at rest. Empty unless skinned.
  std::vector<Mat4> bind_matrices;
  // The same thing in fewer triangles, drawn in its place where it is seen too small for the difference to show: of
  // the same bind matrices, and as many slots, each empty where this mesh's is, with the same picture coordinates, so
  // that the same bones and materials serve both. Null where there is none.
  std::shared_ptr<const Mesh> coarse;
};

}  // namespace engine
