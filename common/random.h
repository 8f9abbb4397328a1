#pragma once

#include <cstdint>

#include "common/math.h"

// The same seed gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // 0 to 1, both included.
  float value();
  // Both ends included.
  float between(float low, float high) { return low + (high - low) * value(); }
  // From `low` up to but not including `limit`; `low` when the range is empty.
  int range(int low, int limit);
  Vec3 inside_unit_sphere();

 private:
  std::uint64_t next();

  std::uint64_t state_;
};
