/*
 * Small helpers shared by the phone screens, which let a caller pass a missing object or hub
 * without checking it first. The dialogue helpers set the id and the line on sc_Isi_Dialog and
 * only then ask the hub to open it.
 */
#include "phone/kit.h"

#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/interaction/sc_raycast.h"

namespace phone {

void show(Object* object) {
  if (object) object->show();
}

void hide(Object* object) {
  if (object) object->hide();
}

void set_shown(Object* object, bool shown) {
  if (object) object->set_active(shown);
}

void say(Label* label, std::string text) {
  if (label) label->set_text(std::move(text));
}

void set_aksi(Animator* animator, int aksi) {
  if (animator) animator->set_aksi(aksi);
}

void set_interactable(Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

void set_interactable(Object* button_object, bool interactable) {
  // An object without a Button passes null on, which the other overload ignores.
  if (button_object) set_interactable(button_object->get<Button>(), interactable);
}

void play_once(AudioSource* source, const Clip* clip) {
  if (source && clip) source->play_once(clip);
}

std::string interface_label(sc_isi_dialog_terjemahan_lain* texts, int id) {
  if (!texts) return {};
  // The lookup leaves its result in a member of `texts`. The return copies it, so a later lookup
  // does not change a label already fetched.
  texts->isi_terjemahan_perintilan(id);
  return texts->string_terjemahan_perintilan;
}

void play_bank_sound(sc_script_utama* hub, int number, AudioSource* source) {
  // Valid numbers run from 0 to size - 1; others are silent.
  if (!hub || number < 0 || number >= int(hub->suara_klipnya.size())) return;
  // Without a source of its own the sound goes to the hub's effects channel.
  if (!source) source = hub->kanal(audio_channel::effects);
  play_once(source, hub->suara_klipnya[number]);
}

void open_dialog(sc_script_utama* hub, int id) {
  if (!hub || !hub->sc_Isi_Dialog) return;
  hub->sc_Isi_Dialog->id_dialog = id;
  // Starts at the first line, whatever line an earlier dialogue had reached.
  hub->sc_Isi_Dialog->dialog_ke = 0;
  hub->munculkan_dialognya();
}

void open_repeat_dialog(sc_script_utama* hub, int id) {
  if (!hub || !hub->sc_Isi_Dialog) return;
  // Repeat dialogues have their own flag and id, so id_dialog keeps its value.
  hub->sc_Isi_Dialog->dialog_berulang = true;
  hub->sc_Isi_Dialog->id_dialog_berulang = id;
  hub->sc_Isi_Dialog->dialog_ke = 0;
  hub->munculkan_dialognya();
}

void open_self_closing_line(sc_script_utama* hub, int id, int line, float seconds) {
  if (!hub || !hub->sc_Isi_Dialog) return;
  hub->sc_Isi_Dialog->id_dialog = id;
  // Opens at the given line rather than at 0, and the hub receives its button settings before the
  // dialogue is shown.
  hub->sc_Isi_Dialog->dialog_ke = line;
  hub->hilangkan_tombol_next_dialog = true;
  hub->durasi_muncul_tombol_next = seconds;
  hub->munculkan_dialognya2();
}

void need_cursor(sc_script_utama* hub, bool needed) {
  if (hub && hub->setting_Player) hub->setting_Player->munculkan_cursor_dekstop_n_hp(needed);
}

void movement_mode(sc_script_utama* hub, int mode) {
  if (hub && hub->sc_Raycast) hub->sc_Raycast->bisa_gerakan_player(mode);
}

void reach(sc_script_utama* hub, float metres) {
  if (hub && hub->sc_Raycast) hub->sc_Raycast->maxDistance = metres;
}

}  // namespace phone
