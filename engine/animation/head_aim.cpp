#include <algorithm>
#include <cmath>
#include <map>

#include "common/animation.h"
#include "common/scene.h"

namespace {

constexpr float first_pose_seconds = 1000;

// The pose of each aimed head, which all the aims on it turn from, whatever order they come in.
class HeadPoses : public System {
 public:
  explicit HeadPoses(Scene&) {}

  struct Head {
    // The rotation the aims last gave the head, and the pose's under it.
    Quat given = no_rotation;
    Quat pose = no_rotation;
    std::vector<std::pair<const HeadAim*, Quat>> turns;
  };

  // The pose under whatever the aims gave the head last: a rotation other than theirs means that the pose moved it.
  Quat pose_of(const Object& head) {
    Head& kept = heads_[&head];
    if (head.local_rotation() != kept.given) kept.pose = kept.given = head.local_rotation();
    return kept.pose;
  }

  // Gives the head its pose with the turns of all its aims, this one's new.
  void turn(Object& head, const HeadAim& aim, Quat turn) {
    Head& kept = heads_[&head];
    const auto mine = std::ranges::find(kept.turns, &aim, &std::pair<const HeadAim*, Quat>::first);
    if (mine == kept.turns.end()) {
      kept.turns.emplace_back(&aim, turn);
    } else {
      mine->second = turn;
    }
    Quat given = kept.pose;
    for (const auto& [each, each_turn] : kept.turns) given = given * each_turn;
    kept.given = glm::normalize(given);
    head.set_local_rotation(kept.given);
  }

  // Takes this aim's turn away; the head is given its pose back when `head` is still there to be given it.
  void forget(const Object* key, Object* head, const HeadAim& aim) {
    const auto found = heads_.find(key);
    if (found == heads_.end()) return;
    Head& kept = found->second;
    std::erase_if(kept.turns, [&](const auto& entry) { return entry.first == &aim; });
    if (head && head->local_rotation() == kept.given) {
      Quat given = kept.pose;
      for (const auto& [each, each_turn] : kept.turns) given = given * each_turn;
      kept.given = glm::normalize(given);
      head->set_local_rotation(kept.given);
    }
    if (kept.turns.empty()) heads_.erase(found);
  }

 private:
  std::map<const Object*, Head> heads_;
};

Quat rotation_towards(Quat from, Quat to, float degrees) {
  const float apart = angle_between(from, to);
  return apart > degrees ? blend_rotation(from, to, degrees / apart) : to;
}

}  // namespace

HeadAim::~HeadAim() {
  // The head may already have gone with its person.
  if (head_) scene().system<HeadPoses>().forget(head_, nullptr, *this);
}

void HeadAim::on_disable() {
  if (head_) scene().system<HeadPoses>().forget(head_, head_, *this);
  posed_at_ = -1;
  turn_ = no_rotation;
}

void HeadAim::before_draw() {
  if (!head_) {
    head_ = object().find("head");
    if (!head_) head_ = &object();
  }
  // The pose goes first, and the aim turns the head from wherever the pose has put it.
  for (Object* above = head_; above; above = above->parent()) {
    if (Animator* animator = above->get<Animator>()) animator->pose();
  }
  HeadPoses& poses = scene().system<HeadPoses>();
  const Quat parent_turn = head_->parent() ? head_->parent()->rotation() : no_rotation;
  const Quat posed = parent_turn * poses.pose_of(*head_);

  Vec3 sum(0);
  float total = 0;
  const Vec3 ahead = posed * Vec3(0, 0, 1);
  for (const Source& source : sources) {
    if (!(source.weight > 0)) continue;
    const Vec3 toward = source.target ? direction_of(source.target->position() - head_->position()) : ahead;
    sum += (toward == Vec3(0) ? ahead : toward) * source.weight;
    total += source.weight;
  }
  Quat wanted = no_rotation;
  const Vec3 aim = glm::conjugate(posed) * direction_of(sum);
  if (total > 0 && weight > 0 && aim != Vec3(0)) {
    const float yaw = std::clamp(glm::degrees(std::atan2(aim.x, aim.z)), -yaw_limit, yaw_limit);
    const float pitch = std::clamp(glm::degrees(-std::asin(std::clamp(aim.y, -1.0f, 1.0f))), -pitch_limit, pitch_limit);
    // Sources that weigh less than 1 in all turn the head only that part of the way, so that a floor weight left on
    // every source keeps it nearly straight.
    wanted = from_euler(Vec3(pitch, yaw, 0) * std::min(weight, 1.0f) * std::min(total, 1.0f));
  }

  const double now = scene().time();
  const float elapsed = posed_at_ < 0 ? first_pose_seconds : float(now - posed_at_);
  posed_at_ = now;
  turn_ = rotation_towards(turn_, wanted, turn_speed * elapsed);
  poses.turn(*head_, *this, turn_);
}
