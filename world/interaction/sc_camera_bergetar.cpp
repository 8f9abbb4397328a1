/*
 * Keeps two independent shakes, each with its own countdown in the frame update: a jitter of
 * camTransform around originalPos, and raised noise on virtualCam that StopShake zeroes when time
 * runs out. TriggerShake picks one by device.
 */
#include "world/interaction/sc_camera_bergetar.h"

#include "common/random.h"
#include "common/rendering.h"
#include "story/sc_script_utama.h"
#include "world/stage.h"

void sc_camera_bergetar::on_create() {
  if (!camTransform) camTransform = &object();
}

void sc_camera_bergetar::on_enable() {
  if (camTransform) originalPos = camTransform->local_position();
}

void sc_camera_bergetar::on_first_frame() {
  if (virtualCam) noise_ = virtualCam;
}

void sc_camera_bergetar::kamera_bergetar(float durasi, float power) {
  shakeDuration = durasi;
  shakeAmount = power;
}

void sc_camera_bergetar::TriggerShake(float duration, float amplitude, float frequency) {
  if (sc_Script_Utama && !stage::handheld(*sc_Script_Utama)) {
    if (!noise_) return;
    noise_->noise_amplitude = amplitude;
    noise_->noise_frequency = frequency;
    shakeTimer = duration;
    return;
  }
  // The arguments are not used on this path: the jitter is set to 1 and 0.35 whatever was asked
  // for.
  kamera_bergetar(1, 0.35f);
}

void sc_camera_bergetar::StopShake() {
  if (!noise_) return;
  noise_->noise_amplitude = 0;
  noise_->noise_frequency = 0;
}

void sc_camera_bergetar::on_frame() {
  if (camTransform) {
    if (shakeDuration > 0) {
      // Offsets start from the rest position, so they never add up into a drift.
      camTransform->set_local_position(originalPos + random().inside_unit_sphere() * shakeAmount);
      shakeDuration -= frame_time() * decreaseFactor;
    } else {
      shakeDuration = 0;
      // Written on every idle frame too, so other code cannot move camTransform locally while this
      // runs.
      camTransform->set_local_position(originalPos);
    }
  }
  if (shakeTimer > 0) {
    shakeTimer -= frame_time();
    if (shakeTimer <= 0) StopShake();
  }
}
