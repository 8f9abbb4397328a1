#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "scenes/game_scene.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"
#include "world/interaction/sc_raycast.h"

// A game scene of the story's own: its interface and services, both player rigs with their cameras and view rays,
// and the few props and spawn points that the first morning touches.
class StoryTest : public testing::Test {
 protected:
  // Loads the scene, with whatever the test has stored first.
  void load(std::string scene_name = "scene_game_utama", DeviceKind kind = DeviceKind::desktop);

  HeadlessGame game{[this](Scene& scene) { build(scene); }};

  sc_script_utama& hub() const { return *hub_; }
  setting_player& settings() const { return *settings_; }
  sc_skenario_game& registry() const { return *registry_; }
  sc_isi_dialog& script() const { return *script_; }
  sc_isi_dialog_terjemahan_lain& texts() const { return *texts_; }
  Store& store() { return game.store; }

  // A line that the presenter types: the dialog script has no line for this id, so it keeps what it is given.
  void open_line(const std::string& speaker, const std::string& text, int dialog_id = 90001);
  // Runs until the line is typed and its Next control is there.
  void finish_line();
  // Next, as the device gives it.
  void next();
  std::string label(int id) const;
  // Whether sound `id` of the bank is playing on audio channel `channel`.
  bool sounding(int id, int channel = 0) const;

 private:
  void build(Scene& scene);
  // The wife, with her spot in the kitchen and her first two waypoints.
  void add_wife(Scene& scene, GameScene& game_scene);

  // A sound bank whose every clip is named by its number and lasts a second.
  std::vector<Clip> bank_;
  sc_script_utama* hub_ = nullptr;
  setting_player* settings_ = nullptr;
  sc_skenario_game* registry_ = nullptr;
  sc_isi_dialog* script_ = nullptr;
  sc_isi_dialog_terjemahan_lain* texts_ = nullptr;
};
