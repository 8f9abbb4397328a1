#pragma once

#include "world/characters/character.h"

class AudioSource;
class sc_gerakan_anak_SMP_celana_pendek;
class sc_gerakan_mas_zazi;
class sc_gerakan_pelanggan_2;
struct Clip;

// The wife's poses: the "aksi" of her animator and the "aksi2" within it.
struct WifePose {
  int aksi;
  int aksi2;
};
namespace wife_pose {
inline constexpr WifePose standing{0, 0};
inline constexpr WifePose speaking{1, 0};
inline constexpr WifePose listening{1, 1};
inline constexpr WifePose carrying_a_plate{1, 2};
inline constexpr WifePose setting_down_a_plate{1, 3};
inline constexpr WifePose forgiving{1, 4};
inline constexpr WifePose walking{2, 0};
inline constexpr WifePose seated{3, 0};
inline constexpr WifePose slapped{4, 0};
inline constexpr WifePose after_the_slap{4, 1};
inline constexpr WifePose walking_stooped{4, 2};
inline constexpr WifePose combing_her_hair{5, 0};
inline constexpr WifePose weeping_on_the_floor{5, 1};
inline constexpr WifePose bowed_at_the_dressing_table{5, 2};
inline constexpr WifePose with_the_workbook{6, 0};
inline constexpr WifePose turned_to_her_daughter{6, 1};
inline constexpr WifePose stroking_her_hair{6, 2};
inline constexpr WifePose slumped{7, 0};
inline constexpr WifePose rising{7, 1};
inline constexpr WifePose knife_low{8, 0};
inline constexpr WifePose knife_raised{8, 1};
inline constexpr WifePose arms_hanging{8, 3};
inline constexpr WifePose hurrying_to_her_daughter{8, 4};
inline constexpr WifePose holding_her_daughter{8, 5};
inline constexpr WifePose knife_drawn_back{8, 6};
inline constexpr WifePose the_blow{8, 7};
}  // namespace wife_pose

// Her faces, by material preset; the plain one is both her everyday look and her grief.
namespace wife_face {
inline constexpr int plain = 0;
inline constexpr int calm = 1;
inline constexpr int worried = 2;
inline constexpr int struck = 3;
inline constexpr int worried_by_the_debts = 4;
inline constexpr int calm_again = 5;
inline constexpr int crying = 6;
inline constexpr int with_the_knife = 7;
inline constexpr int going_to_her_daughter = 8;
inline constexpr int aghast = 9;
inline constexpr int cooking_and_teaching = 10;
inline constexpr int laughing = 11;
inline constexpr int laughing_at_the_end = 12;
inline constexpr int sad = 13;
inline constexpr int gaunt = 14;
inline constexpr int gaunt_at_the_last = 15;
inline constexpr int with_her_daughter = 16;
}  // namespace wife_face

// Her placements, by `tempatkan_istri_di_awal` id.
namespace wife_place {
inline constexpr int kitchen_out_of_sight = 0;
inline constexpr int to_meet_mr_zuro = 1;
inline constexpr int by_the_body_at_the_seat = 2;
inline constexpr int dressing_table = 4;
inline constexpr int daughters_bed = 5;
inline constexpr int slumped_inside_the_bedroom_door = 6;
inline constexpr int with_the_knife = 8;
inline constexpr int holding_her_daughter = 9;
inline constexpr int before_the_customer = 10;
inline constexpr int after_the_stab = 11;
inline constexpr int holding_them_at_the_desk = 12;
inline constexpr int cooking = 14;
}  // namespace wife_place

// The head-aim sources that her look turns to, besides the character's neutral one.
namespace wife_look {
inline constexpr int handheld_player = 0;
inline constexpr int beside_the_door = 2;
inline constexpr int seated = 3;
inline constexpr int desktop_player = 7;
}  // namespace wife_look

// The covers over her brutal shots, by `munculkan_atau_hilangkan_sensor` id: the knife and the stabbing, each in its
// three shots, and her walk past them to her daughter.
namespace censor_cover {
inline constexpr int knife = 1;
inline constexpr int knife_from_the_side = 2;
inline constexpr int knife_from_above = 3;
inline constexpr int stabbing = 4;
inline constexpr int stabbing_from_the_side = 5;
inline constexpr int stabbing_low = 6;
inline constexpr int walk_past_it = 7;
}  // namespace censor_cover

