#pragma once

#include <array>
#include <string>

#include "common/scene.h"

class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;
class sc_script_utama;
class sc_skenario_game;
class sc_animasi_glitch_sendiri;
class setting_player;

// The interface of a game scene from bottom to top.
enum class UiLayer {
  glitch,
  // Crosshair, prompt, censor covers, captions.
  view,
  touch_controls,
  // The status display of money and addiction, which the phone's screens and the camera tasks lie over.
  hud,
  phone,
  // Task banner, rescue bar.
  status,
  choices,
  black_panel,
  dialog,
  failure,
  game_over,
  tips,
  pause,
  count,
};

// What the builders of a game scene hand to each other.
struct GameScene {
  Scene& scene;
  sc_script_utama& hub;
  setting_player& settings;
  sc_skenario_game& registry;
  sc_isi_dialog& dialog;
  sc_isi_dialog_terjemahan_lain& texts;
  std::array<Object*, std::size_t(UiLayer::count)> layers{};

  // A screen-filling object to build panels under.
  Object& layer(UiLayer which) const { return *layers[std::size_t(which)]; }
};

// What every game scene has: the hub and its services, the audio channels, and the story's interface.
GameScene build_story(Scene& scene);

// Gives the hub the scene's own sound bank, and the audio channels their own clips. build_story calls it.
void add_sound_bank(GameScene& game);

// A glitch overlay filling `parent`, hidden until the story plays it: the torn pictures over a dark red tint.
sc_animasi_glitch_sendiri& add_glitch_overlay(Object& parent, std::string name);
// The two glitch overlays of a game scene.
void add_glitch_overlays(GameScene& game);

// Both player rigs standing at `start`, with their cameras, view rays, prompt and touch controls.
void add_player(GameScene& game, const Object& start);

// The phone's apps and the photo tasks. It needs the player and the house.
void add_phone(GameScene& game);
