#pragma once

#include <array>
#include <string>

#include "common/object.h"

class Animator;
class AudioListener;
class AudioSource;
class Label;
class Rect;
class sc_animasi_glitch_sendiri;
class sc_isi_dialog_terjemahan_lain;
class sc_material_menghitam;
class sc_script_utama;
class setting_player;

// One floating caption of the run: shows a neighbour's remark at a random height.
class sc_anim_text_ending_lari : public Component {
 public:
  float minY = 100;
  float maxY = 400;
  Vec2 originalPosition{0};
  Label* textnya = nullptr;
  Animator* anim_ccnya = nullptr;

  void MoveToRandomY(const std::string& isi_text);

 protected:
  void on_first_frame() override;

 private:
  Rect* rect_ = nullptr;
};

// The run-ending scene: the husband runs from the thug past the neighbours' remarks, collapses, and after dialog 40
// and its choice lies down on the railway track. Every instance sets the scene up; only the one on the object named
// "preman" runs the chase and the remarks; the story reaches the one on the registry's `gelas_kopi_di_meja`.
class sc_ending_lari : public Component {
 public:
  Animator* anim_cc_zazi = nullptr;
  Animator* anim_cc_preman = nullptr;
  Animator* anim_cc_camera_mas_zazi = nullptr;
  Animator* anim_camera_terlindas = nullptr;
  Animator* anim_kereta_gerak = nullptr;
  Animator* anim_game_over = nullptr;
  sc_anim_text_ending_lari* anim_text_1 = nullptr;
  sc_anim_text_ending_lari* anim_text_2 = nullptr;
  Object* go_preman = nullptr;
  Object* Main_Camera_ending = nullptr;
  Object* Camera_mas_zazi = nullptr;
  Object* camera_melihat_mas_zazi_berlutut = nullptr;
  Object* camera_melihat_mas_zazi_samping = nullptr;
  Object* camera_melihat_mas_zazi_lihat_hp = nullptr;
  Object* camera_melihat_mas_zazi_mau_berbaring = nullptr;
  Object* Image_glitch = nullptr;
  Object* map_lari_ending1 = nullptr;
  Object* map_lari_ending2 = nullptr;
  Object* rel_kereta = nullptr;
  Object* camera_melihat_mas_zazi_berbaring_2 = nullptr;
  Object* Button_next_to_main_menu_game_over = nullptr;
  Object* bg_game_over = nullptr;
  Object* camera_melihat_mas_zazi_zoom = nullptr;
  Object* persentase_baterai = nullptr;
  Object* lokasi_persentase_untuk_cam_zoom_1 = nullptr;
  Object* lokasi_persentase_untuk_cam_zoom_2 = nullptr;
  Object* light_penerang_baterai = nullptr;
  Object* lokasi_cahara_direct_1 = nullptr;
  Object* lokasi_cahara_direct_2 = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_material_menghitam* sc_Material_Menghitam1 = nullptr;
  sc_material_menghitam* sc_Material_Menghitam2 = nullptr;
  sc_material_menghitam* sc_Material_Menghitam3 = nullptr;
  sc_animasi_glitch_sendiri* animasi_Glitch_Sendiri = nullptr;
  AudioSource* audio_ss_napas_mas_zazi = nullptr;
  AudioSource* audio_ss_langkah_lari_mas_zazi = nullptr;
  AudioSource* audio_suara_klakson = nullptr;
  AudioSource* audio_suara_kereta = nullptr;
  AudioSource* audio_mas_zazi_nangis = nullptr;
  AudioSource* audio_efek_singkat = nullptr;
  AudioListener* audio_listener1 = nullptr;
  AudioListener* audio_listener2 = nullptr;
  setting_player* setting_Player = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  Object* target = nullptr;
  float speed = 1;
  std::array<std::string, 20> isi_textnya;
  std::array<int, 20> id_warga{};
  int id_text = 0;
  bool mulai_gosip = false;
  bool jatoh = false;
  bool stop_suara_kereta = false;
  float f_adeDuration = 3;

  // The railway sequence, which ends on the game-over panel with its ending recorded.
  Routine proses_bundir_di_rel();
  Routine proses_kejar2xan();
  Routine munculkan_text_gosip();
  void isi_dari_textnya();
  void munculkan_atau_hilangkan_sensor(int id, bool aktif);
  void play_audio_panjang(AudioSource* audionya, int id);
  Routine FadeInAudio();
  Routine FadeOutAudio();

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  void short_glitch();
  void breathing_and_steps(float breath_pitch, float breath_volume, float step_pitch, float step_volume);
  void train_volume(float volume);
};
