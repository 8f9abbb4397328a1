/*
 * Converts between angles, rotations and directions, holding rounded values in range and catching
 * zero lengths before they can turn into NaN.
 */
#include "common/math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float shortest_direction = 1e-5f;

float whole_turn(float degrees) {
  // Rounding can lift a tiny negative angle to a full turn: -0.000001 becomes 360 here, then 0.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat from_euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, world_up) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 to_euler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The third column is the turned +z, whose y is minus the sine of the pitch; rounding may push
  // it past 1, where asin gives NaN.
  const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
  // Straight up or down, yaw and roll are one turn: call it yaw.
  const bool vertical = std::abs(axes[2].y) > 0.99999f;
  const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {whole_turn(glm::degrees(pitch)), whole_turn(glm::degrees(yaw)), whole_turn(glm::degrees(roll))};
}

Quat from_yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), world_up); }

Quat look_rotation(Vec3 forward, Vec3 up) {
  const Vec3 z = direction_of(forward);
  if (z == Vec3(0)) return no_rotation;
  Vec3 x = direction_of(glm::cross(up, z));
  // Looking along `up` leaves no sideways axis, so world x, made square to z, stands in.
  if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? glm::normalize(Vec3(1, 0, 0) - z * z.x) : Vec3(0, 0, 1);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat blend_rotation(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

// A quaternion and its negative are the same rotation, hence the abs.
float angle_between(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

// From 350 to 10: -160 wraps to 200, less 180 is 20. A half turn either way gives -180.
float angle_difference(float from, float to) { return whole_turn(to - from + 180) - 180; }

Vec3 direction_of(Vec3 v) {
  const float length = glm::length(v);
  return length > shortest_direction ? v / length : Vec3(0);
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
  const float distance = glm::distance(from, to);
  return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}
