#pragma once

// The hub of every game scene: the references through which the story's components reach each other, the music, the
// long sounds and the sound bank, and the per-frame work that types dialog lines, runs the rescue bar, steps the music
// fades and the ambient light. Its story operations are spread over files by topic: presenter.cpp (dialog lines and
// the task banner), day_title.cpp (the scenario choice, the day title and the checkpoint), layouts.cpp, hook.cpp (what
// follows a dialog), cuts.cpp (short black-panel cuts) and cutscenes/ (the timed cut-scenes).

#include <string>
#include <vector>

#include "common/animation.h"
#include "common/audio.h"
#include "common/math.h"
#include "common/object.h"
#include "common/rendering.h"
#include "common/routine.h"
#include "common/ui.h"

class setting_player;
class sc_skenario_game;
class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_raycast;
class CharacterControl;
class sc_camera;
class sc_animasi_glitch_sendiri;
class sc_text_glitch;
class sc_material_menghitam;
class sc_gerakan_istri;
class sc_gerakan_anak_SMP;
class sc_gerakan_mas_zazi;
class sc_panel_awal_dan_top_up;
class sc_text_whatsapp;
class sc_dadu_berputar;

class sc_script_utama : public Component {
 public:
  // Services, set by the scene.
  setting_player* setting_Player = nullptr;
  sc_skenario_game* sc_Skenario_Game = nullptr;
  sc_isi_dialog* sc_Isi_Dialog = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  // The view rays of the two rigs; either may be missing.
  sc_raycast* sc_Raycast_PC = nullptr;
  sc_raycast* sc_Raycast_HP = nullptr;
  CharacterControl* characterControl = nullptr;
  sc_camera* sc_Camera = nullptr;
  sc_animasi_glitch_sendiri* sc_Animasi_Glitch_Sendiri = nullptr;
  // The text jitter of the dialog line and of the task banner.
  sc_text_glitch* sc_Text_Glitch = nullptr;
  sc_text_glitch* sc_Text_Glitch_task = nullptr;
  sc_material_menghitam* sc_Material_Menghitam = nullptr;
  sc_gerakan_istri* sc_Gerakan_Istri = nullptr;
  sc_gerakan_anak_SMP* sc_Gerakan_Anak_SMP = nullptr;
  sc_gerakan_mas_zazi* sc_Gerakan_Mas_Zazi = nullptr;
  sc_panel_awal_dan_top_up* sc_Panel_Awal_Dan_Top_Up = nullptr;
  sc_text_whatsapp* sc_Text_Whatsapp = nullptr;
  sc_dadu_berputar* sc_Dadu_Berputar = nullptr;

  // The dialog panel: its name line, its line text, the on-screen Next button and the desktop Next hint.
  Object* Panel_dialog = nullptr;
  Label* Text_nama_orang = nullptr;
  Label* Text_dialognya = nullptr;
  Object* Button_next_dialog = nullptr;
  Label* Text_next_dialog = nullptr;
  // The black panel ("aksi" 0 held black, 1 reveal, 2 fade to black) and its text line.
  Animator* anim_cc_panel_hitam = nullptr;
  Label* Text_hitam_animasi = nullptr;
  // The task banner ("aksi" 0 hidden, 1 shown).
  Animator* anim_cc_bagian_task = nullptr;
  Label* Text_tasknya = nullptr;
  // The rescue panel, its caption and its bar.
  Object* Panel_task_selamatkan_zovuz = nullptr;
  Label* Text_selamatkan_zovuz = nullptr;
  Image* barnya_timing_save_zovuz = nullptr;
  // Root of the phone screen.
  Object* Panel_handphone = nullptr;
  AudioSource* audioSource_musik = nullptr;
  // The long-sound source, which is audio channel 2.
  AudioSource* audio_ss_panjang = nullptr;
  // The Next click.
  AudioSource* audio_ss_suara_efek_singkat = nullptr;
  const Clip* suara_klik = nullptr;
  // The sound bank: sound number n is element n.
  std::vector<const Clip*> suara_klipnya;
  // The normal low-resolution render target and the smaller one, and the full-screen picture that shows it.
  const RenderTarget* psx = nullptr;
  const RenderTarget* psx_kecil = nullptr;
  ScreenPicture* rawimage_utama = nullptr;

