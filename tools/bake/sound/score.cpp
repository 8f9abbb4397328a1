/*
 * Turns a written score into stereo music. render_score walks the lines in order: an instrument
 * line claims the next channel, and a part line has Writer turn its words into timed events. Every
 * part starts at beat 0, so parts sound together, and their events gather in one list that is
 * played in a single call. The tail rendered after the last bar is then kept, or folded onto the
 * start for a loop.
 */
#include "tools/bake/sound/score.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "tools/bake/sound/synthesis.h"

namespace sound {

namespace {

struct Instrument {
  int channel;
};

// The upper bound is always 1; only the lower one varies, as -1 for pan or 0.05 for legato.
float read_share(const engine::Line& line, std::string_view key, float fallback, float low) {
  const float value = line.real(key, fallback);
  if (value < low || value > 1) line.fail(fmt::format("{}= lies within {} and 1", key, low));
  return value;
}

// "C4", "F#3", "Bb5": middle C is C4.
int read_pitch(const engine::Line& line, std::string_view name) {
  static constexpr std::string_view letters = "CDEFGAB";
  // Semitones above C, in the same order as the letters.
  static constexpr int steps[] = {0, 2, 4, 5, 7, 9, 11};
  const std::size_t letter = name.empty() ? std::string_view::npos : letters.find(name[0]);
  if (letter == std::string_view::npos) line.fail(fmt::format("\"{}\" is not a note such as C4, F#3 or Bb2", name));
  int pitch = steps[letter];
  std::size_t at = 1;
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) pitch += name[at++] == '#' ? 1 : -1;
  const int octave = line.to_integer(name.substr(at));
  // The added octave puts C4 at 0 + 12 * 5 = 60, MIDI's middle C. F#3 is 5 + 1 + 48 = 54.
  pitch += 12 * (octave + 1);
  // Octave 9 is only partly in reach: G9 is 127, the highest note. Cb-1 would be -1 and is
  // refused.
  if (octave < -1 || octave > 9 || pitch < 0 || pitch > 127)
    line.fail(fmt::format("the note {} is out of range", name));
  return pitch;
}

// "1", "0.5", "1/3".
double read_beats(const engine::Line& line, std::string_view text) {
  const std::size_t slash = text.find('/');
  const double beats = slash == std::string_view::npos
                           ? line.to_real(text)
                           : double(line.to_real(text.substr(0, slash))) / line.to_real(text.substr(slash + 1));
  // Written as a negation so that 0/0, which compares false with everything, is refused too. 1/0
  // is caught as infinite.
  if (!(beats > 0) || !std::isfinite(beats)) line.fail(fmt::format("\"{}\" is not a length in beats", text));
  return beats;
}

struct Writer {
  const engine::Line& score;
  double seconds_per_beat;
  std::vector<NoteEvent> events;

  // Times are worked out from the beat counted from the score's start, so rounding to samples does
  // not add up from note to note.
  int sample_at(double beat) const { return samples_in(beat * seconds_per_beat); }

  // Returns the beats that the line took.
  double write_notes(const engine::Line& line, int channel, double from, int velocity, double legato, int transpose) {
    line.allow_keys("repeat");
    const int repeats = line.integer("repeat", 1);
    if (repeats < 1 || repeats > 256) line.fail("repeat= is 1 to 256");
    if (line.words.empty()) line.fail("notes needs notes after it, as C4:1 E4:1/2 r:1/2");
    // Each word starts where the last one ended, and a repeat goes on from there: "C4:1 E4:1" with
    // repeat=2 takes 4 beats.
    double beat = from;
    for (int round = 0; round < repeats; ++round) {
      for (const std::string& word : line.words)
        beat += write_note(line, word, channel, beat, velocity, legato, transpose);
    }
    return beat - from;
  }

