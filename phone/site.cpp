/*
 * Runs the site's account, top-up and bet screens and moves money from the savings to the site
 * balance and from there into a series of spins. The bet screen starts empty; an affordable amount
 * and a spin count unlock the play button, which takes the bet and starts the dice after a
 * lead-in. Confirming the result brings the bet screen back, lets the story react and raises the
 * play count, from which id_level and so the offered amounts follow. Both balances live in
 * sc_skenario_game and the labels are only written copies, so a change of money needs a refresh of
 * its labels.
 */
#include <array>

#include "common/password.h"
#include "common/rupiah.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "phone/kit.h"
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "phone/sc_text_whatsapp.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"

using namespace phone;

namespace {

namespace labels {
inline constexpr int fill_in_all_fields = 9;
inline constexpr int passwords_differ = 10;
inline constexpr int signed_up = 11;
inline constexpr int wrong_log_in = 12;
}  // namespace labels

namespace repeat {
inline constexpr int not_enough_savings = 1;
inline constexpr int not_enough_balance = 2;
inline constexpr int no_more_top_ups = 4;
inline constexpr int bet_at_the_turn = 5;
inline constexpr int still_has_balance = 7;
}  // namespace repeat

constexpr int top_ups_per_round = 3;
constexpr double series_lead_in = 2;
constexpr int spin_counts[] = {3, 5, 7};

}  // namespace

std::string sc_panel_awal_dan_top_up::FormatToRupiah(int amount) const { return rupiah_text(device(), amount); }

std::string sc_panel_awal_dan_top_up::label(int id) const { return interface_label(sc_Isi_Dialog_Terjemahan_Lain, id); }

void sc_panel_awal_dan_top_up::click() { play_once(audio_singkat, suara_klik_2); }

void sc_panel_awal_dan_top_up::error_sound() { play_once(audio_singkat, suara_eror); }

void sc_panel_awal_dan_top_up::open_repeat_dialog(int id) { phone::open_repeat_dialog(sc_Script_Utama, id); }

void sc_panel_awal_dan_top_up::open_dialog(int id) { phone::open_dialog(sc_Script_Utama, id); }

void sc_panel_awal_dan_top_up::on_create() {
  say(Text_taruhannya, FormatToRupiah(0));
  say(Text_angka_your_balance_taruhan, FormatToRupiah(0));
}

void sc_panel_awal_dan_top_up::on_first_frame() {
  say(Text_username_main_menu, "");
  penentuan_id_level();
  kosongkan_isi_dari_panel_handphone();
  kosongkan_tombol_spin();
  setting_bagian_main_menu_judi();
  say(Text_notif_withdraw, "Success !");
}

// Screens.

void sc_panel_awal_dan_top_up::hide_site_screens() {
  // The chat, the loan app and the error page are not in this list, so a caller that wants them
  // gone has to hide them itself, as kosongkan_isi_dari_panel_handphone does for the last two.
  for (Object* screen : {bg_isi_top_up, bagian_sign_up, bagian_login_game_0, Image_pemberitahuan_login,
                         bagian_main_menu_judi, bg_isi_pilihan_taruhan, bagian_permainan, bagian_bagian_masukin_taruhan,
                         bg_text_peringatan_taruhan, bagian_hasil}) {
    hide(screen);
  }
}

void sc_panel_awal_dan_top_up::kosongkan_isi_dari_panel_handphone() {
  hide_site_screens();
  hide(bagian_pinjol_1);
  hide(bagian_404);
  hide(Button_withdraw_eror);
}

void sc_panel_awal_dan_top_up::start_gambling_music() {
  if (!sc_Script_Utama) return;
  if (sc_Script_Utama->audioSource_musik && sc_Script_Utama->audioSource_musik->playing()) {
    sc_Script_Utama->stop_musiknya(music_fade_out::quick_fade);
  }
  AudioSource* music = sc_Dadu_Berputar ? sc_Dadu_Berputar->audio_musik_judi : nullptr;
  // Checked first so that coming back to the menu does not restart a track that is already
  // running.
  if (music && !music->playing()) music->play();
}

void sc_panel_awal_dan_top_up::buka_game_judi() {
  hide_site_screens();
  show(bagian_main_menu_judi);
  setting_bagian_main_menu_judi();
  start_gambling_music();
}

void sc_panel_awal_dan_top_up::buka_whatsapp(int id) {
  hide_site_screens();
  show(bagian_whatsapp);
  if (sc_Text_Whatsapp) sc_Text_Whatsapp->munculkan_wanya(id);
}

