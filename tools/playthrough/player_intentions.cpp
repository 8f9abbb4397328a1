// The pretend player's intentions, each one step of a route done with the hands and feet.

#include "tools/playthrough/player.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "common/physics.h"
#include "common/rendering.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "story/sc_script_utama.h"
#include "tools/playthrough/sight.h"
#include "world/interaction/sc_raycast.h"

namespace {

// How near, across the floor, a person comes to a thing before reaching for it, unless the floor ends first: at arm's
// length, or well within the reach when it is long.
constexpr float arms_length = 0.9f;
constexpr float within_reach_share = 0.6f;

void add_collider_bounds(const Object& thing, std::optional<Bounds>& all) {
  if (const Collider* collider = thing.get<Collider>()) {
    const Bounds b = collider->bounds();
    all = all ? Bounds{glm::min(all->min, b.min), glm::max(all->max, b.max)} : b;
    return;
  }
  for (const Object* part : thing.children()) add_collider_bounds(*part, all);
}

// The world box of a trigger or of a named thing: its own collider's, or that of the colliders under it.
Bounds bounds_of(const Object& thing) {
  std::optional<Bounds> all;
  add_collider_bounds(thing, all);
  if (all) return *all;
  return {thing.position() - Vec3(0.5f), thing.position() + Vec3(0.5f)};
}

}  // namespace

Intended Player::launch(std::string_view first_scene, std::function<void(Store&)> prepare) {
  if (prepare) prepare(game_.store);
  game_.load(first_scene);
  frame();
  return intend("the first frame", 1, [] { return true; });
}

Intended Player::reach_scene(std::string_view scene_name, double seconds) {
  std::string wanted(scene_name);
  return intend("the scene " + wanted, seconds, [this, wanted] { return scene().name() == wanted; });
}

Intended Player::press(std::string button_name, double seconds) {
  return press_repeatedly(std::move(button_name), 1, seconds);
}

Intended Player::press_repeatedly(std::string button_name, int times, double seconds) {
  auto pressed = std::make_shared<int>(0);
  return intend("the button " + button_name + " to be shown and uncovered" +
                    (times > 1 ? " (" + std::to_string(times) + " presses)" : ""),
                seconds, [this, button_name, times, pressed] {
                  Object* button = find(button_name);
                  if (!button) return false;
                  // A button in a list is scrolled into view first, as a finger or the wheel would.
                  if (!clickable(*button)) {
                    scroll_towards(*button);
                    return false;
                  }
                  click(*button);
                  observe();
                  return ++*pressed >= times;
                });
}

Intended Player::press_at_pace(std::string button_name, int per_second, std::string goal_name,
                               std::function<bool()> goal, double seconds) {
  const int beat = std::max(2, int(std::lround(1 / (per_second * frame_seconds))));
  // A thumb is down for about a fifteenth of a second, or half the beat when that is shorter.
  const int hold = std::min(4, beat / 2);
  auto since = std::make_shared<int>(beat);
  auto down_at = std::make_shared<std::optional<Vec2>>();
  const int finger = game_.device.is_handheld() ? 0 : mouse_pointer;
  release_look();
  return intend(goal_name + ", pressing " + button_name + " " + std::to_string(per_second) + " times a second", seconds,
                [this, button_name, goal, beat, hold, since, down_at, finger] {
                  if (*down_at && (*since >= hold || goal())) {
                    game_.input.push(PointerEvent{PointerEvent::Kind::release, finger, **down_at});
                    down_at->reset();
                  }
                  if (goal()) return true;
                  if (*since >= beat) {
                    if (Object* button = find(button_name); button && clickable(*button)) {
                      if (panel_shot_in_ > 0) {
                        panel_shot_in_ = -1;
                        shot("panel " + panel_seen_);
                      }
                      *down_at = button->get<Rect>()->center_on_screen();
                      game_.input.push(PointerEvent{PointerEvent::Kind::press, finger, **down_at});
                      *since = 0;
                    }
                  }
                  ++*since;
                  return false;
                });
}

