// The story's part of every game scene: the hub and its services, the audio channels, and the story's interface.

#include "common/animation.h"
#include "common/assets.h"
#include "common/audio.h"
#include "common/rendering.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "scenes/game_scene.h"
#include "scenes/story/kit.h"
#include "scenes/story/panels.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"

namespace {

// Must stay above the highest channel number in use: add_audio reads the long sound's channel
// without a size check, while add_sound_bank skips a channel that is out of range.
constexpr int channel_count = 25;

// Makes one canvas and a filling panel on it for each UiLayer value, and keeps the panels by that
// value. This must come before any panel is built, as they are placed in these layers.
void add_layers(GameScene& game) {
  Object& canvas = game.scene.add("antarmuka");
  canvas.add<Canvas>();
  static constexpr const char* names[] = {"glitch",    "view",    "touch_controls", "hud",    "phone",
                                          "status",    "choices", "black_panel",    "dialog", "failure",
                                          "game_over", "tips",    "pause"};
  // This catches a missing or extra name but not a swapped one, so the names have to follow the
  // order of UiLayer by hand.
  static_assert(std::size(names) == std::size_t(UiLayer::count));
  for (std::size_t i = 0; i < std::size_t(UiLayer::count); ++i) {
    game.layers[i] = &story_ui::fill(canvas, std::string("lapisan_") + names[i]);
  }
}

// The channels are appended in order, so a channel's number is its index in the list; the list
// must be empty beforehand. The music and the two click sources stand outside that numbering.
void add_audio(GameScene& game) {
  Object& sounds = game.scene.add("suara");
  setting_player& settings = game.settings;
  for (int i = 0; i < channel_count; ++i) {
    settings.audio_sourcenya.push_back(&sounds.add_child("kanal_" + std::to_string(i)).add<AudioSource>());
  }
  sc_script_utama& hub = game.hub;
  hub.audio_ss_panjang = settings.audio_sourcenya[audio_channel::long_sound];
  hub.audioSource_musik = &sounds.add_child("musik").add<AudioSource>();
  hub.audioSource_musik->loop = true;
  hub.audio_ss_suara_efek_singkat = &sounds.add_child("klik_dialog").add<AudioSource>();
  hub.suara_klik = game.scene.assets().clip("ui/click");
  settings.audio_ss_singkat_pause = &sounds.add_child("klik_jeda").add<AudioSource>();
  // The click of the pause menu has its own source so that it can still sound while the game is
  // paused.
  settings.audio_ss_singkat_pause->ignores_pause = true;
  settings.suara_klik = hub.suara_klik;
}

// Joins the five services by plain pointers in both directions. It runs before the panels are
// built, so they can reach any service through another.
void wire_services(GameScene& game) {
  sc_script_utama& hub = game.hub;
  setting_player& settings = game.settings;
  sc_skenario_game& registry = game.registry;
  sc_isi_dialog& script = game.dialog;
  sc_isi_dialog_terjemahan_lain& texts = game.texts;

  hub.setting_Player = &settings;
  hub.sc_Skenario_Game = &registry;
  hub.sc_Isi_Dialog = &script;
  hub.sc_Isi_Dialog_Terjemahan_Lain = &texts;
  settings.sc_Script_Utama = &hub;
  settings.sc_Isi_Dialog_Terjemahan_Lain = &texts;
  registry.sc_Script_Utama = &hub;
  registry.setting_Player = &settings;
  registry.sc_Isi_Dialog = &script;
  registry.sc_Isi_Dialog_Terjemahan_Lain = &texts;
  // The registry keeps the same texts under two field names, and both must be set.
  registry.isi_Dialog_Terjemahan_Lain = &texts;
  script.sc_Script_Utama = &hub;
  script.sc_Isi_Dialog_Terjemahan_Lain = &texts;
  script.sc_Skenario_Game = &registry;
  texts.sc_Isi_Dialog = &script;

  Atmosphere& atmosphere = game.scene.system<Atmosphere>();
  hub.psx = atmosphere.screen.target;
  hub.psx_kecil = &atmosphere.add_target(0, 240);
  hub.rawimage_utama = &atmosphere.screen;
}

}  // namespace

// The order matters: components, then their links, then layers and channels, then the panels that
// use them. The sound bank comes last but needs only the channels.
GameScene build_story(Scene& scene) {
  Object& root = scene.add("cerita");
  // The settings come first: every other component reads the device mode they decide at creation.
  setting_player& settings = root.add<setting_player>();
  sc_skenario_game& registry = root.add<sc_skenario_game>();
  sc_isi_dialog_terjemahan_lain& texts = root.add<sc_isi_dialog_terjemahan_lain>();
  sc_isi_dialog& script = root.add<sc_isi_dialog>();
  sc_script_utama& hub = root.add<sc_script_utama>();
  GameScene game{scene, hub, settings, registry, script, texts};

  wire_services(game);
  add_layers(game);
  add_audio(game);
  // The root of the phone screen; the phone builds its screens under it.
  hub.Panel_handphone = &story_ui::fill(game.layer(UiLayer::phone), "Panel_handphone");
  // The phone's root starts hidden.
  hub.Panel_handphone->hide();
  story_ui::add_dialog_panel(game);
  story_ui::add_black_panel(game);
  story_ui::add_status(game);
  story_ui::add_choices(game);
  story_ui::add_mash_button(game);
  story_ui::add_rescue(game);
  story_ui::add_view_overlays(game);
  story_ui::add_game_over(game);
  story_ui::add_pause(game);
  add_sound_bank(game);
  return game;
}
