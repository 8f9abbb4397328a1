#pragma once

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and alpha from 0 to 1, as they appear on the screen.
using Color = glm::vec4;

inline constexpr Quat no_rotation{1, 0, 0, 0};
inline constexpr Vec3 world_up{0, 1, 0};

constexpr Color rgb(unsigned hex, float alpha = 1) {
  return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
};

// Pitch (positive looks down), yaw (positive turns right) and roll, applied about z, then x, then y.
Quat from_euler(Vec3 degrees);
// The reverse, each angle from 0 up to 360.
Vec3 to_euler(Quat rotation);
Quat from_yaw(float degrees);
// Turns +z along `forward`. A zero direction gives no rotation.
Quat look_rotation(Vec3 forward, Vec3 up = world_up);
// Along the shorter arc, with `t` held to 0..1.
Quat blend_rotation(Quat from, Quat to, float t);
float angle_between(Quat a, Quat b);
// The shortest turn from one heading to another, -180 to 180.
float angle_difference(float from, float to);
// Zero for a vector too short to have a direction.
Vec3 direction_of(Vec3 v);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
constexpr Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
