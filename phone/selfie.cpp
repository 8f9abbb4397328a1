/*
 * Steers the selfie camera, judges the aim and plays the timed sequence after the shutter.
 * tempatkan_di_awal resets pose, zoom and buttons; from then on on_frame turns the held buttons
 * into angles and field of view, and while `aktif` is set its ray picks kena_tag or
 * hilangkan_kena_tag to switch the shutter. Each unpaused frame writes pitch_, yaw_ and roll_ over
 * the object's rotation, so a new pose has to come in through tempatkan_di_awal or the next such
 * frame undoes it.
 */
#include <algorithm>
#include <cmath>

#include "common/physics.h"
#include "dialog/sc_isi_dialog.h"
#include "phone/kit.h"
#include "phone/sc_gerakan_hp_selfie.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_mas_zazi.h"

using namespace phone;

namespace {

constexpr int instruction = 76;
constexpr float start_fov = 58;
constexpr float widest = 60;
constexpr float narrowest = 30;
constexpr float right_fov_low = 34;
constexpr float right_fov_high = 41;

}  // namespace

std::vector<Button*> sc_gerakan_hp_selfie::controls() const {
  if (!Button_selfie_kanan) return {};
  return {Button_selfie_kanan, Button_selfie_kiri, Button_selfie_bawah,
          Button_selfie_atas,  Button_zoom_maju,   Button_zoom_mundur};
}

void sc_gerakan_hp_selfie::on_first_frame() {
  // Replaces the base's 50 degrees a second: from 58 down to the upper limit of 41 the button is
  // held for 17 / 20 = 0.85 seconds.
  fovSpeed = 20;
  tempatkan_di_awal();
}

void sc_gerakan_hp_selfie::tempatkan_di_awal() {
  if (Object* pose = start_pose()) object().place_at(*pose);
  const Vec3 euler = to_euler(object().rotation());
  // A pitch of 350 is kept as -10, slightly upward. Left at 350, the clamp in on_frame would throw
  // the camera to 85, almost straight down.
  pitch_ = euler.x > 180 ? euler.x - 360 : euler.x;
  yaw_ = euler.y;
  roll_ = euler.z;
  if (cameraComponent) {
    cameraComponent->field_of_view = start_fov;
    cameraComponent->depth = 10;
  }
  sudah_jepret = false;
  set_aksi(anim_cc_jepret, 0);
  // Cleared on each placement, so the story has to set it after this call, not before.
  aktif = false;
  Button_foto_ktpnya_aktif(false);
  aktifkan_tombol2nya(true);
  release_all();
  // These two flags are declared in this class, not in the base that release_all belongs to, so
  // they are let go separately.
  putar_atas = putar_bawah = false;
  say(text_perintah_selfie, label(instruction));
}

void sc_gerakan_hp_selfie::kena_tag() {
  // Without a camera the 0 falls outside 34 to 41 and the shutter stays off.
  const float fov = cameraComponent ? cameraComponent->field_of_view : 0;
  Button_foto_ktpnya_aktif(fov >= right_fov_low && fov <= right_fov_high);
}

void sc_gerakan_hp_selfie::hilangkan_kena_tag() { Button_foto_ktpnya_aktif(false); }