Intended Player::press_until(std::string button_name, std::string until, double seconds) {
  return intend("the button " + until + ", pressing " + button_name + " until it comes", seconds,
                [this, button_name, until] {
                  if (const Object* done = find(until); done && within_reach(*done)) return true;
                  if (Object* button = find(button_name); button && clickable(*button)) {
                    click(*button);
                    observe();
                  }
                  return false;
                });
}

std::vector<Object*> Player::pressable(const std::vector<std::string>& button_names) const {
  std::vector<Object*> open;
  for (const std::string& name : button_names) {
    Object* button = find(name);
    if (button && clickable(*button)) open.push_back(button);
  }
  return open;
}

Intended Player::press_offers_until(std::vector<std::string> button_names, std::string goal_name,
                                    std::function<bool()> goal, double seconds) {
  auto rest = std::make_shared<int>(0);
  return intend(goal_name + ", answering what is offered", seconds, [this, button_names, goal, rest] {
    if (goal()) return true;
    // A moment between presses, to see what the last one did.
    if (++*rest < 20) return false;
    const std::vector<Object*> open = pressable(button_names);
    if (open.empty()) return false;
    *rest = 0;
    click(*open[std::size_t(pick(int(open.size())))]);
    observe();
    return false;
  });
}

Intended Player::press_one_of(std::vector<std::string> button_names, double seconds) {
  std::string listed;
  for (const std::string& name : button_names) listed += (listed.empty() ? "" : ", ") + name;
  return intend("one of the buttons " + listed + " to be shown and uncovered", seconds, [this, button_names] {
    const std::vector<Object*> open = pressable(button_names);
    if (open.empty()) return false;
    click(*open[std::size_t(pick(int(open.size())))]);
    observe();
    return true;
  });
}

Intended Player::hold(std::string button_name, std::string what, std::function<bool()> enough, double seconds) {
  return intend("holding " + button_name + " until " + what, seconds, [this, button_name, enough] {
    if (holding_) {
      if (!enough()) return false;
      release_hold();
      frame();
      return true;
    }
    Object* button = find(button_name);
    if (!button || !clickable(*button)) return false;
    // The mouse, or a finger of its own, so that the look's finger is not taken.
    const int pointer = game_.device.is_handheld() ? 3 : mouse_pointer;
    holding_ = std::pair{pointer, button->get<Rect>()->center_on_screen()};
    game_.input.push(PointerEvent{PointerEvent::Kind::press, pointer, holding_->second});
    return false;
  });
}

Intended Player::type_into(std::string field_name, std::string text, double seconds) {
  return intend("the text field " + field_name + " to be shown and uncovered", seconds, [this, field_name, text] {
    Object* field = find(field_name);
    if (!field || !clickable(*field)) return false;
    click(*field);
    game_.input.push(TextEvent{text});
    frame();
    return true;
  });
}

Intended Player::look_at(std::string thing, double seconds) {
  thing_ = thing;
  return intend("the view ray to rest on \"" + thing + "\"", seconds, [this, thing] {
    Object* target = find(thing);
    return target && aim_at(*target);
  });
}

