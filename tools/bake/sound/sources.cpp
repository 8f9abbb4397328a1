/*
 * Turns one source line of a recipe into mono samples. render_source picks the renderer by
 * keyword; that renderer checks the line's keys and values, then walks `length` samples. A tone
 * adds to what `signal` holds, noise and font overwrite it, and dust writes just the samples it
 * hits, so tone and dust count on a zeroed buffer. The random numbers drawn here are seeded by
 * take.seed alone, so a take can be repeated.
 */
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "tools/bake/sound/fluid.h"
#include "tools/bake/sound/synthesis.h"

namespace sound {

namespace {

constexpr double tau = 2 * std::numbers::pi;

// The step of a naive edge, smoothed over one sample, so that a bright wave does not alias.
double blep(double phase, double step) {
  // The jump sits where the phase wraps. The correction climbs from -1 to 0 over the step after
  // it, and from 0 to 1 over the step before, so a saw's ends at -1 and 1 both meet at 0.
  if (phase < step) {
    phase /= step;
    return phase + phase - phase * phase - 1;
  }
  if (phase > 1 - step) {
    phase = (phase - 1) / step;
    return phase * phase + phase + phase + 1;
  }
  return 0;
}

enum class Wave { sine, triangle, saw, square, pulse };

Wave read_wave(const engine::Line& line) {
  const std::string name = line.text("wave", "sine");
  if (name == "sine") return Wave::sine;
  if (name == "triangle") return Wave::triangle;
  if (name == "saw") return Wave::saw;
  if (name == "square") return Wave::square;
  if (name == "pulse") return Wave::pulse;
  line.fail(fmt::format("there is no wave \"{}\"; there are sine, triangle, saw, square and pulse", name));
}

double wave_at(Wave wave, double phase, double step, double duty) {
  switch (wave) {
    case Wave::sine: return std::sin(tau * phase);
    case Wave::triangle: return 4 * std::abs(phase - 0.5) - 1;
    case Wave::saw: return 2 * phase - 1 - blep(phase, step);
    case Wave::square: duty = 0.5; [[fallthrough]];
    case Wave::pulse: {
      const double edge = phase < duty ? 1 : -1;
      // A pulse jumps up at phase 0 and down at `duty`. The fmod moves the second jump to 0, where
      // blep expects it: with duty 0.25, phase 0.25 becomes 0.
      return edge + blep(phase, step) - blep(std::fmod(phase + 1 - duty, 1.0), step);
    }
  }
  return 0;
}

// An oscillator, or several slightly apart for a thicker one, with vibrato and frequency modulation.
void render_tone(const engine::Line& line, Signal& signal, int length, const Take& take) {
  line.allow_keys(
      "wave pitch duty voices spread vibrato vibrato_depth fm fm_index at length gain repeat every vary seed");
  const Wave wave = read_wave(line);
  const Curve pitch = Curve::read(line, "pitch", 440, 10, 20000, true);
  const float duty = line.real("duty", 0.5f);
  if (duty <= 0 || duty >= 1) line.fail("duty= lies between 0 and 1");
  const int voices = line.integer("voices", 1);
  if (voices < 1 || voices > 16) line.fail("voices= is 1 to 16");
  const float spread = line.real("spread", 12);
  const Curve vibrato = Curve::read(line, "vibrato", 0, 0, 50);
  const Curve vibrato_depth = Curve::read(line, "vibrato_depth", 0, 0, 1200);
  const float fm = line.real("fm", 0);
  if (fm < 0 || fm > 32) line.fail("fm= is the modulator's ratio to the pitch, 0 to 32");
  const Curve fm_index = Curve::read(line, "fm_index", 0, 0, 50);

  Noise noise(take.seed);
  for (int voice = 0; voice < voices; ++voice) {
    // Voices lie evenly from -spread to +spread cents: three at 12 give -12, 0 and 12. A lone
    // voice is set apart because voices - 1 would be zero.
    const double cents = voices == 1 ? 0 : spread * (2.0 * voice / (voices - 1) - 1);
    const double detune = std::pow(2.0, cents / 1200);
    double phase = voices == 1 ? 0 : noise.unit();
    double modulator = 0;
    double wobble = 0;
    for (int i = 0; i < length; ++i) {
      const double seconds = double(i) / rate;
      // The phase is summed sample by sample, not taken as speed times time, so a changing vibrato
      // curve alters the speed without a jump in phase.
      wobble = std::fmod(wobble + vibrato.at(seconds) / rate, 1.0);
      const double bend = std::pow(2.0, vibrato_depth.at(seconds) / 1200 * std::sin(tau * wobble));
      const double frequency = pitch.at(seconds) * take.pitch_scale * detune * bend;
      // Half a cycle a sample is the highest pitch the rate can carry, and the cap keeps blep's
      // two ranges from overlapping. 20000 Hz bent up an octave would step by 0.91.
      const double step = std::min(frequency / rate, 0.5);
      modulator = std::fmod(modulator + step * fm, 1.0);
      // fm_index is in radians, so dividing by tau gives cycles. The sum can fall below 0, and
      // floor folds that back too: -0.25 becomes 0.75, where fmod would leave it negative.
      const double shifted = phase + fm_index.at(seconds) * std::sin(tau * modulator) / tau;
      signal[i] += float(wave_at(wave, shifted - std::floor(shifted), step, duty) / voices);
      phase = std::fmod(phase + step, 1.0);
    }
  }
}

// White, pink (equal power in each octave) or brown (deeper still).
void render_noise(const engine::Line& line, Signal& signal, int length, const Take& take) {
  line.allow_keys("color at length gain repeat every vary seed");
  const std::string color = line.text("color", "white");
  if (color != "white" && color != "pink" && color != "brown") {
    line.fail(fmt::format("there is no noise \"{}\"; there are white, pink and brown", color));
  }
  Noise noise(take.seed);
  double b[7] = {};
  double brown = 0;
  for (int i = 0; i < length; ++i) {
    const double white = noise.next();
    if (color == "white") {
      signal[i] = float(white);
    } else if (color == "pink") {
      // A sum of first-order filters that falls by 3 dB an octave within a fraction of a decibel.
      b[0] = 0.99886 * b[0] + white * 0.0555179;
      b[1] = 0.99332 * b[1] + white * 0.0750759;
      b[2] = 0.96900 * b[2] + white * 0.1538520;
      b[3] = 0.86650 * b[3] + white * 0.3104856;
      b[4] = 0.55000 * b[4] + white * 0.5329522;
      b[5] = -0.7616 * b[5] - white * 0.0168980;
      signal[i] = float((b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362) * 0.11);
      b[6] = white * 0.115926;
    } else {
      // Dividing by 1.02 leaks some of the sum away, so it cannot drift off: with white within -1
      // to 1, brown stays there too, as (1 + 0.02) / 1.02 is 1.
      brown = (brown + 0.02 * white) / 1.02;
      signal[i] = float(brown * 3.5);
    }
  }
}

// Single samples at random moments, so many a second: drops, grit, crackle, rattles, once filtered.
void render_dust(const engine::Line& line, Signal& signal, int length, const Take& take) {
  line.allow_keys("density at length gain repeat every vary seed");
  const Curve density = Curve::read(line, "density", 20, 0, 20000);
  Noise noise(take.seed);
  for (int i = 0; i < length; ++i) {
    // Density over rate is the chance of a hit in this sample: 20 a second is 1 in 2205. A hit
    // draws a second number for its height.
    if (noise.unit() < density.at(double(i) / rate) / rate) signal[i] = noise.next();
  }
}

void render_font(const engine::Line& line, Signal& signal, int length, const Take& take) {
  line.allow_keys("font preset note velocity hold at length gain repeat every vary seed");
  const Preset preset = read_preset(line);
  // The pitch scale is rounded to whole semitones: 1.5 gives 7.02, so 60 becomes 67, while 1.02
  // gives 0.34 and changes nothing. The range check below sees the shifted note.
  const int note = line.integer("note", 60) + int(std::lround(12 * std::log2(take.pitch_scale)));
  const int velocity = line.integer("velocity", 100);
  if (note < 0 || note > 127 || velocity < 1 || velocity > 127) line.fail("note= is 0 to 127, velocity= 1 to 127");
  const float hold = line.real("hold", float(length) / rate);
  const Stereo played = play_note(preset, note, velocity, hold, length);
  for (int i = 0; i < length; ++i) signal[i] = (played.left[i] + played.right[i]) / 2;
}

}  // namespace

bool is_source(std::string_view keyword) {
  return keyword == "tone" || keyword == "noise" || keyword == "dust" || keyword == "font";
}

void render_source(const engine::Line& line, Signal& signal, int length, const Take& take) {
  if (line.keyword == "tone") return render_tone(line, signal, length, take);
  if (line.keyword == "noise") return render_noise(line, signal, length, take);
  if (line.keyword == "dust") return render_dust(line, signal, length, take);
  // Any keyword but the three above lands here, so a new source needs its own test before this
  // line as well as its word in is_source.
  render_font(line, signal, length, take);
}

}  // namespace sound
