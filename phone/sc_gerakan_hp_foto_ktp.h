#pragma once

// The identity-card photo of the loan application, on the camera that hangs under its rig. The player moves the rig
// up, down, left and right, turns it and zooms until the aiming ray rests on the marker at the card's centre with
// the field of view at 18 to 20 degrees and the yaw within 3 degrees of 180. Walls tagged "home" stop the rig: the
// direction that ran into a wall is blocked until the rig leaves it, and every placement frees all four.

#include <cstdint>
#include <map>
#include <string>

#include "phone/sc_tugas_kamera.h"

class sc_gerakan_hp_foto_ktp : public sc_tugas_kamera {
 public:
  float moveSpeed = 0.5f;
  float rotationZ = 0;
  float rotasi_benar_z = 180;
  bool ke_atas = false;
  bool ke_bawah = false;
  bool ke_kiri = false;
  bool ke_kanan = false;
  bool kena_atas = false;
  bool kena_bawah = false;
  bool kena_kiri = false;
  bool kena_kanan = false;
  // The move button last pressed, "W", "S", "A" or "D"; "" when none is held.
  std::string tekan_tombol;
  bool zoom_benar = false;
  bool dekat_rotasi = false;

  // The rig that moves and turns, with this camera under it.
  Object* posisi_camera_foto = nullptr;
  Button* Button_foto_ktpnya = nullptr;
  Button* Button_kanan = nullptr;
  Button* Button_kiri = nullptr;
  Button* Button_atas = nullptr;
  Button* Button_bawah = nullptr;
  Button* Button_putar_kanan = nullptr;
  Button* Button_putar_kiri = nullptr;
  Button* Button_zoom_maju = nullptr;
  Button* Button_zoom_mundur = nullptr;
  Label* text_perintah_ktp = nullptr;

  // The rig on its start pose, the view wide, the shutter reset, the walls forgotten.
  void tempatkan_di_awal();
  void kena_tag();
  void hilangkan_kena_tag();
  void fungsi_tombol_move_ke_atas();
  void fungsi_tombol_move_ke_bawah();
  void fungsi_tombol_move_ke_kiri();
  void fungsi_tombol_move_ke_kanan();
  void fungsi_tombol_move_ke_atas_lepas();
  void fungsi_tombol_move_ke_bawah_lepas();
  void fungsi_tombol_move_ke_kiri_lepas();
  void fungsi_tombol_move_ke_kanan_lepas();

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

 protected:
  void on_first_frame() override;
  void on_frame() override;
  Button* shutter() const override { return Button_foto_ktpnya; }
  std::vector<Button*> controls() const override;
  Routine proses_tombol_jepret() override;

 private:
  void press(char letter, bool& held);
  void release(char letter, bool& held);
  bool& blocked(char letter);
  Vec3 direction_of_move(char letter) const;

  // The pitch and roll of the start pose, which turning keeps.
  float start_pitch_ = 0;
  float start_roll_ = 0;
  // The directions of the rig's last move, one bit each for "W", "S", "A" and "D", and the walls it ran into with
  // the direction that ran into each.
  std::uint8_t last_steps_ = 0;
  std::map<const Collider*, char> walls_;
};
