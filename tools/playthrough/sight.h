#pragma once

// What the pretend player's eyes, hands and feet share: the length of a frame, which way the view looks, and where a
// player looks on a thing.

#include "common/scene.h"
#include "tools/harness/headless_game.h"

inline constexpr double frame_seconds = HeadlessGame::frame_seconds;

// The view's yaw and pitch, in degrees.
Vec2 view_angles(const Object& view);

// Where a player looks on a thing: a person's face, anything else the middle of its collider; when something else is
// in the way there, one part of it after another, part way to its corners.
Vec3 aim_point(const Object& thing, int part = 0);

inline Vec3 flat_of(Vec3 v) { return {v.x, 0, v.z}; }
