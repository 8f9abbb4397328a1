#pragma once

// What the two photo tasks of the loan application share: a phone camera that the player turns and zooms with held
// on-screen buttons until the picture is right, when the frame around the viewfinder turns green and the shutter
// lights; one press takes the photo, shows a progress bar and hands over to the story. The identity-card task and
// the selfie task derive from it and say what a right picture is.

#include <string>
#include <string_view>
#include <vector>

#include "common/animation.h"
#include "common/object.h"
#include "common/rendering.h"
#include "common/routine.h"
#include "common/ui.h"

class sc_script_utama;
class sc_isi_dialog_terjemahan_lain;
class setting_player;

namespace photo {

inline constexpr Color green{0, 1, 0, 150.0f / 255};
// The tag of the walls that stop the card's camera, which the selfie's ray does not count as a target either.
inline constexpr std::string_view wall_tag = "home";
// The aiming rays pass through the player's own capsule, which stands where the photographed body sits.
inline constexpr LayerMask aiming_layers = ~mask_of(layer::ignore_rays) & ~mask_of(layer::player);
inline constexpr Color red{1, 0, 0, 150.0f / 255};

}  // namespace photo

class sc_tugas_kamera : public Component {
 public:
  // The aiming ray's length in metres.
  float maxDistance = 3;
  // Degrees of field of view a second, and degrees of turn a second.
  float fovSpeed = 50;
  float rotationSpeed = 25;
  float currentFov = 0;
  Vec3 currentRotation{0};
  // The aiming check runs: set by the story, cleared by the shutter.
  bool aktif = false;
  bool sudah_jepret = false;
  bool putar_kiri = false;
  bool putar_kanan = false;
  bool zoom_maju = false;
  bool zoom_mundur = false;

  Camera* cameraComponent = nullptr;
  // Start poses; the second for the later scenarios.
  Object* posisi_awal = nullptr;
  Object* posisi_awal2 = nullptr;
  Image* Image_foto_target_border = nullptr;
  // Shutter flash and progress bar: "aksi" 1 on, 0 off.
  Animator* anim_cc_jepret = nullptr;
  Animator* anim_progressbar = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  setting_player* setting_Player = nullptr;

  // Enables the shutter or not, with the frame green or red.
  void Button_foto_ktpnya_aktif(bool aktif);
  void aktifkan_tombol2nya(bool aktif);
  // The shutter: once per placement.
  void fungsi_tombol_jepret();
  void fungsi_tombol_putar_kiri() { putar_kiri = true; }
  void fungsi_tombol_putar_kiri_lepas() { putar_kiri = false; }
  void fungsi_tombol_putar_kanan() { putar_kanan = true; }
  void fungsi_tombol_putar_kanan_lepas() { putar_kanan = false; }
  void fungsi_tombol_zoom_maju() { zoom_maju = true; }
  void fungsi_tombol_zoom_mundur() { zoom_mundur = true; }
  void fungsi_tombol_zoom_maju_lepas() { zoom_maju = false; }
  void fungsi_tombol_zoom_mundur_lepas() { zoom_mundur = false; }
  bool shutter_enabled() const;

 protected:
  // The shutter and the held control buttons, which each task names in its own way.
  virtual Button* shutter() const = 0;
  virtual std::vector<Button*> controls() const = 0;
  virtual Routine proses_tombol_jepret() = 0;
  // The pose the task starts from at this point of the story.
  Object* start_pose() const;
  bool paused() const;
  // Every held button let go.
  void release_all();
  std::string label(int id) const;
};
