#pragma once

#include <optional>

#include "common/object.h"

// A shape in its object's space, scaled with it. It exists for rays and bodies while it is live.
//
// Trigger events reach every component on both objects when a trigger and a mover overlap. A mover is a CharacterBody
// or a collider whose object has a Body; a trigger that is a mover also meets plain colliders.
class Collider : public Component {
 public:
  enum class Shape { box, sphere, capsule };

  Shape shape = Shape::box;
  Vec3 center{0};
  // Of a box.
  Vec3 size{1};
  float radius = 0.5f;
  // Of an upright capsule, from tip to tip.
  float height = 2;
  // Rays hit it, bodies pass through it.
  bool trigger = false;
  // Solid, never moved, and so a part of the navigation mesh.
  bool fixed = false;

  // Its box in the world.
  Bounds bounds() const;
  bool contains(Vec3 point) const;

 protected:
  void on_enable() override;
  void on_disable() override;
};

// An upright capsule that slides along what it meets and climbs low steps. Setting its object's position places it; a
// capsule that finds itself in the floor is lifted out by its next move.
class CharacterBody : public Collider {
 public:
  CharacterBody();

  void move(Vec3 displacement);
  // The last move ended on a floor.
  bool grounded() const { return grounded_; }
  // The last move's real travel, per second.
  Vec3 velocity() const { return velocity_; }

 private:
  bool grounded_ = false;
  Vec3 velocity_{0};
};

// Makes its object's collider a mover. One that is not kinematic falls and tumbles until it lies still.
class Body : public Component {
 public:
  bool kinematic = true;
};

struct RayHit {
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;

  Object& object() const { return collider->object(); }
};

inline constexpr LayerMask ray_layers = ~mask_of(layer::ignore_rays);
enum class Triggers { hit, ignore };

// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> cast_ray(Scene& scene, Vec3 origin, Vec3 direction, float reach, LayerMask layers = ray_layers,
                               Triggers triggers = Triggers::hit);
// Whether a sphere touches anything solid, character bodies aside.
bool sphere_touches(Scene& scene, Vec3 center, float radius, LayerMask layers = all_layers);

// A rectangle in the world's x and y, about its object's position.
class FlatArea : public Component {
 public:
  Vec2 size{1};

  bool contains(Vec2 point) const;
};
