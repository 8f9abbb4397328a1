#pragma once

#include <functional>

#include "common/component.h"

class Object;

// The first scene: makes sure the store holds its first-run defaults, then moves on to the main menu.
class sc_splash_screen : public Component {
 public:
  // The progress bar's background and its fill, which the scene animates.
  Object* bg_panel_progressbar = nullptr;
  Object* image_progressbar = nullptr;

  void buat_database();
  // 10.5 seconds, then the demo menu when this scene's name says "demo", else the main menu.
  Routine proses_ke_scene_selanjutnya();
  // The bar's own way on: the main menu half a second later, whatever the scene.
  void normalkan_progressbar();
  Routine buka_iklannya();
  // Starts the splash again.
  void fungsi_restart();

 protected:
  void on_first_frame() override;
};

// Fills its object's rectangle from the left over `seconds` of game time, and then calls `on_full`.
class sc_isi_progressbar : public Component {
 public:
  float seconds = 10;
  std::function<void()> on_full;

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  float elapsed_ = 0;
  bool full_ = false;
};

// Brings its object's rectangle in from nothing over `seconds` of game time, after waiting `delay`.
class sc_muncul_pelan : public Component {
 public:
  float delay = 0;
  float seconds = 1;

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  float elapsed_ = 0;
};
