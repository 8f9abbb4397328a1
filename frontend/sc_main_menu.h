#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/component.h"

class Animator;
class AudioSource;
class Button;
class Dropdown;
class Image;
class Label;
class Object;
class Texture;
class sc_animasi_glitch_sendiri;
class sc_ganti_material;
class sc_isi_dialog_terjemahan_lain;
struct Clip;

// The main menu, full or demo. It notes the device, shows its panels in the stored language and leads on to the game:
// a new game through the content warning, the censor options (Indonesian only) and the tap-speed test; or, once an
// ending has been reached, a what-if start or a checkpoint. It also sets the language, opens the outside links,
// erases the save and, in the demo, asks for a rating. It meets the game only through the stored keys it writes and
// the scene it loads. The `fungsi_...` handlers are bound to the scene's buttons.
class sc_main_menu : public Component {
 public:
  // The menu panels, one shown at a time.
  Object* panel_tombol_utama_main_menu = nullptr;
  Object* panel_tombol_pilih_bahasa = nullptr;
  Object* panel_tombol_pilihan_support_me = nullptr;
  Object* panel_tombol_pilihan_continue = nullptr;

  // Overlays.
  Object* Panel_hitam = nullptr;
  Animator* anim_cc_panel_hitam = nullptr;
  // Its "aksi" that fades the menu to black, over two seconds.
  static constexpr int fade_to_black = 1;
  Object* Panel_minta_rating = nullptr;
  Object* Panel_reset_data = nullptr;
  Object* Panel_kasih_tau_berapa_ending = nullptr;
  Label* Text_ada_6_ending = nullptr;

  // The new-game road.
  Object* Panel_peringatan_sebelum_main = nullptr;
  Object* Panel_setting_konten_sensor = nullptr;
  Object* Button_lanjut_konten_sensor = nullptr;
  Image* Button_aktifkan_sensor_kata_kasar = nullptr;
  Image* Button_aktifkan_sensor_kata_judi = nullptr;
  Image* Button_aktifkan_sensor_hal_brutal = nullptr;
  const Texture* sp_ceklist = nullptr;
  const Texture* sp_tidak_ceklist = nullptr;
  Object* Panel_test_skill_issue = nullptr;
  Object* bg_progressbar_test = nullptr;
  // Its x scale is the test's progress.
  Object* barnya_progressbar_test = nullptr;
  // Heard only while the test runs.
  Button* Button_tap = nullptr;
  Object* Button_gagal = nullptr;
  Object* Button_lanjutkan_saat_test = nullptr;

  // Scenery that tells the last ending.
  Object* kursi_plastik = nullptr;
  Object* foto_rusak = nullptr;
  sc_ganti_material* sc_Ganti_Material = nullptr;
  sc_animasi_glitch_sendiri* sc_Animasi_Glitch_Sendiri = nullptr;

  // Labels that take interface labels.
  Label* Text_tombol_new_game = nullptr;
  Label* Text_tombol_another_ending = nullptr;
  Label* Text_tombol_coba_game_lain = nullptr;
  Label* Text_tombol_support_me = nullptr;
  Label* Text_tombol_exit_game = nullptr;
  Label* Text_support_back = nullptr;
  // The support panel's title, which repeats the button's words.
  Label* Text_judul_support = nullptr;
  Label* Text_tombol_bahasa_back = nullptr;
  Label* Text_judul_skill_issue = nullptr;
  Label* Text_isinya_test_skill_issue = nullptr;
  Label* Text_button_gagal = nullptr;
  Label* Text_peringatan = nullptr;
  Label* Text_peringatan_isinya = nullptr;
  Label* Text_cancel_peringatan_awal = nullptr;
  Label* Text_lanjut_peringatan_awal = nullptr;
  // The Continue button and its hint, shown only once an ending was reached.
  Object* Button_try_another_ending = nullptr;
  Label* Text_tombol_another_ending2 = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;

  // Sound.
  AudioSource* audio_ss_suara_singkat = nullptr;
  AudioSource* audio_ss_suara_panjang = nullptr;
  AudioSource* audioSource_musik = nullptr;
  const Clip* suara_klik = nullptr;
  const Clip* suara_berhasil_test = nullptr;
  const Clip* suara_gagal_test = nullptr;
  const Clip* suara_lagu_main_menu = nullptr;
  const Clip* musik_main_menu1 = nullptr;
  const Clip* musik_main_menu2 = nullptr;

  // The what-if panel: four starts, each with its caption and, on its child 1, its picture, and the fifth button,
  // which leads to the checkpoint list.
  Label* Text_bagaimana_jika = nullptr;
  Label* Text_tombol_back_whatif = nullptr;
  std::array<Object*, 4> tombol_what_if{};
  std::array<Label*, 4> Text_tombol_what_if{};
  Label* Text_tombol_what_if_5 = nullptr;
  const Texture* sp_img_not_yet = nullptr;
  std::array<const Texture*, 4> sp_img_bg_tombol_what_if{};
  // The checkpoint list's own panel, which the fifth button opens over the what-if panel.
  Object* panel_cekpoint = nullptr;
  Dropdown* Dropdown_reset_skenario = nullptr;
  Label* Text_skenario_cekpoint_bug = nullptr;
  // The ending digits as read at the first frame.
  std::string str_ending_yg_didapat;
  // The scenario of the checkpoint chosen in the list; 0 until the choice changes.
  int id_rubah_id_skenario = 0;

