/*
 * Plays a scripted chat on the phone, one bubble at a time. munculkan_wanya() resets the screen,
 * sets id_WA and starts an opening; from then on a new bubble starts proses_selanjutnya(), which
 * moves id_pesan_wa to the next slot and leads to the next bubble. The player's lines take a
 * detour: proses_player_mengetik() has on_frame() type out textnya, and the chain resumes only in
 * fungsi_tombol_kirim(). Bubbles stay in bubbles_ in display order, and ScrollToBottom() lays the
 * whole list out again after an addition.
 */
#include <algorithm>

#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "phone/kit.h"
#include "phone/sc_text_whatsapp.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/interaction/sc_raycast.h"

using namespace phone;

namespace {

namespace labels {
inline constexpr int tap_the_link = 90;
inline constexpr int what_do_you_answer = 129;
}  // namespace labels

constexpr int after_the_scare = 4001;
constexpr int loan_offer = 181;
constexpr double typing_seconds = 2.5;
constexpr double skull_seconds = 7;

// Bubble layout, in interface units: the inner margin, the room for a date line, the gap between bubbles, and how
// much of the list's width a bubble may take.
constexpr float bubble_margin = 14;
constexpr float date_row = 26;
constexpr float bubble_gap = 10;
// In a list 400 units wide a bubble may be 296 wide, and its text wraps at 296 - 2 * 14 = 268.
constexpr float bubble_share = 0.74f;
// How far the reply sheet reaches over the message list.
constexpr float reply_sheet_overlap = 220;

// How many bytes the first `code_points` code points of a UTF-8 text take.
std::size_t prefix_bytes(const std::string& text, int code_points) {
  std::size_t at = 0;
  for (int counted = 0; at < text.size() && counted < code_points; ++counted) {
    // Steps over the lead byte, then over its continuation bytes (10xxxxxx), so a cut never falls
    // inside a character: for "éa" and one code point the result is 2. A text with fewer code
    // points gives its full size.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) ++at;
  }
  return at;
}

// Counts the bytes that are not continuation bytes, the same rule by which prefix_bytes() steps,
// so the two agree on well-formed text.
int code_point_count(const std::string& text) {
  return int(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// Bubbles are read by child position: child 1 holds the message and child 2 the date. Null means
// that the bubble has no such child or that the child carries no label.
Label* text_of(Object& bubble, std::size_t child) {
  const auto& children = bubble.children();
  return child < children.size() ? children[child]->get<Label>() : nullptr;
}

}  // namespace

std::string sc_text_whatsapp::label(int id) const { return interface_label(sc_Isi_Dialog_Terjemahan_Lain, id); }

const std::vector<Object*>& sc_text_whatsapp::bubbles() const { return bubbles_; }

void sc_text_whatsapp::play_sound(int number) {
  play_bank_sound(sc_Skenario_Game ? sc_Skenario_Game->sc_Script_Utama : sc_Script_Utama, number);
}

void sc_text_whatsapp::on_create() { kosongkan_WA(); }

void sc_text_whatsapp::on_first_frame() {
  hide(panel_apa_balasan_WA);
  hide(Button_kirim_pesan_WA_player);
  hide(bg_hitam_tengkorak);
  hide(bagian_login_game_0);
  say(Text_mengetik_yadi, "");
  if (scrollRect && content) ScrollToBottom();
}

void sc_text_whatsapp::kosongkan_WA() {
  // The objects are destroyed before the list is emptied, since bubbles_ is how they are found
  // again. Stale pointers left here would be followed by the next ScrollToBottom().
  for (Object* bubble : bubbles_) bubble->destroy();
  bubbles_.clear();
  for (int slot = 0; slot < chat::slots - 1; ++slot) {
    str_text_pesan[std::size_t(slot)].clear();
    urutan_pengirim[std::size_t(slot)] = chat::contact;
  }
}

void sc_text_whatsapp::OnContentUpdated() { ScrollToBottom(); }

// Stacks the bubbles downwards, sizes the list to fit, then scrolls. For a plain bubble with 20
// units of text (height 48) and a dated one (height 74), the tops lie at -10 and -68 and the list
// is 152 high, or 372 with the reply sheet up.
void sc_text_whatsapp::ScrollToBottom() {
  Rect* list = content ? content->get<Rect>() : nullptr;
  if (list) {
    const Rect* view = scrollRect ? scrollRect->object().get<Rect>() : nullptr;
    const float width = view ? view->laid_out_size().x : list->laid_out_size().x;
    const float widest = width * bubble_share;
    float y = bubble_gap;
    for (Object* bubble : bubbles_) {
      Rect* rect = bubble->get<Rect>();
      if (!rect) continue;
      Label* text = text_of(*bubble, 1);
      // A link bubble has empty text and so keeps the size of its template, but it still gets its
      // place in the stack.
      if (text && !text->text().empty()) {
        const TextMeasure measured = measure_text(text->text(), widest - 2 * bubble_margin, text->size, text->bold);
        const bool dated = text_of(*bubble, 2) != nullptr;
        // A unit of slack, so that the label wraps where the measure did.
        rect->size = {std::max(measured.size.x + 1, dated ? 110.0f : 0.0f) + 2 * bubble_margin,
                      measured.size.y + 2 * bubble_margin + (dated ? date_row : 0)};
      }
      rect->position.y = -y;
      y += rect->size.y + bubble_gap;
    }
    // While the reply sheet is up the newest message stands above it, not under it.
    if (panel_apa_balasan_WA && panel_apa_balasan_WA->active()) y += reply_sheet_overlap;
    // The height must be set before the scroll below, which would otherwise aim for the end of the
    // old list.
    list->size.y = y;
  }
  if (scrollRect) scrollRect->scroll_to_bottom();
}

// `templ` must not be null; the callers check it. The copy joins bubbles_ before ScrollToBottom()
// runs, because only listed bubbles are measured and placed.
Object& sc_text_whatsapp::add_bubble(Object* templ, const std::string& text) {
  say(Text_mengetik_yadi, "");
  Object& bubble = templ->copy(content);
  if (contentnya && contentnya != content) bubble.set_parent(contentnya, Object::Keep::local_pose);
  bubble.set_local_scale(1);
  bubble.show();
  if (Label* label = text_of(bubble, 1)) label->set_text(text);
  bubbles_.push_back(&bubble);
  ScrollToBottom();
  return bubble;
}

// Shows the contact's message of the current slot without moving on, which lets an opening place
// bubbles by itself. fungsi_tambah_wa_yadi_biasa() does the same and then starts the next step.
void sc_text_whatsapp::fungsi_tambah_wa_yadi_awal() {
  isi_pesan_wanya();
  textnya = str_text_pesan[std::size_t(std::clamp(id_pesan_wa, 0, chat::slots - 1))];
  if (pesan_templeate_wa_yadi_biasa) add_bubble(pesan_templeate_wa_yadi_biasa, textnya);
}

void sc_text_whatsapp::fungsi_tambah_wa_yadi_biasa() {
  fungsi_tambah_wa_yadi_awal();
  start(proses_selanjutnya());
}

void sc_text_whatsapp::fungsi_tambah_wa_ada_tanggal() {
  isi_pesan_wanya();
  if (!pesan_templeate_wa_biasa_ada_tanggal) return;
  // Unlike the other contact bubble, this one takes textnya and text_tanggal as the caller left
  // them, so both must be set beforehand.
  Object& bubble = add_bubble(pesan_templeate_wa_biasa_ada_tanggal, textnya);
  // The date can be filled in after the layout: a dated bubble gets a fixed row and a minimum
  // width, and the date's own text is not measured.
  if (Label* date = text_of(bubble, 2)) date->set_text(text_tanggal);
}

void sc_text_whatsapp::fungsi_tambah_wa_yadi_url() {
  if (pesan_templeate_wa_yadi_url) {
    // The empty text keeps the bubble at its template's size. The conversation goes on below
    // whether or not the link has been pressed.
    Object& bubble = add_bubble(pesan_templeate_wa_yadi_url, "");
    if (auto* button = bubble.get_below<Button>()) button->on_click = [this] { buka_urlnya(); };
  }
  start(proses_selanjutnya());
}

void sc_text_whatsapp::fungsi_tambah_wa_player() {
  // The refill overwrites what fungsi_tombol_kirim() has just stored, so the bubble shows the
  // script's line. Slot 0 of the second conversation is not refilled and keeps the typed text.
  isi_pesan_wanya();
  textnya = str_text_pesan[std::size_t(std::clamp(id_pesan_wa, 0, chat::slots - 1))];
  if (pesan_templeate_wa_player) add_bubble(pesan_templeate_wa_player, textnya);
}

void sc_text_whatsapp::munculkan_wanya(int id) {
  sc_raycast* ray = sc_Script_Utama && sc_Script_Utama->sc_Raycast ? sc_Script_Utama->sc_Raycast : sc_Raycast;
  if (ray) ray->bisa_gerakan_player(movement::frozen);
  show(Panel_handphone);
  // Nothing of a conversation opened before stays on the screen.
  hide(panel_apa_balasan_WA);
  hide(Button_kirim_pesan_WA_player);
  hide(bg_hitam_tengkorak);
  kita_mengetik = false;
  say(Text_yg_diketik, "");
  kosongkan_WA();
  // id_WA has to be set before the table is filled, since isi_pesan_wanya() chooses the
  // conversation by it.
  id_WA = id;
  id_pesan_wa = 0;
  sudah_menjawab = false;
  // Ids 1 and 2 are the friend's chats, 3 and 4 the landlord's. Another id leaves the phone open
  // on an empty chat.
  if (id < 1 || id > 4) return;
  const bool friend_chat = id <= 2;
  if (foto_avatar) foto_avatar->texture = friend_chat ? foto_yadi : foto_pak_zuro;
  say(text_nama_yadi, friend_chat ? "Yadi Prasetyo" : "Pak Zuro Hadiwinoto");
  if (id == 1) {
    start(proses_lg_ngewhatsapp_1());
  } else if (id == 2) {
    start(proses_lg_ngewhatsapp_2());
  } else {
    if (id == 3) {
      // Slots 5 to 7 hold the exchange in which the rent is paid at once, so the chain ends after
      // slot 7.
      batas_percakapan = 7;
      isi_pesan_wanya();
      textnya = str_text_pesan[5];
    }
    start(proses_lg_ngewhatsapp_3());
  }
}

// Typing.

Routine sc_text_whatsapp::proses_player_mengetik() {
  say(Text_yg_diketik, "");
  // Types whatever textnya holds, so the caller sets it first. The routine ends by offering the
  // send button; it does not send.
  textToWrite = textnya;
  jumlah_kata = 0;
  time_perkata = 0.035f;
  kita_mengetik = true;
  play_sound(sound::typing);
  // At 0.035 seconds a letter, 2.5 seconds cover about 71 letters. Typing stops then even if the
  // text is longer.
  co_await wait(typing_seconds);
  kita_mengetik = false;
  show(Button_kirim_pesan_WA_player);
}

// Sets the text and the pace but not kita_mengetik, without which on_frame() types nothing.
void sc_text_whatsapp::ketik_per_kata(std::string text, float seconds) {
  textToWrite = std::move(text);
  time_perkata = seconds;
  jumlah_kata = 0;
}

void sc_text_whatsapp::on_frame() {
  // Nothing is typed while the game stands still.
  if (!kita_mengetik || frame_time() <= 0 || jumlah_kata >= code_point_count(textToWrite)) return;
  timer -= frame_time();
  if (timer > 0) return;
  // Adding the interval instead of resetting the timer carries the overshoot along: at -0.005 the
  // next letter is due in 0.03 seconds, not 0.035. At most one letter appears per frame.
  timer += time_perkata;
  ++jumlah_kata;
  say(Text_yg_diketik, textToWrite.substr(0, prefix_bytes(textToWrite, jumlah_kata)));
}

void sc_text_whatsapp::fungsi_tombol_kirim() {
  // Hidden first, so that one message is not sent twice.
  hide(Button_kirim_pesan_WA_player);
  const std::size_t slot = std::size_t(std::clamp(id_pesan_wa, 0, chat::slots - 1));
  // The input line is read before it is emptied below.
  str_text_pesan[slot] = Text_yg_diketik ? Text_yg_diketik->text() : std::string();
  say(Text_yg_diketik, "");
  fungsi_tambah_wa_player();
  start(proses_selanjutnya());
  play_sound(sound::tap);
}

// Replies.

void sc_text_whatsapp::munculkan_panel_apa_balasan_WA() {
  show(panel_apa_balasan_WA);
  say(Text_apa_balasan_WA, label(labels::what_do_you_answer));
  if (!sc_Isi_Dialog_Terjemahan_Lain) return;
  // The openings set id_panel_pilihan, 1 for the first conversation and 3 for the second, and that
  // decides which script is loaded before the replies are read.
  if (id_panel_pilihan == 1) sc_Isi_Dialog_Terjemahan_Lain->isi_WAnya_1();
  if (id_panel_pilihan == 3) sc_Isi_Dialog_Terjemahan_Lain->isi_WAnya_2();
  const std::vector<std::string>& script = sc_Isi_Dialog_Terjemahan_Lain->array_text_WA;
  // Elements 20 and 21 are the two replies. The table fills read the same two for the reply slot,
  // so the order must match there.
  string_jawaban_WA_1 = script.size() > 20 ? script[20] : "";
  string_jawaban_WA_2 = script.size() > 21 ? script[21] : "";
  say(Text_jawaban_WA_1, string_jawaban_WA_1);
  say(Text_jawaban_WA_2, string_jawaban_WA_2);
  // Runs after the sheet is shown, because the layout adds the room for it only while it is
  // active.
  ScrollToBottom();
}

void sc_text_whatsapp::fungsi_tombol_kasih_jawaban_player_ke_WA(int id) {
  id_jawaban = id;
  // From the next fill on, the reply slot belongs to the player and the slots behind it follow
  // id_jawaban.
  sudah_menjawab = true;
  if (id_WA == 1 || id_WA == 2) {
    if (id == 2) {
      textnya = string_jawaban_WA_2;
      hide(panel_apa_balasan_WA);
      start(proses_player_mengetik());
    } else if (id == 1) {
      // Kept through the skull scene: in the second conversation the reply is typed only when that
      // scene is over. In the first a dialogue opens instead.
      textnya = string_jawaban_WA_1;
      start(proses_memilih_boleh_bro());
    }
  }
  play_sound(sound::tap);
}

Routine sc_text_whatsapp::proses_memilih_boleh_bro() {
  show(Panel_handphone);
  hide(panel_apa_balasan_WA);
  show(bg_hitam_tengkorak);
  set_aksi(anim_cc_tengkorak, 1);
  play_sound(sound::skull_scare);
  co_await wait(skull_seconds);
  hide(bg_hitam_tengkorak);
  if (sc_Script_Utama) sc_Script_Utama->mainkan_musik(sound::dread_music, music_fade::quick_fade);
  if (id_WA == 1) {
    open_dialog(sc_Script_Utama, after_the_scare);
  } else if (id_WA == 2) {
    start(proses_player_mengetik());
  }
}

// The link.

Routine sc_text_whatsapp::proses_bisa_buka_url() {
  // The openings of the friend's chats put this panel up, and it comes down here three seconds
  // after the start, 0.5 before the banner and 2.5 after it.
  show(Panel_penghalang_tekan_url);
  co_await wait(0.5);
  if (sc_Script_Utama) sc_Script_Utama->ganti_tasknya(task_banner::shown, label(labels::tap_the_link));
  co_await wait(2.5);
  hide(Panel_penghalang_tekan_url);
}

void sc_text_whatsapp::buka_urlnya() {
  play_sound(sound::tap);
  if (sc_Script_Utama) sc_Script_Utama->ganti_tasknya(task_banner::hidden, "");
  // The first conversation's link swaps the chat for the login part; the second's leaves the phone
  // and ends in the loan dialogue.
  if (id_WA == 1) {
    show(Panel_penghalang_tekan_url);
    hide(bagian_whatsapp);
    show(bagian_login_game_0);
  } else if (id_WA == 2) {
    start(proses_buka_pinjol());
  }
  if (sc_Script_Utama) sc_Script_Utama->ganti_tasknya(task_banner::hidden, "");
}

Routine sc_text_whatsapp::proses_buka_pinjol() {
  co_await wait(1);
  hide(Panel_handphone);
  if (sc_Skenario_Game) {
    hide(sc_Skenario_Game->hp_android_di_meja);
    show(sc_Skenario_Game->hp_android_di_tangan);
    sc_Skenario_Game->ganti_material_hp_di_tangan(picture::loan_offer);
  }
  if (sc_Script_Utama) hide(sc_Script_Utama->Panel_handphone);
  co_await wait(1);
  open_dialog(sc_Script_Utama, loan_offer);
}
