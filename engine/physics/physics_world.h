#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "common/scene.h"
#include "engine/physics/solid.h"

namespace engine {

// The scene's live colliders, mirrored in a Bullet world that is brought up to date before each question.
class PhysicsWorld : public System {
 public:
  struct Entry {
    explicit Entry(Collider& collider) : collider(collider), solid(collider) {}

    Collider& collider;
    Solid solid;
    // Orders events, which must not depend on addresses.
    std::uint64_t serial = 0;
    std::uint32_t pose_version = 0;
    // The version that the falling body last gave its object: any other is a placement.
    std::uint32_t fallen_version = 0;
    bool mover = false;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject proxy;
    std::unique_ptr<btRigidBody> falling;
  };

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void add(Collider& collider);
  void remove(Collider& collider);
  // Those whose boxes touch `area`, oldest first. Valid until the next call.
  const std::vector<Entry*>& near(const Bounds& area);
  std::optional<RayHit> cast_ray(Vec3 origin, Vec3 direction, float reach, LayerMask layers, Triggers triggers);

  void on_motion() override;

 private:
  struct Contact {
    Collider* a;
    Collider* b;
    bool operator==(const Contact&) const = default;
  };

  void catch_up();
  void mirror(Entry& entry);
  void step_bodies();
  void drop(Entry& entry);
  void stop_falling(Entry& entry);
  bool overlap(Entry& a, Entry& b);
  void send_trigger_events();

  Scene& scene_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Entry*> found_;
  std::vector<Contact> contacts_;
  std::uint64_t added_ = 0;
  std::uint64_t caught_up_in_frame_ = 0;
};

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace engine
