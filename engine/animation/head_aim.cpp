#include <algorithm>
#include <cmath>

#include "common/animation.h"
#include "common/scene.h"

namespace {

constexpr float first_pose_seconds = 1000;

}  // namespace

void HeadAim::before_draw() {
  if (!head_) {
    head_ = object().find("head");
    if (!head_) head_ = &object();
  }
  // The pose goes first, and the aim turns the head from wherever the pose has put it.
  for (Object* above = head_; above; above = above->parent()) {
    if (Animator* animator = above->get<Animator>()) animator->pose();
  }
  // A rotation other than the one this gave means that the pose has moved the head since.
  if (head_->local_rotation() != given_) pose_ = head_->local_rotation();
  const Quat parent_turn = head_->parent() ? head_->parent()->rotation() : no_rotation;
  const Quat posed = parent_turn * pose_;

  Vec3 sum(0);
  float total = 0;
  for (const Source& source : sources) {
    if (!(source.weight > 0)) continue;
    const Vec3 ahead = posed * Vec3(0, 0, 1);
    const Vec3 toward = source.target ? direction_of(source.target->position() - head_->position()) : ahead;
    sum += (toward == Vec3(0) ? ahead : toward) * source.weight;
    total += source.weight;
  }
  Quat wanted = no_rotation;
  const Vec3 aim = glm::conjugate(posed) * direction_of(sum);
  if (total > 0 && weight > 0 && aim != Vec3(0)) {
    const float yaw = std::clamp(glm::degrees(std::atan2(aim.x, aim.z)), -yaw_limit, yaw_limit);
    const float pitch = std::clamp(glm::degrees(-std::asin(std::clamp(aim.y, -1.0f, 1.0f))), -pitch_limit, pitch_limit);
    wanted = from_euler(Vec3(pitch, yaw, 0) * std::min(weight, 1.0f));
  }

  const double now = scene().time();
  const float elapsed = posed_at_ < 0 ? first_pose_seconds : float(now - posed_at_);
  posed_at_ = now;
  const float apart = angle_between(turn_, wanted);
  turn_ = apart > 0 ? blend_rotation(turn_, wanted, turn_speed * elapsed / apart) : wanted;
  given_ = glm::normalize(pose_ * turn_);
  head_->set_local_rotation(given_);
}
