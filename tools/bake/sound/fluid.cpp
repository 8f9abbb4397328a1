/*
 * Plays notes through FluidSynth and returns them as two signals. play makes a synth for the call,
 * sets up one MIDI channel for each instrument, and then takes turns between rendering up to an
 * event and sending that event. play_note is the same path with one channel and two events. A
 * Preset points at the line it came from, which must outlive the call, because a missing font or
 * instrument is found only while the channels are set up.
 */
#include "tools/bake/sound/fluid.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

namespace sound {

namespace {

constexpr int drum_bank = 128;
// Counted from 0, so this is the channel that musicians call 10.
constexpr int drum_channel = 9;

std::string font_path(const Preset& preset) {
  static const std::map<std::string, std::string, std::less<>> paths{
      {"general", "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"},
      {"effects", "/usr/share/sounds/sf2/FluidR3_GS.sf2"},
  };
  const auto found = paths.find(preset.font);
  if (found == paths.end())
    preset.line->fail(fmt::format("there is no font \"{}\"; there are general and effects", preset.font));
  // The lookup above must not go on after a failure, since `found` is read from here on.
  if (!std::filesystem::exists(found->second)) {
    preset.line->fail(fmt::format("the soundfont {} is not installed", found->second));
  }
  return found->second;
}

// Owns both FluidSynth objects through plain pointers, so it must not be copied: each copy would
// delete them.
struct Synth {
  Synth() {
    // Warnings of the fonts' own making would say nothing about the file being baked.
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    settings = new_fluid_settings();
    // The settings must be complete before the synth is made from them. Sharing `rate` keeps event
    // times and rendered samples in step.
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    synth = new_fluid_synth(settings);
  }
  ~Synth() {
    // The synth uses the settings, so it has to go first.
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }

  int font(const Preset& preset) {
    const std::string path = font_path(preset);
    if (const auto found = fonts.find(path); found != fonts.end()) return found->second;
    // The 0 keeps loading a font from assigning new presets to channels that are already set up.
    const int id = fluid_synth_sfload(synth, path.c_str(), 0);
    if (id == FLUID_FAILED) preset.line->fail(fmt::format("the soundfont {} cannot be read", path));
    return fonts[path] = id;
  }

  void select(int channel, const Channel& settings) {
    const Preset& preset = settings.preset;
    const int id = font(preset);
    if (!fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(synth, id), preset.bank, preset.program)) {
      preset.line->fail(fmt::format("the {} font has no instrument {}:{}", preset.font, preset.bank, preset.program));
    }
    // Drum kits are told by their bank, as they may sit on any channel handed out here.
    fluid_synth_set_channel_type(synth, channel, preset.bank == drum_bank ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    fluid_synth_program_select(synth, channel, id, preset.bank, preset.program);
    // Shares become MIDI's 0 to 127: a volume of 0.8 is 102. Pan is first moved from -1..1 to
    // 0..1, so the middle lands on 64.
    const auto midi = [](float share) { return std::clamp(int(std::lround(share * 127)), 0, 127); };
    fluid_synth_cc(synth, channel, 7, midi(settings.volume));
    fluid_synth_cc(synth, channel, 10, midi(settings.pan * 0.5f + 0.5f));
    fluid_synth_cc(synth, channel, 91, midi(settings.reverb));
  }

  fluid_settings_t* settings;
  fluid_synth_t* synth;
  std::map<std::string, int> fonts;
};

}  // namespace

Preset read_preset(const engine::Line& line) {
  Preset preset{.font = line.text("font", "general"), .line = &line};
  const std::string& text = line.text("preset");
  // "0:19" splits into bank 0 and program 19.
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) line.fail("preset= is bank:program, as 0:19 for the church organ");
  preset.bank = line.to_integer(std::string_view(text).substr(0, colon));
  preset.program = line.to_integer(std::string_view(text).substr(colon + 1));
  if (preset.bank < 0 || preset.bank > drum_bank || preset.program < 0 || preset.program > 127) {
    line.fail("a preset's bank is 0 to 128 and its program 0 to 127");
  }
  return preset;
}

Stereo play(const std::vector<Channel>& channels, std::vector<NoteEvent> events, int length) {
  Synth synth;
  // Channel 10 is General MIDI's drum kit, so the others skip it.
  const auto midi_channel = [](int channel) { return channel < drum_channel ? channel : channel + 1; };
  if (channels.size() > 15) channels[15].preset.line->fail("a score has at most 15 instruments");
  for (std::size_t i = 0; i < channels.size(); ++i) synth.select(midi_channel(int(i)), channels[i]);

  // Events at the same sample must keep their order. When a note ends just as the same pitch
  // starts again, the end was written first; swapped, it would silence the new note.
  std::ranges::stable_sort(events, {}, &NoteEvent::sample);
  Stereo out{Signal(std::size_t(length)), Signal(std::size_t(length))};
  int done = 0;
  // Renders from `done` up to `end`. Events sharing a sample add nothing between them, and events
  // past the length are still sent but no longer heard.
  const auto render_to = [&](int end) {
    end = std::min(end, length);
    if (end <= done) return;
    fluid_synth_write_float(synth.synth, end - done, out.left.data(), done, 1, out.right.data(), done, 1);
    done = end;
  };
  for (const NoteEvent& event : events) {
    render_to(event.sample);
    const int channel = midi_channel(event.channel);
    event.velocity > 0 ? fluid_synth_noteon(synth.synth, channel, event.note, event.velocity)
                       : fluid_synth_noteoff(synth.synth, channel, event.note);
  }
  render_to(length);
  return out;
}

// The start stands before the end in the list, and the stable sort keeps it there even for a hold
// of 0. Zero reverb leaves the note dry.
Stereo play_note(const Preset& preset, int note, int velocity, double hold, int length) {
  return play({Channel{.preset = preset, .reverb = 0}}, {{0, 0, note, velocity}, {samples_in(hold), 0, note, 0}},
              length);
}

}  // namespace sound
