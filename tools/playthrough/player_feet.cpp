// The pretend player's feet: the walk along the way over the floor, with the doors on it opened.

#include "tools/playthrough/player.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/navigation.h"
#include "common/physics.h"
#include "common/ui.h"
#include "story/setting_player.h"
#include "tools/playthrough/sight.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

// The walk: a corner nearer than this is passed; the way is looked for again this often; a shut door this far ahead
// is opened; a walk that has not gone this far in that long is stuck.
constexpr float corner_passed_metres = 0.3f;
constexpr int replan_frames = 30;
constexpr float door_ahead_metres = 1.0f;
constexpr float headway_metres = 0.25f;
constexpr double headway_seconds = 4;
// Turning further than this, a person stops walking until the view has come round.
constexpr float turn_on_the_spot_degrees = 70;

}  // namespace

Object* Player::rig() const {
  for (Object* at = view(); at; at = at->parent()) {
    if (at->get<CharacterBody>()) return at;
  }
  return nullptr;
}

bool Player::can_walk() const {
  const setting_player* settings = scene().first<setting_player>();
  if (!settings) return false;
  if (!game_.device.is_handheld()) return settings->personController && settings->personController->MoveSpeed > 0;
  return settings->characterControl && settings->characterControl->walkingSpeed > 0 && settings->analog &&
         clickable(*settings->analog);
}

void Player::hold_walk(float heading, bool run) {
  if (!game_.device.is_handheld()) {
    // Eight ways, as two keys at once give.
    std::vector<Key> wanted;
    const float a = std::abs(heading);
    if (a < 67.5f) wanted.push_back(Key::w);
    if (a > 112.5f) wanted.push_back(Key::s);
    if (heading > 22.5f && heading < 157.5f) wanted.push_back(Key::d);
    if (heading < -22.5f && heading > -157.5f) wanted.push_back(Key::a);
    if (run) wanted.push_back(Key::left_shift);
    for (const Key key : walk_keys_down_) {
      if (std::find(wanted.begin(), wanted.end(), key) == wanted.end()) game_.input.push(KeyEvent{key, false});
    }
    for (const Key key : wanted) {
      if (std::find(walk_keys_down_.begin(), walk_keys_down_.end(), key) == walk_keys_down_.end()) {
        game_.input.push(KeyEvent{key, true});
      }
    }
    walk_keys_down_ = wanted;
    return;
  }
  // A thumb on the stick, pushed to its rim the way to go; another on the run button.
  const setting_player* settings = scene().first<setting_player>();
  const Rect* base = settings && settings->analog ? settings->analog->get<Rect>() : nullptr;
  if (!base) return;
  const Vec2 middle = base->center_on_screen();
  const Vec2 units = base->to_local(middle + Vec2(100)) - base->to_local(middle);
  const Vec2 pixels_per_unit{units.x != 0 ? 100 / units.x : 1, units.y != 0 ? 100 / units.y : 1};
  const Vec2 rim = base->laid_out_size() * 0.5f * 0.9f * pixels_per_unit;
  const float radians = glm::radians(heading);
  const Vec2 at = middle + Vec2(std::sin(radians), std::cos(radians)) * rim;
  game_.input.push(PointerEvent{stick_down_ ? PointerEvent::Kind::move : PointerEvent::Kind::press, 1, at});
  stick_down_ = true;
  Object* run_button = settings->Button_run;
  if (run && !run_button_down_ && run_button && clickable(*run_button)) {
    game_.input.push(PointerEvent{PointerEvent::Kind::press, 2, run_button->get<Rect>()->center_on_screen()});
    run_button_down_ = true;
  }
}

void Player::release_walk() {
  for (const Key key : walk_keys_down_) game_.input.push(KeyEvent{key, false});
  walk_keys_down_.clear();
  const setting_player* settings = scene().first<setting_player>();
  if (stick_down_) {
    const Rect* base = settings && settings->analog ? settings->analog->get<Rect>() : nullptr;
    game_.input.push(PointerEvent{PointerEvent::Kind::release, 1, base ? base->center_on_screen() : Vec2(0)});
    stick_down_ = false;
  }
  if (run_button_down_) {
    const Rect* button = settings && settings->Button_run ? settings->Button_run->get<Rect>() : nullptr;
    game_.input.push(PointerEvent{PointerEvent::Kind::release, 2, button ? button->center_on_screen() : Vec2(0)});
    run_button_down_ = false;
  }
  frames_without_headway_ = 0;
}