// The wife, Didir: the fullest member of the character design, with her walks by id, her arrival handler, her
// placements and set poses, the censor overlay over brutal shots, and the timed scenes in which she is the main actor.
class sc_gerakan_istri : public Character {
 public:
  sc_gerakan_istri() : Character({.floor_weight = 0.001f, .anti_stuck_seconds = 12}) {}

  Animator* anim_cc_istri = nullptr;
  Animator* anim_cc_pintu_depan = nullptr;
  Animator* anim_cc_pintu_kamar = nullptr;
  Animator* anim_panel_hitam = nullptr;
  AudioSource* audio_suara_pintu_depan = nullptr;
  const Clip* suara_buka_pintu = nullptr;
  Object* buku_lks_di_tangan = nullptr;
  Object* lokasi_trigger_pukul_didir_ngajar = nullptr;
  sc_gerakan_anak_SMP_celana_pendek* sc_Gerakan_Anak_SMP_Celana_Pendek = nullptr;
  sc_gerakan_mas_zazi* sc_Gerakan_Mas_Zazi = nullptr;
  sc_gerakan_pelanggan_2* sc_Gerakan_Pelanggan_2 = nullptr;
  // Blood effects of the knife scene: objects with particle systems.
  Object* darah_di_leher = nullptr;
  Object* darah_muncrat_di_leher = nullptr;
  // The market flag: once set, her walks end only by the timer or a walk stopper.
  bool lg_kepasar = false;

  Animator* animator() const override { return anim_cc_istri; }

  // Walks 0 to 8 (waypoints 0, 1, 2, 3, 0, 4, 5, 0, 6); any other id only switches her agent on.
  void bergerak_ke_target(int id);
  void invoke_istri_berhenti_karena_takut_bug(float durasi) { restart_timer(durasi); }
  void ganti_animasi(WifePose pose);
  // 0 the neutral source 6, 1 the player (source 7 on desktop, 0 on handheld), any other n source n - 1.
  void ganti_arah_kepala(int id);

  void tempatkan_istri_di_awal(int id);
  void tempatkan_istri_di_meja_rias();
  void tempatkan_istri_di_meja_rias_ketemu_pelanggan();
  void tempatkan_istri_di_scene_terpuruk();
  void istri_duduk();
  void istri_bangkit_terpuruk() { ganti_animasi(wife_pose::rising); }
  void istri_material_transparan() { ganti_materialnya(wife_face::aghast); }
  void istri_duduk_di_kamar_zovuz();
  void istri_lg_mau_ke_zazi_ngajar_zovuz();
  void istri_peluk_zovuz_dan_zazi();
  void istri_zazi_zovuz_tertawa_ending();
  void ubah_tag_istri(int id);
  void pintu_depan_berbunyi();
  void istri_dan_anak_lihat_ke_player();
  // Hides the seven cover images, shows or hides the censor panel, shows image `id` (1 to 7) and scales the panel by
  // the stored brutal-shot censor.
  void munculkan_atau_hilangkan_sensor(int id, bool aktif2);

  Routine proses_istri_duduk_di_kamar_zovuz();
  Routine proses_istri_tusuk();
  Routine proses_pergi_ke_zovuz_yg_nangis();
  Routine proses_pergi_ke_zovuz_yg_nangis_2();
  Routine proses_zovuz_peluk_didir_1();
  Routine proses_tusuk_pelanggan_2();
  Routine proses_didir_ada_di_dapur_nyiapin_makanan();
  Routine proses_didir_pergi_ke_zovuz_diajar_zazi();
  Routine proses_keluar_kamar_ketemu_pak_zuro();

 protected:
  void on_first_frame() override;
  void on_frame() override;
  void arrived() override { istri_idle(); }
  bool arrival_held() const override { return lg_kepasar; }

 private:
  void istri_idle();
  void jalan_ke_target(int id);
  void look_neutral() { PrioritizeIndex(neutral_source); }
  void open_front_door(int aksi);
  void wait_at_the_door();
  Routine proses_jeda(int id);
  Routine proses_pergi_ke_pasar();
};
