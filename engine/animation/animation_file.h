#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/assets.h"
#include "engine/data/sheet.h"

namespace engine {

// What a track moves on its object.
enum class Property { position, turn, scale, active, opacity, rect_position, rect_size, color };

enum class Ease { linear, in, out, smooth };

struct Key {
  float time = 0;
  // A rotation is kept as a quaternion's x, y, z and w; a flag as 0 or 1.
  Vec4 value{0};
  // Takes whatever the property held when the state began.
  bool from_start = false;
};

struct Track {
  std::string object;
  Property property;
  Ease ease = Ease::linear;
  std::vector<Key> keys;
  const Line* line;
};

struct Event {
  float time;
  std::string name;
};

struct AnimationState {
  int aksi;
  // Without one, the state plays for every "aksi2".
  std::optional<int> aksi2;
  bool loop = false;
  // Seconds over which the pose goes from the last state's into this one's.
  float blend = 0.25f;
  float length = 0;
  // Metres a second at which the animator's object moves when the state plays at its own speed; 0 plays it on time
  // alone. A walk keeps pace with the walker so.
  float pace = 0;
  std::vector<Track> tracks;
  std::vector<Event> events;
  const Line* line;
};

// One file of assets/animations, read once.
struct AnimationFile {
  std::string path;
  std::vector<Line> lines;
  std::vector<AnimationState> states;

  // The state of exactly these values, else the one for every "aksi2", else null.
  const AnimationState* find(int aksi, int aksi2) const;
};

const AnimationFile& load_animation(Assets& assets, std::string_view name);

// A track's value at a time of its state, with `start` standing in for the keys that take the starting value.
Vec4 value_at(const Track& track, float time, const Vec4& start);

}  // namespace engine