bool Player::in_reach(std::string_view thing) const {
  const Object* target = find(thing);
  const sc_raycast* r = ray();
  return target && r && in_sight(*target, r->maxDistance);
}

bool Player::in_sight(const Object& thing, float distance) const {
  const Object* eye = view();
  const sc_raycast* r = ray();
  if (!eye || !r) return false;
  for (int part = 0; part < 9; ++part) {
    const Vec3 to = aim_point(thing, part) - eye->position();
    const float length = glm::length(to);
    if (length > distance || length < 1e-3f) continue;
    const auto hit = cast_ray(scene(), eye->position(), to / length, length + 0.1f, ray_layers & ~r->playerLayer);
    if (hit && (hit->object().is_under(thing) || thing.is_under(hit->object()))) return true;
  }
  return false;
}

void Player::walk_towards(Vec3 goal, bool run) {
  Object* body = rig();
  sc_raycast* r = ray();
  if (!body || !r) return;
  const Vec3 feet = body->position();
  const Vec3 chest = feet + Vec3(0, 1, 0);

  // A shut door on the way: turn to it, use it, and go on once its leaf lets the player by.
  if (door_) {
    release_walk();
    const Collider* leaf = door_->get<Collider>();
    if (!door_->shown() || !leaf || leaf->trigger || ++door_frames_ > int(headway_seconds / frame_seconds)) {
      door_ = nullptr;
      way_.clear();
      return;
    }
    if (aim_at(*door_) && steady() && !r->sekali_aksi && door_->tag == "pintu") {
      if (game_.device.is_handheld()) {
        if (Object* interact = r->Button_interact; interact && clickable(*interact)) click(*interact);
      } else {
        tap_key(Key::e);
      }
    }
    return;
  }

  if (--replan_in_ <= 0 || way_.empty()) {
    way_ = find_path(scene(), feet, goal);
    // Off the mesh: straight on, as far as the floor lets.
    if (way_.empty()) way_ = {goal};
    replan_in_ = replan_frames;
  }
  while (way_.size() > 1 && glm::length(flat_of(way_.front() - feet)) < corner_passed_metres) way_.erase(way_.begin());
  const Vec3 ahead = flat_of(way_.front() - feet);
  const float left = glm::length(ahead);
  at_way_end_ = way_.size() == 1 && left < corner_passed_metres;
  if (left < 0.05f) {
    // At the end of the way the feet have nowhere further to go.
    release_walk();
    headway_from_ = feet;
    return;
  }
  const Vec3 along = ahead / left;

  if (const auto hit = cast_ray(scene(), chest, along, std::min(left, door_ahead_metres) + 0.3f,
                                ray_layers & ~r->playerLayer, Triggers::ignore)) {
    for (Object* at = &hit->object(); at; at = at->parent()) {
      if (at->tag == "pintu") {
        door_ = at;
        door_frames_ = 0;
        release_walk();
        return;
      }
    }
  }

  // The view goes where the feet go, at eye height, a little ahead.
  const Object* eye = view();
  const Vec3 look_point = eye->position() + along * 3.0f;
  const Vec2 error = turn_towards(look_point);
  if (std::abs(error.x) > turn_on_the_spot_degrees) {
    release_walk();
    headway_from_ = feet;
    return;
  }
  const Vec3 facing = flat_of(body->forward());
  const Vec3 side = flat_of(body->right());
  const float heading = glm::degrees(std::atan2(glm::dot(along, side), glm::dot(along, facing)));
  hold_walk(heading, run);
  if (glm::length(flat_of(feet - headway_from_)) > headway_metres) {
    headway_from_ = feet;
    frames_without_headway_ = 0;
  } else if (++frames_without_headway_ > int(headway_seconds / frame_seconds)) {
    std::ostringstream message;
    message << "Walking towards (" << goal.x << ", " << goal.y << ", " << goal.z << "), no headway for "
            << headway_seconds << " s at (" << feet.x << ", " << feet.y << ", " << feet.z
            << ") with the next corner at (" << way_.front().x << ", " << way_.front().z << ").";
    fail(message.str());
  }
}
