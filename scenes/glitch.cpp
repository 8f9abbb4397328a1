// The glitch overlay, which the main menu has too, and the two of a game scene, under everything else of the interface:
// the hub's, which the story tints and levels, and the registry's short one, which flashes for a second. With them the
// jitters of the dialog line and of the task banner, which the story switches on where the house turns against the
// player.

#include <string>

#include "common/assets.h"
#include "common/audio.h"
#include "common/ui.h"
#include "scenes/game_scene.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_text_glitch.h"

namespace {

constexpr int glitch_pictures = 5;

Object& screen_filling(Object& parent, std::string name) {
  Object& object = parent.add_child(std::move(name));
  auto& rect = object.add<Rect>();
  rect.anchor_min = Vec2(0);
  rect.anchor_max = Vec2(1);
  return object;
}

}  // namespace

sc_animasi_glitch_sendiri& add_glitch_overlay(Object& parent, std::string name) {
  Assets& assets = parent.scene().assets();
  Object& object = screen_filling(parent, std::move(name));
  auto& picture = object.add<Image>();
  picture.color = {1, 1, 1, 0};
  // The tint darkens and reddens what shows through.
  Object& tint = screen_filling(object, "tint");
  tint.add<Image>().color = {0.45f, 0, 0, 0.35f};
  auto& glitch = object.add<sc_animasi_glitch_sendiri>();
  glitch.gambar_efek_glitch = &picture;
  for (int i = 1; i <= glitch_pictures; ++i)
    glitch.glithnya.push_back(assets.picture("glitch/tear_" + std::to_string(i)));
  glitch.audio_ss_singkat = &object.add<AudioSource>();
  glitch.suara_glitch = assets.clip("ui/glitch");
  object.set_local_scale(0);
  return glitch;
}

void add_glitch_overlays(GameScene& game) {
  sc_animasi_glitch_sendiri& main = add_glitch_overlay(game.layer(UiLayer::glitch), "gambar_efek_glitch");
  sc_animasi_glitch_sendiri& short_one = add_glitch_overlay(game.layer(UiLayer::glitch), "gambar_efek_glitch_singkat");
  game.hub.sc_Animasi_Glitch_Sendiri = &main;
  game.registry.gambar_efek_glitch = &main.object();
  game.registry.gambar_efek_glitch_singkat = &short_one.object();

  sc_script_utama& hub = game.hub;
  auto jitter = [&](std::vector<Label*> texts, const char* name) -> sc_text_glitch& {
    auto& shaking = game.layer(UiLayer::glitch).add_child(name).add<sc_text_glitch>();
    for (Label* text : texts) {
      if (text) shaking.texts.push_back(text);
    }
    shaking.aktif = false;
    return shaking;
  };
  hub.sc_Text_Glitch = &jitter({hub.Text_nama_orang, hub.Text_dialognya}, "jitter_dialog");
  hub.sc_Text_Glitch_task = &jitter({hub.Text_tasknya}, "jitter_task");
}
