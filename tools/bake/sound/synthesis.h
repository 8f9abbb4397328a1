#pragma once

#include <cstdint>
#include <string_view>

#include "tools/bake/sound/signal.h"

namespace sound {

// What a copy of a layer is made with: repeats differ in their seed and, when asked to vary, in pitch.
struct Take {
  std::uint64_t seed = 1;
  double pitch_scale = 1;
};

// The sources: tone, noise, dust and font. Each fills the first `length` samples of `signal`.
bool is_source(std::string_view keyword);
void render_source(const engine::Line& line, Signal& signal, int length, const Take& take);

// The effects, which change a whole layer in place; `length` is the layer's own, on which envelopes are timed.
bool is_effect(std::string_view keyword);
void apply_effect(const engine::Line& line, Signal& signal, int length);

// A whole recipe, before its level is set.
Signal render_recipe(const engine::Line& recipe);

}  // namespace sound
