#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"

// The capsule moves in short steps and is pushed out of whatever it has entered. Unlike a sweep this cannot catch on a
// door frame, and it also mends a placement.

namespace {

using engine::Solid;

// What is no higher than this above the feet is walked onto.
constexpr float step_height = 0.22f;
// What a placement has buried the feet in by no more than this is the floor.
constexpr float deepest_burial = 1.0f;
// The upward part of a normal from which on a surface is a floor, or from minus which a ceiling.
constexpr float level = 0.7f;
constexpr float slack = 1e-4f;

// Out of a solid that the capsule's very axis has entered.
Vec3 way_out(const Solid& capsule, const Solid& other, float feet) {
  const float burial = other.bounds().max.y - feet;
  if (burial <= deepest_burial) return world_up * burial;
  const Vec3 local = glm::conjugate(other.rotation) * (capsule.center - other.center);
  const Vec3 depth = other.half_core - glm::abs(local) + other.radius + capsule.radius;
  const int axis = depth.x < depth.z ? 0 : 2;
  Vec3 push(0);
  push[axis] = std::copysign(depth[axis], local[axis]);
  return flat(other.rotation * push);
}

// Straight up from a floor and level from a wall, so that it neither slides down the one nor climbs the other.
Vec3 push_from(const Solid& capsule, const Solid& other) {
  Vec3 mine = capsule.center;
  Vec3 theirs;
  for (int round = 0; round < 3; ++round) {
    theirs = other.nearest_in_core(mine);
    mine = capsule.nearest_in_core(theirs);
  }
  const float distance = glm::distance(mine, theirs);
  const float depth = capsule.radius + other.radius - distance;
  if (depth <= 0) return Vec3(0);
  const float feet = capsule.center.y - capsule.half_core.y - capsule.radius;
  if (distance < slack * 10) return way_out(capsule, other, feet);

  const Vec3 normal = (mine - theirs) / distance;
  const bool low_step = other.radius == 0 && normal.y > 0.3f && theirs.y - feet < step_height;
  if (std::abs(normal.y) > level || low_step) return world_up * (depth / normal.y);
  return flat(normal) * (depth / glm::dot(flat(normal), flat(normal)));
}

}  // namespace

CharacterBody::CharacterBody() { shape = Shape::capsule; }

void CharacterBody::move(Vec3 displacement) {
  if (!live() || frame_time() == 0) return;
  Solid capsule(*this);
  capsule.rotation = no_rotation;
  const Vec3 start = capsule.center;
  const float length = glm::length(displacement);
  const Bounds own = capsule.bounds();
  const auto& near =
      scene().system<engine::PhysicsWorld>().near({own.min - length - step_height, own.max + length + step_height});

  grounded_ = false;
  const int steps = std::clamp(int(std::ceil(length / (capsule.radius / 3))), 1, 100);
  for (int step = 0; step < steps; ++step) {
    capsule.center += displacement / float(steps);
    for (int round = 0, pushed = 1; round < 4 && pushed; ++round) {
      pushed = 0;
      for (const engine::PhysicsWorld::Entry* other : near) {
        if (other->collider.trigger || other->collider.object().is_under(object())) continue;
        const Vec3 push = push_from(capsule, other->solid);
        capsule.center += push;
        grounded_ |= push.y > 0;
        pushed += glm::length(push) > slack;
      }
    }
  }

  Vec3 travel = capsule.center - start;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(travel[axis]) < slack) travel[axis] = 0;
  }
  velocity_ = travel / frame_time();
  if (travel != Vec3(0)) object().set_position(object().position() + travel);
}
