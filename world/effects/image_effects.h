#pragma once

#include <optional>
#include <string_view>

#include "common/rendering.h"

// The full-screen looks a camera can be given: tape noise, glitches, red blocks and posterising. Each sits on a camera
// and, whenever that camera's image is drawn, passes it through its material with the material's parameters filled
// from the fields below and from the game clock (game seconds, which stand still while the game is paused), or lets it
// through unchanged when switched off. `shader` names each one's own shader, for the scenes' materials.
//
// A VHSGlitchEffect, a ParadeolonEffect or a switched-on PosterizeEffect without a material is a fault of the scene,
// reported when the object is created; the others let the image through unchanged.

// Rolling bands and torn lines of a worn tape.
class VHSGlitchEffect : public ImageEffect {
 public:
  static constexpr std::string_view shader = "vhs_glitch";

  bool on = true;
  std::optional<EffectMaterial> material;
  float intensity = 0.5f;
  float speed = 1;

  const EffectMaterial* on_render_image() override;

 protected:
  void on_create() override;
  void on_frame() override;
};

// Colours crushed to a few levels, swimming and grainy: faces seem to form in the picture.
class ParadeolonEffect : public ImageEffect {
 public:
  static constexpr std::string_view shader = "paradeolon";

  bool on = true;
  std::optional<EffectMaterial> material;
  int level = 4;
  float intensity = 0.5f;
  float speed = 1;
  float noiseAmount = 0.2f;

  const EffectMaterial* on_render_image() override;

 protected:
  void on_create() override;
  void on_frame() override;
};

// Blocks of the picture torn sideways, with split colours.
class GlitchEffect : public ImageEffect {
 public:
  static constexpr std::string_view shader = "glitch";

  bool on = true;
  std::optional<EffectMaterial> glitchMaterial;
  float intensity = 0.5f;
  float speed = 1;

  const EffectMaterial* on_render_image() override;
};

// Scan lines over the whole picture, and a glitching band between two heights. On whenever its material is set.
class VHSGlitchEffect_besar : public ImageEffect {
 public:
  static constexpr std::string_view shader = "vhs_glitch_band";

  std::optional<EffectMaterial> glitchMaterial;
  float scanlineStrength = 0.2f;
  float glitchIntensity = 0.3f;
  float glitchSpeed = 2;
  // Fractions of the picture's height, from the bottom.
  float bottomLimit = 0.1f;
  float topLimit = 0.9f;

  const EffectMaterial* on_render_image() override;

 protected:
  void on_frame() override;
};

// Red blocks and red lines flickering over the picture. On whenever its material is set.
class MatrixRedGlitchEffect : public ImageEffect {
 public:
  static constexpr std::string_view shader = "red_blocks";

  std::optional<EffectMaterial> glitchMaterial;
  float glitchAlpha = 0.5f;
  int blockCount = 20;
  float blockSize = 0.1f;
  int lineCount = 10;
  float lineThickness = 0.01f;
  float glitchSpeed = 2;

  const EffectMaterial* on_render_image() override;

 protected:
  void on_frame() override;
};

// A home-video look: colours bleeding apart, washed out, with grain.
class VHSFilterController : public ImageEffect {
 public:
  static constexpr std::string_view shader = "vhs_filter";

  bool effectOn = true;
  std::optional<EffectMaterial> material;
  float noiseStrength = 0.2f;
  float colorOffset = 0.005f;
  float desaturate = 0.3f;

  const EffectMaterial* on_render_image() override;
};

// The tape of a horror film: torn lines, grain, boxes of broken picture and a red edge.
class HorrorVHSGlitchController : public ImageEffect {
 public:
  static constexpr std::string_view shader = "horror_vhs";

  bool effectEnabled = true;
  std::optional<EffectMaterial> glitchMaterial;
  float intensity = 0.5f;
  float noiseAmount = 0.2f;
  float speed = 1;
  float redVignetteIntensity = 0.3f;
  int boxGlitchCount = 20;
  float boxGlitchSize = 0.05f;

  const EffectMaterial* on_render_image() override;
};

// Colours in `level` steps a channel. Its level becomes 35 on its first frame, whatever the scene set.
class PosterizeEffect : public ImageEffect {
 public:
  static constexpr std::string_view shader = "posterize";

  bool on = false;
  std::optional<EffectMaterial> material;
  int level = 4;

  const EffectMaterial* on_render_image() override;

 protected:
  void on_create() override;
  void on_first_frame() override;
  void on_frame() override;
};
