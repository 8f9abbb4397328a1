/*
 * Seeds the store, waits out the splash and loads a menu scene. Two further components animate a
 * rectangle from summed frame time: one widens it through its right anchor and reports when full,
 * the other raises its opacity.
 */
#include "frontend/sc_splash_screen.h"

#include <algorithm>

#include "common/scene.h"
#include "common/scene_names.h"
#include "common/ui.h"
#include "frontend/database.h"

namespace {

constexpr double splash_seconds = 10.5;
constexpr double bar_to_menu_seconds = 0.5;

}  // namespace

void sc_splash_screen::buat_database() { ::buat_database(store()); }

void sc_splash_screen::on_first_frame() {
  buat_database();
  start(proses_ke_scene_selanjutnya());
}

Routine sc_splash_screen::proses_ke_scene_selanjutnya() {
  co_await wait(splash_seconds);
  const bool demo = scene().name().find("demo") != std::string::npos;
  scene().load(demo ? scene_name::demo_menu : scene_name::menu);
}

void sc_splash_screen::normalkan_progressbar() { start(buka_iklannya()); }

Routine sc_splash_screen::buka_iklannya() {
  co_await wait(bar_to_menu_seconds);
  scene().load(scene_name::menu);
}

void sc_splash_screen::fungsi_restart() { scene().load(scene_name::splash); }

void sc_isi_progressbar::on_create() { object().get<Rect>()->anchor_max.x = 0; }

void sc_isi_progressbar::on_frame() {
  // Once full, the frame work stops, so on_full is called a single time.
  if (full_) return;
  elapsed_ += frame_time();
  // Capped because the curve below would fall again past 1. Halfway through the time the bar
  // already stands at 0.75.
  const float done = std::min(elapsed_ / seconds, 1.0f);
  // Quick at first and slower towards the end, as loading seems to go.
  object().get<Rect>()->anchor_max.x = 1 - (1 - done) * (1 - done);
  if (done >= 1) {
    full_ = true;
    if (on_full) on_full();
  }
}

void sc_muncul_pelan::on_create() { object().get<Rect>()->opacity = 0; }

void sc_muncul_pelan::on_frame() {
  elapsed_ += frame_time();
  // During the delay the quotient is negative, and the clamp holds the opacity at 0.
  object().get<Rect>()->opacity = std::clamp((elapsed_ - delay) / seconds, 0.0f, 1.0f);
}