// Refreshes the menu's label only; show_balance also writes the one on the bet screen.
void sc_panel_awal_dan_top_up::setting_bagian_main_menu_judi() {
  if (sc_Skenario_Game) say(Text_angka_your_balance, FormatToRupiah(sc_Skenario_Game->jumlah_utama_top_up_player));
}

void sc_panel_awal_dan_top_up::show_balance() {
  if (!sc_Skenario_Game) return;
  const std::string balance = FormatToRupiah(sc_Skenario_Game->jumlah_utama_top_up_player);
  say(Text_angka_your_balance, balance);
  say(Text_angka_your_balance_taruhan, balance);
}

void sc_panel_awal_dan_top_up::buka_pinjol(int id) {
  // Another id leaves the loan app as it is, shown or hidden.
  if (id != 0 && id != 1) return;
  show(bagian_pinjol_1);
  set_shown(Button_upload_ktp_pinjol, id == 0);
}

void sc_panel_awal_dan_top_up::buka_camera_untuk_foto_ktp() {
  // Stays hidden after the photo until buka_pinjol(0) shows it again.
  hide(Button_upload_ktp_pinjol);
  play_bank_sound(sc_Script_Utama, sound::tap);
  if (sc_Script_Utama) hide(sc_Script_Utama->Panel_handphone);
  if (sc_Script_Utama && sc_Script_Utama->setting_Player) sc_Script_Utama->setting_Player->munculkan_sesi_foto_ktp();
}

// The account.

void sc_panel_awal_dan_top_up::clear_sign_up_fields() {
  for (TextField* field : {InputField_username, InputField_email, InputField_password, InputField_password_confirm}) {
    if (field) field->set_text("");
  }
  say(Text_email_otomatis, "");
}

void sc_panel_awal_dan_top_up::fungsi_tombol_Button_sign_up_1() {
  click();
  show(bagian_sign_up);
  // A successful sign-up leaves this button hidden, so opening the form has to bring it back.
  show(Button_sign_up_2);
  hide(Image_pemberitahuan_login);
}

void sc_panel_awal_dan_top_up::tambahkan_email_di_textbox() {
  if (!InputField_email) return;
  const std::string& typed = InputField_email->text();
  say(Text_email_otomatis, typed.empty() ? std::string() : typed + std::string(site::mail_suffix));
}

void sc_panel_awal_dan_top_up::fungsi_tombol_Button_sign_up_2() {
  eror_input_sign_up = false;
  // Hidden before the checks so that a second press cannot start another attempt while a message
  // is still running. On a failure proses_sign_up_sukses(0) brings it back.
  hide(Button_sign_up_2);
  auto text_of = [](const TextField* field) { return field ? field->text() : std::string(); };
  const std::string name = text_of(InputField_username);
  const std::string password = text_of(InputField_password);
  const std::string confirmation = text_of(InputField_password_confirm);
  // Tested before the comparison below, because two empty passwords would count as equal. Past
  // this point both password fields are known to exist, since a missing one reads as empty text;
  // the code below can use their pointers directly.
  if (name.empty() || text_of(InputField_email).empty() || password.empty() || confirmation.empty()) {
    eror_input_sign_up = true;
    say(Text_pemberitahuan_sign_up, label(labels::fill_in_all_fields));
    start(proses_eror_sign_up());
    start(proses_sign_up_sukses(0));
    return;
  }
  if (password != confirmation) {
    eror_input_sign_up = true;
    say(Text_pemberitahuan_sign_up, label(labels::passwords_differ));
    start(proses_eror_sign_up());
    InputField_password->set_text("");
    InputField_password_confirm->set_text("");
    start(proses_sign_up_sukses(0));
    return;
  }
  // Made before anything is stored, so a failure here leaves an earlier account untouched.
  std::string digest = password_digest(password);
  if (digest.empty()) {
    // No memory for the digest: keep no account rather than one that could never be logged into.
    eror_input_sign_up = true;
    start(proses_eror_sign_up());
    start(proses_sign_up_sukses(0));
    return;
  }
  // There is one account at a time: a new sign-up replaces the stored name and digest.
  store().set_string(stored::site_username, name);
  store().set_string(stored::site_password, digest);
  say(Text_pemberitahuan_sign_up, label(labels::signed_up));
  click();
  start(proses_sign_up_sukses(1));
}

Routine sc_panel_awal_dan_top_up::proses_eror_sign_up() {
  error_sound();
  set_aksi(anim_cc_pemberitahuan_sign_up, 1);
  co_await wait(1.15);
  set_aksi(anim_cc_pemberitahuan_sign_up, 0);
}

