#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/texture.h"

// The screen of a display server, read as a player's eye takes it: how much of a part of it is of a kind of colour.
class DisplayScreen {
 public:
  struct Colour {
    int r, g, b;
  };
  // A part of the screen, in pixels from its top left corner.
  struct Region {
    int x, y, width, height;
  };

  // Connects to the display named like ":1". Open is false when there is none.
  explicit DisplayScreen(const std::string& display_name);
  ~DisplayScreen();
  DisplayScreen(const DisplayScreen&) = delete;
  DisplayScreen& operator=(const DisplayScreen&) = delete;

  bool open() const { return display_ != nullptr; }
  // The region's pixels, four bytes each; none when it cannot be read.
  Pixels grab(Region region) const;
  // The share of the region's pixels that pass `test`, from 0 to 1.
  double share(Region region, const std::function<bool(Colour)>& test) const;

 private:
  // The display server's connection, kept opaque so that its headers stay in one file.
  void* display_ = nullptr;
};
