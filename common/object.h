#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/component.h"
#include "common/math.h"

// One bit for each layer, for cameras and rays.
using LayerMask = std::uint32_t;
inline constexpr LayerMask all_layers = ~LayerMask{0};
constexpr LayerMask mask_of(int layer) { return LayerMask{1} << layer; }

namespace layer {
inline constexpr int standard = 0;
// Rays pass through it unless their mask asks for it.
inline constexpr int ignore_rays = 2;
inline constexpr int player = 3;
}  // namespace layer

// A named thing in a scene's tree. The scene owns it.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  std::string name;
  std::string tag = "Untagged";
  int layer = layer::standard;

  Scene& scene() const { return scene_; }

  // Its own flag; shown() also asks its ancestors.
  bool active() const { return active_; }
  bool shown() const { return shown_; }
  void set_active(bool active);
  void show() { set_active(true); }
  void hide() { set_active(false); }
  // Hides it now and frees it, with everything under it, at the end of the frame.
  void destroy();

  // Null at the top of the tree.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  enum class Keep { world_pose, local_pose };
  // Becomes the last child.
  void set_parent(Object* parent, Keep keep = Keep::world_pose);
  Object& add_child(std::string child_name);
  // A copy of this object and all under it, with the components that can be copied.
  Object& copy(Object* parent) const;
  // The first descendant of that name, hidden ones too, or null.
  Object* find(std::string_view wanted) const;
  // The same for wiring: throws when there is none.
  Object& child(std::string_view wanted) const;
  // True for itself too.
  bool is_under(const Object& ancestor) const;

  const Vec3& local_position() const { return local_position_; }
  const Quat& local_rotation() const { return local_rotation_; }
  const Vec3& local_scale() const { return local_scale_; }
  void set_local_position(Vec3 position);
  void set_local_rotation(Quat rotation);
  void set_local_scale(Vec3 scale);
  void set_local_scale(float scale) { set_local_scale(Vec3(scale)); }

  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const;
  Vec3 scale() const;
  void set_position(Vec3 position);
  void set_rotation(Quat rotation);
  // Takes the other's position and rotation in the world.
  void place_at(const Object& other);
  void look_at(Vec3 point);
  // About its own axes.
  void rotate(Vec3 euler_degrees);
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 to_world(Vec3 local_point) const;
  Vec3 to_local(Vec3 world_point) const;
  // From its own space to the world's.
  const Mat4& matrix() const;
  // Changes whenever its place in the world does, so that a cache can tell.
  std::uint32_t pose_version() const { return pose_version_; }

  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    T* component = new T(std::forward<Arguments>(arguments)...);
    attach(component);
    return *component;
  }

  // Its first component that is a T, or null.
  template <class T>
  T* get() const {
    for (Component* component : components_) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  // The same, looking below it too.
  template <class T>
  T* get_below() const {
    if (T* found = get<T>()) return found;
    for (Object* child : children_) {
      if (T* found = child->get_below<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class Scene;

  Object(Scene& scene, std::string name);
  // Takes ownership.
  void attach(Component* component);
  void moved();
  void refresh_shown();
  void mark_shown(std::vector<Object*>& changed);
  std::vector<Object*>& siblings() const;

  Scene& scene_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  Vec3 local_position_{0};
  Quat local_rotation_ = no_rotation;
  Vec3 local_scale_{1};
  mutable Mat4 matrix_{1};
  mutable bool matrix_stale_ = true;
  std::uint32_t pose_version_ = 1;
  bool active_ = true;
  bool shown_ = true;
  bool destroyed_ = false;
};
