#pragma once

// What the story's scripts (layouts, the after-dialog hook, the cuts and the cut-scenes) do to the scene, in the
// words of a screenplay. A Stage only points at the hub's services; copying one is cheap.

#include <string>
#include <string_view>

#include "common/animation.h"
#include "common/object.h"
#include "common/routine.h"
#include "story/story_names.h"

class sc_script_utama;
class sc_skenario_game;
class setting_player;
class sc_isi_dialog;
class sc_raycast;
class AudioSource;

struct Stage {
  sc_script_utama& hub;
  sc_skenario_game& registry;
  setting_player& settings;
  sc_isi_dialog& script;

  explicit Stage(sc_script_utama& hub);

  sc_raycast& ray() const;
  bool desktop() const;

  // Objects; a missing one is passed over.
  static void show(Object* object);
  static void hide(Object* object);
  static void tag(Object* object, std::string_view tag);
  static void name(Object* object, std::string_view name);
  // "aksi" on the animator that moves the object: its own, or the nearest above it, as a door's leaf is moved by its
  // door's and a camera by its mover's.
  static void aksi(Object* object, int value);

  void reach(float metres) const;
  void movement(int mode) const;
  void placement(int id) const;
  void status(int id) const;
  // On a handheld, the touch-look area and the look speed back.
  void give_look_back() const;
  void cursor(bool shown) const;
  // The glitch overlay on with a tint, or off.
  void glitch_on(int tint) const;
  void glitch_off() const;

  // Dialogs: set only writes the id, open also opens it.
  void set_dialog(int id) const;
  void open_dialog(int id) const;
  void open_repeat_dialog(int id) const;

  std::string label(int id) const;
  void banner(int label_id) const;
  void banner_hidden() const;
  void black_panel(int value) const;
  void black_text(std::string text) const;

  AudioSource* channel(int id) const;
  void sound(int id, int on_channel = audio_channel::effects) const;
  void phone_picture(int id) const;
  // Element k of the cut-scene cameras, counted from 0.
  Object* camera(int k) const;
  void main_camera(bool on) const;

  // Starts a routine on the hub.
  void run(Routine routine) const;
  void cut_scene(int id) const;
  void short_cut(int id) const;
  void new_scenario(int scenario, int day) const;
};
