#pragma once

// What the dialog lines do to the scene, in the words of a screenplay. Each staged line is a routine of its own: its
// first step runs while the line is filled, its later steps after their waits, whatever the player does meanwhile.
// Routines that a line starts run on the dialog script's own object.

#include <vector>

#include "common/object.h"
#include "common/routine.h"
#include "dialog/dialog_table.h"
#include "story/sounds.h"
#include "story/story_names.h"

class AudioSource;
class sc_isi_dialog;
class sc_script_utama;
class sc_skenario_game;
class setting_player;
class sc_raycast;
class sc_gerakan_istri;
class sc_gerakan_anak_SMP;
class sc_gerakan_anak_SMP_celana_pendek;
class sc_gerakan_mas_zazi;
class sc_gerakan_pemilik_kontrakan;
class sc_gerakan_preman;
class sc_gerakan_pelanggan;
class sc_gerakan_pelanggan_2;
class sc_animasi_glitch_sendiri;
class sc_ending_lari;
class sc_televisi;

// The dialog lines name the sound bank's numbers as the rest of the game does.
namespace cue_sound {
using namespace ::sound;
}  // namespace cue_sound

// The camera's rig shake of a shout, and of a blow.
namespace cue_shake {
inline constexpr float shout_amplitude = 7.5f;
inline constexpr float shout_frequency = 55;
inline constexpr float blow_amplitude = 5;
inline constexpr float blow_frequency = 35;
}  // namespace cue_shake

struct Cue {
  sc_isi_dialog& script;
  sc_script_utama& hub;
  sc_skenario_game& registry;
  setting_player& settings;

  explicit Cue(sc_isi_dialog& script);

  bool desktop() const;
  sc_raycast& ray() const;

  // The line's outputs, for the later steps that change them.
  void next_delay(float seconds) const;
  void ends_dialog() const;

  void sound(int id, int channel = audio_channel::effects) const;
  AudioSource& channel(int id) const;
  // Channel `id` given sound `sound` (and perhaps made to loop) and played.
  void play_on(int id, int sound) const;
  void music(int id, int fade) const;
  void shake(float duration, float amplitude, float frequency) const;
  // The hub's glitch overlay shown with a tint, flashed for a second, or given a level of flicker.
  void glitch_tint(int tint) const;
  void glitch_flash() const;
  void glitch_level(int level) const;
  // The TV's channel sound, where the scene has a TV set.
  AudioSource* tv_sound() const;
  sc_televisi* tv() const;
  void phone_picture(int id) const;
  // The status display's slide after a change of the savings, or of the debt.
  void savings_changed() const;
  void debt_changed() const;
  void banner_hidden() const;
  // Element k of the cut-scene cameras, counted from 0.
  void cut_camera(int k, bool on) const;

  // The people, as the scenes that play each dialog have them; null where the scene has no such person, whose part
  // of the staging is then passed over.
  sc_gerakan_istri* wife() const;
  sc_gerakan_istri* wife_in_the_room() const;
  sc_gerakan_anak_SMP_celana_pendek* zovuz() const;
  sc_gerakan_anak_SMP_celana_pendek* zovuz_in_shorts() const;
  sc_gerakan_anak_SMP* zovuz_in_uniform() const;
  sc_gerakan_pemilik_kontrakan* landlord() const;
  sc_gerakan_preman* thug() const;
  sc_gerakan_pelanggan* first_customer() const;
  sc_gerakan_pelanggan_2* second_customer() const;
  sc_gerakan_mas_zazi* body() const;
  sc_gerakan_mas_zazi* body_in_the_room() const;
  sc_ending_lari* run_ending() const;

  // Starts a routine on the dialog script's object.
  void run(Routine routine) const;

  static void show(Object* object);
  static void hide(Object* object);
  static void aksi(Object* object, int value);
};

using StagedLine = Routine (*)(Cue);

struct Staging {
  bool repeat;
  int dialog;
  int line;
  dialog_table::When when;
  StagedLine stage;
};

// The lines of the day scenes and those of the nights, the endings and the repeat dialogs.
const std::vector<Staging>& day_staging();
const std::vector<Staging>& night_staging();

// What line `line` of the dialog stages; a routine with nothing to do when it stages nothing.
Routine stage_line(sc_isi_dialog& script, bool repeat, int dialog, int line, dialog_table::When variant);
