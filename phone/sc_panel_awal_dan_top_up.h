#pragma once

// The screens of the player's phone and the gambling site inside them: sign-up and log-in, the site menu with the
// site balance, top-up from the savings, the bet level with its amounts, the bet screen, the start of a spin series on
// the dice game and the confirmation of its result, and the error page that the broken Withdraw leads to. It also
// opens the chat app, the loan app and the identity-card camera. site.cpp holds the screens, the account and the
// money; reactions.cpp what the story does after each confirmed series, and the scripted game.
//
// The account is the stored "username" and "password"; the password is kept only as a salted digest, never shown in
// the clear and never written to the log. An empty or damaged digest is no account.

#include <array>
#include <string>

#include "common/audio.h"
#include "common/object.h"
#include "common/routine.h"
#include "common/ui.h"

class Animator;
class sc_skenario_game;
class sc_script_utama;
class sc_dadu_berputar;
class sc_text_whatsapp;
class sc_isi_dialog_terjemahan_lain;

namespace site {

// The mail domain shown after what the player types as an e-mail address.
inline constexpr std::string_view mail_suffix = "@example.com";

struct Amounts {
  std::array<int, 4> top_up;
  std::array<int, 4> bet;
};

// The amounts of bet level 1 to 7, or null for another level.
const Amounts* amounts(int level);
// The bet level of a play count, or `current` where the play count leaves it; 1 while the player has refused loans.
int bet_level(int play_count, bool no_loans, int current);

}  // namespace site

class sc_panel_awal_dan_top_up : public Component {
 public:
  // Screens, all under the phone screen.
  Object* bagian_login_game_0 = nullptr;
  TextField* InputField_username_login = nullptr;
  TextField* InputField_password_login = nullptr;
  Object* Image_pemberitahuan_login = nullptr;
  Label* Text_pemberitahuan_login = nullptr;

  Object* bagian_sign_up = nullptr;
  TextField* InputField_username = nullptr;
  TextField* InputField_email = nullptr;
  TextField* InputField_password = nullptr;
  TextField* InputField_password_confirm = nullptr;
  Label* Text_email_otomatis = nullptr;
  Object* Button_sign_up_2 = nullptr;
  Label* Text_pemberitahuan_sign_up = nullptr;
  Animator* anim_cc_pemberitahuan_sign_up = nullptr;

  Object* bagian_main_menu_judi = nullptr;
  Label* Text_username_main_menu = nullptr;
  Label* Text_angka_your_balance = nullptr;
  Object* Button_top_up = nullptr;
  Object* Button_play = nullptr;
  // Both Withdraw buttons belong to the settings script.
  Object* Button_withdraw = nullptr;
  Object* Button_withdraw_eror = nullptr;
  Label* Text_notif_withdraw = nullptr;

  Object* bg_isi_top_up = nullptr;
  std::array<Label*, 4> Text_top_up_nominal{};

  Object* bagian_bagian_masukin_taruhan = nullptr;
  Label* Text_angka_your_balance_taruhan = nullptr;
  Label* Text_taruhannya = nullptr;
  Label* Text_nominal_hadiah = nullptr;
  std::array<Object*, 3> Image_lingkaran_tanda_spin{};
  Object* bg_isi_pilihan_taruhan = nullptr;
  std::array<Label*, 4> Text_taruhan_nominal{};
  Object* bg_text_peringatan_taruhan = nullptr;

  Object* bagian_permainan = nullptr;
  Object* bagian_hasil = nullptr;
  Object* button_confirm = nullptr;
  Object* bagian_whatsapp = nullptr;
  Object* bagian_pinjol_1 = nullptr;
  Object* Button_upload_ktp_pinjol = nullptr;
  Object* bagian_404 = nullptr;
  Object* Image_404 = nullptr;
  Object* Button_refresh_404 = nullptr;

  // State.
  std::array<int, 4> angka_nominal{};
  std::array<int, 4> angka_taruhan{};
  int angka_taruhannya = 0;
  int id_level = 1;
  // Top-ups since the count last restarted; one is accepted while it is below 3.
  int batas_top_up = 0;
  bool bisa_taruhan = false;
  bool udah_pilih_spin = false;
  bool sekali_tekan_confrim = false;
  bool eror_input_sign_up = false;
  std::string format_rupiah;

  sc_skenario_game* sc_Skenario_Game = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_dadu_berputar* sc_Dadu_Berputar = nullptr;
  sc_text_whatsapp* sc_Text_Whatsapp = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  AudioSource* audio_singkat = nullptr;
  const Clip* suara_klik_2 = nullptr;
  const Clip* suara_eror = nullptr;
  const Clip* suara_berhasil_sign_up = nullptr;

  // Called by the story.
  // Every screen of the site hidden, the loan app and the error page too; the chat keeps its state.
  void kosongkan_isi_dari_panel_handphone();
  // The site's menu with the balance, and the gambling music in place of the main music.
  void buka_game_judi();
  // The chat screen on conversation `id`.
  void buka_whatsapp(int id);
  void setting_bagian_main_menu_judi();
  void penentuan_id_level();
  // The bet level again and the bet-amount choice.
  void memasang_taruhan();
  // The scripted, losing series of the day the rent is due.
  void judi_skenario_4();
  // What the story does after the series confirmed at the current play count.
  void respon_pemainnya();

  // Bound to the phone's buttons.
  // 0 the loan app with its upload button, 1 without it.
  void buka_pinjol(int id);
  void buka_camera_untuk_foto_ktp();
  void fungsi_tombol_Button_sign_up_1();
  void tambahkan_email_di_textbox();
  void fungsi_tombol_Button_sign_up_2();
  void fungsi_tombol_Button_sign_up_back();
  void fungsi_tombol_Button_login_bagian_login_game_0();
  void fungsi_tombol_munculkan_pilihan_top_up();
  void fungsi_tombol_munculkan_pilihan();
  void fungsi_tombol_nominal_top_up(int id);
  void fungsi_tombol_cancel_top_up();
  void fungsi_tombol_play_di_main_menu();
  void fungsi_tombol_masukkan_taruhan();
  void fungsi_tombol_nominal_taruhan(int id);
  void fungsi_Button_cancel_taruhan();
  // 1 three spins, 2 five, 3 seven.
  void fungsi_tombol_pilih_spin(int id);
  void kosongkan_tombol_spin();
  void fungsi_Button_back_di_taruhan();
  void fungsi_tombol_play_game_judinya();
  void invoke_game_judi_mulai();
  void fungsi_tombol_confirm();
  void fungsi_tombol_refresh_404();
  void isi_panel_top_up();
  void isi_panel_taruhan();

  // Routine builders; the caller starts them on this object.
  Routine proses_eror_sign_up();
  // 0 the submit button back after a failure, 1 the success.
  Routine proses_sign_up_sukses(int id);
  Routine proses_tombol_confirm();
  Routine proses_fungsi_tombol_refresh_404();

  std::string FormatToRupiah(int amount) const;

 protected:
  void on_create() override;
  void on_first_frame() override;

 private:
  void click();
  void error_sound();
  void hide_site_screens();
  void open_repeat_dialog(int id);
  void open_dialog(int id);
  void show_balance();
  void start_gambling_music();
  void clear_sign_up_fields();
  std::string label(int id) const;
};
