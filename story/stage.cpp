/*
 * Turns the story's stage directions into calls on the hub and on the services it points to. The
 * object helpers and the glitch, main camera and look-back calls pass over a null pointer, while
 * the others dereference what the hub holds without a test. Methods are const because a Stage's
 * own references never change, though the scene behind them does. Stage state lives in those
 * services, so copies of a Stage act on the same scene.
 */
#include "story/stage.h"

#include "common/rendering.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/stage.h"

// The three services are bound here once, so the hub's pointers to them must be set before a Stage
// is made; a pointer replaced later is not followed.
Stage::Stage(sc_script_utama& hub)
    : hub(hub), registry(*hub.sc_Skenario_Game), settings(*hub.setting_Player), script(*hub.sc_Isi_Dialog) {}

// Looked up at each call, unlike the bound services, so it follows the hub's present pointer.
sc_raycast& Stage::ray() const { return *hub.sc_Raycast; }

bool Stage::desktop() const { return settings.id_perangkat == device_mode::desktop; }

void Stage::show(Object* object) {
  if (object) object->show();
}

void Stage::hide(Object* object) {
  if (object) object->hide();
}

void Stage::tag(Object* object, std::string_view tag) {
  if (object) object->tag = tag;
}

void Stage::name(Object* object, std::string_view name) {
  if (object) object->name = name;
}

void Stage::aksi(Object* object, int value) { stage::aksi(object, value); }

void Stage::reach(float metres) const { ray().maxDistance = metres; }

void Stage::movement(int mode) const { ray().bisa_gerakan_player(mode); }

void Stage::placement(int id) const { registry.pindahkan_player(id); }

void Stage::status(int id) const { registry.random_status_saat_time_skip(id); }

void Stage::give_look_back() const {
  // Leaving here skips the settings call too, so a handheld without a character control gets
  // neither half back.
  if (desktop() || !hub.characterControl) return;
  hub.characterControl->balikin_kec_look();
  settings.beri_lihat_kembali();
}

void Stage::cursor(bool shown) const { settings.munculkan_cursor_dekstop_n_hp(shown); }

void Stage::glitch_on(int tint) const {
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch(tint);
}

void Stage::glitch_off() const {
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->hilangkan_glitch();
}

void Stage::set_dialog(int id) const { script.id_dialog = id; }

void Stage::open_dialog(int id) const {
  script.id_dialog = id;
  hub.munculkan_dialognya();
}

void Stage::open_repeat_dialog(int id) const {
  // Nothing in Stage lowers this flag again; `open_dialog` writes only the plain id.
  script.dialog_berulang = true;
  script.id_dialog_berulang = id;
  hub.munculkan_dialognya();
}

std::string Stage::label(int id) const {
  hub.sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_perintilan(id);
  // Returned as a copy, so the caller's text outlives the next lookup in the shared string.
  return hub.sc_Isi_Dialog_Terjemahan_Lain->string_terjemahan_perintilan;
}

void Stage::banner(int label_id) const { hub.ganti_tasknya(task_banner::shown, label(label_id)); }

void Stage::banner_hidden() const { hub.ganti_tasknya(task_banner::hidden, ""); }

void Stage::black_panel(int value) const { hub.anim_cc_panel_hitam->set_aksi(value); }

void Stage::black_text(std::string text) const { hub.Text_hitam_animasi->set_text(std::move(text)); }

AudioSource* Stage::channel(int id) const { return hub.kanal(id); }

void Stage::sound(int id, int on_channel) const { hub.play_sound(id, on_channel); }

void Stage::phone_picture(int id) const { registry.ganti_material_hp_di_tangan(id); }

Object* Stage::camera(int k) const {
  // With 26 cameras, 25 gives the last, while 26 and -1 give null, which `show` and `hide` accept.
  return k >= 0 && k < int(script.camera_buat_cutscene.size()) ? script.camera_buat_cutscene[k] : nullptr;
}

void Stage::main_camera(bool on) const {
  if (!hub.camera_utama) return;
  // Only the Camera component is switched; the object itself stays as it is.
  if (auto* camera = hub.camera_utama->get<Camera>()) camera->set_enabled(on);
}

void Stage::run(Routine routine) const { hub.start(std::move(routine)); }

void Stage::cut_scene(int id) const { run(hub.proses_pakai_jeda(id)); }

void Stage::short_cut(int id) const { run(hub.proses_munculkan_panel_hitam_singkat(id)); }

void Stage::new_scenario(int scenario, int day) const {
  // Writes the two numbers only; opening a dialog or starting a cut is left to the caller.
  hub.id_skenario = scenario;
  registry.jumlah_hari = day;
}
