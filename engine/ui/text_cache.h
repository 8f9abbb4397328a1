#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/text.h"

namespace engine {

// The picture of a text, white, to be tinted by its quad.
class TextPicture : public Picture {
 public:
  TextPicture(Pixels pixels, std::string text) : Picture(std::move(pixels)), text_(std::move(text)) {}

  // What the picture shows.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Layouts and pictures of texts, kept by what they show, and dropped once some draws have passed without them.
class TextCache {
 public:
  struct Drawn {
    std::unique_ptr<TextPicture> picture;
    // In units from the layout's top left, y down.
    Vec2 top_left{0};
    Vec2 size{0};
    std::uint64_t used = 0;
    std::size_t bytes = 0;
  };

  const TextLayout& layout(const std::string& text, const TextStyle& style);
  const Drawn& drawn(const std::string& text, const TextStyle& style, int shown, float pixels_per_unit);
  // Before each draw; what the last draws did not use is dropped.
  void begin_draw();
  std::size_t pictures() const { return drawn_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    int shown = -1;
    float pixels_per_unit = 1;

    auto operator<=>(const Key&) const = default;
  };
  struct Laid {
    std::unique_ptr<TextLayout> layout;
    std::uint64_t used = 0;
  };

  std::map<Key, Laid> layouts_;
  std::map<Key, Drawn>::iterator forget(std::map<Key, Drawn>::iterator entry);

  std::map<Key, Drawn> drawn_;
  std::size_t bytes_ = 0;
  std::uint64_t draw_ = 0;
};

}  // namespace engine
