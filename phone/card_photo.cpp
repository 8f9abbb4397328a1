/*
 * Runs the photo task for the card: the player moves, turns and zooms a camera rig, and the
 * shutter unlocks when zoom, yaw and aim are all right. Buttons only set held flags, which
 * on_frame turns into motion. Wall triggers block single directions, using the steps that on_frame
 * last recorded. The shutter routine then stops the input, plays the capture and progress
 * animations and opens the next dialog.
 */
#include <algorithm>
#include <cmath>

#include "common/physics.h"
#include "common/scene_names.h"
#include "phone/kit.h"
#include "phone/sc_gerakan_hp_foto_ktp.h"
#include "story/sc_script_utama.h"
#include "story/story_names.h"

using namespace phone;

namespace {

constexpr int after_the_card = 182;
constexpr int instruction = 75;
constexpr float start_fov = 65;
constexpr float widest = 70;
constexpr float narrowest = 10;
constexpr float right_fov_low = 18;
constexpr float right_fov_high = 20;
constexpr float yaw_tolerance = 3;

}  // namespace

std::vector<Button*> sc_gerakan_hp_foto_ktp::controls() const {
  // The first button stands for the whole set: without it the list is empty and switching the
  // controls does nothing.
  if (!Button_kanan) return {};
  return {Button_kanan,       Button_kiri,       Button_atas,      Button_bawah,
          Button_putar_kanan, Button_putar_kiri, Button_zoom_maju, Button_zoom_mundur};
}

void sc_gerakan_hp_foto_ktp::on_first_frame() { tempatkan_di_awal(); }

void sc_gerakan_hp_foto_ktp::tempatkan_di_awal() {
  Object* rig = posisi_camera_foto ? posisi_camera_foto : &object();
  if (Object* pose = start_pose()) {
    rig->place_at(*pose);
    // The card is photographed from straight above, where Euler angles lose the yaw: keep it as a number.
    const Vec3 euler = to_euler(pose->rotation());
    start_pitch_ = euler.x;
    start_roll_ = euler.z;
    rotationZ = euler.y;
  } else {
    // With no start pose the rig stays where it is, and its present angles become the starting
    // ones.
    const Vec3 euler = to_euler(rig->rotation());
    start_pitch_ = euler.x;
    start_roll_ = euler.z;
    rotationZ = euler.y;
  }
  if (cameraComponent) {
    cameraComponent->field_of_view = start_fov;
    cameraComponent->depth = 10;
  }
  sudah_jepret = false;
  set_aksi(anim_cc_jepret, 0);
  aktifkan_tombol2nya(true);
  say(text_perintah_ktp, label(instruction));
  // The blocked flags and walls_ are reset together, because on_trigger_exit lifts a block only
  // for a wall it finds in walls_.
  kena_atas = kena_bawah = kena_kiri = kena_kanan = false;
  ke_atas = ke_bawah = ke_kiri = ke_kanan = false;
  release_all();
  tekan_tombol.clear();
  walls_.clear();
  last_steps_ = 0;
}

// Being on target is not enough: the zoom and yaw results that on_frame worked out before the ray
// cast must hold too.
void sc_gerakan_hp_foto_ktp::kena_tag() { Button_foto_ktpnya_aktif(zoom_benar && dekat_rotasi); }

void sc_gerakan_hp_foto_ktp::hilangkan_kena_tag() { Button_foto_ktpnya_aktif(false); }

// The move buttons.

bool& sc_gerakan_hp_foto_ktp::blocked(char letter) {
  switch (letter) {
    case 'W': return kena_atas;
    case 'S': return kena_bawah;
    case 'A': return kena_kiri;
    default: return kena_kanan;
  }
}

void sc_gerakan_hp_foto_ktp::press(char letter, bool& held) {
  tekan_tombol = std::string(1, letter);
  // Held even against a wall, so that the rig goes on once the wall lets it.
  held = true;
}

void sc_gerakan_hp_foto_ktp::release(char letter, bool& held) {
  held = false;
  // Letting go of an earlier button leaves the letter of one pressed later in place.
  if (tekan_tombol == std::string(1, letter)) tekan_tombol.clear();
}

void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_atas() { press('W', ke_atas); }
void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_bawah() { press('S', ke_bawah); }
void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_kiri() { press('A', ke_kiri); }
void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_kanan() { press('D', ke_kanan); }
void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_atas_lepas() { release('W', ke_atas); }
void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_bawah_lepas() { release('S', ke_bawah); }
void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_kiri_lepas() { release('A', ke_kiri); }
void sc_gerakan_hp_foto_ktp::fungsi_tombol_move_ke_kanan_lepas() { release('D', ke_kanan); }

// Each frame.

Vec3 sc_gerakan_hp_foto_ktp::direction_of_move(char letter) const {
  const Object& rig = posisi_camera_foto ? *posisi_camera_foto : object();
  switch (letter) {
    case 'W': return rig.up();
    case 'S': return -rig.up();
    case 'A': return -rig.right();
    default: return rig.right();
  }
}

