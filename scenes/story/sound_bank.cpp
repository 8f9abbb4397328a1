// The sound bank of each game scene, and the clips that the audio channels hold before anything plays on them.

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "common/assets.h"
#include "common/audio.h"
#include "common/scene_names.h"
#include "scenes/game_scene.h"
#include "scenes/story/sound_bank.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/scenes/sc_ending_lari.h"
#include "world/scenes/sc_tanda_tangan.h"
#include "world/scenes/sc_televisi.h"

namespace {

using Entry = std::pair<int, std::string_view>;

// The house's bank, which the other scenes start from.
constexpr Entry house[] = {
    {sound::tap, "ui/tap"},
    {sound::phone_beep, "phone/beep"},
    {sound::typing, "phone/typing"},
    {sound::message, "phone/message"},
    {sound::skull_scare, "effects/skull_scare"},
    {sound::lighter, "props/lighter"},
    {sound::bite, "body/bite"},
    {sound::sip, "body/sip"},
    {sound::money_in, "ui/money_in"},
    {sound::taken, "props/taken"},
    {sound::lure_music, "music/lure"},
    {sound::switched_off, "effects/switched_off"},
    {sound::paid, "ui/paid"},
    {sound::refused, "ui/refused"},
    {sound::knock, "door/knock"},
    {sound::dread_music, "music/dread"},
    {sound::shutter, "phone/shutter"},
    {sound::stream, "water/stream"},
    {sound::splash, "water/splash"},
    {sound::rummage, "props/rummage"},
    {sound::tension_loop, "ambience/tension"},
    {sound::jump_scare, "effects/jump_scare"},
    {sound::door, "door/open"},
    {sound::despair_music, "music/despair"},
    {sound::slap, "body/slap"},
    {sound::ringing, "phone/ring"},
    {sound::call_ends, "phone/call_ends"},
    {sound::tv_off, "tv/off"},
    {sound::remote_snatched, "props/remote_snatched"},
    {sound::sting, "effects/sting"},
    {sound::rage_music, "music/rage"},
    {sound::weeping, "body/weeping"},
    {sound::light_switch, "props/light_switch"},
    {sound::ringback, "phone/ringback"},
    {sound::call_answered, "phone/call_answered"},
    {sound::page_reloaded, "site/reload"},
    {sound::heartbeat, "body/heartbeat"},
    {sound::racing_heart, "body/racing_heart"},
    {sound::ruin_music, "music/ruin"},
    {sound::tinnitus, "effects/tinnitus"},
    {sound::pump, "props/pump"},
    {sound::drinking, "body/drinking"},
    {sound::tap_lever, "water/tap_lever"},
    {sound::glass_breaks, "effects/glass_breaks"},
    {sound::blow, "body/blow"},
    {sound::menace_music, "music/menace"},
    {sound::wipe, "props/wipe"},
    {sound::struck, "body/struck"},
    {sound::smashing, "effects/smashing"},
    {sound::shove, "body/shove"},
    {sound::stab, "body/stab"},
    {sound::body_falls, "body/falls"},
    {sound::knife_drawn, "props/knife_drawn"},
    {sound::blood_spurts, "body/blood_spurts"},
    {sound::door_gives_way, "door/gives_way"},
    {sound::knife_drops, "props/knife_drops"},
    {sound::rescue_music, "music/rescue"},
    {sound::tender_music, "music/tender"},
    {sound::hug_music, "music/hug"},
    {sound::failed_rescue, "effects/failed_rescue"},
    {sound::customer_stabbed, "body/customer_stabbed"},
    {sound::customer_groans, "body/customer_groans"},
    {sound::customer_falls, "body/customer_falls"},
    {sound::lesson_music, "music/lesson"},
    {sound::countdown_loop, "effects/countdown"},
    {sound::countdown_end, "effects/countdown_end"},
    {sound::remote_click, "props/remote_click"},
    {sound::debt_up, "ui/debt_up"},
    {sound::outburst_1, "quarrel/outburst_1"},
    {sound::outburst_2, "quarrel/outburst_2"},
    {sound::outburst_3, "quarrel/outburst_3"},
    {sound::outburst_4, "quarrel/outburst_4"},
    {sound::outburst_5, "quarrel/outburst_5"},
    {sound::outburst_6, "quarrel/outburst_6"},
    {sound::outburst_7, "quarrel/outburst_7"},
    {sound::drawer, "props/drawer"},
    {sound::suitcase, "props/suitcase"},
    {sound::day_title, "effects/day_title"},
};

// Only what a scene changes is listed in its table. An entry whose number the house also uses
// replaces the house's clip, and one with a new number is added. Each number must lie between 0
// and 82, because add_sound_bank uses it as an index without a check.
constexpr Entry dying_night[] = {
    {dying_night_sound::status_shown, "ui/status_shown"}, {dying_night_sound::room, "ambience/night_room"},
    {dying_night_sound::heart, "body/dying_heart"},       {dying_night_sound::day_title, "effects/dying_title"},
    {dying_night_sound::breath, "body/laboured_breath"},
};

// A table may name a clip that the house also has, as body/blow here: entries are matched by
// number and not by clip, so the scene's own number for it needs its own entry.
constexpr Entry chase[] = {
    {chase_sound::blow, "body/blow"},
    {chase_sound::chase_music, "music/chase"},
    {chase_sound::crushed, "body/crushed"},
};

constexpr Entry run_ending[] = {
    {run_ending_sound::run_music, "music/run"},       {run_ending_sound::thug_falls, "body/thug_falls"},
    {run_ending_sound::grief_music, "music/grief"},   {run_ending_sound::message, "phone/message"},
    {run_ending_sound::phone_buzz, "phone/vibrate"},  {run_ending_sound::horn, "effects/train_horn"},
    {run_ending_sound::run_over, "effects/run_over"},
};

constexpr Entry signing[] = {
    {signing_sound::corridor_music, "music/corridor"},
    {signing_sound::handed_over, "props/handed_over"},
    {signing_sound::papers_laid_out, "props/papers"},
    {signing_sound::blackout, "effects/blackout"},
};

// The span points into the constant tables above, which last as long as the program, so returning
// it leaves nothing dangling. A name that matches no case gives an empty span, and that scene
// keeps the house's bank unchanged. A new table has no effect until it gets a line here.
std::span<const Entry> own_clips(std::string_view scene) {
  if (scene == scene_name::dying_night) return dying_night;
  if (scene == scene_name::chase) return chase;
  if (scene == scene_name::run_ending) return run_ending;
  if (scene == scene_name::signature) return signing;
  return {};
}

// Channels that hold a sound going round until it is stopped: the heart of a fright, the dying man's heart and breath,
// and the hug's music.
constexpr int looping_channels[] = {audio_channel::phone_alert, audio_channel::near_sound, audio_channel::inner_sound,
                                    audio_channel::hug_music};

}  // namespace

