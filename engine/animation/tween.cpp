#include "common/animation.h"
#include "common/scene.h"

namespace {

// Runs one tween at a time on its object: a new one takes over from wherever the last has got to.
class ScaleTween : public Component {
 public:
  Vec3 from{1};
  Vec3 to{1};
  float seconds = 0;
  float elapsed = 0;
  std::function<void()> done;

 protected:
  void on_animate() override {
    if (elapsed >= seconds) return;
    elapsed = std::min(elapsed + frame_time(), seconds);
    const float t = elapsed / seconds;
    object().set_local_scale(glm::mix(from, to, 1 - (1 - t) * (1 - t)));
    if (elapsed >= seconds && done) std::exchange(done, {})();
  }
};

}  // namespace

void tween_scale(Object& object, Vec3 scale, float seconds, std::function<void()> done) {
  // What cannot be seen to move is at its end at once.
  if (!(seconds > 0) || !object.shown()) {
    object.set_local_scale(scale);
    if (ScaleTween* running = object.get<ScaleTween>()) running->elapsed = running->seconds;
    if (done) done();
    return;
  }
  ScaleTween* tween = object.get<ScaleTween>();
  if (!tween) tween = &object.add<ScaleTween>();
  tween->from = object.local_scale();
  tween->to = scale;
  tween->seconds = seconds;
  tween->elapsed = 0;
  tween->done = std::move(done);
}