Routine sc_panel_awal_dan_top_up::proses_sign_up_sukses(int id) {
  if (id == 0) {
    // Slightly longer than the 1.15 seconds of the error notice, so the button returns only after
    // the notice has been switched off.
    co_await wait(1.25);
    show(Button_sign_up_2);
  } else if (id == 1) {
    play_once(audio_singkat, suara_berhasil_sign_up);
    set_aksi(anim_cc_pemberitahuan_sign_up, 1);
    // Emptied at once, while the notice is still showing, so the typed password does not stay
    // behind in the form.
    clear_sign_up_fields();
    co_await wait(1.15);
    set_aksi(anim_cc_pemberitahuan_sign_up, 0);
    hide(bagian_sign_up);
    show(bagian_login_game_0);
  }
}

void sc_panel_awal_dan_top_up::fungsi_tombol_Button_sign_up_back() {
  click();
  clear_sign_up_fields();
  hide(bagian_sign_up);
  show(bagian_login_game_0);
}

void sc_panel_awal_dan_top_up::fungsi_tombol_Button_login_bagian_login_game_0() {
  if (!InputField_username_login || !InputField_password_login) return;
  const std::string name = InputField_username_login->text();
  const std::string password = InputField_password_login->text();
  // An empty field gets only the sound and keeps what was typed; a wrong pair further down clears
  // both fields and shows a message.
  if (name.empty() || password.empty()) {
    error_sound();
    return;
  }
  const std::string account = store().get_string(stored::site_username);
  // The name has to match exactly, upper and lower case included. The password is checked against
  // the stored digest, and the player gets the same answer whichever of the two was wrong.
  if (!account.empty() && name == account && password_matches(store().get_string(stored::site_password), password)) {
    play_once(audio_singkat, suara_berhasil_sign_up);
    show(bagian_main_menu_judi);
    say(Text_username_main_menu, "Hello, " + account);
    start_gambling_music();
    return;
  }
  error_sound();
  show(Image_pemberitahuan_login);
  InputField_username_login->set_text("");
  InputField_password_login->set_text("");
  say(Text_pemberitahuan_login, label(labels::wrong_log_in));
}

// Top-up.

void sc_panel_awal_dan_top_up::penentuan_id_level() {
  // Without the hub or its dialogue script the player counts as not having refused loans.
  const bool no_loans = sc_Script_Utama && sc_Script_Utama->sc_Isi_Dialog && sc_Script_Utama->sc_Isi_Dialog->gak_pinjol;
  if (sc_Skenario_Game) id_level = site::bet_level(sc_Skenario_Game->jumlah_main, no_loans, id_level);
}

void sc_panel_awal_dan_top_up::isi_panel_top_up() {
  // A level without amounts keeps the previous ones. The labels are written from the same array
  // that the buttons charge from, so the price shown is the price taken.
  if (const site::Amounts* level = site::amounts(id_level)) angka_nominal = level->top_up;
  for (std::size_t i = 0; i < angka_nominal.size(); ++i) say(Text_top_up_nominal[i], FormatToRupiah(angka_nominal[i]));
}

void sc_panel_awal_dan_top_up::isi_panel_taruhan() {
  if (const site::Amounts* level = site::amounts(id_level)) angka_taruhan = level->bet;
  for (std::size_t i = 0; i < angka_taruhan.size(); ++i) say(Text_taruhan_nominal[i], FormatToRupiah(angka_taruhan[i]));
}

void sc_panel_awal_dan_top_up::fungsi_tombol_munculkan_pilihan_top_up() {
  // The level comes first because the smallest amount, which the balance is compared with below,
  // depends on it.
  penentuan_id_level();
  isi_panel_top_up();
  if (batas_top_up < top_ups_per_round) {
    click();
    show(bg_isi_top_up);
    isi_panel_top_up();
    return;
  }
  isi_panel_taruhan();
  const int balance = sc_Skenario_Game ? sc_Skenario_Game->jumlah_utama_top_up_player : 0;
  const int smallest = angka_nominal[0];
  // With a smallest amount of, say, 50,000, a balance of 80,000 opens the dialogue and no panel,
  // while 20,000 starts a new round of top-ups.
  if (balance >= smallest) open_repeat_dialog(repeat::still_has_balance);
  if (balance > smallest) return;
  // Restarting at 1 instead of 0 leaves two top-ups in the new round: the count goes to 2, then to
  // 3, and the next one is turned down.
  batas_top_up = 1;
  click();
  show(bg_isi_top_up);
  isi_panel_top_up();
}

// Shows the panel with the amounts last filled in, checking neither the level nor the number of
// top-ups.
void sc_panel_awal_dan_top_up::fungsi_tombol_munculkan_pilihan() {
  click();
  show(bg_isi_top_up);
}

