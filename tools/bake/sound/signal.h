#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/data/sheet.h"

namespace sound {

inline constexpr int rate = 44100;
// Mono samples at `rate`, nominally within -1 to 1.
using Signal = std::vector<float>;

inline int samples_in(double seconds) { return int(seconds * rate + 0.5); }

// A value that may change over a sound's time: "440", or "0:440,0.2:110" as seconds and values, straight between the
// points and level beyond them. A geometric curve moves by ratios, as pitch and cutoff are heard.
class Curve {
 public:
  Curve() = default;
  explicit Curve(float constant) : points_{{0, constant}} {}
  // Fails at `line` unless every value lies within `low` and `high`.
  static Curve read(const engine::Line& line, std::string_view key, float fallback, float low, float high,
                    bool geometric = false);

  float at(double seconds) const;
  float highest() const;

 private:
  struct Point {
    double seconds;
    float value;
  };
  std::vector<Point> points_;
  bool geometric_ = false;
};

// A repeatable stream of random numbers for noise and variation.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15 + 0x632be59bd9b4e019) {}
  // -1 to 1.
  float next();
  // 0 to 1.
  float unit() { return next() * 0.5f + 0.5f; }

 private:
  std::uint64_t state_;
};

// Adds `part` into `mix` from sample `at` on, scaled by `gain`, as far as `mix` reaches.
void add_into(Signal& mix, const Signal& part, int at, float gain);
float peak_of(const Signal& signal);
float decibels_to_gain(float decibels);

}  // namespace sound

namespace sound {

// Fails at a word that is not in the blank-separated list.
void allow_words(const engine::Line& line, std::string_view words);

}  // namespace sound
