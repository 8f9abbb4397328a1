/*
 * Mirrors the scene's colliders into a Bullet world and answers rays, area searches and trigger
 * contacts from it. Each collider has an entry whose proxy follows the object's pose, brought up
 * to date just before it is needed, so a query sees moves made earlier in the same frame. An entry
 * whose object has a live body that is not kinematic also gets a rigid body, which Bullet steps
 * and whose pose is written back to the object. On motion the bodies move first; then the trigger
 * overlaps are compared with those of the step before to tell enter, stay and exit apart.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float gravity = 9.81f;
constexpr float box_margin = 0.002f;
constexpr int placed_group = btBroadphaseProxy::StaticFilter;

btDefaultCollisionConstructionInfo small_pools() {
  btDefaultCollisionConstructionInfo info;
  // Bullet sets these pools aside up front, by default far larger. A full pool is no limit, as it
  // then allocates singly.
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

std::unique_ptr<btCollisionShape> make_shape(const Solid& solid) {
  if (solid.shape != Collider::Shape::box) {
    // Bullet's capsule height runs between the centres of its two caps: a radius of 0.3 and a half
    // core of 0.6 give 1.2 here and 1.8 from tip to tip.
    return std::make_unique<btCapsuleShape>(std::max(solid.radius, box_margin), solid.half_core.y * 2);
  }
  // Bullet counts the margin as part of the box, so each half size is kept at twice the margin or
  // more to leave something inside it.
  auto box = std::make_unique<btBoxShape>(to_bullet(glm::max(solid.half_core, box_margin * 2)));
  box->setMargin(box_margin);
  return box;
}

// Null for a falling rigid body, whose user pointer is not set. Searches and rays skip those and
// so meet each collider once, through its proxy.
PhysicsWorld::Entry* entry_of(const btBroadphaseProxy* proxy) {
  return static_cast<PhysicsWorld::Entry*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

void tell(Collider& listener, Collider& other, void (Component::*event)(Collider&)) {
  const std::vector<Component*>& components = listener.object().components();
  // Going by index and reading the size each time allows a handler to add components. Each is
  // asked afresh whether it is live, since an earlier handler may have switched it off.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->live()) (components[i]->*event)(other);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), configuration_(small_pools()) {
  world_.setGravity({0, -gravity, 0});
  // Bullet then refreshes the bounding boxes of active objects only. The proxies are put to sleep
  // on joining, so mirror has to update theirs.
  world_.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  for (const auto& entry : entries_) {
    stop_falling(*entry);
    world_.removeCollisionObject(&entry->proxy);
  }
}

void PhysicsWorld::add(Collider& collider) {
  Entry& entry = *entries_.emplace_back(std::make_unique<Entry>(collider));
  entry.serial = ++added_;
  entry.mover = dynamic_cast<CharacterBody*>(&collider) || collider.object().get<Body>();
  entry.proxy.setUserPointer(&entry);
  entry.proxy.setActivationState(ISLAND_SLEEPING);
  // Must come before the proxy joins the world, because Bullet works out its bounding box from the
  // shape and pose.
  mirror(entry);
  // Proxies share one group and collide with everything but that group, so they make no pairs
  // among themselves while falling bodies still land on them.
  world_.addCollisionObject(&entry.proxy, placed_group, ~placed_group);
}

void PhysicsWorld::remove(Collider& collider) {
  const auto found = std::ranges::find_if(entries_, [&](const auto& entry) { return &entry->collider == &collider; });
  stop_falling(**found);
  world_.removeCollisionObject(&(*found)->proxy);
  entries_.erase(found);
  // Contacts hold plain pointers, so they go with the collider, and no exit is sent for them.
  std::erase_if(contacts_, [&](const Contact& contact) { return contact.a == &collider || contact.b == &collider; });
}

void PhysicsWorld::mirror(Entry& entry) {
  const Solid before = std::exchange(entry.solid, Solid(entry.collider));
  const Solid& solid = entry.solid;
  entry.pose_version = entry.collider.object().pose_version();
  // A falling body uses this same shape through a plain pointer, so the shape is not replaced
  // while it falls.
  if (!entry.shape || (!entry.falling && (before.half_core != solid.half_core || before.radius != solid.radius))) {
    entry.shape = make_shape(solid);
    entry.proxy.setCollisionShape(entry.shape.get());
  }
  const Quat& turn = solid.rotation;
  entry.proxy.setWorldTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, to_bullet(solid.center)));
  if (entry.proxy.getBroadphaseHandle()) world_.updateSingleAabb(&entry.proxy);
}

void PhysicsWorld::catch_up() {
  // A collider's size or centre may change too, which no version tells; look at each once a frame.
  const bool new_frame = std::exchange(caught_up_in_frame_, scene_.frame()) != scene_.frame();
  for (const auto& entry : entries_) {
    if (entry->pose_version != entry->collider.object().pose_version() ||
        (new_frame && entry->solid != Solid(entry->collider))) {
      mirror(*entry);
    }
  }
}

// The result is a shared buffer that the next call overwrites, so finish with it before asking
// again. It is chosen by bounding boxes alone: the entries are candidates, not proven touches.
const std::vector<PhysicsWorld::Entry*>& PhysicsWorld::near(const Bounds& area) {
  struct Gather : btBroadphaseAabbCallback {
    std::vector<Entry*>* found;
    bool process(const btBroadphaseProxy* proxy) override {
      if (Entry* entry = entry_of(proxy)) found->push_back(entry);
      return true;
    }
  } gather;
  gather.found = &found_;
  found_.clear();
  catch_up();
  broadphase_.aabbTest(to_bullet(area.min), to_bullet(area.max), gather);
  // The broadphase's order depends on its tree; the order of joining does not change as things
  // move.
  std::ranges::sort(found_, {}, &Entry::serial);
  return found_;
}

std::optional<RayHit> PhysicsWorld::cast_ray(Vec3 origin, Vec3 direction, float reach, LayerMask layers,
                                             Triggers triggers) {
  struct Nearest : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    LayerMask layers;
    Triggers triggers;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const Entry* entry = entry_of(proxy);
      if (!entry || !(layers & mask_of(entry->collider.object().layer))) return false;
      if (entry->collider.trigger && triggers == Triggers::ignore) return false;
      const Vec3 start = from_bullet(m_rayFromWorld);
      // Leaves out a solid that the ray starts in or on, so a ray from a character's middle is not
      // stopped by its own capsule.
      return glm::distance(entry->solid.nearest_in_core(start), start) > entry->solid.radius + 1e-4f;
    }
  };
  const Vec3 travel = direction_of(direction) * reach;
  // Put as a negation so that a reach that is not a number is turned away too.
  if (!(reach > 0) || travel == Vec3(0)) return {};
  catch_up();
  Nearest nearest(to_bullet(origin), to_bullet(origin + travel));
  nearest.layers = layers;
  nearest.triggers = triggers;
  world_.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
  if (!nearest.hasHit()) return {};
  // The hit fraction runs along the whole ray: 0.25 of a reach of 8 is 2 metres.
  return RayHit{&static_cast<Entry*>(nearest.m_collisionObject->getUserPointer())->collider,
                from_bullet(nearest.m_hitPointWorld), from_bullet(nearest.m_hitNormalWorld),
                nearest.m_closestHitFraction * reach};
}

void PhysicsWorld::on_motion() {
  if (scene_.frame_time() == 0) return;
  step_bodies();
  send_trigger_events();
}

void PhysicsWorld::drop(Entry& entry) {
  // The body starts from the proxy's pose, which must be current first.
  catch_up();
  constexpr float mass = 1;
  btVector3 inertia;
  entry.shape->calculateLocalInertia(mass, inertia);
  entry.falling = std::make_unique<btRigidBody>(mass, nullptr, entry.shape.get(), inertia);
  entry.falling->setWorldTransform(entry.proxy.getWorldTransform());
  entry.falling->setDamping(0.05f, 0.5f);
  for (const auto& other : entries_) {
    // Its own proxy lies in the very same place and would push it away. Triggers must not hold it
    // up, and the proxies of other movers are ignored as well.
    if (other.get() == &entry || other->collider.trigger || other->mover) {
      entry.falling->setIgnoreCollisionCheck(&other->proxy, true);
    }
  }
  world_.addRigidBody(entry.falling.get());
  entry.fallen_version = entry.collider.object().pose_version();
}

void PhysicsWorld::stop_falling(Entry& entry) {
  if (entry.falling) world_.removeRigidBody(entry.falling.get());
  entry.falling.reset();
}

void PhysicsWorld::step_bodies() {
  bool any_moves = false;
  for (const auto& entry : entries_) {
    if (!entry->mover) continue;
    const Body* body = entry->collider.object().get<Body>();
    if (!body || body->kinematic || !body->live()) {
      stop_falling(*entry);
      continue;
    }
    if (!entry->falling) {
      drop(*entry);
    } else if (entry->collider.object().pose_version() != entry->fallen_version) {
      // Placed by someone else: it falls from there, afresh.
      catch_up();
      entry->falling->setWorldTransform(entry->proxy.getWorldTransform());
      entry->falling->setLinearVelocity({0, 0, 0});
      entry->falling->setAngularVelocity({0, 0, 0});
      entry->falling->activate(true);
    }
    any_moves |= entry->falling->isActive();
  }
  // Once all bodies have come to rest, the simulation and the writing back are skipped.
  if (!any_moves) return;

  // Short steps keep a blade from passing through the floor.
  constexpr float step = 1.0f / 480;
  // At most 48 steps of 1/480, or 0.1 seconds a frame; time beyond that is dropped. A frame of
  // 1/60 takes 8.
  world_.stepSimulation(scene_.frame_time(), 48, step);
  for (const auto& entry : entries_) {
    if (!entry->falling) continue;
    Object& object = entry->collider.object();
    const btTransform& pose = entry->falling->getWorldTransform();
    const btQuaternion turn = pose.getRotation();
    object.set_rotation({turn.w(), turn.x(), turn.y(), turn.z()});
    // The body's origin is the collider's centre, not the object's, so the object moves by the
    // difference: a body at height 1 with the centre now at 1.2 lowers it by 0.2. The rotation
    // must be set first, as it moves that centre.
    object.set_position(object.position() + from_bullet(pose.getOrigin()) - object.to_world(entry->collider.center));
    // Noted after our own writes, so that the next step does not take them for a placement from
    // outside.
    entry->fallen_version = object.pose_version();
  }
}

bool PhysicsWorld::overlap(Entry& a, Entry& b) {
  struct Touch : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet may also report points that are still slightly apart, with a positive distance.
      found |= point.getDistance() <= 0;
      return 0;
    }
  } touch;
  world_.contactPairTest(&a.proxy, &b.proxy, touch);
  return touch.found;
}

void PhysicsWorld::send_trigger_events() {
  catch_up();
  std::vector<Contact> now;
  for (const auto& mover : entries_) {
    // Each pair needs at least one mover, so a trigger and a collider that both lack one send no
    // events.
    if (!mover->mover) continue;
    for (Entry* other : near(mover->solid.bounds())) {
      if (&other->collider.object() == &mover->collider.object()) continue;
      if (!mover->collider.trigger && !other->collider.trigger) continue;
      // Two movers find each other, and the one that joined first reports the pair: of 3 and 5,
      // only 3 does. This also keeps the pair's order the same from step to step.
      if (other->mover && other->serial < mover->serial) continue;
      if (overlap(*mover, *other)) now.push_back({&mover->collider, &other->collider});
    }
  }

  const auto send = [](const Contact& contact, void (Component::*event)(Collider&)) {
    // An earlier handler may have disabled either side since the lists were made.
    if (!contact.a->live() || !contact.b->live()) return;
    tell(*contact.b, *contact.a, event);
    tell(*contact.a, *contact.b, event);
  };
  const auto holds = [](const std::vector<Contact>& list, const Contact& contact) {
    return std::ranges::find(list, contact) != list.end();
  };
  // Handlers may disable colliders, which edits contacts_, so the loops below run over local
  // copies.
  const std::vector<Contact> before = std::exchange(contacts_, now);
  for (const Contact& contact : before) {
    if (!holds(now, contact)) send(contact, &Component::on_trigger_exit);
  }
  for (const Contact& contact : now) {
    send(contact, holds(before, contact) ? &Component::on_trigger_stay : &Component::on_trigger_enter);
  }
}

}  // namespace engine

void Collider::on_enable() { scene().system<engine::PhysicsWorld>().add(*this); }
void Collider::on_disable() { scene().system<engine::PhysicsWorld>().remove(*this); }

std::optional<RayHit> cast_ray(Scene& scene, Vec3 origin, Vec3 direction, float reach, LayerMask layers,
                               Triggers triggers) {
  return scene.system<engine::PhysicsWorld>().cast_ray(origin, direction, reach, layers, triggers);
}

bool sphere_touches(Scene& scene, Vec3 center, float radius, LayerMask layers) {
  // The box only gathers candidates; the distance to each core then decides. A sphere of 0.5 whose
  // centre is 0.7 from the core of a capsule of radius 0.3 touches it. Triggers and characters do
  // not count.
  const auto& near = scene.system<engine::PhysicsWorld>().near({center - radius, center + radius});
  return std::ranges::any_of(near, [&](const engine::PhysicsWorld::Entry* entry) {
    return !entry->collider.trigger && (layers & mask_of(entry->collider.object().layer)) &&
           !dynamic_cast<const CharacterBody*>(&entry->collider) &&
           glm::distance(entry->solid.nearest_in_core(center), center) <= radius + entry->solid.radius;
  });
}
