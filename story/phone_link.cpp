#include "story/phone_link.h"

#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"

#if __has_include("phone/sc_panel_awal_dan_top_up.h")
#define STORY_HAS_PHONE 1
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_gerakan_hp_foto_ktp.h"
#include "phone/sc_gerakan_hp_selfie.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "phone/sc_text_whatsapp.h"
#endif

namespace phone {

#ifdef STORY_HAS_PHONE

void clear_site(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->kosongkan_isi_dari_panel_handphone(); }
void set_bet_level(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->penentuan_id_level(); }
void open_site(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->buka_game_judi(); }
void show_game_screen(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->bagian_permainan->show(); }
void show_chat_screen(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->bagian_whatsapp->show(); }

void play_gambling_music(sc_script_utama& hub, float volume) {
  AudioSource* music = hub.sc_Panel_Awal_Dan_Top_Up->sc_Dadu_Berputar->audio_musik_judi;
  if (music->playing()) return;
  music->play();
  music->volume = volume;
}

void stop_gambling_music(sc_script_utama& hub) {
  hub.sc_Panel_Awal_Dan_Top_Up->sc_Dadu_Berputar->audio_musik_judi->stop();
}
void scripted_spin_series(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->judi_skenario_4(); }
void open_chat_on_site(sc_script_utama& hub, int id) { hub.sc_Panel_Awal_Dan_Top_Up->buka_whatsapp(id); }
void open_chat(sc_script_utama& hub, int id) { hub.sc_Text_Whatsapp->munculkan_wanya(id); }

void set_chat_position(sc_script_utama& hub, int message, int limit) {
  hub.sc_Text_Whatsapp->id_pesan_wa = message;
  hub.sc_Text_Whatsapp->batas_percakapan = limit;
}

void set_chat_limit(sc_script_utama& hub, int limit) { hub.sc_Text_Whatsapp->batas_percakapan = limit; }

Routine chat_next_step(sc_script_utama& hub) { return hub.sc_Text_Whatsapp->proses_selanjutnya(); }
Routine chat_player_typing(sc_script_utama& hub) { return hub.sc_Text_Whatsapp->proses_player_mengetik(); }
void choose_bet(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->memasang_taruhan(); }

void broken_withdraw_enabled(sc_script_utama& hub, bool enabled) {
  if (auto* b = hub.sc_Panel_Awal_Dan_Top_Up->Button_withdraw_eror->get<Button>()) b->interactable = enabled;
}

void show_site_balance(sc_script_utama& hub, const std::string& text) {
  hub.sc_Panel_Awal_Dan_Top_Up->Text_angka_your_balance->set_text(text);
}

void withdraw_enabled(sc_script_utama& hub, bool enabled) {
  if (auto* b = hub.sc_Panel_Awal_Dan_Top_Up->Button_withdraw->get<Button>()) b->interactable = enabled;
}

void show_404(sc_script_utama& hub) { hub.sc_Panel_Awal_Dan_Top_Up->bagian_404->show(); }

void withdraw_notice(sc_script_utama& hub, const char* text) {
  hub.sc_Panel_Awal_Dan_Top_Up->Text_notif_withdraw->set_text(text);
}

void open_broken_site(sc_script_utama& hub) {
  sc_panel_awal_dan_top_up& site = *hub.sc_Panel_Awal_Dan_Top_Up;
  site.kosongkan_isi_dari_panel_handphone();
  site.bagian_main_menu_judi->show();
  site.setting_bagian_main_menu_judi();
  site.sc_Dadu_Berputar->audio_musik_judi->play();
  for (Object* button : {site.Button_top_up, site.Button_play, site.Button_withdraw}) {
    if (auto* b = button->get<Button>()) b->interactable = false;
  }
  hub.setting_Player->munculkan_cursor_dekstop_n_hp(true);
  site.Button_withdraw_eror->show();
}

void reset_card_photo(sc_script_utama& hub) { hub.setting_Player->sc_Gerakan_Hp_Foto_Ktp->tempatkan_di_awal(); }
void card_photo_active(sc_script_utama& hub, bool active) {
  hub.setting_Player->sc_Gerakan_Hp_Foto_Ktp->aktif = active;
}

void reset_selfie(sc_script_utama& hub) {
  if (auto* task = hub.sc_Skenario_Game->Camera_selfie->get<sc_gerakan_hp_selfie>()) task->tempatkan_di_awal();
}

void selfie_active(sc_script_utama& hub, bool active) {
  if (hub.setting_Player->sc_Gerakan_Hp_Selfie) hub.setting_Player->sc_Gerakan_Hp_Selfie->aktif = active;
}

#else

void clear_site(sc_script_utama&) {}
void set_bet_level(sc_script_utama&) {}
void open_site(sc_script_utama&) {}
void show_game_screen(sc_script_utama&) {}
void show_chat_screen(sc_script_utama&) {}
void play_gambling_music(sc_script_utama&, float) {}
void stop_gambling_music(sc_script_utama&) {}
void scripted_spin_series(sc_script_utama&) {}
void open_chat_on_site(sc_script_utama&, int) {}
void open_chat(sc_script_utama&, int) {}
void set_chat_position(sc_script_utama&, int, int) {}
void set_chat_limit(sc_script_utama&, int) {}
Routine chat_next_step(sc_script_utama&) { return {}; }
Routine chat_player_typing(sc_script_utama&) { return {}; }
void choose_bet(sc_script_utama&) {}
void broken_withdraw_enabled(sc_script_utama&, bool) {}
void show_site_balance(sc_script_utama&, const std::string&) {}
void withdraw_enabled(sc_script_utama&, bool) {}
void show_404(sc_script_utama&) {}
void withdraw_notice(sc_script_utama&, const char*) {}
void open_broken_site(sc_script_utama& hub) { hub.setting_Player->munculkan_cursor_dekstop_n_hp(true); }
void reset_card_photo(sc_script_utama&) {}
void card_photo_active(sc_script_utama&, bool) {}
void reset_selfie(sc_script_utama&) {}
void selfie_active(sc_script_utama&, bool) {}

#endif

}  // namespace phone
