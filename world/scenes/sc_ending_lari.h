#pragma once

#include "common/object.h"

class Animator;
class AudioSource;
class sc_script_utama;

// The run-ending scene's script: the run through the neighbourhood, the collapse and the railway track.
class sc_ending_lari : public Component {
 public:
  Animator* anim_cc_zazi = nullptr;
  AudioSource* audio_mas_zazi_nangis = nullptr;
  Object* camera_melihat_mas_zazi_samping = nullptr;
  Object* camera_melihat_mas_zazi_lihat_hp = nullptr;
  Object* camera_melihat_mas_zazi_zoom = nullptr;
  Object* camera_melihat_mas_zazi_mau_berbaring = nullptr;
  Object* camera_melihat_mas_zazi_berbaring_2 = nullptr;
  Object* persentase_baterai = nullptr;
  Object* lokasi_persentase_untuk_cam_zoom_1 = nullptr;
  Object* lokasi_persentase_untuk_cam_zoom_2 = nullptr;
  Object* light_penerang_baterai = nullptr;
  Object* lokasi_cahara_direct_1 = nullptr;
  Object* lokasi_cahara_direct_2 = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;

  // The railway sequence, which ends on the game-over panel with its ending recorded.
  Routine proses_bundir_di_rel();
};
