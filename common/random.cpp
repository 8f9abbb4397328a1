/*
 * Steps a 64-bit state and derives each kind of draw from its mixed bits.
 */
#include "common/random.h"

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

float Random::value() {
  constexpr int bits = 24;
  // A float holds 24 bits exactly, so both 0 and 1 can come out.
  return float(next() >> (64 - bits)) / float((1 << bits) - 1);
}

int Random::range(int low, int limit) {
  if (limit <= low) return low;
  // Widened first, as limit - low can overflow an int.
  return int(low + std::int64_t(next() % std::uint64_t(std::int64_t(limit) - low)));
}

Vec3 Random::inside_unit_sphere() {
  for (;;) {
    const Vec3 point{between(-1, 1), between(-1, 1), between(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}
