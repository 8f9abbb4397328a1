#pragma once

#include <vector>

#include "common/object.h"

class AudioSource;
class Image;
class Picture;
struct Clip;

// The glitch overlay: random glitch pictures flicker over the whole screen at random opacity and for random short
// steps, tinted white, red or black. It is shown and hidden through its local scale.
class sc_animasi_glitch_sendiri : public Component {
 public:
  // The full-screen image; its first child is the tint layer.
  Image* gambar_efek_glitch = nullptr;
  std::vector<const Picture*> glithnya;
  AudioSource* audio_ss_singkat = nullptr;
  const Clip* suara_glitch = nullptr;
  bool mulai_glith_1 = false;
  bool aktif = false;
  float durasi = 0;
  int id_sprite = 0;
  float alpa = 0;
  // 0 to 4: the range of the flicker's opacity and step length.
  int id_alpa_glith = 0;

  // Shows the overlay with tint `id` (0 white, 1 to 4 red to black with the tint layer) and starts the flicker.
  void munculkan_glitch(int id);
  void hilangkan_glitch();
  // A one-second flash at level 1 with the glitch sound.
  void munculkan_glitch_singkat();
  Routine mulai_glithnya_1();
  Routine proses_glitch_singkat();

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  Object* tint_layer() const;
};