Intended Player::walk_to(std::string thing, double seconds, bool run) {
  thing_ = thing;
  way_.clear();
  door_ = nullptr;
  at_way_end_ = false;
  // How much of the reach to come within; less each time the ray does not catch the thing from there.
  auto share = std::make_shared<float>(0.8f);
  auto aiming = std::make_shared<int>(0);
  return intend("walking until the view ray rests on \"" + thing + "\"", seconds, [this, thing, run, share, aiming] {
    Object* target = find(thing);
    sc_raycast* r = ray();
    if (!target || !r || dialog_open()) {
      release_walk();
      return false;
    }
    // A person walks up to the thing, as far as the floor goes or well within reach, before reaching for it.
    const Object* body = rig();
    const float near_enough = std::max(arms_length, r->maxDistance * within_reach_share);
    const bool close = !body || at_way_end_ ||
                       glm::length(flat_of(aim_point(*target) - body->position())) < near_enough || !can_walk();
    if (close && r->nama_interact == thing) {
      release_walk();
      release_look();
      return true;
    }
    if (close && in_sight(*target, std::max(r->maxDistance, 1.0f) * *share)) {
      release_walk();
      if (aim_at(*target)) return true;
      if (++*aiming > int(2.5 / frame_seconds)) {
        *aiming = 0;
        *share *= 0.7f;
      }
      return false;
    }
    if (!can_walk()) {
      release_walk();
      return false;
    }
    // Towards the open side of the thing that faces the player: the floor nearest to a thing on a bed may lie in the
    // next room, past the wall behind the bed.
    Vec3 goal = aim_point(*target);
    Vec3 towards_player = rig() ? rig()->position() - goal : Vec3(0);
    towards_player.y = 0;
    if (glm::length(towards_player) > 1) {
      const Vec3 along = glm::normalize(towards_player);
      const auto wall = cast_ray(scene(), goal, along, 0.9f, ray_layers & ~r->playerLayer, Triggers::ignore);
      if (!wall || wall->object().is_under(*target) || &wall->object() == target) goal += along * 0.9f;
    }
    walk_towards(goal, run);
    return false;
  });
}

Intended Player::walk_into(std::string box, double seconds, bool run) {
  thing_ = box;
  way_.clear();
  door_ = nullptr;
  // A box may hide itself the moment it is entered: where it was last seen is where the feet go.
  auto seen_at = std::make_shared<std::optional<Bounds>>();
  return intend("walking into \"" + box + "\"", seconds, [this, box, run, seen_at] {
    if (const Object* target = find(box)) *seen_at = bounds_of(*target);
    const Object* body = rig();
    if (!*seen_at || !body || dialog_open()) {
      release_walk();
      return false;
    }
    const Bounds& bounds = **seen_at;
    const Vec3 feet = body->position();
    // The game counts the player in once his body touches the box, and may stop him right there.
    const Collider* capsule = body->get<Collider>();
    const float reach_in = capsule ? capsule->radius : 0;
    const bool inside = feet.x >= bounds.min.x - reach_in && feet.x <= bounds.max.x + reach_in &&
                        feet.z >= bounds.min.z - reach_in && feet.z <= bounds.max.z + reach_in &&
                        feet.y >= bounds.min.y - 1 && feet.y <= bounds.max.y;
    if (inside) {
      release_walk();
      release_look();
      return true;
    }
    if (!can_walk()) {
      release_walk();
      return false;
    }
    walk_towards((bounds.min + bounds.max) * 0.5f, run);
    return false;
  });
}

Intended Player::use(std::string thing, double seconds) {
  thing_ = thing;
  return intend("the view ray to rest on \"" + thing + "\" and to use it", seconds, [this, thing] {
    Object* target = find(thing);
    sc_raycast* r = ray();
    if (!target || !r || dialog_open()) return false;
    if (!aim_at(*target) || r->sekali_aksi || !steady()) return false;
    if (game_.device.is_handheld()) {
      Object* interact = r->Button_interact;
      if (!interact || !clickable(*interact)) return false;
      click(*interact);
    } else {
      tap_key(Key::e);
    }
    observe();
    return r->sekali_aksi || dialog_open();
  });
}

bool Player::read_line() {
  sc_script_utama* h = hub();
  if (!h || !h->ada_dialog) return false;
  if (!game_.device.is_handheld()) {
    if (h->Text_next_dialog && h->Text_next_dialog->object().shown()) tap_key(Key::space);
  } else if (h->Button_next_dialog && clickable(*h->Button_next_dialog)) {
    click(*h->Button_next_dialog);
    observe();
  }
  return true;
}

Intended Player::read_dialog(double seconds) {
  auto opened = std::make_shared<bool>(false);
  // However long its lines take, once it is open.
  constexpr double reading_seconds = 240;
  return intend(
      "a dialog to open and be read to its end", seconds + reading_seconds,
      [this, opened] {
        if (read_line()) {
          *opened = true;
          return false;
        }
        return *opened;
      },
      false);
}

