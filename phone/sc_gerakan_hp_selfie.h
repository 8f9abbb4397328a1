#pragma once

// The selfie of the loan application: the player turns the phone's front camera and zooms until the aiming ray
// rests on a tagged target (the player's own body holding the card) with the field of view at 34 to 41 degrees. The
// shutter's routine ends both photo tasks, puts the phone back into the player's hand and opens the next dialog.

#include "phone/sc_tugas_kamera.h"

class Collider;

class sc_gerakan_hp_selfie : public sc_tugas_kamera {
 public:
  bool putar_atas = false;
  bool putar_bawah = false;

  Button* Button_foto_selfie = nullptr;
  Button* Button_selfie_kanan = nullptr;
  Button* Button_selfie_kiri = nullptr;
  Button* Button_selfie_bawah = nullptr;
  Button* Button_selfie_atas = nullptr;
  Button* Button_zoom_maju = nullptr;
  Button* Button_zoom_mundur = nullptr;
  Label* text_perintah_selfie = nullptr;
  // The player's body, which the aiming ray must not stop at.
  Collider* capsule_collider_mas_zazi = nullptr;

  void tempatkan_di_awal();
  void kena_tag();
  void hilangkan_kena_tag();
  void fungsi_tombol_putar_atas() { putar_atas = true; }
  void fungsi_tombol_putar_atas_lepas() { putar_atas = false; }
  void fungsi_tombol_putar_bawah() { putar_bawah = true; }
  void fungsi_tombol_putar_bawah_lepas() { putar_bawah = false; }
  // The same as pressing the shutter.
  void test() { fungsi_tombol_jepret(); }

 protected:
  void on_first_frame() override;
  void on_frame() override;
  Button* shutter() const override { return Button_foto_selfie; }
  std::vector<Button*> controls() const override;
  Routine proses_tombol_jepret() override;

 private:
  // The camera's own pitch, yaw and roll, kept as numbers while it turns.
  float pitch_ = 0;
  float yaw_ = 0;
  float roll_ = 0;
};
