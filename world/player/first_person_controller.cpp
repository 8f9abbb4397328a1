/*
 * Turns keyboard and mouse state into the walk, jump and view of the desktop player.
 * FirstPersonInput fills a record with move, look, sprint and jump, and FirstPersonController
 * reads it and takes the jump flag down once it has looked at it. In on_frame the vertical speed
 * comes first, using the Grounded result of the frame before; then the ground is tested again, and
 * one move applies both the horizontal and the vertical step. The view turns afterwards in
 * after_frame, with pitch on pitch_target and yaw on the body. MoveSpeed, SprintSpeed and
 * RotationSpeed are rewritten from outside by the movement modes, so they can change between two
 * frames.
 */
#include "world/player/first_person_controller.h"

#include <algorithm>
#include <cmath>

#include "common/audio.h"
#include "common/device.h"
#include "common/input.h"
#include "common/physics.h"
#include "common/scene.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "world/player/footsteps.h"
#include "world/stage.h"

namespace {

// Two keys for one direction count once (d with right gives 1, not 2), and opposite directions
// held together cancel to 0.
float axis(const Input& input, Key positive, Key positive_too, Key negative, Key negative_too) {
  return float(input.held(positive) || input.held(positive_too)) -
         float(input.held(negative) || input.held(negative_too));
}

// Rounds to three decimals, halves to the even neighbour.
float three_decimals(float value) { return std::nearbyint(value * 1000) / 1000; }

// Wraps by one turn at most before clamping: with limits of -90 and 90, 370 becomes 10, while 800
// becomes 440 and ends at 90.
float clamp_angle(float angle, float low, float high) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, low, high);
}

}  // namespace

// The input record.

void FirstPersonInput::on_frame() {
  const Input& keys = input();
  follow_focus();
  const bool paused = sc_Script_Utama && stage::paused(*sc_Script_Utama);
  const bool dialog = sc_Script_Utama && sc_Script_Utama->ada_dialog;
  move = {axis(keys, Key::d, Key::right, Key::a, Key::left), axis(keys, Key::w, Key::up, Key::s, Key::down)};
  // The mouse rests under the pause menu; moving it up looks up.
  const Vec2 travel = paused ? Vec2(0) : keys.mouse_travel();
  // Travel is already an amount per frame, so no frame time enters here: 50 pixels at a scale of
  // 0.12 give 6 look units.
  look = cursorInputForLook ? Vec2(travel.x, -travel.y) * mouse_scale : Vec2(0);
  sprint = keys.held(Key::left_shift);
  // Space is Next while a dialog shows, and the press that closes one is no jump.
  const bool free_to_jump = !paused && !dialog && !dialog_open_;
  // A press stays up until the controller consumes it, so it isn't lost if the controller runs
  // first in a frame. A pause or a dialog drops it.
  jump = (jump || keys.pressed(Key::space)) && free_to_jump;
  // Stored after the test above, so the frame in which a dialog has just closed still refuses the
  // jump. It starts true, which blocks a jump on the first frame too.
  dialog_open_ = dialog;
}

void FirstPersonInput::follow_focus() {
  // Acts only on the frame in which focus comes back; losing focus changes nothing here.
  if (!input().focus_changed() || !input().focused()) return;
  // Back in focus the cursor is wherever the story last wanted it: free over the phone, a menu or the pause menu.
  const bool wants_cursor = store().get_int(stored::needs_cursor) == 1;
  const bool paused = sc_Script_Utama && stage::paused(*sc_Script_Utama);
  const bool locked = cursorLocked && !wants_cursor && !paused;
  device().cursor_locked = locked;
  device().cursor_visible = !locked;
}

// The rig.

void FirstPersonController::on_first_frame() {
  body_ = object().get<CharacterBody>();
  input_ = object().get<FirstPersonInput>();
  // Starting with a full timer means no jump until JumpTimeout seconds have passed on the ground.
  _jumpTimeoutDelta = JumpTimeout;
  _fallTimeoutDelta = FallTimeout;
  kec_speed_awal = 5;
  kec_sprint_awal = 6.5f;
  hentikan_suara_langkah_kaki();
  load_database();
}

void FirstPersonController::on_frame() {
  if (!body_ || !input_) return;
  JumpAndGravity();
  GroundedCheck();
  Move();
}

