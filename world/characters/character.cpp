/*
 * Walks, turns, tags and places a person. walk_to begins a walk, and the arrival test in
 * step_walk, the anti-stuck timer or sampe_target ends it; all three clear bergerak before they
 * call arrived, so that the handler runs once for a walk and can begin the next one itself.
 * step_walk and step_body_turn work a frame at a time and have to be called every frame. A tag
 * that waits for a turn is held in tag_before_usable_ until it is given or cancelled.
 */
#include "world/characters/character.h"

#include <cmath>

#include "common/physics.h"
#include "common/scene.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/stage.h"

namespace {

// How fast a body turns toward where it goes, as a share of the way per second.
constexpr float turn_rate = 5;
// Near enough to face someone to be spoken to: within 15 degrees.
const float facing_cosine = std::cos(glm::radians(15.0f));
constexpr double turn_to_speaker_seconds = 2;

}  // namespace

void Character::on_create() {
  if (!agent) agent = object().get<NavigationAgent>();
  if (!head_aim) head_aim = object().get_below<HeadAim>();
  if (!body) body = object().get_below<MeshRenderer>();
}

// Without a hub or its player settings the game counts as running.
bool Character::paused() const {
  return sc_Script_Utama && sc_Script_Utama->setting_Player && sc_Script_Utama->setting_Player->lg_pause;
}

void Character::set_aksi(int aksi) {
  if (Animator* animator = this->animator()) animator->set_aksi(aksi);
}

void Character::agent_on(bool on) {
  if (agent) agent->set_enabled(on);
}

void Character::walk_to(Object* waypoint) {
  // A hidden character ignores a walk, so that none waits for her to be shown.
  if (!object().shown()) return;
  target = waypoint;
  bergerak = true;
  tag_before_usable_.reset();
  if (agent && waypoint) agent->set_destination(waypoint->position());
  if (traits_.anti_stuck_seconds > 0) restart_timer(traits_.anti_stuck_seconds);
}

void Character::restart_timer(double seconds) {
  // stuck_timer looks only at bergerak and cannot tell one walk from another: a 12 second timer
  // left from a walk begun at second 0 would end one begun at second 10 after 2 seconds.
  stop(timer_);
  timer_ = start(stuck_timer(seconds));
}

Routine Character::stuck_timer(double seconds) {
  co_await wait(seconds);
  if (!bergerak) co_return;
  bergerak = false;
  arrived();
}

void Character::sampe_target() {
  if (!bergerak) return;
  bergerak = false;
  arrived();
}

void Character::step_walk() {
  if (!bergerak) return;
  // The arrival is judged on the agent's last move, before the destination is renewed for the next one.
  if (arrival_due()) {
    bergerak = false;
    return arrived();
  }
  if (!target) return;
  if (traits_.follows_waypoint && agent && agent->enabled()) agent->set_destination(target->position());
  const Vec3 offset = flat(target->position() - object().position());
  if (glm::dot(offset, offset) >= 1e-10f) stage::turn_toward(object(), target->position(), turn_rate * frame_time());
}

bool Character::arrival_due() const {
  if (!agent || agent->path_pending()) return false;
  if (agent->remaining_distance() > agent->stopping_distance) return false;
  const Vec3 velocity = agent->velocity();
  // With the default limit of 0, an agent that still has a path must stand still; a limit of 0.04
  // would let speeds up to 0.2 pass. Without a path the speed does not matter.
  if (agent->has_path() && glm::dot(velocity, velocity) > traits_.arrival_speed_squared) return false;
  return !arrival_held();
}

void Character::step_body_turn() {
  if (noleh && target_noleh) stage::turn_toward(object(), target_noleh->position(), turn_rate * frame_time());
  if (!tag_before_usable_) return;
  const Vec3 to = target_noleh ? flat(target_noleh->position() - object().position()) : Vec3(0);
  const Vec3 ahead = flat(object().forward());
  // With nothing to face, or a target straight above or below, there is no angle to wait for, and
  // the tag is given at once.
  if (!noleh || !target_noleh || glm::dot(to, to) < 1e-10f ||
      glm::dot(glm::normalize(ahead), glm::normalize(to)) >= facing_cosine)
    give_waiting_tag();
}

void Character::turn_to_first_target_then_usable() {
  if (!target_nolehnya.empty()) target_noleh = target_nolehnya[0];
  noleh = true;
  tag_before_usable_ = object().tag;
  // An end left over from an earlier call would cut this turn short.
  stop(turn_ends_);
  turn_ends_ = call_later(turn_to_speaker_seconds, [this] {
    noleh_bentar();
    give_waiting_tag();
  });
}

void Character::give_waiting_tag() {
  // A tag that changed during the turn was set by someone else for a reason of its own, so it
  // stays and the waiting one is dropped.
  if (tag_before_usable_ && object().tag == *tag_before_usable_) object().tag = tag::usable;
  tag_before_usable_.reset();
}

void Character::place(Object* placement, bool with_rotation) {
  // A null placement still switches the agent off and clears the tag; only the move is left out.
  agent_on(false);
  tag_before_usable_.reset();
  object().tag = tag::none;
  if (!placement) return;
  object().set_position(placement->position());
  if (with_rotation) object().set_rotation(placement->rotation());
}

void Character::PrioritizeIndex(int index) {
  if (!head_aim) return;
  for (std::size_t i = 0; i < head_aim->sources.size(); ++i) {
    head_aim->sources[i].weight = int(i) == index ? 1 : traits_.floor_weight;
  }
}

// No source has the index -1, so all of them get the floor weight.
void Character::DisableAllTargets() { PrioritizeIndex(-1); }

void Character::set_rig_weight(float weight) {
  if (head_aim) head_aim->weight = weight;
}

void Character::ganti_materialnya(int id) {
  if (!body || body->materials.empty() || id < 0 || std::size_t(id) >= presets.size()) return;
  body->materials[0] = presets[std::size_t(id)];
}
