/*
 * Reads a region of an X display's root window and measures how much of it passes a colour test.
 * The constructor opens the connection that the destructor closes, and share takes a new grab on
 * each call. Without a connection grab returns empty pixels, which share turns into 0.
 */
#include "tests/window/display_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

DisplayScreen::DisplayScreen(const std::string& display_name) : display_(XOpenDisplay(display_name.c_str())) {}

DisplayScreen::~DisplayScreen() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

Pixels DisplayScreen::grab(Region region) const {
  auto* display = static_cast<Display*>(display_);
  if (!display || region.width <= 0 || region.height <= 0) return {};
  XImage* image = XGetImage(display, DefaultRootWindow(display), region.x, region.y, unsigned(region.width),
                            unsigned(region.height), AllPlanes, ZPixmap);
  if (!image) return {};
  Pixels pixels{region.width, region.height, {}};
  pixels.bytes.reserve(std::size_t(region.width * region.height * 4));
  for (int y = 0; y < region.height; ++y) {
    for (int x = 0; x < region.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // Red, green and blue are taken from a pixel laid out as 0xRRGGBB: 0x336699 gives 0x33,
      // 0x66, 0x99.
      for (const int shift : {16, 8, 0}) pixels.bytes.push_back(std::uint8_t((pixel >> shift) & 0xff));
      pixels.bytes.push_back(255);
    }
  }
  XDestroyImage(image);
  return pixels;
}

double DisplayScreen::share(Region region, const std::function<bool(Colour)>& test) const {
  const Pixels pixels = grab(region);
  // Returning here keeps an empty grab away from the division below.
  if (pixels.bytes.empty()) return 0;
  int passing = 0;
  for (std::size_t i = 0; i < pixels.bytes.size(); i += 4) {
    if (test({pixels.bytes[i], pixels.bytes[i + 1], pixels.bytes[i + 2]})) ++passing;
  }
  return double(passing) / (pixels.width * pixels.height);
}
