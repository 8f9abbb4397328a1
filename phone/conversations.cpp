/*
 * Holds the scripts of the four conversations and steps through them. isi_pesan_wanya() writes the
 * texts and senders of conversation id_WA into str_text_pesan and urutan_pengirim, and
 * proses_selanjutnya() moves one slot on, refills the table and acts on that slot's sender.
 * Because of the refill, an answer given on the way changes the slots that follow it. Past
 * batas_percakapan, outcome() hands over to the ending, the link, a dialogue or the rent,
 * depending on id_WA and id_jawaban.
 */
#include <algorithm>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "phone/kit.h"
#include "phone/sc_text_whatsapp.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_televisi.h"

using namespace phone;
using chat::contact;
using chat::link_bubble;
using chat::player;
using chat::reply_choice;

namespace {

constexpr int rent_paid = 12;
constexpr int refusal_cut = 1;
constexpr int refusal_dialog = 4000;
constexpr int refusal_ending = 1;
constexpr int no_loan_dialog = 180;
constexpr int play_count_without_loans = 13;
constexpr double typing_line_seconds = 2.5;
constexpr std::string_view typing_line = "typing...";

// A message's slot is its place in the array plus the first slot given to copy_messages(). The
// reply slot is not in these arrays; the fill methods write it themselves.
struct Message {
  int sender;
  // Element of the chat script, or -1 for a link bubble, which shows no text.
  int element;
};

// The friend's first conversation, slots 0 to 9, then 11 to 17 after each reply.
constexpr std::array<Message, 10> invitation{{{contact, 0},
                                              {player, 1},
                                              {contact, 2},
                                              {contact, 3},
                                              {player, 4},
                                              {contact, 5},
                                              {player, 6},
                                              {contact, 7},
                                              {player, 8},
                                              {contact, 9}}};
// Starts at slot 11, behind the reply in slot 10, and ends at slot 17, the limit set by the
// opening. The link bubble, at index 4, falls on slot 15.
constexpr std::array<Message, 7> invitation_accepted{
    {{contact, 11}, {contact, 12}, {player, 13}, {contact, 14}, {link_bubble, -1}, {contact, 16}, {player, 17}}};
// As long as the accepted branch, since both share the limit of 17. Element 33, for example, goes
// to slot 13.
constexpr std::array<Message, 7> invitation_refused{
    {{player, 31}, {player, 32}, {contact, 33}, {player, 34}, {player, 35}, {player, 36}, {contact, 37}}};

// The second, slots 1 to 14 (slot 0 is written by its opening), then 16 to 18 after each reply.
constexpr std::array<Message, 14> plea{{{contact, 1},
                                        {player, 2},
                                        {contact, 3},
                                        {player, 4},
                                        {player, 5},
                                        {player, 6},
                                        {contact, 7},
                                        {player, 8},
                                        {contact, 9},
                                        {contact, 10},
                                        {contact, 11},
                                        {player, 12},
                                        {contact, 13},
                                        {contact, 14}}};
// Both branches fill slots 16 to 18, and 18 is the limit set by the second opening. The link is in
// slot 17.
constexpr std::array<Message, 3> loan_accepted{{{contact, 16}, {link_bubble, -1}, {player, 18}}};
constexpr std::array<Message, 3> loan_refused{{{player, 22}, {player, 23}, {contact, 24}}};

// `date` must be an empty string rather than null when there is none, because it is assigned to a
// std::string.
struct LandlordMessage {
  int sender;
  const char* text;
  // Empty for a bubble without a date line.
  const char* date;
};

// The landlord writes in his own words whatever the player's language.
constexpr std::array<LandlordMessage, 5> landlord_opening{{
    {contact, "Assalamualaikum pak Zazi", "02/04/2025"},
    {contact, "saya mau menagih uang kontrakan", ""},
    {contact, "Assalamualaikum, bagaimana pak Zazi?", "03/04/2025"},
    {contact, "Assalamualaikum pak Zazi, mohon dibalas", "Kemarin"},
    {contact, "Assalamualaikum pak Zazi, bagaimana pak?", "Hari ini"},
}};
// Goes to slots 5 to 7. The dates are empty because fill_landlord() copies only texts and senders;
// dates are read from the opening alone.
constexpr std::array<LandlordMessage, 3> rent_paid_at_once{{
    {player, "Walaikumussalam pak, iya saya bayar sekarang", ""},
    {contact, "Alhamdulillah", ""},
    {contact, "Terima kasih pak Zazi", ""},
}};
// Goes to slots 5 to 12. "Bagaimana pak?" lands in slot 10, the slot outcome() tests for, so
// moving lines here means changing that number too.
constexpr std::array<LandlordMessage, 8> rent_asked_to_wait{{
    {player, "Walaikumussalam pak, maaf bisakah saya bayar besok?", ""},
    {contact, "Waduh pak, tidak bisa", ""},
    {player, "Saya belum gajian pak. Mohon pengertiannya", ""},
    {contact, "Maaf pak Zazi, untuk kali ini saya harus tegas", ""},
    {contact, "Bayar hari ini atau boleh tinggalkan kontrakan saya", ""},
    {contact, "Bagaimana pak?", ""},
    {player, "Ok pak, ok. Saya bayar hari ini", ""},
    {contact, "Terima kasih banyak pak Zazi", ""},
}};

void replace_all(std::string& text, std::string_view word, std::string_view masked) {
  // The search resumes behind the inserted text, so a mask that contained the word would not be
  // replaced again. `word` must not be empty, since an empty word is found everywhere and the loop
  // would not end. Case matters.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + masked.size())) {
    text.replace(at, word.size(), masked);
  }
}

}  // namespace

