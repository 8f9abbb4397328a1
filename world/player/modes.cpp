// The movement modes: the one integer through which the story freezes the player, gives back the look, frees the
// walk and raises or lowers the eye, and what each mode means on each rig.

#include <array>
#include <optional>

#include "common/physics.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/interaction/sc_camera.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

// `scene` gives back the speeds kept in kec_awal and kec_lari; `stop` sets both speeds to 0.
enum class Walk { stop, scene };

// One row holds all that a mode changes on the handheld rig. An id without a row leaves speeds,
// controls and eye as they were.
struct HandheldMode {
  int id;
  Walk walk;
  bool look;
  bool joystick;
  bool touch_look;
  bool run_button;
  // The capsule's offset below the rig, which sets the eye's height above the floor.
  std::optional<float> eye;
};

// An empty eye keeps the current height, so the frozen, look_only and walk rows can follow a
// raised or lowered mode without undoing it.
constexpr std::array handheld_modes{
    HandheldMode{movement::frozen, Walk::stop, false, false, false, false, {}},
    HandheldMode{movement::look_only, Walk::stop, true, false, true, false, {}},
    HandheldMode{movement::walk, Walk::scene, true, true, true, true, {}},
    HandheldMode{movement::free_raised, Walk::scene, true, true, true, true, -0.6375f},
    HandheldMode{movement::didir_walks, Walk::scene, true, true, true, true, -0.42f},
    HandheldMode{movement::night, Walk::scene, true, true, true, true, -0.6375f},
    HandheldMode{movement::thug_night, Walk::stop, true, false, true, false, 0.35f},
    HandheldMode{movement::handheld_look_only, Walk::stop, true, false, true, false, -0.25f},
};

// Ids start at 1, so id 4 picks the last entry, 0.235.
constexpr std::array handheld_eye_presets{-0.6375f, -0.25f, -0.2f, 0.235f};

// Unlike the handheld rows, these carry the speeds themselves, in metres a second.
struct DesktopMode {
  int id;
  float move;
  float sprint;
  bool look;
  // -1 leaves the eye where it is.
  int eye_preset;
};

// The night row has a move speed of 0 but a sprint speed of 6.5, so the player gets ahead only
// with Shift held, and can still jump because one of the two speeds is above 0.
constexpr std::array desktop_modes{
    DesktopMode{movement::frozen, 0, 0, false, -1},       DesktopMode{movement::look_only, 0, 0, true, -1},
    DesktopMode{movement::walk, 5, 6.5f, true, -1},       DesktopMode{movement::chase, 5, 7, true, 1},
    DesktopMode{movement::free_raised, 5, 6.5f, true, 1}, DesktopMode{movement::didir_walks, 5, 6.5f, true, 3},
    DesktopMode{movement::night, 0, 6.5f, true, 1},       DesktopMode{movement::thug_night, 0, 0, true, 4},
    DesktopMode{movement::signature, 0, 0, true, 5},
};

// `height` is measured from the capsule's bottom; `moves_marker` says whether the point the
// characters look at goes along with the eye.
struct DesktopEye {
  int id;
  float height;
  bool moves_marker;
};

// Id 2 has no row because ganti_ketinggian_kamera handles it before the lookup.
constexpr std::array desktop_eye_presets{
    DesktopEye{0, 1.75f, true},  DesktopEye{1, 2.25f, true}, DesktopEye{3, 2.0f, true},
    DesktopEye{4, 1.25f, false}, DesktopEye{5, 1.8f, true},
};

