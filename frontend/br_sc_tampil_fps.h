#pragma once

#include <string>

#include "common/component.h"

class Label;

// Asks for 60 frames a second and shows a smoothed count of the frames drawn, which goes on while the game is paused.
class br_sc_tampil_fps : public Component {
 public:
  // Seconds a frame, smoothed; 0 until the first frame.
  float deltaTime = 0;
  Label* display_Text = nullptr;

  void cetak_fps();

 protected:
  void on_first_frame() override;
  void on_frame() override;
};

// A number as the device's culture writes a single-precision one by default: up to seven significant digits.
std::string default_number_text(float number, const std::string& decimal_point);