void sc_gerakan_hp_foto_ktp::on_frame() {
  if (paused() || scene().name() != scene_name::house) return;
  Object& rig = posisi_camera_foto ? *posisi_camera_foto : object();
  const float seconds = frame_time();
  currentRotation = {start_pitch_, rotationZ, start_roll_};
  // Without a camera this is 0, outside the 18 to 20 range, so the shutter stays locked.
  currentFov = cameraComponent ? cameraComponent->field_of_view : 0;
  zoom_benar = currentFov >= right_fov_low && currentFov <= right_fov_high;
  // Zoom and yaw are judged before this frame's turn and zoom are applied, so the shutter follows
  // them one frame later.
  dekat_rotasi = std::abs(angle_difference(rotationZ, rotasi_benar_z)) <= yaw_tolerance;

  if (putar_kiri) rotationZ -= rotationSpeed * seconds;
  if (putar_kanan) rotationZ += rotationSpeed * seconds;
  // Adding 360 first keeps a left turn through zero positive: -2 becomes 358, and 365 becomes 5.
  rotationZ = std::fmod(rotationZ + 360.0f, 360.0f);
  rig.set_rotation(from_euler({start_pitch_, rotationZ, start_roll_}));

  std::uint8_t steps = 0;
  const std::pair<char, bool> moves[] = {{'W', ke_atas}, {'S', ke_bawah}, {'A', ke_kiri}, {'D', ke_kanan}};
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    const auto [letter, held] = moves[i];
    if (!held || blocked(letter)) continue;
    rig.set_position(rig.position() + direction_of_move(letter) * (moveSpeed * seconds));
    // One bit for each direction in the order W, S, A, D, so W with D gives 1 + 8 = 9.
    // on_trigger_enter reads the bits in the same order.
    steps |= std::uint8_t(1u << i);
  }
  // Standing still keeps the last steps, so a wall reported after the rig has stopped can still be
  // matched to a direction.
  if (steps) last_steps_ = steps;

  if (cameraComponent) {
    float fov = cameraComponent->field_of_view;
    if (zoom_maju) fov -= fovSpeed * seconds;
    if (zoom_mundur) fov += fovSpeed * seconds;
    cameraComponent->field_of_view = std::clamp(fov, narrowest, widest);
  }

  // This switch ends only the aiming test; the movement above goes on without it.
  if (!aktif) return;
  const std::optional<RayHit> hit =
      cast_ray(scene(), object().position(), object().forward(), maxDistance, photo::aiming_layers);
  if (hit && hit->object().tag == tag::on_sight) {
    kena_tag();
  } else {
    hilangkan_kena_tag();
  }
}

// Walls.

void sc_gerakan_hp_foto_ktp::on_trigger_enter(Collider& other) {
  if (other.object().tag != photo::wall_tag || walls_.count(&other)) return;
  // Of the directions the rig was moving in, the one that points most into the wall ran into it.
  constexpr char letters[] = {'W', 'S', 'A', 'D'};
  // From the rig towards the middle of the wall's bounds.
  const Vec3 towards = other.bounds().min * 0.5f + other.bounds().max * 0.5f - object().position();
  char into = 0;
  float best = 0;
  for (std::size_t i = 0; i < std::size(letters); ++i) {
    if (!(last_steps_ & (1u << i))) continue;
    const float along = glm::dot(direction_of_move(letters[i]), towards);
    // The first direction moved in is taken even if its value is negative, and a later one must
    // beat it. With 0.1 for W and 0.8 for D, D is blocked and W stays free.
    if (!into || along > best) {
      into = letters[i];
      best = along;
    }
  }
  // No step since the rig was placed means no direction to blame, so the wall is neither recorded
  // nor blocking.
  if (!into) return;
  walls_[&other] = into;
  blocked(into) = true;
}

void sc_gerakan_hp_foto_ktp::on_trigger_exit(Collider& other) {
  const auto wall = walls_.find(&other);
  if (wall == walls_.end()) return;
  const char freed = wall->second;
  walls_.erase(wall);
  // Two walls can block the same direction, for instance in a row, so it opens only when the last
  // of them is left.
  const bool still = std::any_of(walls_.begin(), walls_.end(), [freed](const auto& w) { return w.second == freed; });
  if (!still) blocked(freed) = false;
}

// The shutter.

Routine sc_gerakan_hp_foto_ktp::proses_tombol_jepret() {
  aktif = false;
  aktifkan_tombol2nya(false);
  // on_frame keeps running during the capture, so a button still held would go on moving the rig
  // if its flag were not cleared.
  ke_atas = ke_bawah = ke_kiri = ke_kanan = false;
  release_all();
  need_cursor(sc_Script_Utama, false);
  if (sc_Script_Utama) sc_Script_Utama->ganti_tasknya(task_banner::hidden, "");
  // Set before the first wait, so that a second press during the animations starts nothing.
  sudah_jepret = true;
  set_aksi(anim_cc_jepret, 1);
  play_bank_sound(sc_Script_Utama, sound::shutter);
  co_await wait(0.5);
  set_aksi(anim_cc_jepret, 0);
  set_aksi(anim_progressbar, 1);
  co_await wait(6);
  set_aksi(anim_progressbar, 0);
  open_dialog(sc_Script_Utama, after_the_card);
  // With aktif off, on_frame no longer touches the shutter, so it stays disabled after this.
  Button_foto_ktpnya_aktif(false);
}
