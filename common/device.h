#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/math.h"

// How the device's culture writes numbers.
struct NumberFormat {
  std::string thousands_separator = ",";
  std::string decimal_point = ".";

  // "1,250,000"
  std::string grouped(std::int64_t number) const;
  // With the fewest digits that tell the value: "1.5", "2".
  std::string fraction(float number) const;
};

// The machine the game runs on, and what the game asks of it. The window, where there is one, follows these fields.
class Device {
 public:
  // The system's own answer, and the one that tools and tests simulate.
  bool handheld = false;
  bool simulated_handheld = false;
  // In pixels.
  Vec2 screen_size{1280, 720};
  NumberFormat numbers;

  // A locked cursor is hidden and reaches no part of the interface. On a desktop a visible, unlocked cursor is
  // confined to the window.
  bool cursor_locked = false;
  bool cursor_visible = true;
  // A text field has the focus; a handheld shows its on-screen keyboard.
  bool wants_text = false;
  int target_frame_rate = 60;

  bool is_handheld() const { return handheld || simulated_handheld; }

  // Only an http or https address is opened.
  static bool is_web_address(std::string_view address);
  void open_link(std::string_view address);
  // Asked for and not yet handed to the system.
  std::vector<std::string> links_to_open;

  void quit() { quitting = true; }
  bool quitting = false;
};
