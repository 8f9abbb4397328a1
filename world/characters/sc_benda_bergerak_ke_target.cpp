/*
 * Moves an object toward `target` frame by frame, in a mode that its flags choose: gerak for the
 * throw, dokter_gerak for the fridge, menuju_player for homing. The first two end by distance,
 * each with a routine that clears its flag before its first wait, so that later frames do not
 * begin the arrival again. Homing has no end of its own and goes on while its flag is set. Without
 * a target nothing moves.
 */
#include "world/characters/sc_benda_bergerak_ke_target.h"

#include "common/animation.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/sc_ganti_material.h"
#include "world/stage.h"

namespace {

constexpr float hit_distance = 0.25f;
constexpr float fridge_distance = 1.5f;

}  // namespace

void sc_benda_bergerak_ke_target::MulaiLempar() {
  if (parentnya) object().set_parent(parentnya);
  gerak = true;
}

void sc_benda_bergerak_ke_target::target_lihat_gerak_ke_player(Object* targetnya) {
  target = targetnya;
  menuju_player = true;
}

void sc_benda_bergerak_ke_target::step_toward(Vec3 goal) {
  object().set_position(move_towards(object().position(), goal, speed * frame_time()));
}

void sc_benda_bergerak_ke_target::on_frame() {
  if (!target) return;
  if (gerak) {
    step_toward(target->position());
    object().rotate({rotateSpeed * frame_time(), 0, 0});
    if (glm::distance(object().position(), target->position()) < hit_distance) start(proses_kena_lempar_gelas());
  }
  if (dokter_gerak) {
    step_toward(target->position());
    if (glm::distance(object().position(), target->position()) < fridge_distance) start(proses_sampe_di_depan_kulkas());
  }
  if (menuju_player) {
    // Only x and z come from the target: an object at height 1 with a target at (4, 0, 3) heads
    // for (4, 1, 3).
    const Vec3 goal = target->position();
    step_toward({goal.x, object().position().y, goal.z});
  }
}

// Counted from the hit, the burst stops at 0.5 s, the thug seizes at 1.15 s and the player can
// move at 1.4 s. The hub and its sc_Skenario_Game must be set, as they are used without a test.
Routine sc_benda_bergerak_ke_target::proses_kena_lempar_gelas() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  gerak = false;
  if (sc_Ganti_Material) sc_Ganti_Material->ganti_matnya(1);
  stage::play_particles(efek_pecahan_gelas);
  if (registry.go_preman) {
    if (auto* thug = registry.go_preman->get<sc_gerakan_preman>()) thug->ganti_arah_kepala(0);
  }
  stage::sound(hub, sound::glass_breaks);
  if (sc_Gerakan_Preman) sc_Gerakan_Preman->ganti_animasi(thug_pose::hit_by_the_glass);
  co_await wait(0.5);
  // The shards fly off in that one burst, and fall.
  stage::stop_particles(efek_pecahan_gelas);
  stage::task(hub, task::run);
  co_await wait(0.65);
  if (sc_Gerakan_Preman) sc_Gerakan_Preman->ganti_animasi(thug_pose::seizing);
  co_await wait(0.25);
  stage::movement(hub, movement::free_raised);
  // The way out, which the scene's clear-out hid, opens now that he can run.
  stage::show(registry.Cube_deteksi_kabur);
}

Routine sc_benda_bergerak_ke_target::proses_sampe_di_depan_kulkas() {
  dokter_gerak = false;
  co_await wait(0.15);
  if (anim_cc_dokter) anim_cc_dokter->set_aksi(3);
}