// The house's entries go in first and the scene's are laid over them, so the order of the two
// loops decides which clip wins. The house's table has to hold each number once: the search stops
// at the first match, so a second entry with that number would escape the replacement and, coming
// later, win in add_sound_bank.
std::vector<std::pair<int, std::string>> sound_bank_of(std::string_view scene) {
  std::vector<std::pair<int, std::string>> bank;
  for (const auto& [number, clip] : house) bank.emplace_back(number, clip);
  for (const auto& [number, clip] : own_clips(scene)) {
    // The number is copied into n because a lambda could not capture a structured binding by name
    // before C++20.
    auto kept = std::find_if(bank.begin(), bank.end(), [n = number](const auto& entry) { return entry.first == n; });
    if (kept != bank.end()) {
      kept->second = clip;
    } else {
      bank.emplace_back(number, clip);
    }
  }
  return bank;
}

// Turns the named clips into a table indexed by sound number, then prepares the channels that need
// a clip or a loop in advance. It has to run after add_audio has filled the channel list: with an
// empty list every size check below fails and the channels are passed over without a word.
void add_sound_bank(GameScene& game) {
  Assets& assets = game.scene.assets();
  sc_script_utama& hub = game.hub;
  // Assigning the whole table gives indices 0 to 82 and drops whatever it held. A number that the
  // bank leaves out keeps a null clip.
  hub.suara_klipnya.assign(std::size_t(sound_bank_size), nullptr);
  for (const auto& [number, clip] : sound_bank_of(game.scene.name())) {
    hub.suara_klipnya[std::size_t(number)] = assets.clip(clip);
  }

  // A reference to the settings' own list, indexed by channel number. Each use below checks the
  // size before the pointer, so a shorter list or an empty slot skips that channel only.
  std::vector<AudioSource*>& channels = game.settings.audio_sourcenya;
  // The dying night's room: rain on the roof, which its dialog lets in when the pain eases.
  if (AudioSource* room = channels.size() > audio_channel::room ? channels[audio_channel::room] : nullptr) {
    // Every scene but the dying night gets the phone's ring on this same channel, and it loops in
    // both cases.
    room->clip = assets.clip(game.scene.name() == scene_name::dying_night ? "ambience/rain" : "phone/ring");
    room->loop = true;
  }
  // Inside this block the name game means the audio source and hides the GameScene parameter, so
  // nothing of the scene can be reached through it here.
  if (AudioSource* game = channels.size() > audio_channel::dice_game ? channels[audio_channel::dice_game] : nullptr) {
    game->clip = assets.clip("dice/playing");
    game->loop = true;
  }
  // These channels get the loop flag but no clip, since what they hold changes with the moment.
  // Anything played on them as the source's own clip goes on until something stops it.
  for (int channel : looping_channels) {
    if (std::size_t(channel) < channels.size() && channels[std::size_t(channel)]) {
      channels[std::size_t(channel)]->loop = true;
    }
  }
  if (AudioSource* timer =
          channels.size() > audio_channel::rescue_timer ? channels[audio_channel::rescue_timer] : nullptr) {
    timer->clip = assets.clip("effects/rescue_timer");
    timer->loop = true;
  }
}

