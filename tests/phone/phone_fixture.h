#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_gerakan_hp_foto_ktp.h"
#include "phone/sc_gerakan_hp_selfie.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "phone/sc_text_whatsapp.h"
#include "scenes/game_scene.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"

// A game scene with the story's interface and services, both player rigs, the identity card on a table, a stand-in
// for the player's own body, and the whole phone.
class PhoneTest : public testing::Test {
 protected:
  explicit PhoneTest(DeviceKind kind = DeviceKind::desktop) : game([this](Scene& scene) { build(scene); }) {
    game.device.simulated_handheld = kind == DeviceKind::handheld;
  }

  // Loads the scene in English, lets its day title pass and puts the phone in the player's hand on the site's menu.
  void SetUp() override;

  HeadlessGame game;
  // The scene that SetUp loads.
  std::string scene_name = "scene_game_utama";

  sc_script_utama& hub() const { return *hub_; }
  setting_player& settings() const { return *settings_; }
  sc_skenario_game& registry() const { return *registry_; }
  sc_isi_dialog& script() const { return *script_; }
  sc_isi_dialog_terjemahan_lain& texts() const { return *texts_; }
  sc_panel_awal_dan_top_up& site() const { return *hub_->sc_Panel_Awal_Dan_Top_Up; }
  sc_dadu_berputar& dice() const { return *hub_->sc_Dadu_Berputar; }
  sc_text_whatsapp& chat() const { return *hub_->sc_Text_Whatsapp; }
  Store& store() { return game.store; }

  // Presses and lets go of the middle of an object, as the device does it. Fails when something else lies on top.
  void press(const Object& object);
  void press(const Label& caption) { press(*caption.object().parent()); }
  // Holds the middle of an object down for `seconds`.
  void hold(const Object& object, double seconds);
  // Types into a text field as the keyboard does.
  void type(TextField& field, const std::string& text);
  // Runs until `done`, or fails naming what it waited for.
  void wait_for(const std::function<bool()>& done, double seconds, const std::string& what);
  // Whether an object is shown and would take a press at its middle.
  bool pressable(const Object& object) const;
  std::string label(int id) const;
  // Next on the open dialog, as the device gives it.
  void next();
  // Next until the open dialog closes.
  void read_dialog();

 private:
  void build(Scene& scene);

  std::vector<Clip> bank_;
  sc_script_utama* hub_ = nullptr;
  setting_player* settings_ = nullptr;
  sc_skenario_game* registry_ = nullptr;
  sc_isi_dialog* script_ = nullptr;
  sc_isi_dialog_terjemahan_lain* texts_ = nullptr;
};
