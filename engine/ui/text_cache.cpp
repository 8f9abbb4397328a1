#include "engine/ui/text_cache.h"

namespace engine {

namespace {

// A label that blinks or comes and goes with a panel keeps its picture for a few seconds.
constexpr std::uint64_t kept_draws = 180;

}  // namespace

const TextLayout& TextCache::layout(const std::string& text, const TextStyle& style) {
  Laid& laid = layouts_[Key{text, style}];
  if (!laid.layout) laid.layout = std::make_unique<TextLayout>(text, style);
  laid.used = draw_;
  return *laid.layout;
}

const TextCache::Drawn& TextCache::drawn(const std::string& text, const TextStyle& style, int shown,
                                         float pixels_per_unit) {
  Drawn& drawn = drawn_[Key{text, style, shown, pixels_per_unit}];
  if (!drawn.picture) {
    RenderedText rendered = layout(text, style).render(pixels_per_unit, shown);
    drawn.picture =
        std::make_unique<TextPicture>(std::move(rendered.pixels), std::string(first_code_points(text, shown)));
    drawn.top_left = rendered.top_left;
    drawn.size = rendered.size;
  }
  drawn.used = draw_;
  return drawn;
}

void TextCache::begin_draw() {
  ++draw_;
  const auto stale = [this](const auto& entry) { return entry.second.used + kept_draws < draw_; };
  std::erase_if(layouts_, stale);
  std::erase_if(drawn_, stale);
}

}  // namespace engine
