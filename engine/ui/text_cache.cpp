/*
 * Keeps laid-out texts and their rendered pictures in two maps, so that a text drawn again costs a
 * lookup instead of a new layout or render. drawn() goes through layout() when it must render, and
 * both stamp their entry with the current draw number. begin_draw() has to run before each draw:
 * it advances that number, then drops what is stale or over the memory budget.
 */
#include "engine/ui/text_cache.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// A label that blinks or comes and goes with a panel keeps its picture for a few seconds.
constexpr std::uint64_t kept_draws = 180;
// Text being typed out makes a picture each frame: past this, the pictures used longest ago go first.
constexpr std::size_t kept_bytes = 48 << 20;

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
  // A hit here does not renew the layout's own stamp, so a layout may be dropped while its picture
  // lives on.
  if (!drawn.picture) {
    RenderedText rendered = layout(text, style).render(pixels_per_unit, shown);
    // Read before the pixels are moved into the picture.
    const std::size_t rendered_bytes = rendered.pixels.bytes.size();
    drawn.picture =
        std::make_unique<TextPicture>(std::move(rendered.pixels), std::string(first_code_points(text, shown)));
    drawn.bytes = rendered_bytes;
    bytes_ += drawn.bytes;
    drawn.top_left = rendered.top_left;
    drawn.size = rendered.size;
  }
  drawn.used = draw_;
  return drawn;
}

void TextCache::begin_draw() {
  ++draw_;
  // An entry last used in draw 10 survives draw 190 and goes in draw 191.
  const auto stale = [this](const auto& entry) { return entry.second.used + kept_draws < draw_; };
  std::erase_if(layouts_, stale);
  for (auto entry = drawn_.begin(); entry != drawn_.end();) entry = stale(*entry) ? forget(entry) : std::next(entry);
  if (bytes_ <= kept_bytes) return;
  std::vector<std::map<Key, Drawn>::iterator> oldest_first;
  // Erasing from a map leaves iterators to its other entries valid, so they can be collected and
  // sorted first.
  for (auto entry = drawn_.begin(); entry != drawn_.end(); ++entry) oldest_first.push_back(entry);
  std::ranges::sort(oldest_first, {}, [](const auto& entry) { return entry->second.used; });
  for (auto entry = oldest_first.begin(); bytes_ > kept_bytes && entry != oldest_first.end(); ++entry) forget(*entry);
}

std::map<TextCache::Key, TextCache::Drawn>::iterator TextCache::forget(std::map<Key, Drawn>::iterator entry) {
  bytes_ -= entry->second.bytes;
  return drawn_.erase(entry);
}

}  // namespace engine
