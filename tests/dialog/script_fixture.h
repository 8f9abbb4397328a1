#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/audio.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"

class sc_gerakan_istri;
class sc_gerakan_anak_SMP_celana_pendek;
class HeadAim;

// A room of the story's own for the dialog script: the hub with its interface and services, both player rigs, the
// wife and Zovuz with their head-look sources and waypoints, the landlord, the glitch overlay, the cut-scene cameras
// and the few props that the tested lines touch. It is no house scene, so that no scenario runs in it.
class ScriptTest : public testing::Test {
 protected:
  void load(DeviceKind kind = DeviceKind::desktop, const std::string& scene_name = "ruang_uji_dialog");

  HeadlessGame game{[this](Scene& scene) { build(scene); }};

  sc_script_utama& hub() const { return *hub_; }
  setting_player& settings() const { return *settings_; }
  sc_skenario_game& registry() const { return *registry_; }
  sc_isi_dialog& script() const { return *script_; }
  sc_isi_dialog_terjemahan_lain& texts() const { return *texts_; }
  sc_gerakan_istri& wife() const { return *wife_; }
  sc_gerakan_anak_SMP_celana_pendek& zovuz() const { return *zovuz_; }
  Store& store() { return game.store; }
  void language(int id) { store().set_int(stored::language, id); }

  // Through the presenter, as a trigger opens them.
  void open(int dialog);
  void open_repeat(int dialog);
  // Next pressed, through the presenter.
  void next();
  // One line routine for line `line`, started as the presenter starts it.
  void fill(int dialog, int line);
  void fill_repeat(int dialog, int line);

  // The Indonesian line of the file with this text id, with its amount places filled.
  std::string indonesian(int dialog, int line, int text_id, bool repeat = false, const std::string& first = "",
                         const std::string& second = "") const;
  // The translated line `text_id` as the text file of the current language has it, amounts filled.
  std::string translated(int text_id, const std::string& first = "", const std::string& second = "");
  std::string label(int id) const;
  // The index of the head-look source with full weight, or -1.
  static int looking_at(const HeadAim& aim);

 private:
  void build(Scene& scene);

  std::vector<Clip> bank_;
  sc_script_utama* hub_ = nullptr;
  setting_player* settings_ = nullptr;
  sc_skenario_game* registry_ = nullptr;
  sc_isi_dialog* script_ = nullptr;
  sc_isi_dialog_terjemahan_lain* texts_ = nullptr;
  sc_gerakan_istri* wife_ = nullptr;
  sc_gerakan_anak_SMP_celana_pendek* zovuz_ = nullptr;
};
