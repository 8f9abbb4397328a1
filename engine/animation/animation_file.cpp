// An animation file holds the states of one animator, each for an "aksi" and, where given, an "aksi2":
//
//   state 1 blend=0.15                        # "aksi" 1, whatever "aksi2" is; hold its last keys
//     track hinge turn 0:~ 0.9:0,-80,0 ease=out
//     event 0 door_opens                      # calls the handler that the scene gave this name
//   state 4 2 loop length=1.2                 # "aksi" 4 with "aksi2" 2, over and over; pace=1.1 plays it at its
//                                             # own speed when its object goes 1.1 m a second, faster or slower else
//     track chest turn 0:2,0,0 0.6:-1,0,0 1.2:2,0,0 ease=smooth
//     track panel opacity 0:1 1.2:0.5
//
// A track names an object under the animator (or "." for its own), a property and keys of time:value. The properties
// are position, turn (degrees about the object's own axes) and scale of the object's place under its parent; active
// (0 or 1); opacity, rect_position and rect_size of its interface rectangle; and color of its image or label. "~"
// stands for the value that the state began with. Keys ease as the track says: linear, in, out or smooth.

#include "engine/animation/animation_file.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

Property property_of(const Line& line, const std::string& name) {
  constexpr std::pair<std::string_view, Property> names[] = {
      {"position", Property::position},   {"turn", Property::turn},       {"scale", Property::scale},
      {"active", Property::active},       {"opacity", Property::opacity}, {"rect_position", Property::rect_position},
      {"rect_size", Property::rect_size}, {"color", Property::color}};
  for (const auto& [known, property] : names) {
    if (name == known) return property;
  }
  line.fail(
      fmt::format("\"{}\" is no property; there are position, turn, scale, active, opacity, rect_position, "
                  "rect_size and color",
                  name));
}

Ease ease_of(const Line& line) {
  const std::string ease = line.text("ease", "linear");
  if (ease == "linear") return Ease::linear;
  if (ease == "in") return Ease::in;
  if (ease == "out") return Ease::out;
  if (ease == "smooth") return Ease::smooth;
  line.fail(fmt::format("\"{}\" is no ease; there are linear, in, out and smooth", ease));
}

Vec4 read_value(const Line& line, Property property, std::string_view text) {
  switch (property) {
    case Property::position:
    case Property::scale: return Vec4(line.to_vec3(text), 0);
    case Property::turn: {
      const Quat turn = from_euler(line.to_vec3(text));
      return {turn.x, turn.y, turn.z, turn.w};
    }
    case Property::active: {
      const int flag = line.to_integer(text);
      if (flag != 0 && flag != 1) line.fail("active is 0 or 1");
      return Vec4(float(flag));
    }
    case Property::opacity: return Vec4(line.to_real(text));
    case Property::rect_position:
    case Property::rect_size: return Vec4(line.to_vec2(text), 0, 0);
    case Property::color: return line.to_color(text);
  }
  return Vec4(0);
}

Track read_track(const Line& line, bool loop) {
  line.allow_keys("ease");
  Track track{
      .object = line.word(0), .property = property_of(line, line.word(1)), .ease = ease_of(line), .line = &line};
  if (line.words.size() < 3) line.fail("a track needs at least one key, time:value");
  for (std::size_t i = 2; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) line.fail(fmt::format("\"{}\" is not time:value", word));
    Key key{.time = line.to_real(word.substr(0, colon))};
    const std::string value = word.substr(colon + 1);
    if (value == "~") {
      if (loop) line.fail("a looping state has no start to take a value from");
      key.from_start = true;
    } else {
      key.value = read_value(line, track.property, value);
    }
    if (key.time < 0) line.fail("a key's time is not before 0");
    if (!track.keys.empty() && key.time <= track.keys.back().time) line.fail("the keys' times must rise");
    track.keys.push_back(key);
  }
  return track;
}