void FirstPersonController::JumpAndGravity() {
  const float dt = frame_time();
  if (Grounded) {
    _fallTimeoutDelta = FallTimeout;
    // Reset to a small downward speed on each grounded frame, so gravity doesn't pile up while
    // standing and the capsule stays pressed to the floor.
    if (_verticalVelocity < 0) _verticalVelocity = -2;
    // A jump needs a mode that lets the player walk.
    const bool may_walk = MoveSpeed > 0 || SprintSpeed > 0;
    // The launch speed that just reaches JumpHeight: 1.2 * -2 * -15 = 36, whose root is 6 metres a
    // second. Gravity must stay negative, or the root is not a number.
    if (input_->jump && _jumpTimeoutDelta <= 0 && may_walk) _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
    // Cleared even when the jump was refused, so an early press isn't saved up for later.
    input_->jump = false;
    if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= dt;
  } else {
    // Refilled in the air and counted down only on the ground, so the wait begins at landing.
    _jumpTimeoutDelta = JumpTimeout;
    if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= dt;
    input_->jump = false;
  }
  if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void FirstPersonController::GroundedCheck() {
  // GroundedOffset is negative, so the centre lies above the object's position: 0.14 up with a
  // radius of 0.5 reaches 0.36 below it. The player's own layer is masked out, or the capsule
  // would count as its own ground.
  const Vec3 centre = object().position() - Vec3(0, GroundedOffset, 0);
  Grounded = sphere_touches(scene(), centre, GroundedRadius, GroundLayers & ~mask_of(layer::player));
}

void FirstPersonController::Move() {
  const float dt = frame_time();
  const Vec2 move = input_->move;
  const bool moving = glm::dot(move, move) >= 1e-10f;
  const float target_speed = !moving ? 0 : input_->sprint ? SprintSpeed : MoveSpeed;
  set_footsteps(target_speed);
  const Vec3 velocity = body_->velocity();
  const float current = std::hypot(velocity.x, velocity.z);
  const float magnitude = input_->analogMovement ? glm::length(move) : 1;
  // Each frame closes a share of the gap: from 0 towards 5, with a rate of 10 and a frame of 0.02
  // s, the speed becomes 1. The clamp stops a frame longer than 0.1 s from overshooting, and
  // within 0.1 the speed snaps to the target.
  if (std::abs(current - target_speed) > 0.1f) {
    _speed =
        three_decimals(current + (target_speed * magnitude - current) * std::clamp(dt * SpeedChangeRate, 0.f, 1.f));
  } else {
    _speed = target_speed;
  }
  Vec3 direction = direction_of(Vec3(move.x, 0, move.y));
  if (moving) direction = flat(object().right()) * move.x + flat(object().forward()) * move.y;
  inputDirection = direction;
  const Vec3 step = direction_of(direction) * (_speed * dt) + Vec3(0, _verticalVelocity * dt, 0);
  if (dt > 0) body_->move(step);
}

// Follows the wanted speed, not the measured one, so a mode with zero speeds silences the steps
// even while the keys are held.
void FirstPersonController::set_footsteps(float target_speed) {
  if (!audio_s_melangkah) return;
  if (audio_s_melangkah->enabled() != (target_speed > 0)) audio_s_melangkah->set_enabled(target_speed > 0);
  if (target_speed > 0)
    audio_s_melangkah->pitch =
        target_speed == SprintSpeed && input_->sprint ? footstep_pitch::running : footstep_pitch::walking;
}

void FirstPersonController::hentikan_suara_langkah_kaki() {
  if (audio_s_melangkah) audio_s_melangkah->set_enabled(false);
}

void FirstPersonController::after_frame() {
  if (!input_) return;
  const Vec2 look = input_->look;
  // Drops look input shorter than 0.1 units; a single pixel at the default scale gives 0.12 and
  // still counts.
  if (glm::dot(look, look) < 0.01f) return;
  // Mouse travel is a distance, so multiplying it by the frame time would make the turn depend on
  // the frame rate.
  const float multiplier = input_->current_control_scheme() == "KeyboardMouse" ? 1 : frame_time();
  pitch_ = clamp_angle(pitch_ + look.y * RotationSpeed * multiplier, BottomClamp, TopClamp);
  if (pitch_target) pitch_target->set_local_rotation(from_euler({pitch_, 0, 0}));
  object().rotate({0, look.x * RotationSpeed * multiplier, 0});
}

// Writes pitch_ as well as the rotation, so the next mouse movement carries on from this angle
// instead of jumping back.
void FirstPersonController::set_pitch(float degrees) {
  pitch_ = clamp_angle(degrees, BottomClamp, TopClamp);
  if (pitch_target) pitch_target->set_local_rotation(from_euler({pitch_, 0, 0}));
}

// Leaves pitch_ alone, so the next look input builds on the old pitch.
void FirstPersonController::set_yaw(float degrees) {
  object().set_rotation(from_yaw(degrees));
  if (PlayerCameraRoot) PlayerCameraRoot->set_rotation(from_yaw(degrees));
}

void FirstPersonController::ResetCamera_player_PC(int id) {
  switch (id) {
    case 0: return set_yaw(180);
    case 1: return set_yaw(0);
    case 2: return set_yaw(90);
    default: return;
  }
}

void FirstPersonController::test_ResetCamera_player_PC() {
  object().set_rotation(from_euler({10.8f, 84.4f, 0}));
  if (PlayerCameraRoot) PlayerCameraRoot->set_rotation(from_euler({10.8f, 84.4f, 0}));
}
