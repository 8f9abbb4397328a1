#pragma once

#include "common/math.h"
#include "common/object.h"

class Camera;
class sc_script_utama;

// Shakes a camera: the jitter moves `camTransform` to random points around its rest position on any device; the rig
// shake raises the desktop camera's noise for a while (on a handheld it falls back to a short jitter).
class sc_camera_bergetar : public Component {
 public:
  Object* camTransform = nullptr;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  Vec3 originalPos{0};
  // The desktop rig's camera, whose noise the rig shake raises; may be unset.
  Camera* virtualCam = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  float shakeTimer = 0;

  // Jitter for `durasi` seconds within `power` of the rest position.
  void kamera_bergetar(float durasi, float power);
  void TriggerShake(float duration, float amplitude, float frequency);
  void StopShake();

 protected:
  void on_create() override;
  void on_enable() override;
  void on_first_frame() override;
  void on_frame() override;

 private:
  Camera* noise_ = nullptr;
};
