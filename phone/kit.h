#pragma once

// Small steps that every app of the phone takes through the story's services: showing and hiding what the scene may
// have left out, texts, sounds of the sound bank, and opening dialogs.

#include <string>

#include "common/animation.h"
#include "common/audio.h"
#include "common/object.h"
#include "common/ui.h"

class sc_script_utama;
class sc_isi_dialog_terjemahan_lain;

namespace phone {

// Each does nothing for a missing piece of the scene.
void show(Object* object);
void hide(Object* object);
void set_shown(Object* object, bool shown);
void say(Label* label, std::string text);
void set_aksi(Animator* animator, int aksi);
void set_interactable(Object* button_object, bool interactable);
void set_interactable(Button* button, bool interactable);
void play_once(AudioSource* source, const Clip* clip);

// Interface label `id` in the current language.
std::string interface_label(sc_isi_dialog_terjemahan_lain* texts, int id);
// Sound `number` of the hub's sound bank, once, on `source`, or on audio channel 0 when that is null.
void play_bank_sound(sc_script_utama* hub, int number, AudioSource* source = nullptr);
// Dialog `id` from its first line, or repeat dialog `id`.
void open_dialog(sc_script_utama* hub, int id);
void open_repeat_dialog(sc_script_utama* hub, int id);
// One line of dialog `id` that closes by itself after `seconds`.
void open_self_closing_line(sc_script_utama* hub, int id, int line, float seconds);
// On desktop: the cursor shown and free, or hidden and locked.
void need_cursor(sc_script_utama* hub, bool needed);
// The player frozen (0), looking only (1) or free (2), and the interaction reach in metres.
void movement_mode(sc_script_utama* hub, int mode);
void reach(sc_script_utama* hub, float metres);

}  // namespace phone