  // State.
  sc_raycast* sc_Raycast = nullptr;
  Object* camera_utama = nullptr;
  int id_perangkat = 0;
  int id_skenario = 0;
  bool ada_dialog = false;
  bool hilangkan_tombol_next_dialog = false;
  float durasi_perkata = 0.025f;
  float durasi_muncul_tombol_next = 1;
  bool tampilkan_dialog = false;
  bool test = false;
  bool lg_ada_adegan_brutal = false;
  int id_camera_gerak = 0;
  std::string format_rupiah;
  AudioSource* musiknya_yg_mau_difade = nullptr;
  float volume_musik = 0;
  bool fde_in_musik = false;
  bool fde_out_musik = false;
  float kec_fade_in = 0;
  float kec_fade_out = 0;
  float durasi_suara_sekarat = 0;
  bool isTimerRunning = false;
  bool berhasil_menyelamatkan_zovuz = false;
  float currentTime = 0;
  float totalTime = 70;
  float x_bar = 0;
  Color terang{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
  Color gelap{30.0f / 255, 30.0f / 255, 30.0f / 255, 1};
  Color targetColor{0};
  bool isTransitioning = false;
  float transitionSpeed = 1;
  float threshold = 0.01f;

  // The typewriter: the line being typed, its interval, how many code points are shown, and its timer, which carries
  // from line to line.
  std::string textToWrite;
  float time_perkata = 0;
  int jumlah_kata = 0;
  float timer = 0;
  // True: Space does nothing; false: Space is armed as Next.
  bool sekali_tekan_space = false;
  std::string str_dialog_terfilter;
  bool sekali_penambahan_id_dialog = false;

  // Sound. A routine builder only builds; the caller starts the routine on its own object.
  // The scene's audio channel `id` (an `audio_channel`), or null where it has none.
  AudioSource* kanal(int id) const;
  // Clip `number` of the sound bank, once, on audio channel `channel`; nothing where either is missing.
  void play_sound(int number, int channel) const;
  void mainkan_musik(int id, int id2);
  void stop_musiknya(int id);
  void play_audio_panjang_sekali(int id, bool loopkah, bool aktif);
  void SetVol_musik(float vol, AudioSource* audio_ss_nya);
  Routine suara_fade_in();
  Routine suara_fade_out(float duration, AudioSource* audianya);
  Routine suara_sekarat_makin_perlahan();
  Routine HitungMundur();
  void fungsi_tombol_restart_gagal_selamtin_zovuz();
  Routine proses_restart_gagal_selamterin_zovuz();
  void ganti_suasana_light(int id);
  void ganti_ukuran_render_texture(int id);
  void SetLayerRecursively(Object* currentTransform, int newLayer);
  void hilangkan_semua_tombol_hp();
  std::string FormatToRupiah(int amount) const;

  // Dialog presenter: a trigger writes the dialog id (or the repeat flag and repeat id) on the dialog script and calls
  // munculkan_dialognya, which fills the first line before it returns.
  void munculkan_dialognya();
  // Opens at the line index that the caller set, leaving the touch controls alone.
  void munculkan_dialognya2();
  // Closes at once, with no hook and no control given back.
  void hilangkan_dialognya();
  void isi_dialognya();
  void ketik_per_kata(std::string textnya, float durasi_perkatanya);
  static std::string dialog_filter(std::string textnya);
  static std::string dialog_filter2(std::string textnya);
  Routine proses_kemunculan_button_next();
  void fungsi_button_next_dialog();
  Routine proses_jeda_ganti_id_dialog(int id);
  Routine proses_penambahan_id_dialog();
  // 0 hides the banner and drops any change still waiting, so a task done before its banner came up stays away; any
  // other id shows `text` 1.5 seconds later.
  void ganti_tasknya(int id, std::string text);
  Routine proses_ganti_task(std::string text);
  // Raised by every hide; a waiting change shows only if no hide came during its wait.
  int banner_hides = 0;

  // Scenario start: the day title holds the black panel `durasi0` seconds, shows `textnya` `durasi` seconds, builds
  // the scenario's layout behind the panel and reveals the scene.
  Routine proses_munculkan_panel_hitam_utama(std::string textnya, int durasi, int durasi0, int id_anim_hitam);
  // Stores the scenario id and the savings.
  void simpan_checkpoint();
  // The layout of the current scenario id, in one go.
  void isi_skenario_dalam_panel_hitam();
  // What follows the last line of a dialog.
  void munculkan_skenario_setelah_dialog();
  // Short black-panel cuts and timed cut-scenes, one block per id; an id without a block does nothing.
  Routine proses_munculkan_panel_hitam_singkat(int id);
  Routine proses_pakai_jeda(int id);
  Routine proses_ending_peluk_1();
  Routine proses_pelanggan2_kabur();

 protected:
  void on_create() override;
  void on_first_frame() override;
  void on_frame() override;

 private:
  void pilih_skenario_awal();
  void langkah_mesin_ketik();
  void langkah_timer_penyelamatan();
  void langkah_spasi();
  void langkah_musik();
  void langkah_cahaya();
  const Clip* suara(int id) const;
  std::string label(int id) const;
  bool perangkat_pc() const;
};