AnimationState read_state(const Line& line) {
  line.allow_keys("blend length pace");
  AnimationState state{.aksi = line.to_integer(line.word(0)), .line = &line};
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    if (line.words[i] == "loop") {
      state.loop = true;
    } else if (i == 1) {
      state.aksi2 = line.to_integer(line.words[i]);
    } else {
      line.fail(fmt::format("\"{}\" means nothing to a state", line.words[i]));
    }
  }
  state.blend = line.real("blend", state.blend);
  if (state.blend < 0) line.fail("blend is not less than 0");
  state.pace = line.real("pace", 0);
  if (state.pace < 0) line.fail("pace is not less than 0");
  for (const Line& child : line.children) {
    if (child.keyword == "track") {
      state.tracks.push_back(read_track(child, state.loop));
      state.length = std::max(state.length, state.tracks.back().keys.back().time);
    } else if (child.keyword == "event") {
      child.allow_keys("");
      if (child.words.size() != 2) child.fail("an event is a time and a name");
      state.events.push_back({child.to_real(child.words[0]), child.words[1]});
      if (state.events.back().time < 0) child.fail("an event's time is not before 0");
      state.length = std::max(state.length, state.events.back().time);
    } else {
      child.fail(fmt::format("\"{}\" is nothing that a state holds; it holds track and event", child.keyword));
    }
  }
  if (line.has("length")) {
    const float length = line.real("length");
    if (length < state.length) line.fail(fmt::format("length is shorter than its keys, which run {} s", state.length));
    state.length = length;
  }
  if (state.loop && !(state.length > 0)) line.fail("a looping state needs a length");
  return state;
}

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::linear: return t;
    case Ease::in: return t * t;
    case Ease::out: return 1 - (1 - t) * (1 - t);
    case Ease::smooth: return t * t * (3 - 2 * t);
  }
  return t;
}

}  // namespace

const AnimationState* AnimationFile::find(int aksi, int aksi2) const {
  const AnimationState* any = nullptr;
  for (const AnimationState& state : states) {
    if (state.aksi != aksi) continue;
    if (state.aksi2 == aksi2) return &state;
    if (!state.aksi2) any = &state;
  }
  return any;
}

const AnimationFile& load_animation(Assets& assets, std::string_view name) {
  const std::string path = fmt::format("animations/{}.anim", name);
  return assets.shared<AnimationFile>(path, [&] {
    if (!assets.has(path)) throw DataError(fmt::format("There is no animation {} in the data folder.", path));
    AnimationFile file{.path = path, .lines = parse_sheet(assets.read(path), path)};
    for (const Line& line : file.lines) {
      if (line.keyword != "state") line.fail("an animation file holds states, with their tracks and events under them");
      AnimationState state = read_state(line);
      for (const AnimationState& other : file.states) {
        if (other.aksi == state.aksi && other.aksi2 == state.aksi2) {
          line.fail(fmt::format("this state is already at line {}", other.line->number));
        }
      }
      file.states.push_back(std::move(state));
    }
    return file;
  });
}

Vec4 value_at(const Track& track, float time, const Vec4& start) {
  const auto value_of = [&](const Key& key) { return key.from_start ? start : key.value; };
  const auto after = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
  if (after == track.keys.begin()) return value_of(track.keys.front());
  if (after == track.keys.end()) return value_of(track.keys.back());
  const Key& from = *(after - 1);
  const Key& to = *after;
  if (track.property == Property::active) return value_of(from);
  const float t = eased(track.ease, (time - from.time) / (to.time - from.time));
  if (track.property == Property::turn) {
    const Vec4 a = value_of(from);
    const Vec4 b = value_of(to);
    const Quat turn = blend_rotation({a.w, a.x, a.y, a.z}, {b.w, b.x, b.y, b.z}, t);
    return {turn.x, turn.y, turn.z, turn.w};
  }
  return glm::mix(value_of(from), value_of(to), t);
}

}  // namespace engine
