#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/sound/synthesis.h"

// A recipe sums its layers and then runs its effects over the sum, in the order they are written:
//
//   recipe seconds=0.4 peak=-3
//     tone wave=sine pitch=0:180,0.1:50 length=0.3     a source, shaped by the effects under it
//       envelope attack=0.001 decay=0.25
//     group at=0.05 repeat=3 every=0.08 vary=0.1       layers of its own, summed, then its effects
//       noise color=pink length=0.02
//       filter type=bandpass cutoff=2500 q=2
//     reverb size=0.3 mix=0.2                           over everything above it
//
// Every layer may start later (at=), stop sooner (length=), be louder or softer (gain= in decibels) and come again
// (repeat= copies, every= seconds apart, each of another random seed, and with vary= each up to that share higher
// or lower, softer, and early or late by up to half that share of every=). Whatever its length, a layer's effects run
// to the end of the recipe, so that echoes ring on.

namespace sound {

namespace {

constexpr std::string_view layer_keys = "at length gain repeat every vary seed";

struct Placement {
  int start;
  int length;
  float gain;
  int copies;
  int every;
  float vary;
  std::uint64_t seed;
};

// `span` is the length of the group that holds the layer, which its layers fill unless they say otherwise.
Placement read_placement(const engine::Line& line, int room, int span, std::uint64_t seed) {
  const float at = line.real("at", 0);
  const int start = samples_in(at);
  if (at < 0 || start >= std::min(room, span)) line.fail(fmt::format("at={} is not within the sound", at));
  const int length = line.has("length") ? samples_in(line.real("length")) : span - start;
  if (length <= 0) line.fail("length= must be more than nothing");
  const Placement placement{
      .start = start,
      .length = std::min(length, room - start),
      .gain = decibels_to_gain(line.real("gain", 0)),
      .copies = line.integer("repeat", 1),
      .every = samples_in(line.real("every", 0)),
      .vary = line.real("vary", 0),
      .seed = std::uint64_t(line.integer("seed", int(seed))),
  };
  if (placement.copies < 1 || placement.copies > 1000) line.fail("repeat= is 1 to 1000");
  if (placement.copies > 1 && placement.every <= 0) line.fail("a layer that repeats needs every=");
  if (placement.vary < 0 || placement.vary > 1) line.fail("vary= lies within 0 and 1");
  return placement;
}

void render_layers(const engine::Line& parent, Signal& mix, int length, const Take& take);

// One copy of a layer into a signal as long as the rest of the sound.
Signal render_copy(const engine::Line& line, int room, int length, const Take& take) {
  Signal copy(std::size_t(room), 0);
  if (line.keyword == "group") {
    line.allow_keys(layer_keys);
    render_layers(line, copy, length, take);
    return copy;
  }
  render_source(line, copy, length, take);
  if (std::ranges::none_of(line.children, [](const engine::Line& child) { return child.keyword == "envelope"; })) {
    // A layer that is not shaped starts and stops without a click.
    apply_effect(engine::parse_sheet("envelope", line.file).front(), copy, length);
  }
  for (const engine::Line& effect : line.children) {
    if (!is_effect(effect.keyword)) effect.fail(fmt::format("{} is no effect of a {}", effect.keyword, line.keyword));
    apply_effect(effect, copy, length);
  }
  return copy;
}

void place_layer(const engine::Line& line, Signal& mix, int span, const Take& take) {
  const Placement placement = read_placement(line, int(mix.size()), span, take.seed);
  Noise variation(placement.seed * 7919);
  for (int copy = 0; copy < placement.copies; ++copy) {
    // A varied copy also comes a little early or late, as a hand or a die does.
    const int shift = copy == 0 ? 0 : int(placement.vary * 0.5f * float(placement.every) * variation.next());
    const int start = std::max(0, placement.start + copy * placement.every + shift);
    if (start >= int(mix.size()))
      line.fail(fmt::format("copy {} of {} starts after the sound's end", copy + 1, placement.copies));
    const double pitch = 1 + placement.vary * variation.next();
    const float gain = placement.gain * (1 - placement.vary * variation.unit());
    const Take copy_take{.seed = placement.seed * 1000 + std::uint64_t(copy), .pitch_scale = take.pitch_scale * pitch};
    const int room = int(mix.size()) - start;
    add_into(mix, render_copy(line, room, std::min(placement.length, room), copy_take), start, gain);
  }
}

void render_layers(const engine::Line& parent, Signal& mix, int length, const Take& take) {
  std::uint64_t seed = take.seed;
  bool has_layer = false;
  for (const engine::Line& line : parent.children) {
    if (is_source(line.keyword) || line.keyword == "group") {
      place_layer(line, mix, length, Take{.seed = ++seed * 31, .pitch_scale = take.pitch_scale});
      has_layer = true;
    } else if (!is_effect(line.keyword)) {
      line.fail(fmt::format("there is no layer or effect \"{}\"", line.keyword));
    }
  }
  if (!has_layer) parent.fail(fmt::format("{} has no layer: tone, noise, dust, font or group", parent.keyword));
  for (const engine::Line& line : parent.children) {
    if (is_effect(line.keyword)) apply_effect(line, mix, length);
  }
}

}  // namespace

Signal render_recipe(const engine::Line& recipe) {
  const float seconds = recipe.real("seconds");
  if (seconds <= 0 || seconds > 600) recipe.fail("seconds= is more than 0 and at most 600");
  Signal mix(std::size_t(samples_in(seconds)), 0);
  render_layers(recipe, mix, int(mix.size()), Take{.seed = std::uint64_t(recipe.integer("seed", 1))});
  return mix;
}

}  // namespace sound