bool Player::ending_reached(int ending) const {
  return game_.store.get_string(stored::endings_reached).find(char('0' + ending)) != std::string::npos;
}

Intended Player::reach_ending(int ending, double seconds) {
  return intend("the panel of ending " + std::to_string(ending), seconds,
                [this, ending] { return find("panel_game_over") && ending_reached(ending); });
}

Intended Player::idle(double seconds) {
  auto left = std::make_shared<double>(seconds);
  return intend("time to pass", seconds + 1, [left] { return (*left -= frame_seconds) < 0; });
}

Intended Player::wait_until(std::string what, std::function<bool()> seen, double seconds) {
  return intend(std::move(what), seconds, std::move(seen));
}

Intended Player::fidget(double seconds, std::function<void(Input&, Device&)> act, std::function<std::string()> check) {
  auto left = std::make_shared<double>(seconds);
  auto checked = std::make_shared<bool>(false);
  auto drawn_at = std::make_shared<Vec2>(game_.device.screen_size);
  return intend(
      "the fidgeting to end", seconds + 1,
      [this, left, checked, drawn_at, act = std::move(act), check = std::move(check)] {
        // The frame before this one has run: what it left is looked at first.
        if (*checked) {
          if (const std::string wrong = check(); !wrong.empty()) fail(wrong);
        }
        *checked = true;
        // A game that has quit is done with; it may be launched again.
        if (std::exchange(game_.device.quitting, false) || (*left -= frame_seconds) < 0) return true;
        act(game_.input, game_.device);
        // A window given a new size draws at once at that size.
        if (game_.device.screen_size != *drawn_at) {
          *drawn_at = game_.device.screen_size;
          game_.draw();
        }
        return false;
      },
      false);
}

Intended Player::sign_on(std::string area_name, double seconds) {
  // A name written left to right in loops that shrink towards its end; -1 until the pen is down.
  constexpr int stroke_points = 90;
  auto at = std::make_shared<int>(-1);
  return intend("the drawing area " + area_name + " to be shown, to sign on it", seconds, [this, area_name, at] {
    Object* area = find(area_name);
    const FlatArea* flat = area ? area->get<FlatArea>() : nullptr;
    const Camera* camera = camera_on_screen();
    if (!flat || !camera) return false;
    const float t = float(std::max(*at, 0)) / float(stroke_points);
    const float turn = t * 4 * 2 * 3.14159f;
    const Vec3 on_area =
        area->position() + Vec3(flat->size.x * (0.66f * t - 0.33f - 0.05f * std::sin(turn)),
                                flat->size.y * (0.28f * std::cos(turn) * (1 - 0.5f * t) - 0.1f * t), 0);
    const Vec3 on_screen = camera->world_to_screen(on_area);
    const Vec2 screen = game_.device.screen_size;
    const bool seen =
        on_screen.z > 0 && on_screen.x > 0 && on_screen.y > 0 && on_screen.x < screen.x && on_screen.y < screen.y;
    // The pen goes down where the pad shows, not on a panel over it.
    const Object* top = seen ? hit_test(scene(), {on_screen.x, on_screen.y}) : nullptr;
    const bool uncovered = !top || (area->parent() && top->is_under(*area->parent()));
    if (*at < 0 && !(seen && uncovered)) return false;
    const int finger = game_.device.is_handheld() ? 0 : mouse_pointer;
    const Vec2 point{on_screen.x, on_screen.y};
    using Kind = PointerEvent::Kind;
    game_.input.push(PointerEvent{*at < 0               ? Kind::press
                                  : *at < stroke_points ? Kind::move
                                                        : Kind::release,
                                  finger, point});
    if (++*at <= stroke_points) return false;
    // The signature as it stands before it is confirmed.
    frame();
    shot("signed on " + area_name);
    return true;
  });
}
