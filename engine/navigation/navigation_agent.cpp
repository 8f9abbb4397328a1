/*
 * Walks an object along a planned route over the navigation mesh. Asking for a destination only
 * records it; the next motion step plans from wherever the object then stands and spends the
 * frame's distance corner by corner. Ending the path clears corners, shortfall and velocity
 * together.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/navigation.h"
#include "engine/navigation/navigation_mesh.h"

void NavigationAgent::set_destination(Vec3 point) {
  if (!enabled() || !object().shown()) return;
  destination_ = point;
  pending_ = true;
  stopped = false;
}

void NavigationAgent::reset_path() {
  corners_.clear();
  short_by_ = 0;
  pending_ = false;
  velocity_ = Vec3(0);
}

float NavigationAgent::remaining_distance() const {
  if (!live()) return std::numeric_limits<float>::infinity();
  float distance = 0;
  Vec3 from = object().position();
  // The exchange hands back the previous point while moving on to this corner, so each leg starts
  // where the last ended.
  for (const Vec3& corner : corners_) distance += glm::distance(std::exchange(from, corner), corner);
  return distance + short_by_;
}

void NavigationAgent::on_motion() {
  if (frame_time() == 0 || (!pending_ && corners_.empty())) return;
  // If the object is not where this agent left it, something else has moved it and the old corners
  // no longer fit.
  const bool placed = object().position() != left_at_;
  if (std::exchange(pending_, false) || placed) {
    engine::Plan plan = engine::plan_path(scene(), object().position(), destination_);
    corners_ = std::move(plan.corners);
    // Off the mesh there is no way at all, which is not an arrival either.
    short_by_ = corners_.empty() ? glm::distance(flat(object().position()), flat(destination_)) : plan.short_by;
  }
  walk();
  left_at_ = object().position();
}

void NavigationAgent::walk() {
  const float left = remaining_distance() - stopping_distance;
  if (left <= 1e-3f) return reset_path();
  if (stopped || corners_.empty()) {
    velocity_ = Vec3(0);
    return;
  }

  // The speed from which the rest of the way just suffices to stop: acceleration 8 with 1 metre
  // left gives 4.
  const float braking_speed = std::sqrt(2 * acceleration * left);
  const float pace = std::min({glm::length(velocity_) + acceleration * frame_time(), speed, braking_speed});
  const Vec3 start = object().position();
  Vec3 position = start;
  // One frame may pass several corners: a step of 0.5 towards a corner 0.2 away carries 0.3 on to
  // the next.
  for (float step = std::min(pace * frame_time(), left); step > 0 && !corners_.empty();) {
    const Vec3 corner = corners_.front();
    const float distance = glm::distance(position, corner);
    position = move_towards(position, corner, step);
    step -= distance;
    if (position == corner) corners_.erase(corners_.begin());
  }
  object().set_position(position);

  const Vec3 heading = direction_of(flat(position - start));
  if (heading != Vec3(0)) {
    const Quat facing = look_rotation(heading);
    const float turn = angle_between(object().rotation(), facing);
    if (turn > 0) object().set_rotation(blend_rotation(object().rotation(), facing, turn_speed * frame_time() / turn));
  }
  // Arrived in this very frame: it stands, and says so at once.
  if (remaining_distance() - stopping_distance <= 1e-3f) return reset_path();
  velocity_ = corners_.empty() ? Vec3(0) : heading * pace;
}