// The message table.

void sc_text_whatsapp::isi_pesan_wanya() {
  switch (id_WA) {
    case 1: fill_conversation_1(); break;
    case 2: fill_conversation_2(); break;
    // Both landlord conversations share one fill, which looks at id_WA again to pick the
    // continuation. An unknown id leaves the table as it is.
    case 3:
    case 4: fill_landlord(); break;
    default: break;
  }
}

namespace {

// Copies `messages` into the table from `first_slot` on.
template <std::size_t N>
void copy_messages(const std::array<Message, N>& messages, int first_slot, const std::vector<std::string>& script,
                   std::array<std::string, chat::slots>& texts, std::array<int, chat::slots>& senders) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t slot = std::size_t(first_slot) + i;
    const int element = messages[i].element;
    // An element of -1, or one beyond the script, gives an empty text, but the sender is still
    // written. The table must reach first_slot + N: the furthest use, three messages from slot 16,
    // needs 19 slots.
    texts[slot] = element >= 0 && element < int(script.size()) ? script[std::size_t(element)] : "";
    senders[slot] = messages[i].sender;
  }
}

// Words are masked only if the setting is on and the language is Indonesian; the masked words are
// Indonesian spellings.
bool censors_gambling_words(const Store& store) {
  return store.get_int(stored::censor_gambling_words) == 1 && store.get_int(stored::language) == language::indonesian;
}

}  // namespace

void sc_text_whatsapp::fill_conversation_1() {
  if (!sc_Isi_Dialog_Terjemahan_Lain) return;
  sc_Isi_Dialog_Terjemahan_Lain->isi_WAnya_1();
  // Not const, because the masking edits the loaded script in place. It has to come before
  // copy_messages(), which copies the strings into the table.
  std::vector<std::string>& script = sc_Isi_Dialog_Terjemahan_Lain->array_text_WA;
  if (censors_gambling_words(store())) {
    replace_all(script[5], "jackpot", "jackp**");
    replace_all(script[6], "jackpot", "jackp**");
    replace_all(script[6], "judi", "jud*");
  }
  copy_messages(invitation, 0, script, str_text_pesan, urutan_pengirim);
  // Slot 10 has two roles. Until the player answers it is a reply_choice, which opens the reply
  // sheet; afterwards it is the player's message with the chosen text.
  if (sudah_menjawab) {
    str_text_pesan[10] = id_jawaban == 2 ? script[21] : script[20];
    urutan_pengirim[10] = player;
  } else {
    str_text_pesan[10].clear();
    urutan_pengirim[10] = reply_choice;
  }
  // Before an answer these slots follow whatever id_jawaban still holds. They are not reached
  // then, since the chain stops at slot 10, and the next fill after the answer writes the right
  // branch.
  copy_messages(id_jawaban == 2 ? invitation_refused : invitation_accepted, 11, script, str_text_pesan,
                urutan_pengirim);
}

