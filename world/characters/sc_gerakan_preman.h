#pragma once

#include "world/characters/character.h"

// The thug's poses, his "aksi".
namespace thug_pose {
inline constexpr int standing = 0;
inline constexpr int leaning_in = 1;
inline constexpr int running = 2;
inline constexpr int pointing = 3;
inline constexpr int hit_by_the_glass = 4;
inline constexpr int seizing = 5;
}  // namespace thug_pose

// The thug: in the house he stands, looks and takes the story's poses; in the chase scene he follows the player over
// the navigation mesh, slower after every earlier capture, until he catches him or the escape box stops him.
class sc_gerakan_preman : public Character {
 public:
  sc_gerakan_preman() : Character({.floor_weight = 0.001f, .anti_stuck_seconds = 0}) {}

  Animator* anim_cc_preman = nullptr;
  Animator* anim_cc_mas_zazi = nullptr;
  Animator* anim_cc_panel_hitam = nullptr;
  Object* lokasi_awal = nullptr;
  Object* PlayerPC = nullptr;
  Object* PlayerHP = nullptr;
  Object* Camera_ngelihat_mas_zazi_duduk_1 = nullptr;
  Object* Camera_ngelihat_mas_zazi_duduk_2 = nullptr;
  Object* Camera_ngelihat_mas_zazi_duduk_3 = nullptr;
  Object* Text_crushed = nullptr;
  Object* camera_ngeliat_smackdown = nullptr;
  // The player has been caught; further contacts are ignored.
  bool sekali = false;
  int jml_penangkapan = 0;
  int randoom = 0;

  Animator* animator() const override { return anim_cc_preman; }

  void ganti_animasi(int id1) { set_aksi(id1); }
  // 0 switches the rig off; n switches it on with source n - 1.
  void ganti_arah_kepala(int id);
  Routine proses_mulai_mengejar();
  Routine proses_smackdown();
  void stop_kejar();
  void restart_gamenya();
  void tempatkan_preman_di_awal();

  void on_trigger_enter(Collider& other) override;

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  void set_chase_speed();
};
