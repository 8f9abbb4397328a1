/*
 * Runs the landlord's visit: he is put at his starting place, walks between numbered targets, and
 * leaves in a timed routine that also directs the wife. Head looks are requests: ganti_arah_kepala
 * stores an id and raises a flag, and on_frame applies it until the constraint weights match.
 */
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"

#include "common/log.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_istri.h"

namespace {

// His "aksi".
namespace pose {
constexpr int standing = 0;
constexpr int walking = 1;
}  // namespace pose

}  // namespace

void sc_gerakan_pemilik_kontrakan::on_first_frame() {
  tempatkan_oemilik_kontrakan_di_awal();
  if (sc_Script_Utama && sc_Script_Utama->sc_Skenario_Game && sc_Script_Utama->sc_Skenario_Game->go_istrinya) {
    log_line("D:" + sc_Script_Utama->sc_Skenario_Game->go_istrinya->name);
  }
}

// While paused neither the walk nor a pending head request advances.
void sc_gerakan_pemilik_kontrakan::on_frame() {
  if (paused()) return;
  step_walk();
  if (bool_ganti_arah_kepala) proses_arah_kepala(id_arah_kepala);
}

// Clearing the tag keeps him from being usable at first; his rotation is left alone.
void sc_gerakan_pemilik_kontrakan::tempatkan_oemilik_kontrakan_di_awal() {
  object().tag = tag::none;
  if (lokasi_awal_pemilik_kontrakan) object().set_position(lokasi_awal_pemilik_kontrakan->position());
}

void sc_gerakan_pemilik_kontrakan::bergerak_ke_target(int id) {
  if (id < 0 || std::size_t(id) >= targetnya.size()) return;
  set_aksi(pose::walking);
  walk_to(targetnya[std::size_t(id)]);
}

void sc_gerakan_pemilik_kontrakan::ganti_arah_kepala(int id) {
  id_arah_kepala = id;
  bool_ganti_arah_kepala = true;
}

// Runs at the end of a walk and replaces whatever head request was stored with the first
// constraint.
void sc_gerakan_pemilik_kontrakan::aku_sampai() {
  id_arah_kepala = 1;
  bool_ganti_arah_kepala = true;
  bergerak = false;
  set_aksi(pose::standing);
}

void sc_gerakan_pemilik_kontrakan::proses_arah_kepala(int id) {
  for (HeadAim* constraint : head_aim_constraints) {
    if (constraint) constraint->weight = 0;
  }
  auto weight = [&](std::size_t entry) {
    // A missing constraint reports -1, which matches no wanted weight, so the request stays
    // pending and is tried again next frame.
    return entry < head_aim_constraints.size() && head_aim_constraints[entry] ? head_aim_constraints[entry]->weight
                                                                              : -1.f;
  };
  auto set = [&](std::size_t entry, float value) {
    if (entry < head_aim_constraints.size() && head_aim_constraints[entry]) head_aim_constraints[entry]->weight = value;
  };
  if (id == 1 || id == 2) {
    // Id 2 switches on entry 1, after the loop above has cleared all the others.
    const std::size_t entry = std::size_t(id) - 1;
    set(entry, 1);
    if (weight(entry) == 1) bool_ganti_arah_kepala = false;
  } else if (id == 0) {
    set(0, 0);
    set(1, 0);
    if (weight(0) == 0 && weight(1) == 0) bool_ganti_arah_kepala = false;
  }
}

// Timed by waits, not arrivals: the door closes at 3 seconds, the wife sets out at 5, he stops
// wherever he is at 10, and she becomes usable at 13.5.
Routine sc_gerakan_pemilik_kontrakan::proses_pulang() {
  sc_gerakan_istri* wife = sc_Script_Utama->sc_Gerakan_Istri;
  bergerak_ke_target(1);
  ganti_arah_kepala(0);
  co_await wait(3);
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(door::closing);
  if (wife) wife->pintu_depan_berbunyi();
  bergerak_ke_target(2);
  // Under this name the wife's next use starts the scolding, and no walk stopper ends her walk.
  if (wife) wife->object().name = "mau_diomelin";
  log_line("Proses 1");
  co_await wait(2);
  if (wife) wife->bergerak_ke_target(4);
  co_await wait(3);
  if (wife) wife->ganti_arah_kepala(1);
  co_await wait(2);
  bergerak = false;
  set_aksi(pose::standing);
  co_await wait(3.5);
  // Tagged last, when her new name, walk and head turn are already set.
  if (wife) wife->object().tag = tag::usable;
  log_line("Proses 2");
}