void sc_text_whatsapp::fill_conversation_2() {
  if (!sc_Isi_Dialog_Terjemahan_Lain) return;
  sc_Isi_Dialog_Terjemahan_Lain->isi_WAnya_2();
  std::vector<std::string>& script = sc_Isi_Dialog_Terjemahan_Lain->array_text_WA;
  if (censors_gambling_words(store())) {
    replace_all(script[14], "pinjol", "pinj**");
    replace_all(script[22], "pinjol", "pinj**");
  }
  // The demo has no loans to offer: the player turns the friend down by himself.
  if (scene().name() == scene_name::demo_house) {
    // With both set before the fill, slot 15 is an ordinary player's message: the reply sheet does
    // not open, and outcome() takes the refusal.
    id_jawaban = 2;
    sudah_menjawab = true;
  }
  // Slot 0 is left alone, so what the opening wrote there survives later fills.
  copy_messages(plea, 1, script, str_text_pesan, urutan_pengirim);
  if (sudah_menjawab) {
    str_text_pesan[15] = id_jawaban == 2 ? script[21] : script[20];
    urutan_pengirim[15] = player;
  } else {
    str_text_pesan[15].clear();
    urutan_pengirim[15] = reply_choice;
  }
  copy_messages(id_jawaban == 2 ? loan_refused : loan_accepted, 16, script, str_text_pesan, urutan_pengirim);
}

void sc_text_whatsapp::fill_landlord() {
  for (std::size_t i = 0; i < landlord_opening.size(); ++i) {
    str_text_pesan[i] = landlord_opening[i].text;
    urutan_pengirim[i] = landlord_opening[i].sender;
  }
  auto copy = [this](const auto& messages) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
      // The continuation follows the five opening messages, hence slot 5.
      str_text_pesan[5 + i] = messages[i].text;
      urutan_pengirim[5 + i] = messages[i].sender;
    }
  };
  if (id_WA == 3) {
    copy(rent_paid_at_once);
  } else {
    copy(rent_asked_to_wait);
  }
}

// The driver.

void sc_text_whatsapp::show_typing_line() { say(Text_mengetik_yadi, std::string(typing_line)); }

// One step of the conversation. It does not loop: a contact's or link bubble starts the next step
// itself, while a player's message or a reply waits for the player and resumes through the send
// button.
Routine sc_text_whatsapp::proses_selanjutnya() {
  co_await wait(1);
  // Tested before the increment, so the slot at the limit is still shown: with a limit of 17, slot
  // 17 appears and the step after it ends the chat. The second test keeps the index inside the
  // table.
  if (id_pesan_wa >= batas_percakapan || id_pesan_wa + 1 >= chat::slots) {
    outcome();
    co_return;
  }
  ++id_pesan_wa;
  // Refilled at this point so that an answer given since the last step counts.
  isi_pesan_wanya();
  switch (urutan_pengirim[std::size_t(id_pesan_wa)]) {
    case contact:
      show_typing_line();
      co_await wait(typing_line_seconds);
      fungsi_tambah_wa_yadi_biasa();
      play_sound(sound::message);
      break;
    case player:
      // Must be set before the typing routine starts, which copies it into the input line.
      textnya = str_text_pesan[std::size_t(id_pesan_wa)];
      start(proses_player_mengetik());
      break;
    case link_bubble:
      show_typing_line();
      co_await wait(typing_line_seconds);
      fungsi_tambah_wa_yadi_url();
      play_sound(sound::message);
      break;
    // id_pesan_wa stays on this slot while the player chooses and types, so the sent reply becomes
    // this slot's message.
    case reply_choice:
      say(Text_mengetik_yadi, "");
      co_await wait(typing_line_seconds);
      munculkan_panel_apa_balasan_WA();
      break;
    default: break;
  }
}

void sc_text_whatsapp::outcome() {
  switch (id_WA) {
    case 1:
      // Answer 2 is the refusal in both of the friend's chats; the other branch unlocks the link.
      if (id_jawaban == 2) {
        start(proses_happy_ending_1());
      } else {
        start(proses_bisa_buka_url());
      }
      break;
    case 2:
      if (id_jawaban == 2) {
        if (sc_Skenario_Game) sc_Skenario_Game->jumlah_main = play_count_without_loans;
        open_dialog(sc_Script_Utama, no_loan_dialog);
        if (sc_Isi_Dialog) sc_Isi_Dialog->gak_pinjol = true;
      } else {
        start(proses_bisa_buka_url());
      }
      break;
    case 3:
      if (sc_Script_Utama) start(sc_Script_Utama->proses_pakai_jeda(rent_paid));
      break;
    case 4:
      // Slot 10 is the landlord's "Bagaimana pak?". If the limit stops the chat there, the choice
      // is shown; stopping at another slot goes on to the rent being paid.
      if (id_pesan_wa == 10) {
        // The rent choice comes back, less the button that asked to wait.
        if (sc_Skenario_Game) show(sc_Skenario_Game->Panel_kasih_pilihan);
      } else if (sc_Script_Utama) {
        start(sc_Script_Utama->proses_pakai_jeda(rent_paid));
      }
      break;
    default: break;
  }
}

// The openings.

