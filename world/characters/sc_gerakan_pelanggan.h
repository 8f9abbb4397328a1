#pragma once

#include "world/characters/character.h"

// The faces of the first customer and of the second, by material preset.
namespace customer_face {
inline constexpr int calm = 0;
inline constexpr int struck = 1;
}  // namespace customer_face
namespace second_customer_face {
inline constexpr int calm = 0;
inline constexpr int uneasy = 1;
inline constexpr int startled = 2;
inline constexpr int startled_again = 3;
inline constexpr int struck = 4;
}  // namespace second_customer_face

// The first customer: he walks in, waits at the master bedroom, whose door opens for him, and the story moves on by
// days; in front of the daughter's room he is placed and posed by the registry's routines.
class sc_gerakan_pelanggan : public Character {
 public:
  sc_gerakan_pelanggan() : Character({.floor_weight = 0.001f, .anti_stuck_seconds = 0, .follows_waypoint = false}) {}

  Animator* anim_cc_pelanggan = nullptr;
  Object* lokasi_istri_dipukul_depan_kamar_zovuz = nullptr;
  Object* lokasi_mas_zazi_mukul_didir_di_depan_kamar_zovuz = nullptr;
  Object* lokasi_istri_didorong_depan_kamar_zovuz = nullptr;
  Object* kemeja_pelanggan_2 = nullptr;
  Object* celana_di_kursi = nullptr;
  // 0 until his first arrival has started the bedroom-door routine.
  int id_gerak = 0;
  // The slow turn toward `target`.
  bool nengok = false;

  Animator* animator() const override { return anim_cc_pelanggan; }

  void bergerak_ke_target(int id, int id2);
  void ganti_animasi(int id) { set_aksi(id); }
  // 0 switches the rig off; n switches it on with source n - 1.
  void ganti_arah_kepala(int id);
  // Presets go into his first two slots.
  void ganti_materialnya(int id);
  void tempatkan_di_depan_kamar_zovuz();
  void tempatkan_didir_didorong_di_depan_kamar_zovuz1();
  void tempatkan_didir_didorong_di_depan_kamar_zovuz2();

  Routine proses_buka_pintu_kamar_utama();
  Routine proses_tempatkan_di_depan_kamar_zovuz();

 protected:
  void on_frame() override;
  void arrived() override;

 private:
  void slow_turn();
};

// The second customer: posed by dialog lines and the stabbing, and fleeing the house.
class sc_gerakan_pelanggan_2 : public Character {
 public:
  sc_gerakan_pelanggan_2() : Character({.floor_weight = 0, .anti_stuck_seconds = 0}) {}

  Animator* anim_cc_pelanggan_2 = nullptr;
  // Blood on the chest and spurting from it: objects with particle systems.
  Object* darah_di_dada = nullptr;
  Object* darah_muncrat_di_dada = nullptr;

  Animator* animator() const override { return anim_cc_pelanggan_2; }

  void kabur_dari_rumah();
  void ganti_animasi(int id) { set_aksi(id); }
  // 0 switches the look off; n chooses source n (not n - 1).
  void ganti_arah_kepala(int id);

 protected:
  void on_first_frame() override { DisableAllTargets(); }
  void on_frame() override { step_walk(); }
};