void sc_panel_awal_dan_top_up::fungsi_tombol_nominal_top_up(int id) {
  const bool known = id >= 1 && id <= 4;
  const int amount = known ? angka_nominal[id - 1] : 0;
  // The savings are compared before anything moves, so a refused top-up changes neither balance
  // nor the count.
  if (known && sc_Skenario_Game && sc_Skenario_Game->jumlah_uang_utama_player >= amount &&
      batas_top_up < top_ups_per_round) {
    sc_skenario_game& money = *sc_Skenario_Game;
    // With 500,000 in the savings and an empty site balance, a top-up of 200,000 leaves 300,000
    // and 200,000.
    money.jumlah_utama_top_up_player = add_money(money.jumlah_utama_top_up_player, amount);
    money.jumlah_uang_utama_player = take_money(money.jumlah_uang_utama_player, amount);
    ++batas_top_up;
    click();
    start(money.proses_text_tabungan_status_bergerak(status_slide::savings));
    say(money.Text_tabungan_status, label(label_id::savings) + " " + FormatToRupiah(money.jumlah_uang_utama_player));
    show_balance();
    hide(bg_isi_top_up);
    return;
  }
  if (sc_Skenario_Game && sc_Skenario_Game->jumlah_main <= 10) {
    error_sound();
    open_repeat_dialog(repeat::not_enough_savings);
  } else {
    open_repeat_dialog(repeat::no_more_top_ups);
  }
  hide(bg_isi_top_up);
}

void sc_panel_awal_dan_top_up::fungsi_tombol_cancel_top_up() {
  click();
  hide(bg_isi_top_up);
}

// Preparing a series.

void sc_panel_awal_dan_top_up::fungsi_tombol_play_di_main_menu() {
  click();
  hide(bagian_main_menu_judi);
  show(bagian_bagian_masukin_taruhan);
  show_balance();
  say(Text_taruhannya, FormatToRupiah(0));
  say(Text_nominal_hadiah, FormatToRupiah(0));
  // The prize is wiped here, and proses_tombol_confirm passes through this method too. That is why
  // fungsi_tombol_confirm waits for hasil_final, which says the prize has already been paid in.
  if (sc_Dadu_Berputar) sc_Dadu_Berputar->jml_hadiah = 0;
  // Amount and spin count are both forgotten, so each visit to the bet screen, also the one after
  // a series, needs a new choice of the two.
  angka_taruhannya = 0;
  bisa_taruhan = false;
  kosongkan_tombol_spin();
  hide(bg_text_peringatan_taruhan);
  if (sc_Skenario_Game) hide(sc_Skenario_Game->Image_notif_withdraw);
}

void sc_panel_awal_dan_top_up::fungsi_tombol_masukkan_taruhan() {
  // At play count 10 the button leads into a story dialogue instead of the amounts; the panel is
  // then reached through memasang_taruhan, which skips this test.
  if (sc_Skenario_Game && sc_Skenario_Game->jumlah_main == 10) {
    open_repeat_dialog(repeat::bet_at_the_turn);
    // Holds only until penentuan_id_level next works the level out from the play count.
    id_level = 4;
    return;
  }
  memasang_taruhan();
}

void sc_panel_awal_dan_top_up::memasang_taruhan() {
  penentuan_id_level();
  click();
  show(bg_isi_pilihan_taruhan);
  isi_panel_taruhan();
}

void sc_panel_awal_dan_top_up::fungsi_tombol_nominal_taruhan(int id) {
  // Cleared first, so a refused amount also cancels an earlier accepted one. With a balance of
  // 80,000, choosing 50,000 and then 100,000 leaves angka_taruhannya at 50,000, but the play
  // button refuses until an amount is accepted again.
  bisa_taruhan = false;
  const bool known = id >= 1 && id <= 4;
  const int amount = known ? angka_taruhan[id - 1] : 0;
  // The bet is only compared with the balance here; the money leaves when the series starts.
  if (known && sc_Skenario_Game && sc_Skenario_Game->jumlah_utama_top_up_player >= amount) {
    angka_taruhannya = amount;
    bisa_taruhan = true;
    say(Text_taruhannya, FormatToRupiah(amount));
    click();
  } else {
    error_sound();
    open_repeat_dialog(repeat::not_enough_balance);
  }
  hide(bg_isi_pilihan_taruhan);
}

void sc_panel_awal_dan_top_up::fungsi_Button_cancel_taruhan() {
  click();
  hide(bg_isi_pilihan_taruhan);
}

