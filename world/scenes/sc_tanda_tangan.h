#pragma once

#include <string>
#include <vector>

#include "common/object.h"

class Animator;
class AudioSource;
class NavigationAgent;
class sc_animasi_glitch_sendiri;
class sc_script_utama;
struct Clip;

// The signature scene: the thug brings a paper and a pen, the player signs, the thug fetches a surgical gown, and the
// scene cuts to a corridor walk, an operating room and the operation, and ends in the dying-night scene. Several
// registry fields hold this scene's own shots and props.
class sc_tanda_tangan : public Component {
 public:
  Animator* anim_cc_preman = nullptr;
  Animator* anim_cc_pintu = nullptr;
  Animator* anim_panel_hitam = nullptr;
  Animator* anim_cc_mas_zazi_operasi = nullptr;
  Animator* anim_cc_dokter = nullptr;
  Animator* anim_cc_camera_ruang_operasi3 = nullptr;
  Animator* anim_pintu_kulkas = nullptr;
  NavigationAgent* agent = nullptr;
  Object* target = nullptr;
  Object* target_2 = nullptr;
  Object* kertas = nullptr;
  Object* pulpen = nullptr;
  Object* buat_ttd = nullptr;
  Object* Canvas_control_mobile = nullptr;
  Object* go_preman = nullptr;
  Object* lokasi_preman_jalan_di_lorong = nullptr;
  Object* lokasi_mas_zazi_tiduran = nullptr;
  Object* lokasi_preman_jalan_di_ruang_operasi = nullptr;
  Object* lokasi_dokter_mengoperasi = nullptr;
  Object* image_glitch = nullptr;
  Object* lokasi_dokter_jalan_bawa_box = nullptr;
  Object* tempat_tanda_tangan = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_animasi_glitch_sendiri* sc_Animasi_Glitch_Sendiri_singkat = nullptr;
  AudioSource* audio_ss_singkat = nullptr;
  const Clip* suara_kertas = nullptr;
  const Clip* suara_buka_pintu_kencang = nullptr;
  // The thug is walking to a destination.
  bool bergerak = false;

  // The thug comes in with the paper and the pen.
  Routine proses_preman_masuk();
  // The signature pad's confirm: the thug takes the paper and fetches the gown.
  void proses_tekan_tombol_confirm();
  // Glitch, corridor shots, the operating room, dialog 394.
  Routine proses_berjalan_di_lorong();
  Routine proses_di_ruangan_operasi();
  // Glitches and shots, then the dying-night scene.
  Routine proses_dokter_membedah();

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  Routine proses_panel_hitam_menghilang();
  Routine proses_jalan_keluar_ambil_baju();
  // The thug hands something over and can be talked to under a new name.
  Routine hand_over(std::vector<Object*> shown, Object* hidden, int sound_number, std::string name);
  void thug(int aksi);
  void walk_to(const Object* place);
  void short_glitch();
  void hide_crosshair();
};
