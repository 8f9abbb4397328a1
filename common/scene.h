#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "common/object.h"

namespace engine {
class Game;
class Scheduler;
}  // namespace engine

// What one engine module keeps for a whole scene. Scene::system makes it on first use.
class System {
 public:
  virtual ~System() = default;
  // Before any component's call of the frame.
  virtual void on_input() {}
  // After every component's on_motion.
  virtual void on_motion() {}
};

// What outlives a scene.
struct Services {
  Assets& assets;
  Device& device;
  Input& input;
  Random& random;
  Store& store;
};

class Scene {
 public:
  Scene(std::string name, Services services, double start_time);
  Scene(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  // Replaces this scene at the end of the frame.
  void load(std::string_view scene_name) { next_scene_ = scene_name; }

  Assets& assets() const { return services_.assets; }
  Device& device() const { return services_.device; }
  const Input& input() const { return services_.input; }
  Random& random() const { return services_.random; }
  Store& store() const { return services_.store; }

  // 0 stops game time, and routines and delayed calls with it. Each scene begins at 1.
  float time_scale = 1;
  // Holds every sound where it is.
  bool sound_paused = false;
  float frame_time() const { return frame_time_; }
  float unscaled_frame_time() const { return unscaled_frame_time_; }
  // Game seconds since the game started.
  double time() const { return time_; }
  // Frames since this scene began.
  std::uint64_t frame() const { return frame_; }

  Object& add(std::string object_name, Object* parent = nullptr);
  const std::vector<Object*>& roots() const { return roots_; }
  // The first shown object of that name, or null.
  Object* find(std::string_view object_name) const;
  // For wiring: hidden objects too; throws when there is none.
  Object& object(std::string_view object_name) const;

  // Visits each component whose class is exactly T, live or not, oldest first.
  template <class T, class Visit>
  void each(Visit&& visit) const {
    const std::vector<Component*>& list = components_of(typeid(T));
    for (std::size_t i = 0; i < list.size(); ++i) visit(static_cast<T&>(*list[i]));
  }

  // The oldest component whose class is exactly T, or null.
  template <class T>
  T* first() const {
    const std::vector<Component*>& list = components_of(typeid(T));
    return list.empty() ? nullptr : static_cast<T*>(list.front());
  }

  // T derives from System and is made from a Scene&. Systems outlive the objects. Keep the reference in hot code.
  template <class T>
  T& system() {
    if (System* found = find_system(typeid(T))) return static_cast<T&>(*found);
    return static_cast<T&>(add_system(typeid(T), std::make_unique<T>(*this)));
  }

  // The rest is the engine's.
  void begin();
  void run_frame(float seconds);
  void prepare_to_draw();
  const std::string& next_scene() const { return next_scene_; }

 private:
  friend class Component;
  friend class Object;
  struct State;

  const std::vector<Component*>& components_of(const std::type_info& type) const;
  System* find_system(const std::type_info& type) const;
  System& add_system(const std::type_info& type, std::unique_ptr<System> system);
  engine::Scheduler& scheduler() const;
  void adopt(Component& component);
  void became_live(Component& component);
  void create_new_components();
  void run_first_frames();
  void run_calls(int list, std::uint8_t call, void (Component::*function)());
  void free_destroyed();

  std::string name_;
  Services services_;
  std::string next_scene_;
  std::vector<Object*> roots_;
  double time_;
  float frame_time_ = 0;
  float unscaled_frame_time_ = 0;
  std::uint64_t frame_ = 0;
  bool begun_ = false;
  bool has_destroyed_ = false;
  std::unique_ptr<State> state_;
};