  // The test tool, shown in debug builds only.
  Dropdown* dropdown = nullptr;
  Label* Text_skenario_test = nullptr;

  // The buttons of the outside links with their link numbers: each is disabled while its address is empty. The rating
  // panel's OK is among them with the link of the device's kind.
  struct LinkButton {
    Button* button;
    int link;
  };
  std::vector<LinkButton> tombol_tautan;
  Button* Button_ok_rating = nullptr;

  // 0 handheld, 1 desktop.
  int id_perangkat = 0;
  // The tap-speed test.
  int jumlah_klik = 0;
  float targetScaleX = 0;
  bool lg_test_skill = false;
  bool lepas_tombol_pompa = false;
  // 1 while the toggle shows off, 2 while on.
  int id_sensor_kata = 1;
  int id_sensor_judi = 1;
  int id_sensor_brutal = 1;
  // The music fader.
  bool fde_in_musik = false;
  bool fde_out_musik = false;
  float kec_fade_in = 0.025f;
  float kec_fade_out = 0.025f;
  float volume_musik = 0;
  float timer_musik = 0;
  // Seconds between fader steps; 0 steps once a frame.
  float time_peralpa = 0;
  AudioSource* musiknya_yg_mau_difade = nullptr;

  void buat_database();
  void fungsi_tombol_back();
  void update_text_bahasanya();
  void munculkan_tombol_continue();
  void kosongkan_semua_panel_peringatan_dulu();
  // Music `id` (0 the first track, 1 the second) faded in at speed `id2` (1 slow, 199 slowest, else fast).
  void mainkan_musik(int id, int id2);
  void stop_musiknya();
  Routine proses_kasih_musik_main_menu();

  // The new-game road.
  void fungsi_tombol_new_game();
  void fungsi_Button_lanjut_peringatan();
  Routine proses_fungsi_Button_lanjut_peringatan();
  void fungsi_tombol_hilangkan_Panel_peringatan_sebelum_main();
  void setting_sensor2an();
  void fungsi_Button_aktifkan_sensor_kata_kasar();
  void fungsi_Button_aktifkan_sensor_kata_judi();
  void fungsi_Button_aktifkan_sensor_hal_brutal();
  void fungsi_tombol_hilangkan_Panel_setting_konten_sensor();
  void fungsi_Button_lanjut_konten_sensor();
  void fungsi_tombol_tap();
  void fungsi_lepas_tombol_tap();
  Routine proses_fungsi_munculkan_tombol_gagal();
  void fungsi_tombol_gagal_test();
  // 1 passed, 2 given up.
  Routine proses_hasil_test(int id);
  void fungsi_tombol_hilangkan_Panel_test_skill_issue();
  void fungsi_tombol_lanjutkan_di_bagian_test();
  // Writes the new-game values and fades into the game.
  void new_game();
  Routine proses_new_game();

  // The continue road.
  void lengkapi_ending_yg_didapat();
  void fungsi_tombol_try_another_ending();
  // 1 to 4 the what-if starts, 5 the checkpoint stored in "id_skenario".
  void fungsi_tombol_continue_what_if(int id);
  Routine proses_continue_what_if(int id);
  void isi_dropdown_reset_skenario();
  // Opens or closes the checkpoint list's panel.
  void fungsi_tombol_cekpoint(bool open);
  void ubah_dropdown_reset_skenario();
  void fungsi_tombol_proses_cekpoint_bug();

  // Language, links, exit, rating, delete save and the test tool.
  void fungsi_tombol_pilih_bahasa();
  void fungsi_tombol_pilih_bahasanya(int id);
  void fungsi_tombol_please_support_me();
  // Link 1 to 6; any other number opens nothing. Then the click.
  void OpenURL(int id);
  void fungsi_tombol_exit();
  void fungsi_tombol_ok_rating();
  void fungsi_tombol_later_rating();
  void fungsi_tombol_mau_reset();
  void fungsi_cancel_mau_reset();
  void fungsi_tombol_delete();
  Routine proses_delete();
  void fungsi_tombol_test();
  Routine proses_fungsi_tombol_test();
  void tulis_text_skenario_test();

  bool is_demo() const;

 protected:
  void on_create() override;
  void on_first_frame() override;
  void on_frame() override;

 private:
  void click();
  std::string label(int id);
  void show_cursor();
  void step_music();
  void step_test();
  void flip_censor(int& counter, std::string_view key);
  void start_fade_out();
};

// The checkpoints of the list, in its order: each one's scenario and its caption in the seven languages.
struct Checkpoint {
  int scenario;
  std::array<const char*, 7> captions;
};
const std::vector<Checkpoint>& checkpoints();
// The scene that a checkpoint of that scenario starts in, from the full menu or the demo's.
std::string_view checkpoint_scene(int scenario, bool demo);
