/*
 * Checks that the story's scenes hold the sound clips their code plays, and that the recordings
 * themselves are fit to hear. Helpers build or load a scene in a headless game, copy out its clip
 * pointers and let the game go, so the tests read clips that must outlive the game they came from.
 * One group of tests looks at where clips sit: in a bank indexed by sound number, on channels, on
 * the TV, on doors and on two scenes' own sources. The last two gather clips by name, read their
 * samples and measure loudness, ends and loop seams.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/audio.h"
#include "common/scene_names.h"
#include "engine/data/wave.h"
#include "scenes/game_scene.h"
#include "scenes/story/sound_bank.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "tools/harness/headless_game.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_ending_lari.h"
#include "world/scenes/sc_tanda_tangan.h"
#include "world/scenes/sc_televisi.h"

namespace {

// What a scene plays from its bank, by the names the code plays them by.
struct Played {
  std::string_view scene;
  // Indexes into the scene's bank. Names from different groups, such as sound and
  // dying_night_sound, may stand side by side because they all index that one bank.
  std::vector<int> numbers;
};

// A number missing from this list goes unchecked: the bank test asks for a clip only where a
// number is listed, and passes over empty places elsewhere in the bank.
const std::vector<int> house_numbers = {
    sound::tap,
    sound::phone_beep,
    sound::typing,
    sound::message,
    sound::skull_scare,
    sound::money_in,
    sound::switched_off,
    sound::paid,
    sound::refused,
    sound::shutter,
    sound::ringing,
    sound::call_ends,
    sound::ringback,
    sound::call_answered,
    sound::page_reloaded,
    sound::tinnitus,
    sound::debt_up,
    sound::lighter,
    sound::bite,
    sound::sip,
    sound::taken,
    sound::knock,
    sound::stream,
    sound::splash,
    sound::rummage,
    sound::door,
    sound::tv_off,
    sound::remote_snatched,
    sound::light_switch,
    sound::pump,
    sound::drinking,
    sound::tap_lever,
    sound::glass_breaks,
    sound::wipe,
    sound::door_gives_way,
    sound::knife_drops,
    sound::remote_click,
    sound::drawer,
    sound::suitcase,
    sound::slap,
    sound::weeping,
    sound::heartbeat,
    sound::racing_heart,
    sound::blow,
    sound::struck,
    sound::smashing,
    sound::shove,
    sound::stab,
    sound::body_falls,
    sound::knife_drawn,
    sound::blood_spurts,
    sound::customer_stabbed,
    sound::customer_groans,
    sound::customer_falls,
    sound::outburst_1,
    sound::outburst_2,
    sound::outburst_3,
    sound::outburst_4,
    sound::outburst_5,
    sound::outburst_6,
    sound::outburst_7,
    sound::tension_loop,
    sound::jump_scare,
    sound::sting,
    sound::failed_rescue,
    sound::countdown_loop,
    sound::countdown_end,
    sound::day_title,
    sound::lure_music,
    sound::dread_music,
    sound::despair_music,
    sound::rage_music,
    sound::ruin_music,
    sound::menace_music,
    sound::rescue_music,
    sound::tender_music,
    sound::hug_music,
    sound::lesson_music,
};

// Pairs each scene with the numbers to look up in it. Both the bank test and every_clip walk this
// list, so a scene added here is checked for missing clips and has its recordings measured too.
std::vector<Played> played() {
  std::vector<Played> scenes;
  // These four scenes are held to the same full list, so a sound added for the house must have a
  // clip in all of them.
  for (std::string_view scene : {scene_name::house, scene_name::demo_house, scene_name::night, scene_name::epilogue}) {
    scenes.push_back({scene, house_numbers});
  }
  scenes.push_back({scene_name::dying_night,
                    {dying_night_sound::status_shown, dying_night_sound::room, dying_night_sound::heart,
                     dying_night_sound::day_title, dying_night_sound::breath, sound::blow, sound::ringback,
                     sound::call_ends, sound::sting, sound::countdown_end}});
  scenes.push_back({scene_name::chase, {chase_sound::blow, chase_sound::chase_music, chase_sound::crushed}});
  scenes.push_back({scene_name::run_ending,
                    {run_ending_sound::run_music, run_ending_sound::thug_falls, run_ending_sound::grief_music,
                     run_ending_sound::message, run_ending_sound::phone_buzz, run_ending_sound::horn,
                     run_ending_sound::run_over, sound::blow}});
  scenes.push_back({scene_name::signature,
                    {signing_sound::corridor_music, signing_sound::handed_over, signing_sound::papers_laid_out,
                     signing_sound::blackout}});
  return scenes;
}

// The clips that the hub and the channels of the named scene hold.
struct Loaded {
  // The place in the bank is the sound's number, and a number without a clip holds null.
  std::vector<const Clip*> bank;
  std::vector<const Clip*> channels;
  // Runs parallel to channels: entry 8 here is the loop flag of the source whose clip is
  // channels[8].
  std::vector<bool> looping;
};

// Builds the scene through the callback, which copies the pointers into the result while the hub
// and settings are at hand. The result is complete only once game.load has returned, and it holds
// clips, not sources, because the sources belong to a game that ends with this function.
Loaded load(std::string_view scene_name) {
  Loaded loaded;
  HeadlessGame game([&](Scene& scene) {
    GameScene built = build_story(scene);
    loaded.bank = built.hub.suara_klipnya;
    for (AudioSource* channel : built.settings.audio_sourcenya) {
      loaded.channels.push_back(channel->clip);
      loaded.looping.push_back(channel->loop);
    }
    // Hub and registry are switched off only after their clips have been copied; the tests want
    // what they hold, not the story running.
    built.hub.set_enabled(false);
    built.registry.set_enabled(false);
  });
  game.load(scene_name);
  return loaded;
}

// Levels are fractions of full scale, where 1.0 stands for a sample of 32768. Peak, first, last
// and seam_step keep the largest value found in any one channel, so a click in one ear is not
// averaged away by silence in the other.
struct Level {
  double peak = 0;
  double rms = 0;
  double first = 0;
  double last = 0;
  // The step between two samples in a row that only one in a thousand exceeds, and the step from the last sample back
  // to the first.
  double large_step = 0;
  double seam_step = 0;
  // The level of the tenth of a second that goes round the seam, half before it and half after.
  double seam_rms = 0;
};

// Measures a clip from its file in one pass per channel, then a pass around the seam. It needs at
// least two frames, as the ranking at the end reads one step and a single frame gives none.
Level level_of(const Clip& clip) {
  const engine::Wave wave = engine::read_wave(clip.path);
  Level level;
  const std::size_t frames = wave.samples.size() / std::size_t(wave.channels);
  double sum = 0;
  std::vector<double> steps;
  for (std::size_t c = 0; c < std::size_t(wave.channels); ++c) {
    // Samples of the channels are interleaved: in a stereo clip, frame 3 of channel 1 is sample 3
    // * 2 + 1 = 7. A sample of 16384 reads as 0.5.
    auto at = [&](std::size_t frame) { return wave.samples[frame * std::size_t(wave.channels) + c] / 32768.0; };
    for (std::size_t i = 0; i < frames; ++i) {
      level.peak = std::max(level.peak, std::abs(at(i)));
      sum += at(i) * at(i);
      // Steps are taken between frames of the same channel. Neighbours in the raw array can belong
      // to different channels, and their difference would say nothing about a jump in the sound.
      if (i > 0) steps.push_back(std::abs(at(i) - at(i - 1)));
    }
    level.first = std::max(level.first, std::abs(at(0)));
    level.last = std::max(level.last, std::abs(at(frames - 1)));
    level.seam_step = std::max(level.seam_step, std::abs(at(0) - at(frames - 1)));
  }
  // A twentieth of a second on either side: 2205 frames at a rate of 44100. A clip shorter than a
  // tenth of a second gives half its frames to each side, so that the two stretches do not
  // overlap.
  const std::size_t half = std::min(frames / 2, std::size_t(wave.rate / 20));
  double seam_sum = 0;
  // Walks inward from both ends over raw samples; the order of channels does not matter to a sum
  // of squares.
  for (std::size_t i = 0; i < half * std::size_t(wave.channels); ++i) {
    const double before = wave.samples[wave.samples.size() - 1 - i] / 32768.0;
    const double after = wave.samples[i] / 32768.0;
    seam_sum += before * before + after * after;
  }
  level.seam_rms = std::sqrt(seam_sum / double(2 * half * std::size_t(wave.channels)));
  // Multiplying before dividing keeps the integer arithmetic exact enough to rank: 100000 steps
  // give index 99900, with 99 places above it, and 10 steps give index 9, the largest. The index
  // stays below the size for any non-empty list.
  auto rank = steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000);
  // Puts just the ranked step in its sorted place, which is cheaper than sorting every step of a
  // long clip. It reorders the vector in place, so rank still points at the right spot afterwards.
  std::nth_element(steps.begin(), rank, steps.end());
  level.large_step = *rank;
  level.rms = std::sqrt(sum / double(wave.samples.size()));
  return level;
}

TEST(SoundBank, EveryNumberThatAScenePlaysHasAClip) {
  for (const Played& scene : played()) {
    const Loaded loaded = load(scene.scene);
    ASSERT_GE(loaded.bank.size(), std::size_t(sound_bank_size)) << scene.scene;
    for (int number : scene.numbers) {
      // Guards the lookup below. A negative number turns into a huge one in the cast and fails
      // here as well.
      ASSERT_LT(std::size_t(number), loaded.bank.size());
      EXPECT_NE(loaded.bank[std::size_t(number)], nullptr) << scene.scene << " has no sound " << number;
    }
    // The ringing phone's channel, the dice game's and the rescue timer's hold a clip before anything is put on them.
    for (int channel : {8, 10, 17}) EXPECT_NE(loaded.channels.at(std::size_t(channel)), nullptr) << scene.scene;
    // What is put on these goes round until it is stopped: a heartbeat, a breath, the ringing, the dice game, the
    // timer, the hug.
    for (int channel : {4, 5, 6, 8, 10, 17, 18}) EXPECT_TRUE(loaded.looping.at(std::size_t(channel))) << channel;
  }
}

// Numbers are reused between scenes, so a filled place in the bank is not enough: it must hold the
// clip meant for that scene. Known cases are compared by clip name, then each bank is searched for
// repeats.
TEST(SoundBank, ScenesGiveTheirOwnClipsToTheNumbersTheyShare) {
  const Loaded house = load(scene_name::house);
  const Loaded dying = load(scene_name::dying_night);
  const Loaded run = load(scene_name::run_ending);
  struct Case {
    // A reference to one of the three results above, so a case does not copy a whole bank.
    const Loaded& scene;
    int number;
    std::string_view clip;
  };
  for (const auto& [scene, number, clip] : {
           Case{house, sound::lure_music, "music/lure"},
           Case{house, sound::ruin_music, "music/ruin"},
           Case{house, sound::wipe, "props/wipe"},
           Case{dying, dying_night_sound::status_shown, "ui/status_shown"},
           Case{dying, dying_night_sound::heart, "body/dying_heart"},
           Case{dying, dying_night_sound::breath, "body/laboured_breath"},
           Case{dying, sound::blow, "body/blow"},
           Case{run, run_ending_sound::grief_music, "music/grief"},
           Case{run, run_ending_sound::phone_buzz, "phone/vibrate"},
       }) {
    // Stops the test before the name of a null clip is read.
    ASSERT_NE(scene.bank[std::size_t(number)], nullptr) << number;
    EXPECT_EQ(scene.bank[std::size_t(number)]->name, clip) << number;
  }
  // A clip of its own for every number within a scene: no two numbers sound the same.
  for (const Loaded* scene : {&house, &dying, &run}) {
    std::map<const Clip*, int> first_number;
    for (std::size_t n = 0; n < scene->bank.size(); ++n) {
      // Empty places all hold null and would count as sharing a clip.
      if (!scene->bank[n]) continue;
      // emplace leaves an existing entry alone, so on a repeat kept still names the earlier
      // number: if 3 and 7 held one clip, the message would say that sounds 3 and 7 share it.
      // Clips are compared by address, not by content.
      auto [kept, fresh] = first_number.emplace(scene->bank[n], int(n));
      EXPECT_TRUE(fresh) << "sounds " << kept->second << " and " << n << " share " << scene->bank[n]->name;
    }
  }
}

// The real house's TV, with the clips it was given.
struct Television {
  std::vector<const Clip*> soundtracks;
  const Clip* on = nullptr;
  const Clip* change = nullptr;
  // Taken from audio_ss_tv, while the flag below comes from audio_ss_channel; both have to be
  // positioned for the set to be heard from its place.
  bool effects_positioned = false;
  bool soundtrack_positioned = false;
};

Television television() {
  HeadlessGame game;
  game.load(scene_name::house);
  const sc_televisi& tv = *game.scene().first<sc_skenario_game>()->televisi->get<sc_televisi>();
  // Fills the struct by position. The two clips have the same type, as have the two flags, so a
  // change in the order of the fields must be made here too or the values swap without an error.
  return {tv.suara_tv_channelnya, tv.suara_menyalakan_tv, tv.suara_ganti_channel, tv.audio_ss_tv->positioned,
          tv.audio_ss_channel->positioned};
}

TEST(SoundBank, TheTvHasASoundtrackForEveryProgrammeAndIsHeardWhereItStands) {
  const Television tv = television();
  ASSERT_GE(tv.soundtracks.size(), 11u);
  std::set<const Clip*> distinct;
  for (const Clip* soundtrack : tv.soundtracks) {
    ASSERT_NE(soundtrack, nullptr);
    // The set drops repeats, so equal sizes below mean that no two programmes share a soundtrack.
    distinct.insert(soundtrack);
  }
  EXPECT_EQ(distinct.size(), tv.soundtracks.size());
  EXPECT_NE(tv.on, nullptr);
  EXPECT_NE(tv.change, nullptr);
  EXPECT_TRUE(tv.effects_positioned);
  EXPECT_TRUE(tv.soundtrack_positioned);
}

TEST(SoundBank, ADoorIsHeardFromWhereItStands) {
  HeadlessGame game;
  game.load(scene_name::house);
  game.run_frames(1);
  sc_skenario_game& r = *game.scene().first<sc_skenario_game>();
  for (Object* door : {r.pintu_kamar_utama, r.pintu_kamar_zovuz, r.pintu_kamar_mandi, r.pintu_depan}) {
    // Every source on a door, the ones that the wife and the daughter open it with too.
    int sources = 0;
    for (const Component* component : door->components()) {
      const auto* source = dynamic_cast<const AudioSource*>(component);
      if (!source) continue;
      EXPECT_TRUE(source->positioned) << door->name;
      ++sources;
    }
    // Exactly one: none would leave the door silent, and a second would be a source that the
    // door's other users might play instead.
    EXPECT_EQ(sources, 1) << door->name;
  }
  // Opening the bathroom door plays the door's sound on the door itself.
  sc_raycast& ray = *game.scene().first<sc_raycast>();
  // No frame is run between this and the look at the voices, so the door's sound has to begin as
  // soon as the process is started, before its first wait.
  ray.start(ray.proses_interak_pintu(r.pintu_kamar_mandi));
  const auto& voices = r.pintu_kamar_mandi->get<AudioSource>()->voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].clip, game.scene().first<sc_script_utama>()->suara_klipnya[sound::door]);
}

// The clips of the run ending's and the signature scene's own sources.
struct SceneSounds {
  // Each clip with the loop flag of its source; the signature scene's clips below are plain fields
  // with no source to ask.
  std::vector<std::pair<const Clip*, bool>> run_ending;
  std::vector<const Clip*> signing;
};

// Sets up the two components on a bare scene instead of loading the scenes they belong to. The
// order matters: the ending gets its four sources first, then add_run_ending_sounds, and only then
// are clips and loop flags read back.
SceneSounds scene_sounds() {
  SceneSounds sounds;
  HeadlessGame game([&](Scene& scene) {
    Object& root = scene.add("suara_adegan");
    // Hidden before anything is added, so the components never sit on a shown object.
    root.hide();
    auto& ending = root.add<sc_ending_lari>();
    // Addresses of the pointer fields, so that the loop can store a new source in each one.
    for (AudioSource** source : {&ending.audio_ss_napas_mas_zazi, &ending.audio_ss_langkah_lari_mas_zazi,
                                 &ending.audio_suara_kereta, &ending.audio_mas_zazi_nangis}) {
      *source = &root.add_child("sumber").add<AudioSource>();
    }
    add_run_ending_sounds(ending, scene.assets());
    for (AudioSource* source : {ending.audio_ss_napas_mas_zazi, ending.audio_ss_langkah_lari_mas_zazi,
                                ending.audio_suara_kereta, ending.audio_mas_zazi_nangis}) {
      sounds.run_ending.emplace_back(source->clip, source->loop);
    }
    auto& signing = root.add<sc_tanda_tangan>();
    add_signing_sounds(signing, scene.assets());
    sounds.signing = {signing.suara_kertas, signing.suara_buka_pintu_kencang};
  });
  game.load("suara_adegan");
  return sounds;
}

TEST(SoundBank, TheRunEndingAndTheSignatureSceneHaveTheirOwnSounds) {
  const SceneSounds sounds = scene_sounds();
  std::set<const Clip*> distinct;
  for (const auto& [clip, loops] : sounds.run_ending) {
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(loops) << clip->name;
    distinct.insert(clip);
  }
  for (const Clip* clip : sounds.signing) {
    ASSERT_NE(clip, nullptr);
    distinct.insert(clip);
  }
  // Four from the run ending and two from the signature scene, with none used twice.
  EXPECT_EQ(distinct.size(), 6u);
}

// Every clip of every scene's bank and channels, of the TV and of the scenes' own sources.
std::map<std::string, const Clip*> every_clip() {
  std::map<std::string, const Clip*> clips;
  const SceneSounds own = scene_sounds();
  for (const auto& [clip, loops] : own.run_ending) clips.emplace(clip->name, clip);
  for (const Clip* clip : own.signing) clips.emplace(clip->name, clip);
  const Television tv = television();
  for (const Clip* clip : tv.soundtracks) clips.emplace(clip->name, clip);
  clips.emplace(tv.on->name, tv.on);
  clips.emplace(tv.change->name, tv.change);
  for (const Played& scene : played()) {
    const Loaded loaded = load(scene.scene);
    for (const Clip* clip : loaded.bank) {
      if (clip) clips.emplace(clip->name, clip);
    }
    for (const Clip* clip : loaded.channels) {
      if (clip) clips.emplace(clip->name, clip);
    }
  }
  return clips;
}

// The clips that go round: the music, and the effects that play looping.
bool loops(const std::string& name) {
  static const std::set<std::string> looped = {
      "phone/ring",    "phone/ringback",      "water/stream",     "water/splash",         "ambience/tension",
      "body/weeping",  "body/racing_heart",   "effects/tinnitus", "effects/countdown",    "effects/rescue_timer",
      "ambience/rain", "ambience/night_room", "body/dying_heart", "body/laboured_breath", "run/panting",
      "run/steps",     "run/train",           "run/crying",       "dice/playing",
  };
  return name.starts_with("music/") || (name.starts_with("tv/") && name != "tv/on" && name != "tv/change") ||
         looped.contains(name);
}

TEST(SoundBank, NoClipIsSilentClippedOrCutOff) {
  for (const auto& [name, clip] : every_clip()) {
    const Level level = level_of(*clip);
    // In samples, the level must be above about 98 and the peak must stay under about 32604 of
    // 32768.
    EXPECT_GT(level.rms, 0.003) << name << " is silent";
    EXPECT_LT(level.peak, 0.995) << name << " clips";
    // A loop may start and end mid-sound; LoopsMeetTheirStart checks how its ends join.
    if (loops(name)) continue;
    // Effects start and end at rest, so that neither end clicks.
    EXPECT_LT(level.first, 0.05) << name << " starts with a click";
    EXPECT_LT(level.last, 0.05) << name << " ends with a click";
  }
}

TEST(SoundBank, LoopsMeetTheirStart) {
  int music = 0;
  for (const auto& [name, clip] : every_clip()) {
    if (!loops(name)) continue;
    const bool is_music = name.starts_with("music/");
    // Adds one for each piece of music, for the count at the end.
    music += is_music;
    const Level level = level_of(*clip);
    // Going round, the step from the last sample to the first is no larger than the clip's own large steps.
    EXPECT_LE(level.seam_step, level.large_step) << name << " jumps at its seam";
    // Music and the TV's programmes play on through the seam, with no gap of silence.
    if (is_music || name.starts_with("tv/")) {
      // With an overall level of 0.1, the tenth of a second around the seam must be above 0.025.
      // Looping effects are exempt, since some may pause between rounds.
      EXPECT_GT(level.seam_rms, level.rms / 4) << name << " falls silent at its seam";
    }
    if (is_music) {
      EXPECT_GE(clip->seconds, 20) << name;
      EXPECT_LE(clip->seconds, 60) << name;
    }
  }
  // Keeps the test from passing with little or nothing looked at, should the music be missing or
  // its names lose their prefix.
  EXPECT_GE(music, 12);
}

}  // namespace
