/*
 * Keeps a tree of objects, each owning its children and components and holding its pose relative
 * to its parent. World poses come from walking up the parents; the matrix is cached until moved
 * marks it stale down the subtree. An object is shown when it is active and its parent, if any, is
 * shown: changes spread down first, then reach the components.
 */
#include "common/object.h"

#include <algorithm>
#include <stdexcept>

#include "common/scene.h"

namespace {

// What is scaled to nothing has no inside: every point is its origin.
Vec3 divide(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

Object::Object(Scene& scene, std::string name) : name(std::move(name)), scene_(scene) {}

Object::~Object() {
  for (Object* child : children_) delete child;
  for (Component* component : components_) delete component;
}

void Object::attach(Component* component) {
  components_.push_back(component);
  component->object_ = this;
  component->scene_ = &scene_;
  scene_.adopt(*component);
  component->on_attach();
}

void Object::set_active(bool active) {
  if (active == active_ || destroyed_) return;
  active_ = active;
  refresh_shown();
}

void Object::mark_shown(std::vector<Object*>& changed) {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  // An unchanged flag ends the walk, since what lies below depends on this object through that
  // flag alone.
  if (shown == shown_) return;
  shown_ = shown;
  changed.push_back(this);
  for (Object* child : children_) child->mark_shown(changed);
}

// All flags are set before the first call, so that each call sees the finished tree.
void Object::refresh_shown() {
  std::vector<Object*> changed;
  mark_shown(changed);
  for (Object* object : changed) {
    // By index, with the size read anew each time, since a call may attach components and so
    // reallocate the list.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (!object->shown_) component.stop_routines();
      component.refresh();
    }
  }
}

void Object::destroy() {
  hide();
  destroyed_ = scene_.has_destroyed_ = true;
}

std::vector<Object*>& Object::siblings() const { return parent_ ? parent_->children_ : scene_.roots_; }

void Object::set_parent(Object* parent, Keep keep) {
  const Vec3 old_position = position();
  const Quat old_rotation = rotation();
  const Vec3 old_scale = scale();
  // siblings() goes by parent_, so the object leaves the old list before parent_ changes and joins
  // the new one after.
  std::erase(siblings(), this);
  parent_ = parent;
  siblings().push_back(this);
  moved();
  if (keep == Keep::world_pose) {
    set_position(old_position);
    set_rotation(old_rotation);
    // World scale 2 under a parent of scale 4 becomes 0.5 here.
    set_local_scale(parent ? divide(old_scale, parent->scale()) : old_scale);
  }
  refresh_shown();
}

Object& Object::add_child(std::string child_name) { return scene_.add(std::move(child_name), this); }

Object& Object::copy(Object* parent) const {
  Object& twin = scene_.add(name, parent);
  twin.tag = tag;
  twin.layer = layer;
  twin.local_position_ = local_position_;
  twin.local_rotation_ = local_rotation_;
  twin.local_scale_ = local_scale_;
  // Comes before the components are copied, so that those of an inactive object arrive on a hidden
  // twin.
  twin.set_active(active_);
  for (const Component* component : components_) component->copy_to(twin);
  for (const Object* child : children_) child->copy(&twin);
  return twin;
}

// Depth first: a child's whole subtree is searched before the next child, so a deeper match can
// win over a direct one. The object itself is not tried.
Object* Object::find(std::string_view wanted) const {
  for (Object* child : children_) {
    if (child->name == wanted) return child;
    if (Object* found = child->find(wanted)) return found;
  }
  return nullptr;
}

Object& Object::child(std::string_view wanted) const {
  if (Object* found = find(wanted)) return *found;
  throw std::runtime_error("There is no \"" + std::string(wanted) + "\" under \"" + name + "\".");
}

bool Object::is_under(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_under(ancestor));
}

void Object::moved() {
  ++pose_version_;
  matrix_stale_ = true;
  for (Object* child : children_) child->moved();
}

void Object::set_local_position(Vec3 position) {
  if (std::exchange(local_position_, position) != position) moved();
}

void Object::set_local_rotation(Quat rotation) {
  if (std::exchange(local_rotation_, rotation) != rotation) moved();
}

void Object::set_local_scale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) moved();
}

const Mat4& Object::matrix() const {
  if (matrix_stale_) {
    matrix_ = glm::mat4_cast(local_rotation_);
    // Scaling the columns scales a point before it is turned and moved: with scale 2 and position
    // (5, 0, 0), unturned, (1, 0, 0) goes to (7, 0, 0).
    for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= local_scale_[axis];
    matrix_[3] = Vec4(local_position_, 1);
    if (parent_) matrix_ = parent_->matrix() * matrix_;
    matrix_stale_ = false;
  }
  return matrix_;
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }
// Multiplied axis by axis without regard to rotation, so it cannot express the skew that matrix()
// has under a turned, unevenly scaled parent.
Vec3 Object::scale() const { return parent_ ? parent_->scale() * local_scale_ : local_scale_; }
Vec3 Object::to_world(Vec3 local_point) const { return Vec3(matrix() * Vec4(local_point, 1)); }

Vec3 Object::to_local(Vec3 world_point) const {
  const Vec3 in_parent = parent_ ? parent_->to_local(world_point) : world_point;
  // Undoes position, rotation and scale in turn; the conjugate is the inverse only of a unit
  // quaternion.
  return divide(glm::conjugate(local_rotation_) * (in_parent - local_position_), local_scale_);
}

void Object::set_position(Vec3 position) { set_local_position(parent_ ? parent_->to_local(position) : position); }

void Object::set_rotation(Quat rotation) {
  set_local_rotation(parent_ ? glm::normalize(glm::conjugate(parent_->rotation()) * rotation) : rotation);
}

void Object::place_at(const Object& other) {
  const Quat other_rotation = other.rotation();
  set_position(other.position());
  set_rotation(other_rotation);
}

void Object::look_at(Vec3 point) { set_rotation(look_rotation(point - position())); }

void Object::rotate(Vec3 euler_degrees) {
  // Multiplying on the right turns about the object's own axes; normalising stops rounding errors
  // from building up over many calls.
  if (euler_degrees != Vec3(0)) set_local_rotation(glm::normalize(local_rotation_ * from_euler(euler_degrees)));
}
