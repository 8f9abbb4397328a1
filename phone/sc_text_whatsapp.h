#pragma once

// The messenger of the player's phone. It shows one scripted conversation at a time as a scrolling list of bubbles:
// the contact's messages come after a typing line, the player's own are typed into the input box by themselves and
// posted with the send button, a reply panel offers two answers where the conversation turns, and a link bubble leads
// into the gambling site or the loan app. chat.cpp holds the screen; conversations.cpp the four conversations, their
// message tables and the driver that plays them.
//
// Conversations 1 and 2 are with the friend Yadi (the site, then a loan), 3 and 4 with the landlord Zuro (the rent
// paid at once, or asked to wait a day).

#include <array>
#include <string>
#include <vector>

#include "common/animation.h"
#include "common/object.h"
#include "common/routine.h"
#include "common/ui.h"

class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_skenario_game;
class setting_player;
class sc_raycast;
class sc_script_utama;

namespace chat {

// What the driver does with a message.
enum Sender { contact = 0, player = 1, link_bubble = 2, reply_choice = 3 };
inline constexpr int slots = 20;

}  // namespace chat

class sc_text_whatsapp : public Component {
 public:
  // The message table: slot i holds message i's text and sender.
  std::array<std::string, chat::slots> str_text_pesan;
  std::array<int, chat::slots> urutan_pengirim{};

  int id_WA = 0;
  // The current message, and the conversation's last.
  int id_pesan_wa = 0;
  int batas_percakapan = 0;
  // The reply last chosen, 1 or 2; kept from conversation to conversation.
  int id_jawaban = 0;
  // Whether the open conversation has had its reply chosen.
  bool sudah_menjawab = false;
  // Whose options the reply panel shows: 1 the first chat script, 3 the second.
  int id_panel_pilihan = 0;

  std::string textnya;
  std::string text_tanggal;
  std::string string_jawaban_WA_1;
  std::string string_jawaban_WA_2;

  // The input box's typing.
  bool kita_mengetik = false;
  std::string textToWrite;
  int jumlah_kata = 0;
  float time_perkata = 0.035f;
  float timer = 0;

  // Bubble templates: text on child 1, a dated bubble's date on child 2; the link bubble has fixed content.
  Object* pesan_templeate_wa_yadi_biasa = nullptr;
  Object* pesan_templeate_wa_biasa_ada_tanggal = nullptr;
  Object* pesan_templeate_wa_yadi_url = nullptr;
  Object* pesan_templeate_wa_player = nullptr;
  // The message list: copies are made under `content` and kept under `contentnya`.
  Object* content = nullptr;
  Object* contentnya = nullptr;
  ScrollView* scrollRect = nullptr;

  Object* Panel_handphone = nullptr;
  Object* bagian_whatsapp = nullptr;
  Object* bagian_login_game_0 = nullptr;
  Label* Text_mengetik_yadi = nullptr;
  Label* Text_yg_diketik = nullptr;
  Object* Button_kirim_pesan_WA_player = nullptr;
  Object* panel_apa_balasan_WA = nullptr;
  Label* Text_apa_balasan_WA = nullptr;
  Label* Text_jawaban_WA_1 = nullptr;
  Label* Text_jawaban_WA_2 = nullptr;
  Object* bg_hitam_tengkorak = nullptr;
  Animator* anim_cc_tengkorak = nullptr;
  // Keeps the link bubble from being tapped.
  Object* Panel_penghalang_tekan_url = nullptr;
  Image* foto_avatar = nullptr;
  Label* text_nama_yadi = nullptr;
  const Texture* foto_yadi = nullptr;
  const Texture* foto_pak_zuro = nullptr;

  sc_isi_dialog* sc_Isi_Dialog = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  sc_skenario_game* sc_Skenario_Game = nullptr;
  setting_player* setting_Player = nullptr;
  sc_raycast* sc_Raycast = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;

  // Opens conversation `id`; another id only clears the screen.
  void munculkan_wanya(int id);
  // Routine builders; the caller starts them on its own object. The driver's next step, and the player's typing.
  Routine proses_selanjutnya();
  Routine proses_player_mengetik();

  // Bound to the screen's buttons.
  void fungsi_tombol_kirim();
  void fungsi_tombol_kasih_jawaban_player_ke_WA(int id);
  void buka_urlnya();
  void OnContentUpdated();

  void kosongkan_WA();
  void ScrollToBottom();
  void fungsi_tambah_wa_yadi_awal();
  void fungsi_tambah_wa_yadi_biasa();
  void fungsi_tambah_wa_ada_tanggal();
  void fungsi_tambah_wa_yadi_url();
  void fungsi_tambah_wa_player();
  void munculkan_panel_apa_balasan_WA();
  // The message table of the open conversation, in the current language.
  void isi_pesan_wanya();
  void ketik_per_kata(std::string text, float seconds);
  // The landlord's five opening messages at once; nothing calls it.
  void pak_zuro_ngewhatsapp_3x();
  void kirim_wa_ke_pak_zuro(std::string text);

  Routine proses_lg_ngewhatsapp_1();
  Routine proses_lg_ngewhatsapp_2();
  Routine proses_lg_ngewhatsapp_3();
  Routine proses_happy_ending_1();
  Routine proses_memilih_boleh_bro();
  Routine proses_bisa_buka_url();
  Routine proses_buka_pinjol();

  // The bubbles on the list, oldest first.
  const std::vector<Object*>& bubbles() const;

 protected:
  void on_create() override;
  void on_first_frame() override;
  void on_frame() override;

 private:
  Object& add_bubble(Object* templ, const std::string& text);
  void play_sound(int number);
  void fill_conversation_1();
  void fill_conversation_2();
  void fill_landlord();
  void outcome();
  void show_typing_line();
  std::string label(int id) const;

  std::vector<Object*> bubbles_;
};
