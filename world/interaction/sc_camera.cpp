/*
 * Runs the camera moves of a cut-scene. The melihat_target routine sets flags, waits and a target,
 * and the frame update does the turning from whatever those fields hold at the time. Which camera
 * covers the other is decided by depth, with Camera_cutscene and cameranya trading the values 1
 * and 0. Here only move 3 chooses cameranya by device, so move 1 and the way back need it set
 * beforehand. The second component turns its own object with the same flag-and-target pattern, for
 * the player.
 */
#include "world/interaction/sc_camera.h"

#include "common/rendering.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "world/player/first_person_controller.h"
#include "world/stage.h"

using stage::turn_toward;

namespace {

Camera* camera_of(Object* object) { return object ? object->get<Camera>() : nullptr; }

}  // namespace

void sc_camera::on_frame() {
  const float dt = frame_time();
  if (nengok_atas || nengok_bawah) {
    Vec3 euler = to_euler(object().local_rotation());
    // An upward tilt can read back as 350; it becomes -10, so the tilt carries on smoothly through
    // zero.
    if (euler.x > 180) euler.x -= 360;
    if (nengok_atas) euler.x -= dt * speed_nengok_atas;
    if (nengok_bawah) euler.x += dt * speed_nengok_bawah;
    object().set_local_rotation(from_euler(euler));
  }
  if (nengok && target) turn_toward(object(), target->position(), dt * speed_nengok);
}

void sc_camera::set_depth(Object* camera, float depth) {
  if (Camera* found = camera_of(camera)) found->depth = depth;
}

void sc_camera::cek_cameranya_dulu() {
  // Without a hub the device counts as handheld, and Camera_HP is chosen.
  const bool desktop = sc_Script_Utama && !stage::handheld(*sc_Script_Utama);
  cameranya = desktop ? Camera_PC : Camera_HP;
  SetCullingMaskToNothing();
}

void sc_camera::take_player_pose() {
  if (Camera_cutscene && cameranya) Camera_cutscene->place_at(*cameranya);
}

void sc_camera::take_over_from_player() {
  set_depth(Camera_cutscene, 1);
  // Only now, or for those moments the cut-scene camera, drawing nothing yet, would show the bare sky colour.
  set_depth(cameranya, 0);
}

Routine sc_camera::melihat_target(int id) {
  SetCullingMaskToEverything();
  if (id == 3) {
    nengok = nengok_atas = nengok_bawah = false;
    cek_cameranya_dulu();
    stage::show(Camera_cutscene);
    // Needs cameranya, so it must come after cek_cameranya_dulu.
    take_player_pose();
    co_await wait(0.15);
    take_over_from_player();
    SetCullingMaskToEverything();
    // An index outside the list gives no target: with three entries, id_target 3 or -1 stops the
    // turn, while the tilt below still runs.
    target = id_target >= 0 && std::size_t(id_target) < targetnya.size() ? targetnya[std::size_t(id_target)] : nullptr;
    co_await wait(0.1);
    nengok = true;
    nengok_bawah = true;
  } else if (id == 2) {
    // nengok is left as it was, so a turn already under way swings to the new target without
    // waiting for the pause below.
    nengok_atas = nengok_bawah = false;
    target = id_target >= 0 && std::size_t(id_target) < targetnya.size() ? targetnya[std::size_t(id_target)] : nullptr;
    co_await wait(0.1);
    nengok = true;
  } else if (id == 1) {
    nengok = nengok_atas = nengok_bawah = false;
    take_player_pose();
    co_await wait(0.15);
    take_over_from_player();
    target = id_target >= 0 && std::size_t(id_target) < targetnya.size() ? targetnya[std::size_t(id_target)] : nullptr;
    co_await wait(0.1);
    nengok = true;
    nengok_atas = true;
  }
}

void sc_camera::stop_lihat() { nengok = nengok_atas = nengok_bawah = false; }

void sc_camera::kembali_ke_camera_player() { start(proses_kembali_ke_camera_player()); }

Routine sc_camera::proses_kembali_ke_camera_player() {
  // The turn goes on for these 0.25 seconds, then the view holds still for 0.15 before the camera
  // is hidden.
  co_await wait(0.25);
  stop_lihat();
  co_await wait(0.15);
  stage::hide(Camera_cutscene);
  set_depth(cameranya, 1);
}

void sc_camera::depth_balik_ke_camera_utama() {
  set_depth(Camera_cutscene, 0);
  set_depth(cameranya, 1);
}

void sc_camera::SetCullingMaskToEverything() {
  if (Camera* camera = camera_of(Camera_cutscene)) camera->culling_mask = all_layers;
}

void sc_camera::SetCullingMaskToNothing() {
  if (Camera* camera = camera_of(Camera_cutscene)) camera->culling_mask = 0;
}

void sc_camera::sesaat_sebelum_rubah_ke_cutscene() { set_depth(Camera_cutscene, 1); }

void sc_player_melihat_target::melihat_target(Object* targetnya, float kec_speed) {
  target = targetnya;
  speed_nengok = kec_speed;
  nengok = true;
}

void sc_player_melihat_target::bisa_gerak_lg() {
  nengok = false;
  // A rig without this controller just stops turning.
  if (personController) {
    personController->TopClamp = 55;
    personController->BottomClamp = -55;
  }
}

void sc_player_melihat_target::on_frame() {
  if (nengok && target) turn_toward(object(), target->position(), frame_time() * speed_nengok);
}