void sc_panel_awal_dan_top_up::kosongkan_tombol_spin() {
  udah_pilih_spin = false;
  if (sc_Dadu_Berputar) sc_Dadu_Berputar->jml_rolling = 0;
  for (Object* marker : Image_lingkaran_tanda_spin) hide(marker);
}

void sc_panel_awal_dan_top_up::fungsi_tombol_pilih_spin(int id) {
  click();
  // Clearing first keeps at most one marker lit, and an id outside 1 to 3 ends with no spin count
  // chosen.
  kosongkan_tombol_spin();
  if (id < 1 || id > 3) return;
  show(Image_lingkaran_tanda_spin[id - 1]);
  if (sc_Dadu_Berputar) {
    // Choice 2 reads spin_counts[1] and puts 5 into both fields. kosongkan_tombol_spin later
    // zeroes jml_rolling alone, so pembagi_rolling keeps the last choice.
    sc_Dadu_Berputar->jml_rolling = spin_counts[id - 1];
    sc_Dadu_Berputar->pembagi_rolling = spin_counts[id - 1];
  }
  udah_pilih_spin = true;
}

void sc_panel_awal_dan_top_up::fungsi_Button_back_di_taruhan() {
  click();
  hide(bagian_bagian_masukin_taruhan);
  show(bagian_main_menu_judi);
  setting_bagian_main_menu_judi();
}

// The series.

void sc_panel_awal_dan_top_up::fungsi_tombol_play_game_judinya() {
  // A missing script is answered like a missing choice, with the sound and the warning, and no
  // money is taken.
  if (!bisa_taruhan || !udah_pilih_spin || angka_taruhannya <= 0 || !sc_Dadu_Berputar || !sc_Skenario_Game) {
    error_sound();
    show(bg_text_peringatan_taruhan);
    return;
  }
  click();
  // The scripted game leaves its confirm switched off; a series the player starts can always be confirmed.
  set_interactable(button_confirm, true);
  sc_dadu_berputar& dice = *sc_Dadu_Berputar;
  dice.penentuan_batas_jml_menang();
  show(bagian_permainan);
  // The dice script gets its own copy, because the next visit to the bet screen sets
  // angka_taruhannya back to 0.
  dice.jml_taruhan = angka_taruhannya;
  // The bet is paid before the first spin, not at the result: a balance of 300,000 with a bet of
  // 100,000 stands at 200,000 while the dice roll.
  sc_Skenario_Game->jumlah_utama_top_up_player =
      take_money(sc_Skenario_Game->jumlah_utama_top_up_player, angka_taruhannya);
  dice.isi_text2x_dibagian_permainan();
  show(bagian_bagian_masukin_taruhan);
  call_later(series_lead_in, [this] { invoke_game_judi_mulai(); });
}

void sc_panel_awal_dan_top_up::invoke_game_judi_mulai() {
  if (!sc_Dadu_Berputar) return;
  // Lets the coming series be confirmed once; fungsi_tombol_confirm sets it again.
  sekali_tekan_confrim = false;
  sc_dadu_berputar& dice = *sc_Dadu_Berputar;
  // Until the result has been paid in there is nothing to confirm.
  dice.hasil_final = false;
  hide(button_confirm);
  dice.fungsi_tombol_putar();
  show(bagian_hasil);
  set_aksi(dice.anim_cc_hasil, 0);
  if (dice.audio_efek_1) dice.audio_efek_1->play();
}

void sc_panel_awal_dan_top_up::fungsi_tombol_confirm() {
  click();
  // A press before the result is final, or a second one for the same series, makes the click sound
  // and does nothing else. Otherwise the reaction would run and the play count rise twice for one
  // series.
  if (sekali_tekan_confrim || (sc_Dadu_Berputar && !sc_Dadu_Berputar->hasil_final)) return;
  hide(bagian_permainan);
  // Set before the routine starts, so presses during its half second of waiting are ignored too.
  sekali_tekan_confrim = true;
  start(proses_tombol_confirm());
}

Routine sc_panel_awal_dan_top_up::proses_tombol_confirm() {
  show(bagian_bagian_masukin_taruhan);
  // Resets the bet screen while the result is still showing over the next half second.
  fungsi_tombol_play_di_main_menu();
  co_await wait(0.35);
  if (sc_Dadu_Berputar) set_aksi(sc_Dadu_Berputar->anim_cc_hasil, 0);
  co_await wait(0.15);
  hide(bagian_hasil);
  // Has to run before the count goes up, since the reaction goes by the series just confirmed.
  // After the series at count 10 it sees 10; only then does the count become 11 and the level
  // follow from that.
  respon_pemainnya();
  if (sc_Skenario_Game) ++sc_Skenario_Game->jumlah_main;
  penentuan_id_level();
}
