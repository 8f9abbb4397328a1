#pragma once

#include <cstdint>
#include <functional>

#include "common/routine.h"

class Assets;
class Collider;
class Device;
class Input;
class Object;
class Random;
class Scene;
class Store;

// Behaviour attached to an Object with Object::add. Its calls come only while it is enabled and its object is shown,
// in the order in which the components were added. One frame runs: input and interface events, on_first_frame,
// on_frame, routines and delayed calls, on_motion and trigger events, on_animate, after_frame.
class Component {
 public:
  Component() = default;
  // A copy belongs to no object yet.
  Component(const Component&) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Scene& scene() const { return *scene_; }
  Assets& assets() const;
  Device& device() const;
  const Input& input() const;
  Random& random() const;
  Store& store() const;
  // Game seconds since the last frame; 0 while the time scale is.
  float frame_time() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Created, enabled and on a shown object.
  bool live() const { return live_; }

  // Runs the first step at once. The routine ends when this component's object is hidden or destroyed, though a step
  // that hides its own host still runs to its next wait. On a hidden object nothing starts.
  TaskId start(Routine routine);
  // A delayed call in game seconds. It survives hiding.
  TaskId call_later(double seconds, std::function<void()> call);
  void stop(TaskId task);
  void stop_routines();
  void cancel_calls();

  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  // A particle of this object's emitter has hit `other`, or one of `other`'s has hit this object.
  virtual void on_particle_hit(Object& /*other*/) {}
  // For Object::copy: a component that copies should `add<Self>(*this)` to `target`.
  virtual void copy_to(Object& /*target*/) const {}

 protected:
  // Inside Object::add, before the builder has set any field. For the engine's own components.
  virtual void on_attach() {}
  // When the built scene begins, or when the object is first shown after that.
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_first_frame() {}
  // A component that does not override a per-frame call is asked only once, so an override never calls these.
  virtual void on_frame() { idle_ |= frame_call; }
  virtual void on_motion() { idle_ |= motion_call; }
  virtual void on_animate() { idle_ |= animate_call; }
  virtual void after_frame() { idle_ |= after_frame_call; }
  // Only in a frame that is drawn, just before it: work that the story cannot observe.
  virtual void before_draw() { idle_ |= draw_call; }

 private:
  friend class Object;
  friend class Scene;

  enum Call : std::uint8_t { frame_call = 1, motion_call = 2, animate_call = 4, after_frame_call = 8, draw_call = 16 };

  // Brings the creation, enable and disable calls up to date with the flags.
  void refresh();

  Object* object_ = nullptr;
  Scene* scene_ = nullptr;
  std::uint64_t order_ = 0;
  std::uint8_t idle_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
};