Routine sc_text_whatsapp::proses_lg_ngewhatsapp_1() {
  need_cursor(sc_Script_Utama, true);
  co_await next_frame();
  // The last slot that fill_conversation_1() writes.
  batas_percakapan = 17;
  id_panel_pilihan = 1;
  isi_pesan_wanya();
  textnya = str_text_pesan[0];
  show(Panel_penghalang_tekan_url);
  fungsi_tambah_wa_yadi_awal();
}

Routine sc_text_whatsapp::proses_lg_ngewhatsapp_2() {
  need_cursor(sc_Script_Utama, true);
  co_await next_frame();
  batas_percakapan = 18;
  id_panel_pilihan = 3;
  // Also loads the second script, which is why element 0 can be read from array_text_WA just
  // below.
  isi_pesan_wanya();
  const std::vector<std::string>* script =
      sc_Isi_Dialog_Terjemahan_Lain ? &sc_Isi_Dialog_Terjemahan_Lain->array_text_WA : nullptr;
  str_text_pesan[0] = script && !script->empty() ? (*script)[0] : "";
  urutan_pengirim[0] = player;
  textnya = str_text_pesan[0];
  show(Panel_penghalang_tekan_url);
  // The player writes first here, so the chat begins in the input line and no bubble appears until
  // the message is sent.
  start(proses_player_mengetik());
}

Routine sc_text_whatsapp::proses_lg_ngewhatsapp_3() {
  need_cursor(sc_Script_Utama, true);
  co_await next_frame();
  pak_zuro_ngewhatsapp_3x();
}

// Puts the five opening messages up at once, without the steps and waits of proses_selanjutnya(),
// so that they look like older messages.
void sc_text_whatsapp::pak_zuro_ngewhatsapp_3x() {
  isi_pesan_wanya();
  for (std::size_t i = 0; i < landlord_opening.size(); ++i) {
    // The plain bubble reads its text from the table by id_pesan_wa, the dated one from textnya
    // and text_tanggal, so all three are set on each pass.
    id_pesan_wa = int(i);
    textnya = landlord_opening[i].text;
    text_tanggal = landlord_opening[i].date;
    if (text_tanggal.empty()) {
      fungsi_tambah_wa_yadi_awal();
    } else {
      fungsi_tambah_wa_ada_tanggal();
    }
  }
  // Leaves the chat at slot 5, the player's answer, with its text ready in textnya.
  id_pesan_wa = int(landlord_opening.size());
  textnya = str_text_pesan[std::size_t(id_pesan_wa)];
}

void sc_text_whatsapp::kirim_wa_ke_pak_zuro(std::string text) {
  // This is the text seen while typing. On sending, the bubble takes the table's line for the
  // current slot, so the two should be kept alike.
  textnya = std::move(text);
  start(proses_player_mengetik());
}

// The refusal: the player puts the phone away for good.
Routine sc_text_whatsapp::proses_happy_ending_1() {
  sc_script_utama* hub = sc_Script_Utama;
  if (!hub) co_return;
  co_await wait(2);
  // Runs alongside: this routine does not wait for it to finish, but changes the scene 1.25
  // seconds after starting it.
  start(hub->proses_munculkan_panel_hitam_singkat(refusal_cut));
  co_await wait(1.25);
  hide(Panel_handphone);
  if (sc_Isi_Dialog && sc_Isi_Dialog->mas_zazi) {
    sc_Isi_Dialog->mas_zazi->show();
    if (auto* body = sc_Isi_Dialog->mas_zazi->get<sc_gerakan_mas_zazi>()) body->ending_zazi_menolak_judi();
  }
  if (sc_Skenario_Game) {
    show(sc_Skenario_Game->hp_android_mas_zazi);
    hide(sc_Skenario_Game->ktp_mas_zazi);
    if (sc_Skenario_Game->televisi) {
      // A television without the component or without a sound source is skipped.
      if (auto* tv = sc_Skenario_Game->televisi->get<sc_televisi>(); tv && tv->audio_ss_channel) {
        tv->audio_ss_channel->stop();
      }
    }
  }
  if (hub->sc_Gerakan_Mas_Zazi) hub->sc_Gerakan_Mas_Zazi->ganti_arah_kepala(0);
  if (hub->sc_Raycast) hub->sc_Raycast->hilangkan_crosshair();
  co_await wait(0.5);
  // The cursor requested by the opening is given back before the closing dialogue opens.
  need_cursor(hub, false);
  open_dialog(hub, refusal_dialog);
  if (hub->setting_Player) hub->setting_Player->ganti_text_game_over(refusal_ending);
  if (hub->sc_Raycast) hub->sc_Raycast->hilangkan_crosshair();
}
