/*
 * Drives the thug, who merely looks in the house but hunts the player in the chase scene. There
 * on_first_frame picks the player object for the platform, reads the stored capture count, sets
 * his speed from it and starts the opening routine. Once that routine raises bergerak, on_frame
 * keeps sending him after the player until a contact freezes the player and starts the black
 * panel. proses_smackdown then plays the capture and stores the raised count, which the next chase
 * reads.
 */
#include "world/characters/sc_gerakan_preman.h"

#include <array>

#include "common/physics.h"
#include "common/random.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/effects/sc_text_glitch.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_raycast.h"
#include "world/stage.h"

namespace {

constexpr int capture_cut = 101;

// Rows are searched from the top and the first whose limit is not below the count wins, so limits
// must ascend. Three captures pass the rows for 0 and 2 and take the row for 4: 7.0 on desktop,
// 6.85 on handheld. The last limit, 1 << 30, catches larger counts.
struct ChaseSpeed {
  int up_to_captures;
  float desktop;
  float handheld;
};

// Each capture makes the next chase a little easier.
constexpr std::array chase_speeds{
    ChaseSpeed{0, 7.55f, 7.55f}, ChaseSpeed{2, 7.35f, 7.0f},       ChaseSpeed{4, 7.0f, 6.85f},
    ChaseSpeed{6, 6.75f, 6.75f}, ChaseSpeed{1 << 30, 6.65f, 6.5f},
};

void set_scale(Object* object, float scale) {
  if (object) object->set_local_scale(scale);
}

}  // namespace

void sc_gerakan_preman::on_first_frame() {
  sc_script_utama& hub = *sc_Script_Utama;
  set_scale(hub.setting_Player->analog, 0);
  randoom = random().range(0, 3);
  const std::array cameras{Camera_ngelihat_mas_zazi_duduk_1, Camera_ngelihat_mas_zazi_duduk_2,
                           Camera_ngelihat_mas_zazi_duduk_3};
  // randoom must be 0, 1 or 2 here. The choice holds for the whole scene, and the chosen camera is
  // hidden with the others until the capture.
  camera_ngeliat_smackdown = cameras[std::size_t(randoom)];
  for (Object* camera : cameras) stage::hide(camera);
  ganti_arah_kepala(scene().name() == scene_name::house ? 1 : 0);
  if (scene().name() != scene_name::chase) return;
  target = stage::handheld(hub) ? PlayerHP : PlayerPC;
  // The count has to be loaded before set_chase_speed, which picks the row by it.
  jml_penangkapan = store().get_int(stored::captures);
  set_chase_speed();
  if (lokasi_awal) object().place_at(*lokasi_awal);
  stage::hide(Text_crushed);
  stage::show(hub.sc_Skenario_Game->gelas_kopi_di_meja);
  stage::show(hub.sc_Skenario_Game->piring_di_meja);
  start(proses_mulai_mengejar());
}

// A negative count or a missing agent leaves the speed untouched.
void sc_gerakan_preman::set_chase_speed() {
  if (jml_penangkapan < 0 || !agent) return;
  const bool handheld = stage::handheld(*sc_Script_Utama);
  for (const ChaseSpeed& row : chase_speeds) {
    if (jml_penangkapan <= row.up_to_captures) {
      agent->speed = handheld ? row.handheld : row.desktop;
      return;
    }
  }
}

void sc_gerakan_preman::ganti_arah_kepala(int id) {
  if (id == 0) {
    PrioritizeIndex(0);
    return set_rig_weight(0);
  }
  set_rig_weight(1);
  PrioritizeIndex(id - 1);
}

void sc_gerakan_preman::on_frame() {
  if (!bergerak || !target) return;
  // Renewed each frame because the player keeps moving; with the agent disabled he still turns but
  // is given no destination.
  if (agent && agent->enabled()) agent->set_destination(target->position());
  stage::turn_toward(object(), target->position(), 5 * frame_time());
}

