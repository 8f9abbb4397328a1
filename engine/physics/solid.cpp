/*
 * Places a collider in the world as a core and a radius, read once from its object, so that its
 * box and its containment test follow from one snapshot.
 */
#include "engine/physics/solid.h"

#include <algorithm>

#include "common/scene.h"

namespace engine {

Solid::Solid(const Collider& collider)
    : shape(collider.shape),
      center(collider.object().to_world(collider.center)),
      rotation(collider.object().rotation()) {
  const Vec3 scale = glm::abs(collider.object().scale());
  switch (shape) {
    case Collider::Shape::box: half_core = collider.size * scale / 2.0f; break;
    case Collider::Shape::sphere: radius = collider.radius * std::max({scale.x, scale.y, scale.z}); break;
    case Collider::Shape::capsule:
      radius = collider.radius * std::max(scale.x, scale.z);
      // The height takes in both caps: unscaled, height 2 and radius 0.5 leave a half segment of
      // 0.5, and a height below twice the radius leaves a sphere.
      half_core.y = std::max(collider.height * scale.y / 2 - radius, 0.0f);
      break;
  }
}

Vec3 Solid::nearest_in_core(Vec3 point) const {
  // Clamped along the core's own axes, so a point inside the core comes back as itself.
  return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -half_core, half_core);
}

Bounds Solid::bounds() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Vec3 reach(radius);
  // Each turned half axis adds its absolute extent, so the box encloses the shape at any angle.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * half_core[axis];
  return {center - reach, center + reach};
}

}  // namespace engine

Bounds Collider::bounds() const { return engine::Solid(*this).bounds(); }

bool Collider::contains(Vec3 point) const {
  const engine::Solid solid(*this);
  return glm::distance(solid.nearest_in_core(point), point) <= solid.radius + 1e-4f;
}

bool FlatArea::contains(Vec2 point) const {
  return glm::all(glm::lessThanEqual(glm::abs(point - Vec2(object().position())), size / 2.0f));
}
