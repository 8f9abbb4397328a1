#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/object.h"

// A state machine of assets/animations/<name>.anim that moves its object and the objects under it. Its state follows
// two integers, "aksi" and "aksi2", which are kept while the object is hidden.
class Animator : public Component {
 public:
  explicit Animator(std::string_view name);
  Animator(const Animator& other);
  ~Animator() override;

  int aksi() const { return aksi_; }
  int aksi2() const { return aksi2_; }
  void set_aksi(int value) { aksi_ = value; }
  void set_aksi2(int value) { aksi2_ = value; }
  // Whether the file has a state for these values.
  bool has_state(int aksi, int aksi2 = 0) const;
  // Called at each of the file's events of that name, in the frame whose time passes it.
  void on_event(std::string_view event, std::function<void()> handler);

  // The rest is the engine's. Fails with the file's line where an object that it names is missing under this one.
  void check() const;
  // Brings the transforms that only drawing shows up to date with the frame.
  void pose();
  void copy_to(Object& target) const override { target.add<Animator>(*this); }

 protected:
  void on_attach() override;
  void on_create() override;
  void on_enable() override;
  void on_animate() override;
  void before_draw() override { pose(); }

 private:
  struct Playing;

  void bind();

  std::string name_;
  int aksi_ = 0;
  int aksi2_ = 0;
  std::unique_ptr<Playing> playing_;
};

// Turns a person's head towards the weighted mean of its sources, over the animated pose. Sources whose weights add up
// to less than 1 turn it only that part of the way.
class HeadAim : public Component {
 public:
  HeadAim() = default;
  HeadAim(const HeadAim&) = delete;
  ~HeadAim() override;

  struct Source {
    // Null looks straight ahead.
    const Object* target = nullptr;
    float weight = 0;
  };

  std::vector<Source> sources;
  float weight = 1;
  // How far the head may turn from the pose, left or right and up or down.
  float yaw_limit = 70;
  float pitch_limit = 35;
  // Degrees a second at which the head follows a new aim.
  float turn_speed = 240;

  // A copy aims the copy's own head.
  void copy_to(Object& target) const override {
    HeadAim& copy = target.add<HeadAim>();
    copy.sources = sources;
    copy.weight = weight;
    copy.yaw_limit = yaw_limit;
    copy.pitch_limit = pitch_limit;
    copy.turn_speed = turn_speed;
  }

 protected:
  void before_draw() override;
  void on_disable() override;

 private:
  Object* head_ = nullptr;
  double posed_at_ = -1;
  // Its turn from the pose, eased towards the aim. Several aims on one head add their turns.
  Quat turn_ = no_rotation;
};

// Scales an object over game time, easing out, and then calls `done`.
void tween_scale(Object& object, Vec3 scale, float seconds, std::function<void()> done = {});
