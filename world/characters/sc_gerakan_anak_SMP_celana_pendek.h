#pragma once

#include "world/characters/character.h"

// Her faces at home, by material preset.
namespace daughter_face {
inline constexpr int calm = 0;
inline constexpr int at_her_desk = 1;
inline constexpr int seeing_her_mother_struck = 2;
inline constexpr int crying = 3;
inline constexpr int being_taught = 4;
inline constexpr int laughing = 5;
inline constexpr int laughing_at_the_end = 6;
inline constexpr int worried = 7;
inline constexpr int tearful = 8;
inline constexpr int sad = 9;
}  // namespace daughter_face

// The daughter, Zovuz, at home: one walk, an arrival handler for one waypoint, and set-ups for the evening and night
// scenes. A jump-scare copy (its name holds "ngagetin") ignores every head-look request.
class sc_gerakan_anak_SMP_celana_pendek : public Character {
 public:
  sc_gerakan_anak_SMP_celana_pendek() : Character({.floor_weight = 0, .anti_stuck_seconds = 0}) {}

  Animator* anim_cc_anak = nullptr;
  // Her placements: at the start, catching the husband, seated, crying, hugging her mother, being taught.
  std::vector<Object*> lokasi2xnya;
  bool lg_kesekolah = false;

  Animator* animator() const override { return anim_cc_anak; }

  void bergerak_ke_target(int id, int id2);
  void anak_idle();
  void ganti_animasi(int id1) { pose(id1); }
  // 0 switches the look off, n chooses source n - 1.
  void ganti_arah_kepala(int id);
  void tempatkan_anak_di_awal();
  void tempatkan_memergoki_mas_zazi();
  void zovuz_duduk_di_kamar_zovuz();
  void zovuz_lihat_didir_habis_dipukul();
  void zovuz_jongkok_nangis_di_kamar();
  void pindahkan_zovuz_peluk_didir_1();
  void tempatkan_zovuz_diajar_zazi();

 protected:
  void on_first_frame() override;
  void on_frame() override;
  void arrived() override { anak_idle(); }
  bool arrival_held() const override { return lg_kesekolah; }

 private:
  // Sets "aksi" and the animator's second value: 1 only for the hug, which shares "aksi" 3 with her walk; every
  // other pose clears it.
  void pose(int aksi, int layer = 0);
  bool is_copy() const;
};
