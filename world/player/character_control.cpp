/*
 * Walks a player rig and feeds it touch input. Each frame CharacterControl turns RunAxis into a
 * body move and LookAxis into camera pitch and body yaw, then sets the footstep sound from the
 * resulting motion. On a touch screen the stick keeps a direction and the touch field keeps the
 * finger's travel for the frame; MobileInput copies both into the rig on its own object. Look
 * input is a distance per frame, not a rate, so it is not scaled by frame time.
 */
#include "world/player/character_control.h"

#include <algorithm>
#include <cmath>

#include "common/audio.h"
#include "common/physics.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/player/footsteps.h"
#include "world/stage.h"

namespace {

// A grounded body is pressed onto the floor at this speed, so that it follows a slope down.
constexpr float floor_push = -1;
constexpr float stepping_speed = 0.1f;

}  // namespace

void CharacterControl::on_first_frame() {
  body_ = object().get<CharacterBody>();
  if (scene().name() == scene_name::chase) {
    kec_awal = 6;
    kec_lari = 7;
  } else {
    kec_awal = 4.5f;
    kec_lari = 5.5f;
  }
  // Replaces whatever speeds were set before the first frame.
  walkingSpeed = kec_awal;
  runningSpeed = kec_lari;
  ganti_ketinggian_kamera(2);
}

void CharacterControl::on_frame() {
  // Under the pause menu the look rests with the walk.
  if (!body_ || (sc_Script_Utama && stage::paused(*sc_Script_Utama))) return;
  const float dt = frame_time();
  const bool shift = input().held(Key::left_shift);
  const float speed = shift ? runningSpeed : walkingSpeed;
  const Vec3 forward = flat(object().forward());
  const Vec3 right = flat(object().right());
  // Nothing here limits the length of RunAxis; the stick keeps it within 1, and a longer one walks
  // faster.
  const Vec3 horizontal = forward * (speed * RunAxis.y) + right * (speed * RunAxis.x);
  // Last frame's vertical speed is carried over, so a fall gathers pace: with gravity 20 and a
  // 0.02 second frame, each airborne frame adds 0.4 downward.
  float vertical = moveDirection.y;
  if (scene().name() == scene_name::signature) {
    vertical = 0;
    gravity = 0;
  } else if (body_->grounded()) {
    vertical = floor_push;
  } else {
    vertical -= gravity * dt;
  }
  moveDirection = {horizontal.x, vertical, horizontal.z};
  if (dt > 0) body_->move(moveDirection * dt);

  // Pitch is kept in its own field and clamped there: with a limit of 45, a step from 44 to 47
  // stops at 45.
  rotationX = std::clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
  if (playerCamera) playerCamera->set_local_rotation(from_euler({rotationX, 0, 0}));
  object().rotate({0, LookAxis.x * lookSpeed, 0});

  const Vec3 travel = body_->velocity();
  // Vertical speed is left out, or the constant push onto the floor would count as a step.
  const bool stepping = body_->grounded() && std::hypot(travel.x, travel.z) > stepping_speed;
  if (audio_s_melangkah) {
    // Without shift, the running pitch needs walkingSpeed to equal kec_lari exactly, which holds
    // after sedang_lari copies it.
    const bool running = shift ? runningSpeed > 0 : walkingSpeed > 0 && walkingSpeed == kec_lari;
    audio_s_melangkah->pitch = running ? footstep_pitch::running : footstep_pitch::walking;
    if (audio_s_melangkah->enabled() != stepping) audio_s_melangkah->set_enabled(stepping);
  }
}

void CharacterControl::sedang_lari() {
  walkingSpeed = kec_lari;
  set_footstep_pitch(footstep_pitch::running);
}

void CharacterControl::sedang_jalan() {
  walkingSpeed = kec_awal;
  set_footstep_pitch(footstep_pitch::walking);
}

void CharacterControl::set_footstep_pitch(float pitch) {
  if (audio_s_melangkah) audio_s_melangkah->pitch = pitch;
}

Routine CharacterControl::proses_hilangkan_map() {
  co_await wait(7);
  if (sc_Script_Utama && sc_Script_Utama->sc_Skenario_Game) stage::hide(sc_Script_Utama->sc_Skenario_Game->remote_tv);
}

// The joystick.

void sc_JoyStick::on_first_frame() {
  jsContainer = object().get<Image>();
  if (!object().children().empty()) joystick = object().children().front()->get<Image>();
  InputDirection = Vec3(0);
}

void sc_JoyStick::on_drag(int pointer, Vec2 screen_point) {
  const Rect* base = object().get<Rect>();
  if (!base) return;
  // The latest finger to drag becomes the one whose release counts.
  pointer_ = pointer;
  const Vec2 size = base->laid_out_size();
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 local = base->to_local(screen_point);
  // Half the base's size maps to 1: on a base 200 wide, a local x of 50 gives 0.5. Longer
  // directions are then cut to length 1.
  Vec3 direction{2 * local.x / size.x, 2 * local.y / size.y, 0};
  if (glm::length(direction) > 1) direction = glm::normalize(direction);
  InputDirection = direction;
  if (joystick) {
    // The knob travels at most a third of the base's size from its centre.
    if (Rect* knob = joystick->object().get<Rect>())
      knob->position = {direction.x * size.x / 3, direction.y * size.y / 3};
  }
}

void sc_JoyStick::on_release(int pointer, Vec2) {
  // Only the finger that holds the stick lets it go.
  if (pointer != pointer_) return;
  recentre();
}

void sc_JoyStick::recentre() {
  pointer_ = -2;
  InputDirection = Vec3(0);
  if (joystick) {
    if (Rect* knob = joystick->object().get<Rect>()) knob->position = Vec2(0);
  }
}

// Passing false is a brief reset, not a lasting lock: the next on_frame centres the stick again
// and restores canMove. Passing true does nothing.
void sc_JoyStick::bisa_gerak(bool bisa) {
  if (bisa) return;
  canMove = false;
  recentre();
}

void sc_JoyStick::on_frame() {
  if (canMove) return;
  recentre();
  canMove = true;
}

// The touch-look area.

void FixedTouchField::on_press(int pointer, Vec2 screen_point) {
  Pressed = true;
  PointerId = pointer;
  // Starting from the press point keeps the view from jumping by the gap since the previous touch.
  PointerOld = screen_point;
}

void FixedTouchField::on_release(int pointer, Vec2) {
  if (pointer == PointerId) Pressed = false;
}

void FixedTouchField::on_frame() {
  if (!Pressed) {
    // Without this the last travel would stay and the view would keep turning after release.
    TouchDist = Vec2(0);
    return;
  }
  // The finger is followed by its own id, so a second finger on the joystick never hands its place to this one.
  Vec2 position = input().pointer_position();
  for (const Touch& touch : input().touches()) {
    if (touch.id == PointerId) position = touch.position;
  }
  // Travel since the previous frame: from x 100 to 112 gives 12, and a resting finger gives 0.
  TouchDist = position - PointerOld;
  PointerOld = position;
}

void MobileInput::on_frame() {
  auto* rig = object().get<CharacterControl>();
  if (!rig) return;
  // Overwrites the axis every frame, even with zero; an unset stick leaves it to other input.
  if (joyStick) rig->RunAxis = {joyStick->InputDirection.x, joyStick->InputDirection.y};
  if (TouchField) rig->LookAxis = TouchField->TouchDist;
}
