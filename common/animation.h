#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/object.h"

// A state machine of assets/animations/<name>.anim that moves its object and the objects under it. Its state follows
// two integers, "aksi" and "aksi2", which are kept while the object is hidden.
class Animator : public Component {
 public:
  explicit Animator(std::string_view name);

  int aksi() const;
  int aksi2() const;
  void set_aksi(int value);
  void set_aksi2(int value);
  // Whether the file has a state for these values.
  bool has_state(int aksi, int aksi2 = 0) const;
};

// Turns a person's head towards the weighted mean of its sources, over the animated pose.
class HeadAim : public Component {
 public:
  struct Source {
    // Null looks straight ahead.
    const Object* target = nullptr;
    float weight = 0;
  };

  std::vector<Source> sources;
  float weight = 1;
};

// Scales an object over game time, easing out, and then calls `done`.
void tween_scale(Object& object, Vec3 scale, float seconds, std::function<void()> done = {});
