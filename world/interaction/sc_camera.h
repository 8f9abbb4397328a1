#pragma once

#include <vector>

#include "common/object.h"

class sc_script_utama;

// The cut-scene camera, on its own object: it starts where the player camera is and turns by itself toward a chosen
// target, tilting as it goes, while it is drawn over the player camera by depth.
class sc_camera : public Component {
 public:
  bool nengok_atas = false;
  bool nengok_bawah = false;
  bool nengok = false;
  // Degrees a second.
  float speed_nengok_atas = 7;
  float speed_nengok_bawah = 35;
  std::vector<Object*> targetnya;
  Object* Camera_PC = nullptr;
  Object* Camera_HP = nullptr;
  Object* Camera_cutscene = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  Object* target = nullptr;
  // The live player camera, chosen by the device mode.
  Object* cameranya = nullptr;
  float speed_nengok = 5;
  // The element of `targetnya` that the next move looks at.
  int id_target = 0;

  // A camera move: 3 takes over from the player camera and turns toward the target tilting down, 1 tilting up
  // (the cut-scene camera already shown), 2 only turns toward a new target. The caller starts it.
  Routine melihat_target(int id);
  void stop_lihat();
  void invoke_stop_lihat() { stop_lihat(); }
  // Gives the view back to the player camera 0.4 seconds later.
  void kembali_ke_camera_player();
  Routine proses_kembali_ke_camera_player();
  void depth_balik_ke_camera_utama();
  void SetCullingMaskToEverything();
  void SetCullingMaskToNothing();
  void sesaat_sebelum_rubah_ke_cutscene();

 protected:
  void on_frame() override;

 private:
  void cek_cameranya_dulu();
  void take_player_pose();
  // Puts the cut-scene camera over the player's, once it draws the scene.
  void take_over_from_player();
  void set_depth(Object* camera, float depth);
};

class FirstPersonController;

// Turns its own object toward a target along the ground, as long as the scene asks it to.
class sc_player_melihat_target : public Component {
 public:
  Object* target = nullptr;
  FirstPersonController* personController = nullptr;
  bool nengok = false;
  float speed_nengok = 5;

  void melihat_target(Object* targetnya, float kec_speed);
  void stop_melihat_target() { nengok = false; }
  // Stops turning and gives the desktop rig pitch limits of 55 degrees up and down.
  void bisa_gerak_lg();

 protected:
  void on_frame() override;
};
