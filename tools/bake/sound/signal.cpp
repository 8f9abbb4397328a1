/*
 * Holds what the sound code shares: settings that move over time, repeatable noise, and small
 * helpers for mixing, levels and checking words. Curve::read turns a key's text into points whose
 * times rise, and Curve::at relies on that order when it looks up a moment between them.
 */
#include "tools/bake/sound/signal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sound {

// Takes a single value, or seconds:value pairs with commas between: "0:180,0.1:50" gives two
// points. The bounds apply to written values, not to the fallback.
Curve Curve::read(const engine::Line& line, std::string_view key, float fallback, float low, float high,
                  bool geometric) {
  Curve curve(fallback);
  curve.geometric_ = geometric;
  if (!line.has(key)) return curve;
  const std::string& text = line.text(key);
  curve.points_.clear();
  for (std::size_t from = 0, to = 0; from <= text.size(); from = to + 1) {
    to = std::min(text.find(',', from), text.size());
    const std::string_view item = std::string_view(text).substr(from, to - from);
    const std::size_t colon = item.find(':');
    const bool timed = colon != std::string_view::npos;
    const Point point{timed ? line.to_real(item.substr(0, colon)) : 0.0,
                      line.to_real(timed ? item.substr(colon + 1) : item)};
    if (!timed && text.find(',') != std::string::npos) {
      line.fail(fmt::format("{}= has several values, so each needs its time: seconds:value", key));
    }
    // Curve::at searches the points by halves, which works only if they are in order.
    if (!curve.points_.empty() && point.seconds <= curve.points_.back().seconds) {
      line.fail(fmt::format("the times of {}= must rise", key));
    }
    if (point.value < low || point.value > high) {
      line.fail(fmt::format("{}= must lie within {} and {}, not {}", key, low, high, point.value));
    }
    curve.points_.push_back(point);
  }
  return curve;
}

// Outside its points a curve holds the first or last value. The two early returns also ensure that
// there is a point on either side of `next`.
float Curve::at(double seconds) const {
  if (points_.size() == 1 || seconds <= points_.front().seconds) return points_.front().value;
  if (seconds >= points_.back().seconds) return points_.back().value;
  const auto next = std::ranges::upper_bound(points_, seconds, {}, &Point::seconds);
  const Point& a = next[-1];
  const Point& b = *next;
  const double share = (seconds - a.seconds) / (b.seconds - a.seconds);
  if (geometric_ && a.value > 0 && b.value > 0) return float(a.value * std::pow(b.value / a.value, share));
  return float(a.value + (b.value - a.value) * share);
}

// Looking at the points is enough, since no value between two of them exceeds the higher one.
float Curve::highest() const { return std::ranges::max(points_, {}, &Point::value).value; }

float Noise::next() {
  // SplitMix64, as the game's own random numbers.
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  mixed ^= mixed >> 31;
  // The top 53 bits, divided by 2^52, span 0 to 2, and taking 1 away centres them on 0.
  return float(double(mixed >> 11) / double(1ull << 52) - 1);
}

// `at` must not be negative. Whatever would pass the end of `mix` is dropped; the mix never grows.
void add_into(Signal& mix, const Signal& part, int at, float gain) {
  for (std::size_t i = 0; i < part.size() && at + i < mix.size(); ++i) mix[at + i] += part[i] * gain;
}

// Gives 0 for an empty or silent signal, so check before dividing by it.
float peak_of(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

// 20 decibels is a factor of 10, and -6 about 0.5.
float decibels_to_gain(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace sound

namespace sound {

// `words` is a list with single spaces between; an empty one allows no word at all. Whole entries
// are compared, so part of a word does not pass.
void allow_words(const engine::Line& line, std::string_view words) {
  for (const std::string& word : line.words) {
    bool known = false;
    for (std::size_t from = 0, to = 0; from < words.size() && !known; from = to + 1) {
      to = std::min(words.find(' ', from), words.size());
      known = words.substr(from, to - from) == word;
    }
    if (!known) {
      line.fail(words.empty() ? fmt::format("{} takes no word such as \"{}\"", line.keyword, word)
                              : fmt::format("{} takes no word \"{}\"; it takes: {}", line.keyword, word, words));
    }
  }
}

}  // namespace sound
