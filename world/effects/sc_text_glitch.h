#pragma once

#include <vector>

#include "common/math.h"
#include "common/object.h"

class Label;

// Shakes a set of interface texts for a moment every one to three seconds while it is switched on.
class sc_text_glitch : public Component {
 public:
  std::vector<Label*> texts;
  // Seconds of one shake and its largest offset on each axis.
  float glitchDuration = 0.2f;
  float glitchStrength = 5;
  bool aktif = true;
  std::vector<Vec2> originalPositions;

 protected:
  void on_first_frame() override;

 private:
  Routine GlitchLoop();
  Routine DoGlitchOnce();
  void put_back();
};

// Rattles one interface element for a second when a control starts it.
class sc_efek_bergetar_UI : public Component {
 public:
  float duration = 1;
  float magnitude = 25;
  float frequency = 0.025f;
  float elapsed = 0;
  bool isShaking = false;

  void StartGempa();

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  class Rect* rect_ = nullptr;
  Vec2 rest_{0};
};
