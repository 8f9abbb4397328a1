#pragma once

#include <string>
#include <vector>

#include "tools/bake/sound/signal.h"

namespace sound {

// An instrument of one of the installed General MIDI soundfonts: "general", the whole set, or "effects", whose banks 1
// to 6 hold doors, steps, rain, bells and the like.
struct Preset {
  std::string font = "general";
  int bank = 0;
  int program = 0;
  const engine::Line* line = nullptr;
};

// preset=bank:program and font=, of `line`.
Preset read_preset(const engine::Line& line);

struct Stereo {
  Signal left;
  Signal right;
};

struct Channel {
  Preset preset;
  // 0 to 1, and -1 (left) to 1 (right).
  float volume = 1;
  float pan = 0;
  float reverb = 0.3f;
};

// A note starting or, with no velocity, ending, on one of the channels.
struct NoteEvent {
  int sample;
  int channel;
  int note;
  int velocity;
};

// Plays the events in time on as many channels, up to 15, and renders `length` samples. Fails at a preset's line
// when its font or instrument is missing.
Stereo play(const std::vector<Channel>& channels, std::vector<NoteEvent> events, int length);

// One note held for `hold` seconds.
Stereo play_note(const Preset& preset, int note, int velocity, double hold, int length);

}  // namespace sound