// Returns a pointer into the array, so the array must outlive its use, and null for an unknown id.
// With duplicate ids the first row wins.
template <class Row, std::size_t size>
const Row* row_of(const std::array<Row, size>& rows, int id) {
  for (const Row& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The setting is stored as a whole number of hundredths: 25 becomes 0.25.
float stored_sensitivity(const Store& store) {
  return float(store.get_int(stored::look_sensitivity, default_look_sensitivity)) / 100;
}

// Scale 0 hides a control while its object stays active, unlike the run button, which is switched
// with set_active.
void set_scale(Object* object, float scale) {
  if (object) object->set_local_scale(scale);
}

// Where the capsule's bottom stands in the world.
float feet_height(const Object& rig) {
  const auto* body = rig.get<CharacterBody>();
  if (!body) return rig.position().y;
  // Centre and height are in the rig's own units, hence the scale. A centre of 0.2625 and a height
  // of 1.8 put the feet 0.6375 below the rig at scale 1.
  return rig.position().y + (body->center.y - body->height / 2) * rig.scale().y;
}

}  // namespace

// The common way into a mode for both rigs. It notes the id in the settings before touching a rig,
// and needs setting_Player to be set.
void sc_raycast::bisa_gerakan_player(int id) {
  const int device = setting_Player->id_perangkat;
  setting_Player->id_gerak = id;
  if (device == device_mode::handheld) {
    setting_Player->aktifkan_analog_touchscreen(id);
    if (characterControl) characterControl->bisa_gerak(id);
  }
  if (setting_Player->id_perangkat == device_mode::desktop && personController) personController->bisa_gerak(id);
}

// Freezes the player before the camera routine starts and doesn't release him; a later mode has to
// do that.
void sc_raycast::memunculkan_camera_cutscene(int id) {
  bisa_gerakan_player(movement::frozen);
  if (sc_Camera) start(sc_Camera->melihat_target(id));
}

// The handheld rig.

void CharacterControl::load_database() { kec_mousenya = stored_sensitivity(store()); }

void CharacterControl::bisa_gerak(int id) {
  // Runs before the lookup, so even an unknown id refreshes kec_mousenya, though lookSpeed then
  // keeps its old value.
  load_database();
  const HandheldMode* row = row_of(handheld_modes, id);
  if (!row) return;
  if (row->walk == Walk::stop) {
    diem_di_tempat();
    // The other stopping modes zero the speeds but leave the last moveDirection standing.
    if (id == movement::frozen) moveDirection = Vec3(0);
  } else {
    gerak_lagi();
  }
  lookSpeed = row->look ? kec_mousenya : 0;
  // Without a hub or settings the controls are skipped, but speeds, look and eye still change.
  if (const setting_player* settings = sc_Script_Utama ? sc_Script_Utama->setting_Player : nullptr) {
    set_scale(settings->analog, row->joystick ? 1 : 0);
    set_scale(settings->TouchScreen, row->touch_look ? 1 : 0);
    if (settings->Button_run) settings->Button_run->set_active(row->run_button);
  }
  if (row->eye) set_eye(*row->eye);
}

void CharacterControl::ganti_ketinggian_kamera(int id) {
  if (id < 1 || std::size_t(id) > handheld_eye_presets.size()) return;
  // In the signature scene preset 2 is ignored and the eye stays where it was.
  if (id == 2 && scene().name() == scene_name::signature) return;
  set_eye(handheld_eye_presets[std::size_t(id) - 1]);
}

// The camera's local height is the same for all presets; the capsule's offset does the work. An
// offset of -0.6375 puts the capsule's bottom that far below the rig, so the rig rests higher and
// the eye ends about 1.6 + 0.6375 = 2.24 above the floor at scale 1.
void CharacterControl::set_eye(float capsule_offset) {
  ketinggian_kamera = 1.6f;
  ketinggian_player = 1.8f;
  // A mode can arrive before the first frame has filled body_, so the body is looked up when it is
  // still null.
  if (CharacterBody* body = body_ ? body_ : object().get<CharacterBody>()) {
    body->height = ketinggian_player;
    body->center.y = ketinggian_player * 0.5f + capsule_offset;
  }
  if (cameraHp) {
    Vec3 local = cameraHp->local_position();
    local.y = ketinggian_kamera;
    cameraHp->set_local_position(local);
  }
}

// Uses the sensitivity as last read, without going back to the store, and leaves the walking
// speeds alone.
void CharacterControl::balikin_kec_look() {
  if (sc_Script_Utama && sc_Script_Utama->setting_Player) set_scale(sc_Script_Utama->setting_Player->TouchScreen, 1);
  lookSpeed = kec_mousenya;
}

void CharacterControl::diem_di_tempat() {
  walkingSpeed = 0;
  runningSpeed = 0;
}

void CharacterControl::gerak_lagi() {
  walkingSpeed = kec_awal;
  runningSpeed = kec_lari;
}

// The desktop rig.

void FirstPersonController::load_database() {
  // The desktop takes four times the stored fraction: 25 gives 0.25 * 4 = 1.
  kec_mousenya = stored_sensitivity(store()) * 4;
  if (PlayerCameraRoot) currentPosition = PlayerCameraRoot->position();
}

void FirstPersonController::bisa_gerak(int id) {
  load_database();
  const DesktopMode* row = row_of(desktop_modes, id);
  if (!row) return;
  MoveSpeed = row->move;
  SprintSpeed = row->sprint;
  // A RotationSpeed of 0 stops the mouse from turning the view, while the pitch reached so far is
  // kept.
  RotationSpeed = row->look ? kec_mousenya : 0;
  if (row->eye_preset >= 0) ganti_ketinggian_kamera(row->eye_preset);
}

void FirstPersonController::ganti_ketinggian_kamera(int id) {
  if (!PlayerCameraRoot) return;
  // This preset is local to the camera root's parent and also resets x and z to 0; the others keep
  // x and z and set a world height.
  if (id == 2) {
    PlayerCameraRoot->set_local_position({0, 1.75f, 0});
    if (arah_lihat_ke_player_PC) arah_lihat_ke_player_PC->set_local_position({0, 1.75f, 0});
    return;
  }
  const DesktopEye* eye = row_of(desktop_eye_presets, id);
  if (!eye) return;
  // Measured from the feet, so that a preset given in mid-air leaves the eye at the right height once landed.
  Vec3 position = PlayerCameraRoot->position();
  // With the feet at 3, preset 1 puts the eye at 5.25 in the world.
  position.y = feet_height(object()) + eye->height;
  PlayerCameraRoot->set_position(position);
  // The marker takes the height as a local position, not a world one; preset 4 leaves it where it
  // is.
  if (eye->moves_marker && arah_lihat_ke_player_PC) arah_lihat_ke_player_PC->set_local_position({0, eye->height, 0});
}
