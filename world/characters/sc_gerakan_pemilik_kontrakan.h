#pragma once

#include <vector>

#include "world/characters/character.h"

// The landlord, Pak Zuro: he calls once, is talked to, and walks away closing the front door, handing the scene back
// to the wife. His head look is two head-turn constraints switched by a request applied over frames.
class sc_gerakan_pemilik_kontrakan : public Character {
 public:
  sc_gerakan_pemilik_kontrakan()
      : Character({.floor_weight = 0, .anti_stuck_seconds = 0, .arrival_speed_squared = 1}) {}

  Animator* anim_cc_pemilik_kontrakan = nullptr;
  Animator* anim_cc_pintu_depan = nullptr;
  std::vector<HeadAim*> head_aim_constraints;
  Object* lokasi_awal_pemilik_kontrakan = nullptr;
  // 0 both constraints off, 1 the first on, 2 the second on.
  int id_arah_kepala = 0;
  bool bool_ganti_arah_kepala = false;

  Animator* animator() const override { return anim_cc_pemilik_kontrakan; }

  void tempatkan_oemilik_kontrakan_di_awal();
  void tempatkan_anak_di_awal() { tempatkan_oemilik_kontrakan_di_awal(); }
  void bergerak_ke_target(int id);
  void ganti_animasi(int id1) { set_aksi(id1); }
  void ganti_arah_kepala(int id);
  Routine proses_pulang();

 protected:
  void on_first_frame() override;
  void on_frame() override;
  void arrived() override { aku_sampai(); }

 private:
  void aku_sampai();
  void proses_arah_kepala(int id);
};
