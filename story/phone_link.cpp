/*
 * Passes the story's requests on to the phone's site panel, chat and camera tasks. Site and chat
 * calls fetch their pointer from the hub each time and do nothing when it is null, so callers need
 * no check of their own. Camera tasks are reached through hub.setting_Player or the registry,
 * which must exist; only the task or camera behind them may be missing.
 */
#include "story/phone_link.h"

#include "phone/sc_dadu_berputar.h"
#include "phone/sc_gerakan_hp_foto_ktp.h"
#include "phone/sc_gerakan_hp_selfie.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "phone/sc_text_whatsapp.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"

// A scene without the phone (the run ending, the signature scene) passes over every request.

namespace phone {

namespace {

sc_panel_awal_dan_top_up* site(sc_script_utama& hub) { return hub.sc_Panel_Awal_Dan_Top_Up; }
sc_text_whatsapp* chat(sc_script_utama& hub) { return hub.sc_Text_Whatsapp; }

AudioSource* gambling_music(sc_script_utama& hub) {
  sc_panel_awal_dan_top_up* s = site(hub);
  return s && s->sc_Dadu_Berputar ? s->sc_Dadu_Berputar->audio_musik_judi : nullptr;
}

void show(Object* object) {
  if (object) object->show();
}

// Changes only whether the button reacts, not whether it is visible. A null object, or one without
// a Button, is passed over.
void set_interactable(Object* button, bool enabled) {
  if (Button* b = button ? button->get<Button>() : nullptr) b->interactable = enabled;
}

}  // namespace

void clear_site(sc_script_utama& hub) {
  if (auto* s = site(hub)) s->kosongkan_isi_dari_panel_handphone();
}

void set_bet_level(sc_script_utama& hub) {
  if (auto* s = site(hub)) s->penentuan_id_level();
}

void open_site(sc_script_utama& hub) {
  if (auto* s = site(hub)) s->buka_game_judi();
}

void show_game_screen(sc_script_utama& hub) {
  if (auto* s = site(hub)) show(s->bagian_permainan);
}

void show_chat_screen(sc_script_utama& hub) {
  if (auto* s = site(hub)) show(s->bagian_whatsapp);
}

// The volume applies only when this call starts the music. If it already plays at 0.3, a request
// for 1 leaves it at 0.3.
void play_gambling_music(sc_script_utama& hub, float volume) {
  AudioSource* music = gambling_music(hub);
  if (!music || music->playing()) return;
  music->play();
  music->volume = volume;
}

void stop_gambling_music(sc_script_utama& hub) {
  if (AudioSource* music = gambling_music(hub)) music->stop();
}

void scripted_spin_series(sc_script_utama& hub) {
  if (auto* s = site(hub)) s->judi_skenario_4();
}

void open_chat_on_site(sc_script_utama& hub, int id) {
  if (auto* s = site(hub)) s->buka_whatsapp(id);
}

void open_chat(sc_script_utama& hub, int id) {
  if (auto* c = chat(hub)) c->munculkan_wanya(id);
}

void set_chat_position(sc_script_utama& hub, int message, int limit) {
  if (auto* c = chat(hub)) {
    c->id_pesan_wa = message;
    c->batas_percakapan = limit;
  }
}

void set_chat_limit(sc_script_utama& hub, int limit) {
  if (auto* c = chat(hub)) c->batas_percakapan = limit;
}

// Without a chat the caller still receives a Routine, a default-constructed one, and so needs no
// separate path.
Routine chat_next_step(sc_script_utama& hub) {
  auto* c = chat(hub);
  return c ? c->proses_selanjutnya() : Routine();
}

Routine chat_player_typing(sc_script_utama& hub) {
  auto* c = chat(hub);
  return c ? c->proses_player_mengetik() : Routine();
}

void choose_bet(sc_script_utama& hub) {
  if (auto* s = site(hub)) s->memasang_taruhan();
}

void broken_withdraw_enabled(sc_script_utama& hub, bool enabled) {
  if (auto* s = site(hub)) set_interactable(s->Button_withdraw_eror, enabled);
}

// Changes the shown text only. The amount itself is kept in the registry, so a caller that alters
// it must update both, as tombol_withdraw does.
void show_site_balance(sc_script_utama& hub, const std::string& text) {
  if (auto* s = site(hub); s && s->Text_angka_your_balance) s->Text_angka_your_balance->set_text(text);
}

void withdraw_enabled(sc_script_utama& hub, bool enabled) {
  if (auto* s = site(hub)) set_interactable(s->Button_withdraw, enabled);
}

void show_404(sc_script_utama& hub) {
  if (auto* s = site(hub)) show(s->bagian_404);
}

void withdraw_notice(sc_script_utama& hub, const char* text) {
  if (auto* s = site(hub); s && s->Text_notif_withdraw) s->Text_notif_withdraw->set_text(text);
}

// The order matters: clearing hides every screen, so it has to come before the menu is shown.
// Unlike play_gambling_music, this starts the music without setting a volume, so the source keeps
// the one it had.
void open_broken_site(sc_script_utama& hub) {
  sc_panel_awal_dan_top_up* s = site(hub);
  if (!s) return;
  s->kosongkan_isi_dari_panel_handphone();
  show(s->bagian_main_menu_judi);
  s->setting_bagian_main_menu_judi();
  if (AudioSource* music = gambling_music(hub)) music->play();
  // Done after the menu's setup, so that nothing the setup does to these buttons can override it.
  // They are switched off, not hidden.
  for (Object* button : {s->Button_top_up, s->Button_play, s->Button_withdraw}) set_interactable(button, false);
  hub.setting_Player->munculkan_cursor_dekstop_n_hp(true);
  show(s->Button_withdraw_eror);
}

void reset_card_photo(sc_script_utama& hub) {
  if (auto* task = hub.setting_Player->sc_Gerakan_Hp_Foto_Ktp) task->tempatkan_di_awal();
}

void card_photo_active(sc_script_utama& hub, bool active) {
  if (auto* task = hub.setting_Player->sc_Gerakan_Hp_Foto_Ktp) task->aktif = active;
}

// The task is looked up as a component of the selfie camera object, so a missing camera or a
// camera without the component leaves nothing to reset.
void reset_selfie(sc_script_utama& hub) {
  Object* camera = hub.sc_Skenario_Game->Camera_selfie;
  if (auto* task = camera ? camera->get<sc_gerakan_hp_selfie>() : nullptr) task->tempatkan_di_awal();
}

void selfie_active(sc_script_utama& hub, bool active) {
  if (auto* task = hub.setting_Player->sc_Gerakan_Hp_Selfie) task->aktif = active;
}

}  // namespace phone