void add_tv_sounds(sc_televisi& tv, Assets& assets) {
  // By the soundtrack numbers of the channel table; 3 is the test card, which no channel shows.
  static constexpr std::string_view soundtracks[] = {
      "tv/animals", "tv/fishing",    "tv/heroes",  "tv/spare",    "tv/horror", "tv/game_show",
      "tv/series",  "tv/giant_hero", "tv/cooking", "tv/football", "tv/news",
  };
  // The position in this list is the soundtrack number: tv/animals is 0, tv/spare 3 and tv/news
  // 10. Clearing first keeps that true if the function runs again, and the spare entry must stay,
  // or every later soundtrack would move down by one.
  tv.suara_tv_channelnya.clear();
  for (std::string_view soundtrack : soundtracks) tv.suara_tv_channelnya.push_back(assets.clip(soundtrack));
  tv.suara_menyalakan_tv = assets.clip("tv/on");
  tv.suara_ganti_channel = assets.clip("tv/change");
  // A small set in a small room: clear within a couple of metres, fading across the house.
  for (AudioSource* source : {tv.audio_ss_tv, tv.audio_ss_channel}) {
    // Either source may be null, and the other is still set up.
    if (!source) continue;
    source->positioned = true;
    source->full_volume_distance = 2.5f;
  }
}

// Only prepares the sources: no clip is set and nothing plays here. A door that the registry lacks
// is skipped, so a scene may have just some of the four.
void add_door_sounds(GameScene& game) {
  sc_skenario_game& r = game.registry;
  for (Object* door : {r.pintu_kamar_utama, r.pintu_kamar_zovuz, r.pintu_kamar_mandi, r.pintu_depan}) {
    if (!door) continue;
    // The people who open a door play on the source they were given on it; every door gets one.
    AudioSource* source = door->get<AudioSource>();
    // An existing source is reused, so the people who hold a pointer to it and the door itself
    // share one source. A new one is added only when the lookup finds none.
    if (!source) source = &door->add<AudioSource>();
    source->positioned = true;
    source->full_volume_distance = 2;
  }
}

// Pairs each source with its clip, so a new looping sound needs only one more row. The sources are
// readied but not started, and a null one is skipped without touching the rest.
void add_run_ending_sounds(sc_ending_lari& ending, Assets& assets) {
  const std::pair<AudioSource*, std::string_view> loops[] = {
      {ending.audio_ss_napas_mas_zazi, "run/panting"},
      {ending.audio_ss_langkah_lari_mas_zazi, "run/steps"},
      {ending.audio_suara_kereta, "run/train"},
      {ending.audio_mas_zazi_nangis, "run/crying"},
  };
  for (const auto& [source, clip] : loops) {
    if (!source) continue;
    source->clip = assets.clip(clip);
    source->loop = true;
  }
}

// Hands over two clips and touches no source; the scene plays them itself.
void add_signing_sounds(sc_tanda_tangan& signing, Assets& assets) {
  signing.suara_kertas = assets.clip("signing/paper");
  signing.suara_buka_pintu_kencang = assets.clip("signing/door_burst");
}
