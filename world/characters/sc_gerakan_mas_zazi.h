#pragma once

#include "world/characters/character.h"

// The husband's own body for third-person shots. It never walks: others show, pose, dress and place it.
class sc_gerakan_mas_zazi : public Character {
 public:
  sc_gerakan_mas_zazi() : Character({.floor_weight = 0, .anti_stuck_seconds = 0}) {}

  Animator* anim_cc_mas_zazi = nullptr;
  Object* isi_ruang_tamu = nullptr;
  Object* Cube_deteksi_cari_makanan = nullptr;

  Animator* animator() const override { return anim_cc_mas_zazi; }

  void ganti_animasinya(int id) { set_aksi(id); }
  // 0 switches the look off, n chooses source n - 1.
  void ganti_arah_kepala(int id);
  void mas_zazi_bawa_motor();
  void motor_diparkir();
  void zazi_marah_di_kamar_zovuz();
  void zazi_nunggu_di_depan_kamar_didir();
  void zazi_ngajarin_zovuz();
  void zazi_duduk_di_kursi_biru_jual_zovuz();
  void ending_zazi_menolak_judi();

 protected:
  void on_first_frame() override;

 private:
  void set_up(int placement);
};
