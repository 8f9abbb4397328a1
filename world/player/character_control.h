#pragma once

#include "common/math.h"
#include "common/object.h"
#include "common/ui.h"

class AudioSource;
class Camera;
class CharacterBody;
class sc_script_utama;

// The handheld player: a capsule walked by the on-screen joystick and turned by finger drags on the touch-look area,
// with gravity and footsteps. Speeds, look speed, controls and eye height come from the movement modes.
class CharacterControl : public Component {
 public:
  // Metres a second without and with the run button; the scene's own speeds from the first frame.
  float walkingSpeed = 7.5f;
  float runningSpeed = 11.5f;
  float gravity = 20;
  Object* playerCamera = nullptr;
  Object* cameraHp = nullptr;
  // Degrees of turn per pixel of finger travel; 0 stops the look.
  float lookSpeed = 2;
  // The pitch limit up and down, in degrees.
  float lookXLimit = 45;
  // This frame's joystick direction (x right, y forward) and finger travel in pixels.
  Vec2 RunAxis{0};
  Vec2 LookAxis{0};
  Vec3 moveDirection{0};
  float rotationX = 0;
  AudioSource* audio_s_melangkah = nullptr;
  // The scene's walk and run speeds and the sensitivity as last read.
  float kec_awal = 4.5f;
  float kec_lari = 5.5f;
  float kec_mousenya = 0.25f;
  float ketinggian_kamera = 1.6f;
  float ketinggian_player = 1.8f;
  sc_script_utama* sc_Script_Utama = nullptr;

  // The handheld side of a movement mode.
  void bisa_gerak(int id);
  // Eye-height presets 1 to 4 (capsule offset -0.6375, -0.25, -0.2, 0.235); other ids do nothing.
  void ganti_ketinggian_kamera(int id);
  // Re-reads the stored look sensitivity.
  void load_database();
  void balikin_kec_look();
  void diem_di_tempat();
  void gerak_lagi();
  // The run button's press and release.
  void sedang_lari();
  void sedang_jalan();
  // Hides the TV remote after 7 seconds.
  Routine proses_hilangkan_map();

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  void set_eye(float capsule_offset);
  void set_footstep_pitch(float pitch);

  CharacterBody* body_ = nullptr;
};

// The on-screen joystick, on the settings' `analog`. Its first child is the knob.
class sc_JoyStick : public PointerHandler {
 public:
  Image* jsContainer = nullptr;
  Image* joystick = nullptr;
  // x right and y forward, length at most 1.
  Vec3 InputDirection{0};
  // Cleared for a frame by bisa_gerak(false); shared by every joystick.
  static inline bool canMove = true;

  void bisa_gerak(bool bisa);

  void on_press(int pointer, Vec2 screen_point) override { on_drag(pointer, screen_point); }
  void on_drag(int pointer, Vec2 screen_point) override;
  void on_release(int pointer, Vec2 screen_point) override;

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  void recentre();

  int pointer_ = -2;
};

// The touch-look area, on the settings' `TouchScreen`: the travel of the finger that pressed it since last frame.
class FixedTouchField : public PointerHandler {
 public:
  Vec2 TouchDist{0};
  Vec2 PointerOld{0};
  int PointerId = 0;
  bool Pressed = false;

  void on_press(int pointer, Vec2 screen_point) override;
  void on_release(int pointer, Vec2 screen_point) override;

 protected:
  void on_frame() override;
};

// Copies the joystick and the touch-look travel into the handheld rig on its object each frame.
class MobileInput : public Component {
 public:
  sc_JoyStick* joyStick = nullptr;
  FixedTouchField* TouchField = nullptr;

 protected:
  void on_frame() override;
};
