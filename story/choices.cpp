/*
 * Runs the story's two button menus, the small one of up to three answers and the list of bills,
 * and carries out what each answer does. Opening a menu records its id, and the button handlers
 * act on that id, so a press means whatever menu was opened last. An answer typically moves money,
 * stores a value for a later scene, closes the panel and opens a dialog or starts a timed routine.
 * The counter jml_x carries a choice over from one press to the next, and the loan is settled by
 * two menus in a row.
 */
#include <array>
#include <string>

#include "common/rupiah.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_ending_lari.h"
#include "world/stage.h"

namespace {

// A button's caption: an interface label, or a fixed text the same in every language.
struct Caption {
  // A label of 0 means that the fixed text is used. With 0 and an empty text the button's caption
  // is left as it was.
  int label = 0;
  std::string_view text;
};

struct Menu {
  int id;
  int title;
  std::array<Caption, 3> buttons;
  bool two_buttons;
};

constexpr int rent = 1'250'000;

// The amounts here are only what the buttons show. What is charged comes from the arrays below,
// matched by position, so a price has to be changed in both places.
const Menu menus[] = {
    {choice_menu::wife_gift, 17, {{{0, "Rp 50,000"}, {0, "Rp 40,000"}, {0, "Rp 30,000"}}}, false},
    {choice_menu::daughter_gift, 17, {{{0, "Rp 15,000"}, {0, "Rp 10,000"}, {}}}, true},
    {choice_menu::second_wife_gift, 17, {{{0, "Rp 40,000"}, {0, "Rp 30,000"}, {0, "Rp 25,000"}}}, false},
    {choice_menu::second_daughter_gift, 17, {{{0, "Rp 10,000"}, {0, "Rp 5,000"}, {}}}, true},
    {choice_menu::electricity_credit, 19, {{{0, "Rp 20,000"}, {0, "Rp 50,000"}, {0, "Rp 100,000"}}}, false},
    {choice_menu::rent, 20, {{{21, ""}, {22, ""}, {}}}, true},
    {choice_menu::loan_amount, 23, {{{0, "Rp 1,500,000"}, {0, "Rp 2,000,000"}, {0, "Rp 2,500,000"}}}, false},
    {choice_menu::loan_term, 24, {{{25, ""}, {26, ""}, {27, ""}}}, false},
    {choice_menu::rent_in_the_chat, 29, {{{30, ""}, {31, ""}, {}}}, true},
    {choice_menu::daughters_money, 32, {{{33, ""}, {34, ""}, {}}}, true},
    {choice_menu::yell_or_slap, 32, {{{35, ""}, {36, ""}, {}}}, true},
    {choice_menu::stay_or_leave, 37, {{{38, ""}, {39, ""}, {}}}, true},
    {choice_menu::answer_the_phone, 37, {{{40, ""}, {41, ""}, {}}}, true},
    {choice_menu::negotiate_or_run, 37, {{{42, ""}, {43, ""}, {}}}, true},
    {choice_menu::call_or_message, 37, {{{44, ""}, {45, ""}, {}}}, true},
    {choice_menu::force_him_out_or_stab, 37, {{{46, ""}, {47, ""}, {}}}, true},
};

// The amounts of the money menus, by button.
constexpr std::array wife_gifts{50'000, 40'000, 30'000};
// Just two amounts, for a menu of two buttons. Its handler must turn away the third button before
// it reads the array.
constexpr std::array daughter_gifts{15'000, 10'000};
constexpr std::array second_wife_gifts{40'000, 30'000, 25'000};
constexpr std::array second_daughter_gifts{10'000, 5'000};
constexpr std::array electricity_credits{20'000, 50'000, 100'000};
constexpr std::array loan_amounts{1'500'000, 2'000'000, 2'500'000};
// Interest in percent, by the button of the loan term menu.
constexpr std::array loan_rates{15, 25, 40};
// Held back from the money paid out, but not taken off the debt.
constexpr int loan_fee = 150'000;

struct Bill {
  int button;
  int price;  // -1: the electricity credit bought
};

// Buttons count from 1. Buttons 1 and 2 show the two loans and have no bill here, so pressing them
// does nothing. These prices must agree with the amounts written in the rows of the bills menu.
constexpr Bill bills[] = {{3, 670'000}, {4, 85'000}, {5, -1}, {6, 150'000}};
constexpr int motorbike_bill = 3;
constexpr int later_button = 7;

// A caption's button is the parent of the object that holds the label. The result is null when
// there is no caption.
Object* button_of(Label* caption) { return caption ? caption->object().parent() : nullptr; }

// The dialogs that the answers lead to: what the wife and the daughter make of their money, the rent paid, put off or
// not paid, the loans paid out, the money given or not to the daughter, the answers to the wife, her choice, the
// collector answered, the collector met, the road's call and message, the customer forced out, and the bills paid.
constexpr int daughter_thanks = 2;
constexpr int wife_weighs_the_gift = 8;
constexpr int more_time_for_the_rent = 184;
constexpr int the_loan_paid_out = 19;
constexpr int the_second_loan_paid_out = 271;
constexpr int daughter_given_money = 34;
constexpr int get_out_of_my_sight = 351;
constexpr int she_stays = 361;
constexpr int she_leaves = 362;
constexpr int the_collector_on_the_phone = 374;
constexpr int lets_talk = 391;
constexpr int calling_her = 401;
constexpr int messaging_her = 402;
constexpr int forced_out = 531;
constexpr int bills_paid = 281;
// The repeat dialogs: a kiss asked for the gift, the rent paid, and the rent put off.
namespace repeat {
constexpr int kiss_first = 9;
constexpr int rent_paid = 18;
constexpr int next_week_instead = 13;
}  // namespace repeat

}  // namespace

// Takes the sum from the savings, redraws them and starts the sliding text. It does not compare
// the sum with the balance, so a caller that may have to refuse must do that first.
void sc_skenario_game::bayar(int jumlah) {
  jumlah_uang_utama_player = take_money(jumlah_uang_utama_player, jumlah);
  refresh_tabungan();
  start(proses_text_tabungan_status_bergerak(status_slide::savings));
}

// Undoes only the panel and the cursor. The frozen player and the dark background set on opening
// stay as they are, and so does the menu's id.
void sc_skenario_game::tutup_pilihan() {
  Panel_kasih_pilihan->hide();
  setting_Player->munculkan_cursor_dekstop_n_hp(false);
}

// The id must be set first, since the hub is then told to show the dialog without being given a
// number.
void sc_skenario_game::buka_dialog(int id) {
  sc_Isi_Dialog->id_dialog = id;
  sc_Script_Utama->munculkan_dialognya();
}

// Repeat dialogs have their own id and a flag that marks them, so id_dialog keeps its value.
void sc_skenario_game::buka_dialog_berulang(int id) {
  sc_Isi_Dialog->dialog_berulang = true;
  sc_Isi_Dialog->id_dialog_berulang = id;
  sc_Script_Utama->munculkan_dialognya();
}

// Shows a menu and records its id for the button handler. An id that is not in the table still
// shows the panel, but with the captions of the menu before it.
void sc_skenario_game::munculkan_Panel_kasih_pilihan(bool aktif, int id) {
  Panel_kasih_pilihan->set_active(aktif);
  // An earlier menu of two buttons may have hidden the third one. It is shown first and hidden
  // again below if this menu has no use for it.
  if (Object* third = button_of(Text_button_pilihan_kecil[2])) third->show();
  id_pilihan_kecil = id;
  // Without a raycast in the scene, the player is not frozen and the background and cursor are
  // left alone.
  if (sc_raycast* ray = sc_Script_Utama->sc_Raycast) {
    anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
    ray->bisa_gerakan_player(movement::frozen);
    setting_Player->munculkan_cursor_dekstop_n_hp(true);
  }
  for (const Menu& menu : menus) {
    if (menu.id != id) continue;
    // A button that an earlier menu hid must not stay hidden here, or a menu could be left with none.
    for (int i : {0, 1}) {
      if (Object* button = button_of(Text_button_pilihan_kecil[i])) button->show();
    }
    if (id == choice_menu::rent) button_of(Text_button_pilihan_kecil[2])->hide();
    Text_atas_pilihan_kecil->set_text(label(menu.title));
    for (int i = 0; i < 3; ++i) {
      const Caption& caption = menu.buttons[i];
      // Only the unused third button of a two-button menu has neither label nor text. It is hidden
      // below, so its old caption is never seen.
      if (caption.label == 0 && caption.text.empty()) continue;
      std::string text = caption.label ? label(caption.label) : std::string(caption.text);
      // The label carries no amount, so the sum is added to the button that pays. It repeats the
      // value of rent and has to change with it.
      if (id == choice_menu::rent_in_the_chat && i == 0) text += "(Rp 1,250,000)";
      Text_button_pilihan_kecil[i]->set_text(text);
    }
    if (menu.two_buttons) button_of(Text_button_pilihan_kecil[2])->hide();
    // Each of these menus starts with a fresh counter. The test relies on their ids following one
    // another, so a new id placed between them would be reset as well.
    if (id >= choice_menu::yell_or_slap && id <= choice_menu::force_him_out_or_stab) jml_x = 0;
  }
}

// Buttons count from 1, and b is the matching array index: button 2 gives b = 1. Any press outside
// 1 to 3 is dropped. The choice itself comes from the id recorded when the menu was opened.
void sc_skenario_game::fungsi_tombol_pilihan_kecil(int id_tombol) {
  const int b = id_tombol - 1;
  if (b < 0 || b > 2) return;
  sc_script_utama& hub = *sc_Script_Utama;
  sc_isi_dialog& script = *sc_Isi_Dialog;
  auto effects = [&] { return hub.kanal(audio_channel::effects); };
  // Stays silent if the channel is missing or the number lies beyond the bank.
  auto play = [&](AudioSource* source, int id) {
    if (source && id < int(hub.suara_klipnya.size())) source->play_once(hub.suara_klipnya[id]);
  };

  switch (id_pilihan_kecil) {
    case choice_menu::wife_gift: {
      const int amount = wife_gifts[b];
      bayar(amount);
      // Kept for the second gift to the wife, which is compared with this one.
      store().set_int(stored::gift_to_wife, amount);
      script.angka = amount;
      tutup_pilihan();
      return buka_dialog_berulang(repeat::kiss_first);
    }
    case choice_menu::daughter_gift: {
      // The array has two amounts, so index 2 would read past its end.
      if (b > 1) return;
      const int amount = daughter_gifts[b];
      bayar(amount);
      store().set_int(stored::gift_to_daughter, amount);
      tutup_pilihan();
      return buka_dialog(daughter_thanks);
    }
    case choice_menu::second_wife_gift: {
      const int amount = second_wife_gifts[b];
      // True only if this gift is smaller than the first: 50,000 and then 40,000 sets it, while
      // 40,000 twice does not. The amount is passed to the dialog only in the smaller case.
      script.ngasih_ibu_lebih_kecil = store().get_int(stored::gift_to_wife) > amount;
      if (script.ngasih_ibu_lebih_kecil) script.angka = amount;
      bayar(amount);
      tutup_pilihan();
      return buka_dialog(wife_weighs_the_gift);
    }
    case choice_menu::second_daughter_gift: {
      if (b > 1) return;
      const int amount = second_daughter_gifts[b];
      script.ngasih_anak_kecil = store().get_int(stored::gift_to_daughter) > amount;
      if (script.ngasih_anak_kecil) script.angka = amount;
      bayar(amount);
      tutup_pilihan();
      return buka_dialog(story_dialog::pocket_money);
    }
    case choice_menu::electricity_credit: {
      const int amount = electricity_credits[b];
      // The bills menu reads this back, both as the amount shown in its fifth row and as the price
      // of that button.
      store().set_int(stored::electricity_credit, amount);
      bayar(amount);
      tutup_pilihan();
      start(hub.proses_pakai_jeda(7));
      return;
    }
    case choice_menu::rent: {
      // Having exactly the rent is enough.
      const bool can_pay = jumlah_uang_utama_player >= rent;
      if (b == 0) {
        if (!can_pay) {
          // The panel stays open after a refusal, so the player can still pick the other answer.
          play(effects(), sound::refused);
          script.gak_pinjol = true;
          return;
        }
        tutup_pilihan();
        return buka_dialog_berulang(repeat::rent_paid);
      }
      if (b == 1) {
        if (!can_pay) {
          // Putting the rent off leads to a different dialog for a player who could have paid,
          // further down.
          script.gak_pinjol = true;
          tutup_pilihan();
          return buka_dialog(more_time_for_the_rent);
        }
        tutup_pilihan();
        button_of(Text_button_pilihan_kecil[1])->hide();
        return buka_dialog_berulang(repeat::next_week_instead);
      }
      return;
    }
    case choice_menu::loan_amount:
      // Remembered for the term menu, which works out the debt from it. Only the panel is hidden
      // here and the cursor stays, because that menu opens half a second later.
      nominal_pilihan = loan_amounts[b];
      Panel_kasih_pilihan->hide();
      start(proses_pilih_pilihan_kecil(choice_menu::loan_amount));
      return;
    case choice_menu::loan_term: {
      const int amount = nominal_pilihan;
      // For 2,000,000 on the second term, the interest is 2,000,000 * 25 / 100 = 500,000, so
      // 2,500,000 is owed, while 1,850,000 is paid out after the fee. The product is made in 64
      // bits so that larger amounts would not overflow.
      const int owed = add_money(amount, std::int64_t(amount) * loan_rates[b] / 100);
      nominal_hutang = owed;
      // Both fields get the full sum owed, interest included.
      bunga = owed;
      script.nominal_pinjol_1 = amount - loan_fee;
      jumlah_uang_utama_player = add_money(jumlah_uang_utama_player, amount - loan_fee);
      refresh_tabungan();
      jumlah_hutang_utama_player = add_money(jumlah_hutang_utama_player, owed);
      Text_hutang_status->set_text(label(label_id::debt) + " " + FormatToRupiah(jumlah_hutang_utama_player));
      start(proses_text_tabungan_status_bergerak(status_slide::debt));
      tutup_pilihan();
      play(hub.kanal(audio_channel::payment), sound::paid);
      // The day decides which loan this is, and so which dialog follows and under which key the
      // debt is stored. The bills menu shows both stored sums.
      if (jumlah_hari < second_loan_from_day) {
        script.id_dialog = the_loan_paid_out;
        ganti_material_hp_di_tangan(picture::loan_paid_out);
        start(hub.proses_pakai_jeda(8));
        store().set_int(stored::first_loan, owed);
      } else {
        buka_dialog(the_second_loan_paid_out);
        store().set_int(stored::second_loan, owed);
      }
      return;
    }
    case choice_menu::rent_in_the_chat:
      if (b == 0) {
        Panel_kasih_pilihan->hide();
        // Not zero means that the player gave the other answer first, which moved the chat on, so
        // it continues from a set position instead of being opened afresh. The rent is paid either
        // way.
        if (jml_x != 0) {
          phone::set_chat_position(hub, 10, 12);
          start(phone::chat_next_step(hub));
        } else {
          phone::open_chat(hub, 3);
          start(phone::chat_player_typing(hub));
        }
        bayar(rent);
      } else if (b == 1) {
        button_of(Text_button_pilihan_kecil[1])->hide();
        Panel_kasih_pilihan->hide();
        start(phone::chat_player_typing(hub));
        phone::set_chat_limit(hub, 10);
        // Remembers that the second answer was taken, for the payment branch above.
        jml_x = 1;
      }
      return;
    case choice_menu::daughters_money:
      if (b > 1) return;
      // The same flag that the second gift sets for a smaller sum; here it tells the dialog that
      // the daughter got the money.
      script.ngasih_anak_kecil = b == 0;
      tutup_pilihan();
      return buka_dialog(daughter_given_money);
    case choice_menu::yell_or_slap:
      if (b == 0) {
        ++jml_x;
        button_of(Text_button_pilihan_kecil[0])->hide();
        buka_dialog(get_out_of_my_sight);
        return tutup_pilihan();
      }
      if (b == 1) {
        start(proses_tampar_istri());
        tutup_pilihan();
      }
      return;
    case choice_menu::stay_or_leave:
      if (b == 0) {
        // The dialog is only chosen here, before the black panel's routine starts; the other
        // answer opens its dialog at once.
        script.id_dialog = she_stays;
        start(hub.proses_munculkan_panel_hitam_singkat(76));
        return tutup_pilihan();
      }
      if (b == 1) {
        buka_dialog(she_leaves);
        tutup_pilihan();
      }
      return;
    case choice_menu::answer_the_phone:
      if (b == 0) {
        hub.play_audio_panjang_sekali(sound::ringing, true, false);
        play(effects(), sound::call_answered);
        ganti_material_hp_di_tangan(picture::call_answered);
        buka_dialog(the_collector_on_the_phone);
        return tutup_pilihan();
      }
      if (b == 1) {
        start(hub.proses_pakai_jeda(16));
        tutup_pilihan();
      }
      return;
    case choice_menu::negotiate_or_run:
      if (b == 0) {
        buka_dialog(lets_talk);
        gelas_bening_satuan_di_tangan->hide();
        return tutup_pilihan();
      }
      if (b == 1) {
        if (auto* mover = gelas_dilempar->get<sc_benda_bergerak_ke_target>()) mover->MulaiLempar();
        // Running starts the count of captures again from zero.
        store().set_int(stored::captures, 0);
        tutup_pilihan();
      }
      return;
    case choice_menu::call_or_message:
      if (b > 1) return;
      // The phone's picture is changed through a component on televisi, and the run ending is
      // found on gelas_kopi_di_meja. Where a component is absent, that step is skipped and the
      // dialog still follows.
      if (auto* screen = televisi->get<sc_ganti_material>())
        screen->ganti_material_layar_hp(b == 0 ? road_phone_screen::calling_didir : road_phone_screen::messages);
      if (b == 0) {
        // add_sound_bank made this channel loop, so the sound goes on until it is stopped.
        if (AudioSource* alert = hub.kanal(audio_channel::phone_alert)) alert->play();
        script.id_dialog = calling_her;
      } else {
        if (auto* run = gelas_kopi_di_meja->get<sc_ending_lari>(); run && run->anim_cc_zazi)
          run->anim_cc_zazi->set_aksi(1);
        script.id_dialog = messaging_her;
      }
      start(hub.proses_pakai_jeda(20));
      return tutup_pilihan();
    case choice_menu::force_him_out_or_stab:
      if (b == 0) {
        buka_dialog(forced_out);
        return tutup_pilihan();
      }
      if (b == 1) {
        if (auto* glitch = gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>())
          glitch->munculkan_glitch_singkat();
        go_istrinya->show();
        sc_Gerakan_Istri->istri_material_transparan();
        start(sc_Gerakan_Istri->proses_tusuk_pelanggan_2());
        tutup_pilihan();
      }
      return;
    default: return;
  }
}

// Follows the loan amount with the term menu after half a second. Any other id ends at once.
Routine sc_skenario_game::proses_pilih_pilihan_kecil(int id) {
  if (id != choice_menu::loan_amount) co_return;
  co_await wait(0.5);
  munculkan_Panel_kasih_pilihan(true, choice_menu::loan_term);
}

void sc_skenario_game::munculkan_panel_kasih_pilihan_tagihan(bool aktif, int id) {
  Panel_kasih_pilihan_tagihan->set_active(aktif);
  setting_Player->munculkan_cursor_dekstop_n_hp(true);
  id_pilihan_tagihan = id;
  if (aktif) Text_atas_pilihan_tagihan->set_text(label(label_id::payments));
  if (id != 1) return;
  struct Row {
    int label;
    std::string amount;
    const Texture* icon;
  };
  // In button order, so row 0 belongs to button 1. The loans are marked as not yet due and cannot
  // be paid here, while the other four match the bills table.
  const Row rows[] = {
      {48, FormatToRupiah(store().get_int(stored::first_loan)), icon_not_yet},
      {49, FormatToRupiah(store().get_int(stored::second_loan)), icon_not_yet},
      {50, "Rp 670,000", icon_unpaid},
      {51, "Rp 85,000", icon_unpaid},
      {52, FormatToRupiah(store().get_int(stored::electricity_credit)), icon_unpaid},
      {53, "Rp 150,000", icon_unpaid},
  };
  for (int i = 0; i < 6; ++i) {
    Text_button_pilihan_tagihan[i]->set_text(label(rows[i].label) + "\n" + rows[i].amount);
    Image_icon_pilihan_tagihan[i]->texture = rows[i].icon;
  }
  Text_button_pilihan_tagihan[6]->set_text(label(label_id::later));
  Image_icon_pilihan_tagihan[6]->texture = icon_transparan;
  if (Object* eighth = button_of(Text_button_pilihan_tagihan[7])) eighth->hide();
}

// Buttons count from 1: the seventh closes the menu, and the bills table decides the rest.
void sc_skenario_game::fungsi_tombol_pilihan_tagihan(int id_tombol) {
  if (id_pilihan_tagihan != bills_menu) return;
  if (id_tombol == later_button) {
    Panel_kasih_pilihan_tagihan->hide();
    setting_Player->munculkan_cursor_dekstop_n_hp(false);
    // Dialog 283 follows if nothing was paid, and 282 if at least one bill was.
    return buka_dialog(jumlah_yg_dibayar == 0 ? 283 : 282);
  }
  for (const Bill& bill : bills) {
    if (bill.button != id_tombol) continue;
    // A price of -1 stands for the electricity credit bought earlier, read from the store.
    const int price = bill.price >= 0 ? bill.price : store().get_int(stored::electricity_credit);
    Image* icon = Image_icon_pilihan_tagihan[id_tombol - 1];
    // The icon is also the record that a bill is paid. A second press on it is refused with the
    // same sound as too little money.
    if (jumlah_uang_utama_player >= price && icon->texture != icon_paid) {
      jumlah_uang_utama_player = take_money(jumlah_uang_utama_player, price);
      refresh_tabungan();
      // This bill also pays off debt, so its 670,000 leaves both the savings and the debt.
      if (id_tombol == motorbike_bill) {
        jumlah_hutang_utama_player = take_money(jumlah_hutang_utama_player, price);
        Text_hutang_status->set_text(label(label_id::debt) + " " + FormatToRupiah(jumlah_hutang_utama_player));
      }
      start(proses_text_tabungan_status_bergerak(status_slide::savings));
      icon->texture = icon_paid;
      cek_yg_dibayar();
    } else {
      stage::sound(*sc_Script_Utama, sound::refused);
    }
  }
}

// Counts one payment and closes the menu once all are made. The limit keeps the count from passing
// jumlah_tagihan, and testing it after the increase lets the last payment close the menu on the
// same press.
void sc_skenario_game::cek_yg_dibayar() {
  stage::sound(*sc_Script_Utama, sound::paid);
  if (jumlah_yg_dibayar < jumlah_tagihan) {
    ++jumlah_yg_dibayar;
    ganti_material_hp_di_tangan(picture::payment_done);
  }
  if (jumlah_yg_dibayar == jumlah_tagihan) {
    Panel_kasih_pilihan_tagihan->hide();
    buka_dialog(bills_paid);
    setting_Player->munculkan_cursor_dekstop_n_hp(false);
  }
}