// The player can move before the thug does: the head start is 3 seconds on handheld and 1.75 on
// desktop, so the chase begins after 4.5 or 3.25 seconds.
Routine sc_gerakan_preman::proses_mulai_mengejar() {
  sc_script_utama& hub = *sc_Script_Utama;
  co_await wait(0.5);
  stage::task(hub, task::run);
  co_await wait(1);
  if (anim_cc_panel_hitam) anim_cc_panel_hitam->set_aksi(black_panel::reveal);
  if (stage::handheld(hub)) {
    // The handheld rig knows no chase mode of its own, so it is freed with the chase's look speed.
    stage::movement(hub, movement::free_raised);
    set_scale(hub.setting_Player->analog, 1);
    stage::show(hub.setting_Player->Button_run);
    co_await wait(3);
  } else {
    stage::movement(hub, movement::chase);
    co_await wait(1.75);
  }
  hub.mainkan_musik(chase_sound::chase_music, music_fade::quick_fade);
  bergerak = true;
  set_aksi(thug_pose::running);
}

void sc_gerakan_preman::on_trigger_enter(Collider& other) {
  // Matches any object whose name contains "Player"; sekali lets just the first contact through.
  if (other.object().name.find("Player") == std::string::npos || sekali) return;
  sekali = true;
  bergerak = false;
  // Caught is caught: he cannot run on into the escape box while the capture plays.
  stage::movement(*sc_Script_Utama, movement::frozen);
  start(sc_Script_Utama->proses_munculkan_panel_hitam_singkat(capture_cut));
}

// Assumes hub, setting_Player and registry exist, while the body, cameras and text may be missing
// and their steps are then skipped.
Routine sc_gerakan_preman::proses_smackdown() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  set_scale(hub.setting_Player->analog, 0);
  stage::hide(hub.setting_Player->Button_run);
  if (sc_raycast* ray = hub.sc_Raycast) {
    set_scale(ray->crosshair, 0);
    stage::hide(ray->crosshair);
    ray->set_enabled(false);
  }
  sekali = true;
  // The agent goes off before he is moved onto the body's place, so navigation does not steer him
  // during the capture.
  agent_on(false);
  Object* body = registry.go_mas_zazi;
  stage::show(body);
  if (body) object().place_at(*body);
  auto* body_script = body ? body->get<sc_gerakan_mas_zazi>() : nullptr;
  if (body_script) body_script->DisableAllTargets();
  ganti_arah_kepala(0);
  ++jml_penangkapan;
  co_await wait(0.25);
  stage::show(body);
  stage::show(camera_ngeliat_smackdown);
  set_aksi(thug_pose::seizing);
  if (anim_cc_mas_zazi) anim_cc_mas_zazi->set_aksi(body_pose::seized);
  co_await wait(2);
  hub.stop_musiknya(music_fade_out::slow_fade);
  auto* shake = camera_ngeliat_smackdown ? camera_ngeliat_smackdown->get<sc_camera_bergetar>() : nullptr;
  if (shake) shake->kamera_bergetar(0.1f, 0.1f);
  set_aksi(thug_pose::leaning_in);
  if (anim_cc_mas_zazi) anim_cc_mas_zazi->set_aksi(body_pose::head_in_his_hands);
  stage::sound(hub, chase_sound::blow);
  co_await wait(4.1);
  if (shake) shake->kamera_bergetar(0.25f, 0.1f);
  co_await wait(2.2);
  // The count was raised in memory at the start but is stored about 8.5 seconds in. With 2 stored,
  // this writes 3, and the next chase on desktop runs at 7.0 instead of 7.35.
  store().set_int(stored::captures, jml_penangkapan);
  stage::show(Text_crushed);
  stage::sound(hub, chase_sound::crushed);
  co_await wait(0.5);
  if (Text_crushed) {
    if (auto* jitter = Text_crushed->get<sc_text_glitch>()) jitter->aktif = true;
  }
  co_await wait(2);
  stage::show(registry.batang_rokok_meja);
  hub.setting_Player->munculkan_cursor_dekstop_n_hp(true);
}

// With bergerak down, on_frame gives no further destinations. The speed stays 0 until
// set_chase_speed runs again.
void sc_gerakan_preman::stop_kejar() {
  bergerak = false;
  if (agent) agent->speed = 0;
  agent_on(false);
}

// Loading the current scene again makes on_first_frame read the stored captures anew, which is how
// a retry gets its new speed.
void sc_gerakan_preman::restart_gamenya() { scene().load(scene().name()); }

void sc_gerakan_preman::tempatkan_preman_di_awal() {
  if (lokasi_awal) object().set_position(lokasi_awal->position());
}
