#include "common/assets.h"
#include "common/rendering.h"
#include "common/scene_names.h"
#include "common/texture.h"
#include "common/ui.h"
#include "frontend/sc_splash_screen.h"
#include "scenes/frontend/frontend.h"

namespace {

constexpr Color bar_background = rgb(0x24201d);
constexpr Color bar_fill = rgb(0x9a2a1f);
constexpr Vec2 title_size{900, 330};
constexpr Vec2 bar_size{480, 6};
// The bar fills a little before the splash moves on, so that it is seen full.
constexpr float bar_seconds = 10;
// The title comes up out of the black, not all at once.
constexpr float title_delay = 0.3f;
constexpr float title_fade_seconds = 1.5f;

Rect& place(Object& object, Vec2 size, Vec2 position) {
  Rect& rect = object.add<Rect>();
  rect.size = size;
  rect.position = position;
  return rect;
}

}  // namespace

void build_splash(Scene& scene) {
  scene.add("Main Camera").add<Camera>().background = rgb(0x000000);

  Object& canvas = scene.add("Canvas");
  canvas.add<Canvas>();
  Object& title = canvas.add_child("judul");
  place(title, title_size, {0, 70});
  title.add<Image>().texture = scene.assets().picture("splash/title");
  auto& title_fade = title.add<sc_muncul_pelan>();
  title_fade.delay = title_delay;
  title_fade.seconds = title_fade_seconds;

  Object& background = canvas.add_child("bg_panel_progressbar");
  place(background, bar_size, {0, -230});
  background.add<Image>().color = bar_background;
  Object& fill = background.add_child("image_progressbar");
  Rect& fill_rect = fill.add<Rect>();
  fill_rect.anchor_min = {0, 0};
  fill_rect.anchor_max = {0, 1};
  fill.add<Image>().color = bar_fill;

  auto& splash = scene.add("splash").add<sc_splash_screen>();
  splash.bg_panel_progressbar = &background;
  splash.image_progressbar = &fill;
  auto& progress = fill.add<sc_isi_progressbar>();
  progress.seconds = bar_seconds;
  // The bar's own hook always leads to the full menu, so the demo's bar only fills.
  if (scene.name().find("demo") == std::string::npos) progress.on_full = [&splash] { splash.normalkan_progressbar(); };
}