  // Reads names:beats or names:beats:velocity and returns the beats, by which the caller moves on.
  // "G4:1/2:90" is half a beat at velocity 90, which holds for this word alone, as `velocity` is a
  // copy.
  double write_note(const engine::Line& line, std::string_view word, int channel, double beat, int velocity,
                    double legato, int transpose) {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) line.fail(fmt::format("\"{}\" needs its beats, as {}:1", word, word));
    const std::string_view names = word.substr(0, colon);
    std::string_view rest = word.substr(colon + 1);
    const std::size_t second = rest.find(':');
    if (second != std::string_view::npos) {
      velocity = line.to_integer(rest.substr(second + 1));
      if (velocity < 1 || velocity > 127) line.fail("a note's velocity is 1 to 127");
      rest = rest.substr(0, second);
    }
    const double beats = read_beats(line, rest);
    // A rest adds no events, but its beats have been checked and still count.
    if (names == "r") return beats;
    // Cuts the chord at each plus sign. The `<=` lets the empty name after a trailing plus reach
    // read_pitch, which refuses it.
    for (std::size_t from = 0, to = 0; from <= names.size(); from = to + 1) {
      to = std::min(names.find('+', from), names.size());
      const int pitch = read_pitch(line, names.substr(from, to - from)) + transpose;
      // read_pitch checked the written note; the transposed one may still leave the range.
      if (pitch < 0 || pitch > 127) line.fail(fmt::format("{} transposed is out of range", names));
      events.push_back({sample_at(beat), channel, pitch, velocity});
      // Legato shortens only the sound: at 0.9 a one-beat note ends after 0.9 beats, while the
      // next still starts a full beat later. The end comes at least one sample after the start,
      // however short the note.
      events.push_back({std::max(sample_at(beat + beats * legato), sample_at(beat) + 1), channel, pitch, 0});
    }
    return beats;
  }
};

}  // namespace

Stereo render_score(const engine::Line& score) {
  const float tempo = score.real("tempo");
  const int bars = score.integer("bars");
  const int beats_per_bar = score.integer("beats", 4);
  if (tempo < 20 || tempo > 400) score.fail("tempo= is 20 to 400 beats a minute");
  if (bars < 1 || beats_per_bar < 1) score.fail("bars= and beats= are at least 1");
  const double beats = double(bars) * beats_per_bar;
  const bool loop = score.has_word("loop");
  const float tail = score.real("tail", loop ? 4 : 3);
  if (tail < 0 || tail > 30) score.fail("tail= is 0 to 30 seconds");

  std::vector<Channel> channels;
  std::map<std::string, int, std::less<>> instruments;
  Writer writer{score, 60.0 / tempo, {}};
  bool has_part = false;
  for (const engine::Line& line : score.children) {
    if (line.keyword == "instrument") {
      line.allow_keys("preset font volume pan reverb");
      if (line.words.size() != 1) line.fail("instrument needs one name after it");
      // The channel number is the place that the push_back below fills, so the two must stay
      // together.
      if (!instruments.emplace(line.word(0), int(channels.size())).second) line.fail("this instrument is named twice");
      channels.push_back({.preset = read_preset(line),
                          .volume = read_share(line, "volume", 0.8f, 0),
                          .pan = read_share(line, "pan", 0, -1),
                          .reverb = read_share(line, "reverb", 0.3f, 0)});
    } else if (line.keyword == "part") {
      line.allow_keys("velocity legato transpose");
      const auto instrument = instruments.find(line.word(0));
      if (line.words.size() != 1 || instrument == instruments.end()) line.fail("part names an instrument above it");
      const int velocity = line.integer("velocity", 80);
      const float legato = read_share(line, "legato", 0.9f, 0.05f);
      const int transpose = line.integer("transpose", 0);
      if (velocity < 1 || velocity > 127) line.fail("velocity= is 1 to 127");
      double written = 0;
      for (const engine::Line& notes : line.children) {
        if (notes.keyword != "notes") notes.fail("a part holds only notes lines");
        // `written` is both the beat at which this line starts and the running total, so notes
        // lines follow one another.
        written += writer.write_notes(notes, instrument->second, written, velocity, legato, transpose);
      }
      // Lengths such as 1/3 do not add up exactly, hence the small tolerance. With bars=2 and
      // beats=4 the part must come to 8.
      if (std::abs(written - beats) > 1e-6) {
        line.fail(fmt::format("the part has {} beats, and the score's {} bars of {} have {}", written, bars,
                              beats_per_bar, beats));
      }
      has_part = true;
    } else {
      line.fail(fmt::format("a score holds instrument and part lines, not {}", line.keyword));
    }
  }
  if (!has_part) score.fail("the score has no part");

  // The length of the bars alone, without the tail. It cannot be 0, as one beat at the fastest
  // tempo is 0.15 seconds.
  const int length = samples_in(beats * writer.seconds_per_beat);
  Stereo music = play(channels, std::move(writer.events), length + samples_in(tail));
  if (loop) {
    for (Signal* side : {&music.left, &music.right}) {
      // A tail longer than the loop wraps round several times: with a length of 10, sample 23
      // lands on 3. Sums go only to places before `length`, so no tail sample changes before it is
      // read.
      for (std::size_t i = std::size_t(length); i < side->size(); ++i) (*side)[i % length] += (*side)[i];
      side->resize(std::size_t(length));
    }
  }
  return music;
}

}  // namespace sound
