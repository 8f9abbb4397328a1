/*
 * Reshapes a sound in place as one line of a sheet asks. Callers test the keyword with is_effect
 * and then hand the line to apply_effect, which sends it to the function of that name. Each
 * function first names the keys it takes, then reads its settings, and only then changes samples.
 * Times count from the start of the signal, and filter memory, echoes and phases start afresh with
 * each call.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/synthesis.h"

namespace sound {

namespace {

constexpr double tau = 2 * std::numbers::pi;

// Both bounds are allowed, and the fallback is held to them just as a written value is.
float read_within(const engine::Line& line, std::string_view key, float fallback, float low, float high) {
  const float value = line.real(key, fallback);
  if (value < low || value > high) line.fail(fmt::format("{}= must lie within {} and {}", key, low, high));
  return value;
}

// Attack, hold, a decay towards the sustained level, and a release that ends with the layer; or a drawn curve.
void envelope(const engine::Line& line, Signal& signal, int length) {
  line.allow_keys("attack hold decay sustain release points");
  // A drawn curve replaces the whole shape: the other keys are accepted but not read, and `length`
  // plays no part. Values above 1 make the sound louder.
  if (line.has("points")) {
    const Curve points = Curve::read(line, "points", 1, 0, 4);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= points.at(double(i) / rate);
    return;
  }
  const double attack = read_within(line, "attack", 0.002f, 0, 60);
  const double hold = read_within(line, "hold", 0, 0, 60);
  // To a thousandth of the way, as a struck thing is heard to die away.
  const double decay = read_within(line, "decay", 0, 0, 60);
  // Without a decay the level stays at 1 after the attack, since sustain is used only in the
  // decay's formula. With one, it falls towards silence unless sustain= says otherwise.
  const double sustain = read_within(line, "sustain", decay > 0 ? 0 : 1, 0, 1);
  const double release = read_within(line, "release", 0.005f, 0, 60);
  // The signal usually runs on past the layer's own length, so the release is measured from
  // `length` and not from the signal's size.
  const double end = double(length) / rate;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double t = double(i) / rate;
    double level = t < attack ? t / attack : 1;
    // With attack=0.002, decay=0.25 and no sustain, the level is 0.032 at 0.127 seconds and 0.001
    // at 0.252. The curve nears the sustained level without ever being cut off at the decay's end.
    if (t > attack + hold && decay > 0) level = sustain + (1 - sustain) * std::pow(0.001, (t - attack - hold) / decay);
    // The release multiplies whatever level the attack or decay has reached. Past the end the
    // quotient is negative, or minus infinity when release is 0, and max turns either into
    // silence.
    if (t > end - release) level *= std::max(0.0, (end - t) / release);
    signal[i] *= float(level);
  }
}

// A two-pole filter whose cutoff may move; "steep" runs it twice.
void filter(const engine::Line& line, Signal& signal) {
  line.allow_keys("type cutoff q gain");
  const std::string type = line.text("type", "lowpass");
  if (type != "lowpass" && type != "highpass" && type != "bandpass" && type != "notch" && type != "peak") {
    line.fail(fmt::format("there is no filter \"{}\"; there are lowpass, highpass, bandpass, notch and peak", type));
  }
  const Curve cutoff = Curve::read(line, "cutoff", 1000, 10, 20000, true);
  const double q = read_within(line, "q", 0.707f, 0.1f, 40);
  // Half the gain, as a factor: a peak multiplies by it above and divides by it below, so the
  // centre gets its square. For gain=6 that is 1.41, and 2.0 at the centre.
  const double boost = std::pow(10.0, read_within(line, "gain", 6, -40, 40) / 40);
  // Each pass starts with empty memory and filters the last one's output. At the cutoff with the
  // default q, one pass leaves 0.707 of the level and two leave 0.5.
  for (int pass = 0; pass < (line.has_word("steep") ? 2 : 1); ++pass) {
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
      // Sines and cosines for each sample would be slow, so a moving cutoff advances in steps of
      // 16 samples. Sample 0 is such a step, so the zeros above are never used as coefficients.
      if (i % 16 == 0) {
        // The cutoff must stay below half the sample rate, where the sine in alpha would reach 0.
        const double w = tau * std::min(double(cutoff.at(double(i) / rate)), rate * 0.49) / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        double a0 = 1 + alpha;
        if (type == "lowpass") b0 = b2 = (1 - c) / 2, b1 = 1 - c;
        if (type == "highpass") b0 = b2 = (1 + c) / 2, b1 = -(1 + c);
        if (type == "bandpass") b0 = alpha, b1 = 0, b2 = -alpha;
        if (type == "notch") b0 = b2 = 1, b1 = -2 * c;
        a1 = -2 * c;
        a2 = 1 - alpha;
        if (type == "peak") {
          b0 = 1 + alpha * boost, b1 = -2 * c, b2 = 1 - alpha * boost;
          a0 = 1 + alpha / boost, a2 = 1 - alpha / boost;
        }
        b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
      }
      const double x = signal[i];
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      // The older value has to be moved before the newer one overwrites it. The memory keeps y as
      // a double, not the rounded sample.
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      signal[i] = float(y);
    }
  }
}

// Soft clipping that keeps the level of a full-scale sample.
void distort(const engine::Line& line, Signal& signal) {
  line.allow_keys("drive mix");
  const float drive = read_within(line, "drive", 4, 1, 100);
  const float mix = read_within(line, "mix", 1, 0, 1);
  // Brings an input of 1 back to 1. With drive=4 a sample of 0.25 becomes tanh(1) * 1.0007, about
  // 0.76, so quiet parts gain the most.
  const float scale = 1 / std::tanh(drive);
  for (float& sample : signal) sample += mix * (std::tanh(drive * sample) * scale - sample);
}

// Fewer levels and a lower rate, held between samples: the sound of a broken screen.
void crush(const engine::Line& line, Signal& signal) {
  line.allow_keys("bits rate");
  // Steps on each side of zero: bits=8 gives 128, so 0.3 becomes 38/128, or 0.297. With bits=1
  // only -1, 0 and 1 remain for samples within full scale.
  const float levels = std::exp2(read_within(line, "bits", 8, 1, 16) - 1);
  const double step = read_within(line, "rate", rate, 100, rate) / rate;
  double held_at = -1;
  float held = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Counts in samples of the lower rate. At a quarter of the full rate `step` is 0.25, so a new
    // value is taken at samples 0, 4, 8 and so on.
    if (double(i) * step >= held_at + 1 || held_at < 0) {
      held_at = std::floor(double(i) * step);
      held = std::round(signal[i] * levels) / levels;
    }
    signal[i] = held;
  }
}

// The level rising and falling, smoothly or on and off.
void tremolo(const engine::Line& line, Signal& signal) {
  line.allow_keys("rate depth wave");
  const Curve speed = Curve::read(line, "rate", 6, 0.01f, 200);
  const float depth = read_within(line, "depth", 1, 0, 1);
  const std::string wave = line.text("wave", "sine");
  if (wave != "sine" && wave != "square") line.fail("tremolo's wave= is sine or square");
  double phase = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The phase is summed step by step, so a changing rate bends the wave without making it jump.
    phase = std::fmod(phase + speed.at(double(i) / rate) / rate, 1.0);
    // A square with edges of two milliseconds, so that it pulses without clicking.
    const double shape = wave == "sine" ? 0.5 - 0.5 * std::cos(tau * phase)
                                        : std::clamp(0.5 + 0.5 * std::sin(tau * phase) * 40, 0.0, 1.0);
    signal[i] *= float(1 - depth * shape);
  }
}

// With damp=0 and the other defaults, a click returns at 0.35 of its level after 0.25 seconds and
// at 0.12 after 0.5.
void delay(const engine::Line& line, Signal& signal) {
  line.allow_keys("time feedback mix damp");
  const int gap = std::max(1, samples_in(read_within(line, "time", 0.25f, 0.001f, 5)));
  const float feedback = read_within(line, "feedback", 0.35f, 0, 0.95f);
  const float mix = read_within(line, "mix", 0.35f, 0, 1);
  const float damp = read_within(line, "damp", 0.3f, 0, 1);
  Signal echoes(signal.size());
  float smoothed = 0;
  for (std::size_t i = std::size_t(gap); i < signal.size(); ++i) {
    // A one-pole low-pass inside the loop, so each repeat is duller than the one before. With
    // damp=1 nothing gets through and there are no echoes.
    smoothed += (1 - damp) * (signal[i - gap] + echoes[i - gap] * feedback - smoothed);
    echoes[i] = smoothed;
  }
  // Mixed in only now, because the loop above must read the dry signal; feedback has its own path
  // through `echoes`.
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += mix * echoes[i];
}

// Eight damped combs in parallel and four all-passes after them: a room whose size and softness can be set.
void reverb(const engine::Line& line, Signal& signal) {
  line.allow_keys("size damp mix");
  const float size = read_within(line, "size", 0.5f, 0, 1);
  const float damp = read_within(line, "damp", 0.5f, 0, 1);
  const float mix = read_within(line, "mix", 0.3f, 0, 1);
  constexpr int comb_lengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  constexpr int allpass_lengths[] = {556, 441, 341, 225};
  // Runs from 0.7 to 0.98, staying below 1 so that the combs die away.
  const float feedback = 0.7f + 0.28f * size;
  Signal wet(signal.size());
  for (const int length : comb_lengths) {
    Signal line_buffer(static_cast<std::size_t>(length));
    float low = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
      // The slot still holds what was written `length` samples ago, so it must be read before it
      // is refilled.
      float& kept = line_buffer[i % length];
      const float out = kept;
      low = out * (1 - damp) + low * damp;
      kept = signal[i] * 0.015f + low * feedback;
      wet[i] += out;
    }
  }
  for (const int length : allpass_lengths) {
    Signal line_buffer(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& kept = line_buffer[i % length];
      const float out = kept - wet[i];
      kept = wet[i] + kept * 0.5f;
      wet[i] = out;
    }
  }
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = signal[i] * (1 - mix) + wet[i] * mix * 3;
}

void gain(const engine::Line& line, Signal& signal) {
  line.allow_keys("db");
  const Curve level = Curve::read(line, "db", 0, -120, 40);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= decibels_to_gain(level.at(double(i) / rate));
}

}  // namespace

// This list and the tests in apply_effect must change together: a name added only here would run
// as gain.
bool is_effect(std::string_view keyword) {
  for (const std::string_view effect :
       {"envelope", "filter", "distort", "crush", "tremolo", "delay", "reverb", "gain"}) {
    if (keyword == effect) return true;
  }
  return false;
}

// Only the envelope needs `length`; the others work on the whole signal, so that they cover what
// rings on after the layer.
void apply_effect(const engine::Line& line, Signal& signal, int length) {
  if (!line.children.empty()) line.children.front().fail(fmt::format("{} takes no lines under it", line.keyword));
  allow_words(line, line.keyword == "filter" ? "steep" : "");
  if (line.keyword == "envelope") return envelope(line, signal, length);
  if (line.keyword == "filter") return filter(line, signal);
  if (line.keyword == "distort") return distort(line, signal);
  if (line.keyword == "crush") return crush(line, signal);
  if (line.keyword == "tremolo") return tremolo(line, signal);
  if (line.keyword == "delay") return delay(line, signal);
  if (line.keyword == "reverb") return reverb(line, signal);
  gain(line, signal);
}

}  // namespace sound
