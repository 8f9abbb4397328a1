#pragma once

#include <string>

#include "common/math.h"
#include "common/object.h"

class AudioSource;
class CharacterBody;
class sc_script_utama;

// What the desktop player asks for this frame: move (WASD or the arrows), look (the mouse), jump (Space) and sprint
// (Left Shift), read from the keyboard and the mouse's own travel.
class FirstPersonInput : public Component {
 public:
  Vec2 move{0};
  Vec2 look{0};
  bool jump = false;
  bool sprint = false;
  bool analogMovement = false;
  bool cursorLocked = true;
  bool cursorInputForLook = true;
  // Look units per pixel of mouse travel.
  float mouse_scale = 0.12f;
  sc_script_utama* sc_Script_Utama = nullptr;

  // The control scheme the look came from.
  std::string current_control_scheme() const { return "KeyboardMouse"; }

 protected:
  void on_frame() override;

 private:
  void follow_focus();
  bool dialog_open_ = true;
};

// The desktop player: a capsule walked with the keyboard and turned with the mouse, with acceleration, a jump,
// gravity and footsteps. Speeds, look speed and eye height come from the movement modes.
class FirstPersonController : public Component {
 public:
  float MoveSpeed = 4;
  float SprintSpeed = 6;
  // Degrees per unit of look input.
  float RotationSpeed = 1;
  float SpeedChangeRate = 10;
  float JumpHeight = 1.2f;
  float Gravity = -15;
  float JumpTimeout = 0.1f;
  float FallTimeout = 0.15f;
  bool Grounded = true;
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.5f;
  LayerMask GroundLayers = ~LayerMask{0};
  // The object whose local rotation carries the pitch of the view.
  Object* pitch_target = nullptr;
  float TopClamp = 90;
  float BottomClamp = -90;
  AudioSource* audio_s_melangkah = nullptr;
  Vec3 inputDirection{0};
  Object* PlayerCameraRoot = nullptr;
  // The point where the characters look at the player, at eye height.
  Object* arah_lihat_ke_player_PC = nullptr;
  Vec3 currentPosition{0};
  float kec_mousenya = 1;
  float kec_speed_awal = 5;
  float kec_sprint_awal = 6.5f;
  sc_script_utama* sc_Script_Utama = nullptr;

  // The desktop side of a movement mode.
  void bisa_gerak(int id);
  // Eye-height presets 0 to 5, measured from the player's feet.
  void ganti_ketinggian_kamera(int id);
  // Re-reads the stored look sensitivity and notes where the camera root stands.
  void load_database();
  // Turns body and camera root to a fixed yaw: 0 to 180 degrees, 1 to 0, 2 to 90.
  void ResetCamera_player_PC(int id);
  void test_ResetCamera_player_PC();
  void hentikan_suara_langkah_kaki();

  float pitch() const { return pitch_; }
  // Tilts the view up or down (positive looks down), within the clamps, as if the mouse had moved it.
  void set_pitch(float degrees);

 protected:
  void on_first_frame() override;
  void on_frame() override;
  void after_frame() override;

 private:
  void JumpAndGravity();
  void GroundedCheck();
  void Move();
  void set_footsteps(float target_speed);
  void set_yaw(float degrees);

  FirstPersonInput* input_ = nullptr;
  CharacterBody* body_ = nullptr;
  float pitch_ = 0;
  float _speed = 0;
  float _verticalVelocity = 0;
  float _terminalVelocity = 53;
  float _jumpTimeoutDelta = 0;
  float _fallTimeoutDelta = 0;
};
