#include <fmt/format.h>

#include <map>
#include <optional>

#include "common/animation.h"
#include "common/model.h"
#include "common/scene.h"
#include "common/ui.h"
#include "engine/animation/animation_file.h"

namespace {

using engine::AnimationState;
using engine::Property;
using engine::Track;

Vec4 from_quat(Quat turn) { return {turn.x, turn.y, turn.z, turn.w}; }
Quat to_quat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

bool is_transform(Property property) {
  return property == Property::position || property == Property::turn || property == Property::scale;
}

// Nothing but drawing sees an object that holds, with all under it, nothing but meshes: a bone, or a part that moves.
bool only_drawn(const Object& object) {
  for (const Component* component : object.components()) {
    if (!dynamic_cast<const MeshRenderer*>(component)) return false;
  }
  return std::ranges::all_of(object.children(), [](const Object* child) { return only_drawn(*child); });
}

struct Target {
  const Track* track;
  Object* object;
  Component* component = nullptr;

  Vec4 read() const {
    switch (track->property) {
      case Property::position: return Vec4(object->local_position(), 0);
      case Property::turn: return from_quat(object->local_rotation());
      case Property::scale: return Vec4(object->local_scale(), 0);
      case Property::active: return Vec4(object->active() ? 1.0f : 0.0f);
      case Property::opacity: return Vec4(static_cast<Rect*>(component)->opacity);
      case Property::rect_position: return Vec4(static_cast<Rect*>(component)->position, 0, 0);
      case Property::rect_size: return Vec4(static_cast<Rect*>(component)->size, 0, 0);
      case Property::color:
        if (auto* image = dynamic_cast<Image*>(component)) return image->color;
        return static_cast<Label*>(component)->color;
    }
    return Vec4(0);
  }

  void write(const Vec4& value) const {
    switch (track->property) {
      case Property::position: object->set_local_position(Vec3(value)); break;
      case Property::turn: object->set_local_rotation(glm::normalize(to_quat(value))); break;
      case Property::scale: object->set_local_scale(Vec3(value)); break;
      case Property::active: object->set_active(value.x > 0.5f); break;
      case Property::opacity: static_cast<Rect*>(component)->opacity = value.x; break;
      case Property::rect_position: static_cast<Rect*>(component)->position = Vec2(value); break;
      case Property::rect_size: static_cast<Rect*>(component)->size = Vec2(value); break;
      case Property::color:
        if (auto* image = dynamic_cast<Image*>(component)) {
          image->color = value;
        } else {
          static_cast<Label*>(component)->color = value;
        }
        break;
    }
  }
};

Vec4 blended(Property property, const Vec4& from, const Vec4& to, float t) {
  if (property == Property::active || t >= 1) return to;
  const float eased = t * t * (3 - 2 * t);
  if (property == Property::turn) return from_quat(blend_rotation(to_quat(from), to_quat(to), eased));
  return glm::mix(from, to, eased);
}

}  // namespace

struct Animator::Playing {
  const engine::AnimationFile* file = nullptr;
  bool bound = false;
  std::map<const AnimationState*, std::vector<Target>> targets;
  std::map<std::string, std::vector<std::function<void()>>, std::less<>> handlers;

  const AnimationState* state = nullptr;
  // The values for which `state` was chosen, so that a file without a state for new values keeps playing the old.
  std::pair<int, int> chosen{0, 0};
  // Seconds in the state, never wrapped, and where the last frame left it.
  double time = 0;
  double previous = -1;
  float blend_length = 0;
  // Seconds since the state began, on time alone, however fast the state plays.
  float blended_for = 0;
  // Each target's value when the state began.
  std::vector<Vec4> start;
  // Transforms that only drawing sees are written when a frame is drawn.
  bool posed = true;
  // A state that holds has written its last values, and leaves them to whoever changes them next.
  bool settled = false;
  // How fast the animator's object goes over the floor, eased, for a state that keeps pace.
  std::optional<Vec3> last_place;
  float speed = 0;

  float local_time() const {
    if (!state->loop) return float(time);
    return float(std::fmod(time, double(state->length)));
  }

