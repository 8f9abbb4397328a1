#pragma once

#include "world/characters/character.h"

// The body's faces, by material preset.
namespace body_face {
inline constexpr int refusing_to_gamble = 0;
inline constexpr int worried = 1;
inline constexpr int calm = 2;
inline constexpr int riding_and_teaching = 3;
inline constexpr int ashamed = 4;
inline constexpr int pushing = 5;
inline constexpr int raging = 6;
inline constexpr int struck = 7;
inline constexpr int weeping = 8;
inline constexpr int laughing = 9;
inline constexpr int laughing_at_the_end = 10;
inline constexpr int at_the_phone = 11;
inline constexpr int worn_at_the_phone = 12;
inline constexpr int smiling_for_the_photo = 13;
}  // namespace body_face

// The body's poses, its "aksi".
namespace body_pose {
inline constexpr int seated = 0;
// Bent forward, his face in his hands; in the chase, as the blow lands.
inline constexpr int head_in_his_hands = 1;
inline constexpr int on_his_knees = 2;
inline constexpr int selfie_with_the_card = 3;
inline constexpr int seized = 5;
inline constexpr int lying_wounded = 6;
inline constexpr int riding_the_scooter = 7;
inline constexpr int standing_angry = 192;
inline constexpr int waiting_at_the_door = 193;
inline constexpr int shove = 194;
inline constexpr int struck = 195;
inline constexpr int sinks_to_his_knees = 196;
inline constexpr int lies_still = 197;
inline constexpr int teaching = 200;
}  // namespace body_pose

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
