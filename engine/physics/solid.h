#pragma once

#include "common/physics.h"

namespace engine {

// A collider's shape in the world. A sphere or a capsule is all that lies within `radius` of its core, which is a point
// or a segment; a box is its own core.
struct Solid {
  explicit Solid(const Collider& collider);

  Vec3 nearest_in_core(Vec3 point) const;
  Bounds bounds() const;
  bool operator==(const Solid&) const = default;

  Collider::Shape shape;
  Vec3 center;
  Quat rotation;
  Vec3 half_core{0};
  float radius = 0;
};

}  // namespace engine