void sc_gerakan_hp_selfie::on_frame() {
  if (paused()) return;
  const float seconds = frame_time();
  currentFov = cameraComponent ? cameraComponent->field_of_view : 0;
  if (putar_kiri) yaw_ -= rotationSpeed * seconds;
  if (putar_kanan) yaw_ += rotationSpeed * seconds;
  if (putar_atas) pitch_ -= rotationSpeed * seconds;
  if (putar_bawah) pitch_ += rotationSpeed * seconds;
  // Keeps the yaw in 0 to 360: -0.5 becomes 359.5, and 360.2 becomes 0.2.
  yaw_ = std::fmod(yaw_ + 360.0f, 360.0f);
  // Short of straight up or down, where the yaw would be lost.
  pitch_ = std::clamp(pitch_, -85.0f, 85.0f);
  currentRotation = {pitch_, yaw_, roll_};
  object().set_rotation(from_euler(currentRotation));

  if (cameraComponent) {
    // The selfie's zoom buttons are the other way round: "in" widens the view.
    float fov = cameraComponent->field_of_view;
    if (zoom_maju) fov += fovSpeed * seconds;
    if (zoom_mundur) fov -= fovSpeed * seconds;
    cameraComponent->field_of_view = std::clamp(fov, narrowest, widest);
  }

  if (!aktif) return;
  // Stays off while the aim is checked; the shutter's routine clears `aktif` first and can
  // therefore switch it on again at its end.
  if (capsule_collider_mas_zazi && capsule_collider_mas_zazi->enabled()) capsule_collider_mas_zazi->set_enabled(false);
  const std::optional<RayHit> hit =
      cast_ray(scene(), object().position(), object().forward(), maxDistance, photo::aiming_layers);
  if (hit && hit->object().tag != tag::none && hit->object().tag != photo::wall_tag) {
    kena_tag();
  } else {
    hilangkan_kena_tag();
  }
}

Routine sc_gerakan_hp_selfie::proses_tombol_jepret() {
  sc_script_utama* hub = sc_Script_Utama;
  sc_skenario_game* registry = hub ? hub->sc_Skenario_Game : nullptr;
  aktifkan_tombol2nya(false);
  release_all();
  putar_atas = putar_bawah = false;
  sudah_jepret = true;
  aktif = false;
  if (hub) hub->ganti_tasknya(task_banner::hidden, "");
  // Decided once, before the waits, so that face, picture and dialogue all belong to the same
  // loan.
  const bool later = registry && registry->jumlah_hari >= second_loan_from_day;
  if (later && registry->go_mas_zazi) {
    if (auto* body = registry->go_mas_zazi->get<sc_gerakan_mas_zazi>())
      body->ganti_materialnya(body_face::smiling_for_the_photo);
    co_await wait(0.25);
  }
  if (registry) hide(registry->batas_camera_foto);
  set_aksi(anim_cc_jepret, 1);
  play_bank_sound(hub, sound::shutter);
  co_await wait(0.5);
  set_aksi(anim_cc_jepret, 0);
  set_aksi(anim_progressbar, 1);
  co_await wait(6);
  set_aksi(anim_progressbar, 0);
  co_await wait(0.25);
  movement_mode(hub, movement::frozen);
  if (hub) set_aksi(hub->anim_cc_panel_hitam, black_panel::fade_to_black);
  // Lets the fade finish before the objects are swapped. Up to here the waits add up to 8.25
  // seconds, or 8.5 with the smiling face.
  co_await wait(1.5);

  // Behind the black panel: both photo tasks away and the phone back in the hand.
  if (!hub) co_return;
  set_aksi(hub->anim_cc_panel_hitam, black_panel::hold);
  if (registry) {
    for (Object* part : {registry->Panel_ambil_foto_ktp, registry->Panel_ambil_foto_selfie, registry->Camera_foto_ktp,
                         registry->Camera_selfie}) {
      hide(part);
    }
    show(registry->hp_android_di_tangan);
    registry->ganti_material_hp_di_tangan(later ? picture::loan2_approved : picture::loan_approved);
  }
  if (hub->setting_Player) hide(hub->setting_Player->Sphere_buat_nandain_tengah_ktp);
  if (hub->sc_Isi_Dialog) {
    // Has to be set before munculkan_dialognya below, which opens the dialogue.
    hub->sc_Isi_Dialog->id_dialog = later ? story_dialog::the_second_loan_approved : story_dialog::the_loan_approved;
    hide(hub->sc_Isi_Dialog->mas_zazi);
  }
  hub->ganti_ukuran_render_texture(0);
  set_aksi(hub->anim_cc_panel_hitam, black_panel::reveal);
  if (capsule_collider_mas_zazi) capsule_collider_mas_zazi->set_enabled(true);
  hub->munculkan_dialognya();
}
