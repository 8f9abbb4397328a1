/*
 * Moves and poses the daughter at home. A walk starts in bergerak_ke_target, which sets look and
 * pose and hands a waypoint to the base class; on_frame advances it, and arrival leads to
 * anak_idle, which reacts to one waypoint. The scene set-ups bypass walking: they copy a spot from
 * `lokasi2xnya` where they need one, then set look, pose or face directly. Poses go through pose()
 * and looks through ganti_arah_kepala, so the rules for the hug and for the copy each live in one
 * place.
 */
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"

#include "common/physics.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/stage.h"

namespace {

// The dialog of the fried bananas that she brings her father.
constexpr int fried_bananas = 29;

}  // namespace

bool sc_gerakan_anak_SMP_celana_pendek::is_copy() const { return object().name.find("ngagetin") != std::string::npos; }

// The copy keeps whatever head aim it starts with, since ganti_arah_kepala ignores it as well.
void sc_gerakan_anak_SMP_celana_pendek::on_first_frame() {
  if (!is_copy()) DisableAllTargets();
}

void sc_gerakan_anak_SMP_celana_pendek::on_frame() { step_walk(); }

// Writes the second value before "aksi", so the pair is already complete when "aksi" changes: a
// walk after the hug goes from (3, 1) to (3, 0), not back into the hug.
void sc_gerakan_anak_SMP_celana_pendek::pose(int aksi, int layer) {
  if (Animator* animator = this->animator()) animator->set_aksi2(layer);
  set_aksi(aksi);
}

void sc_gerakan_anak_SMP_celana_pendek::bergerak_ke_target(int id, int id2) {
  // Tested before anything changes, so a bad id leaves her look, pose and current walk as they
  // were.
  if (id < 0 || std::size_t(id) >= targetnya.size()) return;
  ganti_arah_kepala(0);
  pose(id2);
  walk_to(targetnya[std::size_t(id)]);
}

// Waypoints are told apart by object name, so renaming "target_istri (1)" would cut this reaction;
// at other waypoints nothing changes here.
void sc_gerakan_anak_SMP_celana_pendek::anak_idle() {
  if (!target || target->name != "target_istri (1)") return;
  ganti_arah_kepala(1);
  pose(1);
  // Chosen before the tag changes, so whatever looks for "benda" finds the right dialog in place.
  sc_Script_Utama->sc_Isi_Dialog->id_dialog = fried_bananas;
  object().tag = "benda";
}

void sc_gerakan_anak_SMP_celana_pendek::ganti_arah_kepala(int id) {
  if (is_copy()) return;
  if (id == 0) return DisableAllTargets();
  PrioritizeIndex(id - 1);
}

namespace {

// Her placements, in `lokasi2xnya`.
namespace place {
constexpr std::size_t start = 0;
constexpr std::size_t catching_him = 1;
constexpr std::size_t seated = 2;
constexpr std::size_t crying = 3;
constexpr std::size_t hugging_her_mother = 4;
constexpr std::size_t being_taught = 5;
}  // namespace place

Object* spot(const std::vector<Object*>& spots, std::size_t index) {
  return index < spots.size() ? spots[index] : nullptr;
}

// A missing spot leaves `who` in place, and the set-up calling this still goes on to its look,
// pose and face.
void take_pose_of(Object& who, const Object* spot) {
  if (!spot) return;
  who.set_position(spot->position());
  who.set_rotation(spot->rotation());
}

}  // namespace

// Undoes the "benda" tag given on arrival and lets arrivals be handled again. Only the position is
// copied; she keeps her rotation.
void sc_gerakan_anak_SMP_celana_pendek::tempatkan_anak_di_awal() {
  object().tag = "Untagged";
  lg_kesekolah = false;
  if (Object* start = spot(lokasi2xnya, place::start)) object().set_position(start->position());
}

void sc_gerakan_anak_SMP_celana_pendek::tempatkan_memergoki_mas_zazi() {
  agent_on(false);
  lg_kesekolah = false;
  take_pose_of(object(), spot(lokasi2xnya, place::catching_him));
  ganti_arah_kepala(1);
  stage::enable_colliders(&object(), Collider::Shape::capsule, true);
  object().tag = "benda";
}

void sc_gerakan_anak_SMP_celana_pendek::zovuz_duduk_di_kamar_zovuz() {
  take_pose_of(object(), spot(lokasi2xnya, place::seated));
  ganti_arah_kepala(3);
  pose(4);
  ganti_materialnya(daughter_face::at_her_desk);
}

// She reacts from where she already is: no placement is applied and the agent is left as it was.
void sc_gerakan_anak_SMP_celana_pendek::zovuz_lihat_didir_habis_dipukul() {
  ganti_arah_kepala(1);
  pose(1);
  ganti_materialnya(daughter_face::seeing_her_mother_struck);
}

void sc_gerakan_anak_SMP_celana_pendek::zovuz_jongkok_nangis_di_kamar() {
  agent_on(false);
  take_pose_of(object(), spot(lokasi2xnya, place::crying));
  ganti_arah_kepala(0);
  pose(5);
  ganti_materialnya(daughter_face::crying);
}

// The hug is "aksi" 3 with second value 1. The weeping face of go_mas_zazi is set here too, so
// both change together; without that object or its component only her half happens.
void sc_gerakan_anak_SMP_celana_pendek::pindahkan_zovuz_peluk_didir_1() {
  take_pose_of(object(), spot(lokasi2xnya, place::hugging_her_mother));
  pose(3, 1);
  ganti_materialnya(daughter_face::crying);
  sc_skenario_game& registry = *sc_Script_Utama->sc_Skenario_Game;
  if (registry.go_mas_zazi) {
    if (auto* body = registry.go_mas_zazi->get<sc_gerakan_mas_zazi>()) body->ganti_materialnya(body_face::weeping);
  }
}

// Her look is not touched, so the one from the scene before carries over.
void sc_gerakan_anak_SMP_celana_pendek::tempatkan_zovuz_diajar_zazi() {
  agent_on(false);
  take_pose_of(object(), spot(lokasi2xnya, place::being_taught));
  pose(200);
  ganti_materialnya(daughter_face::being_taught);
}
