#pragma once

// The settings of a game scene: the device mode, decided at creation, the pause menu and its flag, the desktop cursor
// and the handheld touch controls of each movement mode, and the audio channels (channel n is element n of
// `audio_sourcenya`; channel 0 carries every component's one-shot effects). The same component carries the game-over
// panel and the ways out of the scene (exits.cpp), and the button-mash games and the site's Withdraw buttons
// (mash.cpp).

#include <array>
#include <vector>

#include "common/animation.h"
#include "common/audio.h"
#include "common/object.h"
#include "common/rendering.h"
#include "common/routine.h"
#include "common/ui.h"

// The look sensitivity, in hundredths, and the field of view that the pause menu's sliders set: their first-run values,
// and the field of view slider's range in degrees.
inline constexpr int default_look_sensitivity = 25;
inline constexpr float default_field_of_view = 50;
inline constexpr float fewest_field_of_view_degrees = 40;
inline constexpr float most_field_of_view_degrees = 75;

class sc_script_utama;
class sc_isi_dialog_terjemahan_lain;
class FirstPersonController;
class CharacterControl;
class sc_gerakan_hp_foto_ktp;
class sc_gerakan_hp_selfie;

class setting_player : public Component {
 public:
  // 1 desktop, 0 handheld.
  int id_perangkat = 1;
  bool lg_pause = false;
  // The last movement mode the view ray was given; applied again when the pause menu closes.
  int id_gerak = 0;
  std::vector<AudioSource*> audio_sourcenya;
  std::array<int, 25> id_audio_yg_play{};
  // Tick boxes: 1 off, 2 on.
  int id_sensor_kata = 0;
  int id_sensor_judi = 0;
  int id_sensor_brutal = 0;

  // Touch controls, hidden by scaling them to 0.
  Object* TouchScreen = nullptr;
  Object* analog = nullptr;
  Object* Button_run = nullptr;
  Object* Button_pause = nullptr;
  Object* PlayerGame_PC = nullptr;
  Object* PlayerGame_HP = nullptr;
  Object* Camera_PC = nullptr;
  Object* Camera_HP = nullptr;
  FirstPersonController* personController = nullptr;
  CharacterControl* characterControl = nullptr;
  // The desktop rig's camera, whose field of view the slider sets, and the handheld one.
  Camera* virtualCamera = nullptr;
  Camera* Main_Camera_HP = nullptr;

  // The pause menu.
  Object* panel_pause = nullptr;
  Object* panel_bagian_sensor = nullptr;
  Object* panel_hitam_animasi = nullptr;
  AudioSource* audio_ss_singkat_pause = nullptr;
  const Clip* suara_klik = nullptr;
  Slider* slider = nullptr;
  Slider* slider_fov = nullptr;
  Label* Text_fov_saat_ini = nullptr;
  Dropdown* dropdown_bahasa = nullptr;
  Image* Button_aktifkan_sensor_kata_kasar = nullptr;
  Image* Button_aktifkan_sensor_kata_judi = nullptr;
  Image* Button_aktifkan_sensor_hal_brutal = nullptr;
  const Texture* sp_ceklist = nullptr;
  const Texture* sp_tidak_ceklist = nullptr;
  std::vector<Object*> arah_panah;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_gerakan_hp_foto_ktp* sc_Gerakan_Hp_Foto_Ktp = nullptr;
  sc_gerakan_hp_selfie* sc_Gerakan_Hp_Selfie = nullptr;

  // The game-over panel ("aksi" 1 shows it, 2 takes it away).
  Animator* panel_game_over = nullptr;
  Label* Text_game_over = nullptr;
  Label* Text_versi_ending = nullptr;
  Label* Text_ket_game_over = nullptr;
  Object* Button_next_to_main_menu_game_over = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  bool kasih_tips_berhenti_judi = false;

  // The button-mash games: 1 the pump, 2 a door.
  int id_tombol_button_progress = 0;
  bool lg_pompa = false;
  bool lg_dobrak = false;
  int id_dobrak = 0;
  float targetScaleX = 0;
  Object* barnya_progressbar_pompa = nullptr;
  float scaleIncreasePerClick = 0.05f;
  int maxClicks = 25;
  int clickCount = 0;
  bool isPressed = false;
  float waktu_klik = 0;
  Animator* galon_ada_pompa_tombol = nullptr;
  bool lepas_tombol_pompa = false;
  bool lg_diklik = false;
  AudioSource* audio_ss_pintu1 = nullptr;
  AudioSource* audio_ss_pintu2 = nullptr;
  bool isPintu1Turn = true;
  float minDelayBetweenClicks = 0.1f;
  double lastClickTime = -1e9;
  bool withdraw_eror = false;
  Object* Sphere_buat_nandain_tengah_ktp = nullptr;

  // Pause and settings.
  void fungsi_tombol_pause();
  void fungsi_tombol_pause_2();
  void fungsi_tombol_back_pause_menu();
  void sesuaikan_sensitivity();
  void fungsi_tombol_reset_sensitivity();
  void load_fov_camera();
  void OnFOVSliderChanged(float value);
  void UpdateFOVText(float value);
  void fungsi_tombol_reset_fov();
  void setting_sensor2an();
  void fungsi_tombol_sensor(int id);
  void fungsi_pilih_bahasa_di_pause();
  // Desktop only: shows the cursor confined to the window, or hides and locks it, and stores which.
  void munculkan_cursor_dekstop_n_hp(bool aktif);
  // Handheld only: the touch controls of movement modes 0, 1 and 2.
  void aktifkan_analog_touchscreen(int id);
  void pausekan_audio();
  // For each place that gives the look back on a handheld without a movement mode: a stored frozen mode would take
  // the look away again when the pause menu closes, so it becomes look only.
  void beri_lihat_kembali();
  void play_audionya();

  // Game over, the ending record and the ways out.
  void ganti_text_game_over(int id);
  void save_ketika_ending(int id);
  void tombol_menuju_main_menu();
  void tombol_menuju_main_menu2();
  void tombol_menuju_main_menu3();
  void fungsi_tombol_ke_main_menu();
  Routine proses_menuju_menu_utama();
  Routine proses_menuju_scene_jualan();
  Routine proses_munculkan_tips_berhenti_judi();

  // Button-mash games, the Withdraw buttons and the identity-card photo.
  void fungsi_tombol_pompa_galon();
  void fungsi_lepas_pompa_galon();
  void ResetPress();
  void reset_anim_tombol_galon();
  void PlayRandomSound();
  void tombol_withdraw();
  void tombol_withdraw_eror();
  Routine proses_tekan_tombol_withdraw();
  Routine proses_tekan_tombol_withdraw_eror();
  void munculkan_sesi_foto_ktp();
  Routine proses_munculkan_sesi_foto_ktp();

 protected:
  void on_create() override;
  void on_first_frame() override;
  void on_frame() override;

 private:
  void langkah_pompa();
  void langkah_dobrak();
  void klik();
  void menu_scene();
};