  void apply(bool drawing) {
    if (drawing) posed = true;
    const float at = local_time();
    const float mix = blend_length > 0 ? blended_for / blend_length : 1;
    const std::vector<Target>& list = targets.at(state);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Target& target = list[i];
      if (is_transform(target.track->property) && !drawing && only_drawn(*target.object)) {
        posed = false;
        continue;
      }
      const Vec4 value = engine::value_at(*target.track, at, start[i]);
      target.write(blended(target.track->property, start[i], value, mix));
    }
  }

  void begin(const AnimationState* next, bool blend) {
    // Whatever drawing has not yet seen is brought up to date first, for the new state starts from it.
    if (state && !posed) apply(true);
    state = next;
    settled = false;
    blended_for = 0;
    last_place.reset();
    speed = 0;
    time = 0;
    previous = -1e-6;
    blend_length = blend ? next->blend : 0;
    start.clear();
    for (const Target& target : targets.at(state)) start.push_back(target.read());
  }

  void fire_events() {
    std::vector<const engine::Event*> due;
    for (const engine::Event& event : state->events) {
      const double length = state->length;
      if (state->loop) {
        // The first pass of the event after the last frame.
        const double pass = std::ceil((previous - event.time) / length + 1e-9) * length + event.time;
        if (pass <= time && pass > previous) due.push_back(&event);
      } else if (event.time > previous && event.time <= time) {
        due.push_back(&event);
      }
    }
    previous = time;
    for (const engine::Event* event : due) {
      const auto found = handlers.find(event->name);
      if (found == handlers.end()) continue;
      // A handler may add others; call the ones there were.
      const std::vector<std::function<void()>> calls = found->second;
      for (const auto& call : calls) call();
    }
  }
};

Animator::Animator(std::string_view name) : name_(name), playing_(std::make_unique<Playing>()) {}

Animator::Animator(const Animator& other)
    : Component(other),
      name_(other.name_),
      aksi_(other.aksi_),
      aksi2_(other.aksi2_),
      playing_(std::make_unique<Playing>()) {}

Animator::~Animator() = default;

void Animator::on_attach() { playing_->file = &engine::load_animation(assets(), name_); }

bool Animator::has_state(int aksi, int aksi2) const { return playing_->file->find(aksi, aksi2) != nullptr; }

void Animator::on_event(std::string_view event, std::function<void()> handler) {
  auto found = playing_->handlers.find(event);
  if (found == playing_->handlers.end()) found = playing_->handlers.try_emplace(std::string(event)).first;
  found->second.push_back(std::move(handler));
}

namespace {

Object& target_of(const Track& track, Object& animated) {
  Object* target = track.object == "." ? &animated : animated.find(track.object);
  if (!target) track.line->fail(fmt::format("there is no object {} under {}", track.object, animated.name));
  return *target;
}

}  // namespace

void Animator::check() const {
  for (const AnimationState& state : playing_->file->states) {
    for (const Track& track : state.tracks) target_of(track, object());
  }
}

void Animator::bind() {
  Playing& playing = *playing_;
  if (playing.bound) return;
  for (const AnimationState& state : playing.file->states) {
    std::vector<Target>& targets = playing.targets[&state];
    for (const Track& track : state.tracks) {
      Object* target = &target_of(track, object());
      Component* component = nullptr;
      if (track.property == Property::opacity || track.property == Property::rect_position ||
          track.property == Property::rect_size) {
        component = target->get<Rect>();
        if (!component) track.line->fail(fmt::format("{} has no interface rectangle", track.object));
      } else if (track.property == Property::color) {
        component = target->get<Image>();
        if (!component) component = target->get<Label>();
        if (!component) track.line->fail(fmt::format("{} has no image or label to colour", track.object));
      }
      targets.push_back({&track, target, component});
    }
  }
  playing.bound = true;
  // It stands in the pose of its first values from the start.
  playing.chosen = {aksi_, aksi2_};
  if (const AnimationState* first = playing.file->find(aksi_, aksi2_)) {
    playing.begin(first, false);
    playing.apply(true);
  }
}

void Animator::on_create() { bind(); }

void Animator::on_enable() {
  // Values set while it was hidden take effect at once, for no one saw the change.
  Playing& playing = *playing_;
  if (!playing.bound || playing.chosen == std::pair{aksi_, aksi2_}) return;
  playing.chosen = {aksi_, aksi2_};
  const AnimationState* next = playing.file->find(aksi_, aksi2_);
  if (next && next != playing.state) {
    playing.begin(next, false);
    playing.apply(false);
  }
}

void Animator::on_animate() {
  Playing& playing = *playing_;
  if (playing.chosen != std::pair{aksi_, aksi2_}) {
    playing.chosen = {aksi_, aksi2_};
    const AnimationState* next = playing.file->find(aksi_, aksi2_);
    if (next && next != playing.state) playing.begin(next, playing.state != nullptr);
  }
  if (!playing.state || playing.settled || frame_time() == 0) return;
  float rate = 1;
  if (playing.state->pace > 0) {
    const Vec3 place = object().position();
    const float moved = playing.last_place ? glm::length(flat(place - *playing.last_place)) : 0;
    playing.last_place = place;
    // Eased over a few frames, so that an uneven step does not shake the legs.
    playing.speed = glm::mix(playing.speed, moved / frame_time(), 0.25f);
    rate = playing.speed / playing.state->pace;
  }
  playing.time += frame_time() * rate;
  playing.blended_for += frame_time();
  playing.apply(false);
  playing.fire_events();
  playing.settled =
      !playing.state->loop && playing.time >= playing.state->length && playing.blended_for >= playing.blend_length;
}

void Animator::pose() {
  if (!playing_->posed && playing_->state) playing_->apply(true);
}
