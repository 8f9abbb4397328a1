#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/assets.h"
#include "engine/data/files.h"
#include "engine/data/wave.h"
#include "tools/bake/bake.h"
#include "tools/bake/sound/score.h"
#include "tools/bake/sound/synthesis.h"

// A .sound file holds one recipe (a synthesised effect, in mono, so that it can be heard from where it stands) or one
// score (music for the soundfonts, in stereo). Either is brought to a level: loudness= in decibels of full scale, as
// the loudest 0.4 seconds are heard, or peak=, in the same decibels, for the sharpest sample. A sound that comes out
// silent, or that would clip at the level asked for, fails, as does any line that cannot be read.

namespace {

constexpr float silence = 1e-4f;
constexpr float loudest_sample = 0.999f;
constexpr double loudness_window = 0.4;

// The root mean square of the loudest window, over both channels.
float loudness_of(const std::vector<sound::Signal>& channels) {
  const std::size_t length = channels.front().size();
  const std::size_t window = std::clamp<std::size_t>(sound::samples_in(loudness_window), 1, length);
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < length; ++i) {
    for (const sound::Signal& channel : channels) sum += double(channel[i]) * channel[i];
    if (i >= window) {
      for (const sound::Signal& channel : channels) sum -= double(channel[i - window]) * channel[i - window];
    }
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  return float(std::sqrt(std::max(loudest, 0.0) / double(window * channels.size())));
}

void set_level(const engine::Line& top, std::vector<sound::Signal>& channels, float default_loudness) {
  float peak = 0;
  for (const sound::Signal& channel : channels) peak = std::max(peak, sound::peak_of(channel));
  if (!(peak >= silence)) top.fail(!std::isfinite(peak) ? "the sound goes beyond all bounds" : "the sound is silent");
  if (top.has("peak") && top.has("loudness")) top.fail("give peak= or loudness=, not both");
  const bool by_peak = top.has("peak");
  const float target = by_peak ? top.real("peak") : top.real("loudness", default_loudness);
  if (target > 0 || target < -60) top.fail("a level is between -60 and 0 decibels of full scale");
  const float gain = sound::decibels_to_gain(target) / (by_peak ? peak : loudness_of(channels));
  if (peak * gain > loudest_sample) {
    top.fail(fmt::format("the sound clips: at loudness={} its peak would be {:+.1f} dB; ask for less, or set peak=",
                         target, 20 * std::log10(peak * gain)));
  }
  for (sound::Signal& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

// The loop's end is laid over its start with a crossfade of equal power, so that it goes round without a seam.
void close_loop(sound::Signal& signal, int overlap) {
  const std::size_t length = signal.size() - std::size_t(overlap);
  for (int i = 0; i < overlap; ++i) {
    const double share = (i + 0.5) / overlap * std::numbers::pi / 2;
    signal[std::size_t(i)] =
        float(signal[std::size_t(i)] * std::sin(share) + signal[length + std::size_t(i)] * std::cos(share));
  }
  signal.resize(length);
}

std::vector<sound::Signal> render(const engine::Line& top, float& default_loudness) {
  if (top.keyword == "score") {
    top.allow_keys("tempo bars beats tail loudness peak");
    sound::allow_words(top, "loop");
    default_loudness = -18;
    sound::Stereo music = sound::render_score(top);
    return {std::move(music.left), std::move(music.right)};
  }
  if (top.keyword != "recipe") top.fail(fmt::format("a sound is a recipe or a score, not {}", top.keyword));
  top.allow_keys("seconds seed loudness peak crossfade");
  sound::allow_words(top, "loop");
  default_loudness = -20;
  if (!top.has_word("loop")) {
    sound::Signal signal = sound::render_recipe(top);
    // Whatever is still sounding at the end stops without a click.
    const std::size_t fade = std::min<std::size_t>(signal.size(), sound::samples_in(0.003));
    for (std::size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= float(i) / float(fade);
    return {std::move(signal)};
  }
  // Rendered once more by the crossfade, which then goes over its start.
  const float crossfade = top.real("crossfade", 0.25f);
  const float seconds = top.real("seconds");
  if (crossfade <= 0 || crossfade >= seconds) top.fail("crossfade= is more than 0 and less than seconds=");
  engine::Line longer = top;
  longer.pairs.erase(std::ranges::find(longer.pairs, "seconds", &engine::Line::Pair::key));
  longer.pairs.push_back({"seconds", fmt::format("{}", seconds + crossfade)});
  sound::Signal signal = sound::render_recipe(longer);
  close_loop(signal, sound::samples_in(crossfade));
  return {std::move(signal)};
}

}  // namespace

void bake_sound(const std::string& source, const std::string& result) {
  const std::optional<std::string> text = engine::read_file(source);
  if (!text) throw DataError(source + ": it cannot be read");
  const std::vector<engine::Line> lines = engine::parse_sheet(*text, source);
  if (lines.size() != 1) {
    if (lines.empty()) throw DataError(source + ": it is empty; it holds one recipe or one score");
    lines[1].fail("a sound file holds one recipe or one score, with everything else indented under it");
  }
  float default_loudness = 0;
  std::vector<sound::Signal> channels = render(lines[0], default_loudness);
  set_level(lines[0], channels, default_loudness);

  engine::Wave wave{.rate = sound::rate, .channels = int(channels.size())};
  wave.samples.reserve(channels.size() * channels[0].size());
  for (std::size_t i = 0; i < channels[0].size(); ++i) {
    for (const sound::Signal& channel : channels) {
      wave.samples.push_back(std::int16_t(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767)));
    }
  }
  engine::write_wave(wave, result);
}
