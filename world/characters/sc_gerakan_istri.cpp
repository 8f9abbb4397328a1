/*
 * Runs the wife's walks, arrivals, placements, head look and the censor covers. bergerak_ke_target
 * turns an id into look, pose and waypoint through the `walks` table; on_frame advances the walk,
 * and arrival leads to istri_idle, which picks a reaction from the waypoint's name and the current
 * dialog. Some reactions start timed routines that work the front door. Arrivals and covers read
 * sc_Script_Utama, so it must be set before either happens.
 */
#include "world/characters/sc_gerakan_istri.h"

#include <array>
#include <vector>

#include "common/audio.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/stage.h"

namespace {

// One row of `walks`, whose index is the walk id. Rows may share a waypoint: ids 0, 4 and 7 all
// lead to waypoint 0, carrying a plate, looking at the player, and stooped.
struct Walk {
  int waypoint;
  WifePose pose;
  bool looks_at_player;
};

// Her walks by id.
constexpr std::array walks{
    Walk{0, wife_pose::carrying_a_plate, false}, Walk{1, wife_pose::walking, false},
    Walk{2, wife_pose::walking, false},          Walk{3, wife_pose::walking, false},
    Walk{0, wife_pose::walking, true},           Walk{4, wife_pose::walking, false},
    Walk{5, wife_pose::walking, false},          Walk{0, wife_pose::walking_stooped, false},
    Walk{6, wife_pose::walking_stooped, false},
};

// The dialogs during which she greets the player standing still.
constexpr std::array still_greetings{15, 21, 22, 23, 28, 35, 184, 185};

bool contains(const auto& list, int value) {
  for (int item : list) {
    if (item == value) return true;
  }
  return false;
}

}  // namespace

// The epilogue skips all of this, so there she keeps the state the scene gives her. Elsewhere the
// workbook and the trigger stay hidden until proses_istri_duduk_di_kamar_zovuz shows them.
void sc_gerakan_istri::on_first_frame() {
  if (scene().name() == scene_name::epilogue) return;
  DisableAllTargets();
  look_neutral();
  tempatkan_istri_di_awal(wife_place::kitchen_out_of_sight);
  stage::hide(buku_lks_di_tangan);
  stage::hide(lokasi_trigger_pukul_didir_ngajar);
}

void sc_gerakan_istri::on_frame() {
  // Pausing freezes both the walk and the body turn.
  if (paused()) return;
  step_walk();
  step_body_turn();
}

void sc_gerakan_istri::bergerak_ke_target(int id) {
  if (!object().shown()) return;
  agent_on(true);
  if (id < 0 || std::size_t(id) >= walks.size()) return;
  // Id 7, for example, gives the neutral look, pose {4, 2} and waypoint 0.
  const Walk& walk = walks[std::size_t(id)];
  if (walk.looks_at_player) {
    ganti_arah_kepala(1);
  } else {
    look_neutral();
  }
  ganti_animasi(walk.pose);
  jalan_ke_target(walk.waypoint);
}

// The waypoint gets its own check because the length of `targetnya` does not depend on the `walks`
// table.
void sc_gerakan_istri::jalan_ke_target(int id) {
  if (id < 0 || std::size_t(id) >= targetnya.size()) return;
  walk_to(targetnya[std::size_t(id)]);
}

// Both values are written each time, so no old "aksi2" lingers: going from stooped {4, 2} to
// walking {2, 0} clears the 2.
void sc_gerakan_istri::ganti_animasi(WifePose pose) {
  if (!anim_cc_istri) return;
  anim_cc_istri->set_aksi(pose.aksi);
  anim_cc_istri->set_aksi2(pose.aksi2);
}

void sc_gerakan_istri::ganti_arah_kepala(int id) {
  if (id == 0) return look_neutral();
  if (id == 1) {
    // Without a script object the player counts as being on desktop.
    const bool handheld = sc_Script_Utama && stage::handheld(*sc_Script_Utama);
    return PrioritizeIndex(handheld ? wife_look::handheld_player : wife_look::desktop_player);
  }
  PrioritizeIndex(id - 1);
}

// Reactions hang on the waypoint object's name, not its index in `targetnya`, so renaming one of
// these objects silently drops its reaction.
void sc_gerakan_istri::istri_idle() {
  if (!target) return;
  const std::string& name = target->name;
  const int dialog = stage::dialog_id(*sc_Script_Utama);
  if (name == "target_istri (1)") {
    ganti_arah_kepala(1);
    // Dialog 22 gives the standing pose {0, 0}; a dialog outside the list, such as 30, gives
    // listening {1, 1}.
    if (contains(still_greetings, dialog)) {
      ganti_animasi(wife_pose::standing);
    } else {
      ganti_animasi(wife_pose::listening);
    }
    turn_to_first_target_then_usable();
  } else if (name == "target_istri (2)") {
    // The same waypoint serves two scenes: with the landlord's dialog she stops and waits by the
    // door, otherwise she leaves through it.
    if (dialog == story_dialog::the_landlord_knocks) {
      wait_at_the_door();
    } else {
      start(proses_pergi_ke_pasar());
    }
  } else if (name == "target_istri (5)") {
    // The old path is dropped before she is moved, so the agent does not go on following it from
    // the new place.
    if (agent) agent->reset_path();
    tempatkan_istri_di_awal(wife_place::kitchen_out_of_sight);
  } else if (name == "target_istri (7)") {
    if (dialog == story_dialog::the_landlord_knocks) wait_at_the_door();
  }
}

// Ends the walk by hand, then lets proses_jeda open the door a second later.
void sc_gerakan_istri::wait_at_the_door() {
  bergerak = false;
  ganti_animasi(wife_pose::standing);
  PrioritizeIndex(wife_look::beside_the_door);
  start(proses_jeda(1));
}

Routine sc_gerakan_istri::proses_jeda(int id) {
  if (id != 1) co_return;
  co_await wait(1);
  sc_skenario_game* registry = sc_Script_Utama->sc_Skenario_Game;
  // Works the registry's pintu_depan, whereas open_front_door works the anim_cc_pintu_depan field.
  stage::aksi(registry ? registry->pintu_depan : nullptr, 1);
  pintu_depan_berbunyi();
}

void sc_gerakan_istri::open_front_door(int aksi) {
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(aksi);
}

// Counted from her arrival, the door gets 1 at 0.25 s, walk 2 starts at 0.75 s, the door gets 2 at
// 2.75 s, walk 3 starts at 9.75 s and the door returns to 0 at 10.75 s. The flag goes up before
// the first wait so that reaching a waypoint on the way cannot run istri_idle and start this
// again.
Routine sc_gerakan_istri::proses_pergi_ke_pasar() {
  lg_kepasar = true;
  ganti_animasi(wife_pose::standing);
  co_await wait(0.25);
  open_front_door(1);
  pintu_depan_berbunyi();
  co_await wait(0.5);
  bergerak_ke_target(2);
  co_await wait(2);
  open_front_door(2);
  pintu_depan_berbunyi();
  co_await wait(7);
  bergerak_ke_target(3);
  co_await wait(1);
  open_front_door(0);
}

void sc_gerakan_istri::pintu_depan_berbunyi() {
  if (audio_suara_pintu_depan) audio_suara_pintu_depan->play_once(suara_buka_pintu);
}

// Placements and set poses.

void sc_gerakan_istri::tempatkan_istri_di_awal(int id) {
  place(id >= 0 && std::size_t(id) < penempatan_lokasi.size() ? penempatan_lokasi[std::size_t(id)] : nullptr);
  // Only this placement brings its own pose; for the others the caller sets one afterwards.
  if (id == wife_place::kitchen_out_of_sight) ganti_animasi(wife_pose::standing);
}

void sc_gerakan_istri::tempatkan_istri_di_meja_rias() {
  tempatkan_istri_di_awal(wife_place::dressing_table);
  look_neutral();
  ganti_animasi(wife_pose::combing_her_hair);
}

void sc_gerakan_istri::tempatkan_istri_di_meja_rias_ketemu_pelanggan() {
  tempatkan_istri_di_awal(wife_place::dressing_table);
  look_neutral();
  ganti_animasi(wife_pose::bowed_at_the_dressing_table);
}

void sc_gerakan_istri::tempatkan_istri_di_scene_terpuruk() {
  tempatkan_istri_di_awal(wife_place::slumped_inside_the_bedroom_door);
  look_neutral();
  ganti_animasi(wife_pose::slumped);
  ganti_materialnya(wife_face::crying);
}

// The agent is stopped and the walk ended before she is moved, so no leftover walk carries her off
// the seat.
void sc_gerakan_istri::istri_duduk() {
  if (agent) agent->stopped = true;
  bergerak = false;
  tempatkan_istri_di_awal(wife_place::by_the_body_at_the_seat);
  PrioritizeIndex(wife_look::seated);
  ganti_animasi(wife_pose::seated);
}

void sc_gerakan_istri::istri_duduk_di_kamar_zovuz() { start(proses_istri_duduk_di_kamar_zovuz()); }

Routine sc_gerakan_istri::proses_istri_duduk_di_kamar_zovuz() {
  ganti_animasi(wife_pose::standing);
  co_await wait(0.5);
  // Needs at least six placements, as the bed is index 5. With fewer she stays where she is, and
  // the rest of the set-up still runs.
  if (penempatan_lokasi.size() > wife_place::daughters_bed) {
    object().set_position(penempatan_lokasi[wife_place::daughters_bed]->position());
    object().set_rotation(penempatan_lokasi[wife_place::daughters_bed]->rotation());
  }
  look_neutral();
  ganti_animasi(wife_pose::with_the_workbook);
  stage::show(buku_lks_di_tangan);
  stage::show(lokasi_trigger_pukul_didir_ngajar);
  ganti_materialnya(wife_face::with_her_daughter);
}

void sc_gerakan_istri::istri_lg_mau_ke_zazi_ngajar_zovuz() {
  // Index 13 has no name in wife_place. The agent comes on only after the move, so it starts from
  // the new spot.
  if (penempatan_lokasi.size() > 13) {
    object().set_position(penempatan_lokasi[13]->position());
    object().set_rotation(penempatan_lokasi[13]->rotation());
  }
  agent_on(true);
  look_neutral();
  ganti_materialnya(wife_face::cooking_and_teaching);
  ganti_animasi(wife_pose::standing);
}

// Ids other than 0 and 1 leave the tag alone.
void sc_gerakan_istri::ubah_tag_istri(int id) {
  if (id == 1) object().tag = tag::usable;
  if (id == 0) object().tag = tag::none;
}

void sc_gerakan_istri::istri_dan_anak_lihat_ke_player() {
  const bool handheld = stage::handheld(*sc_Script_Utama);
  if (handheld) {
    ganti_arah_kepala(1);
  } else {
    PrioritizeIndex(wife_look::desktop_player);
  }
  // The ids count from one: the daughter's 1 is her source 0 and 6 is her source 5, while the wife
  // uses sources 0 and 7 for the same two cases.
  if (sc_Gerakan_Anak_SMP_Celana_Pendek) sc_Gerakan_Anak_SMP_Celana_Pendek->ganti_arah_kepala(handheld ? 1 : 6);
}

void sc_gerakan_istri::munculkan_atau_hilangkan_sensor(int id, bool aktif2) {
  sc_skenario_game& registry = *sc_Script_Utama->sc_Skenario_Game;
  // All covers go first, so at most one is visible afterwards.
  for (Object* cover : registry.image_sensor) stage::hide(cover);
  if (registry.Panel_sensor) registry.Panel_sensor->set_active(aktif2);
  // Ids start at 1, so id 7 shows image_sensor[6]; id 0 shows none, which suits a call that only
  // lifts the covers.
  if (id >= 1 && id <= int(registry.image_sensor.size())) stage::show(registry.image_sensor[std::size_t(id) - 1]);
  // Present but unseen for a player who did not ask for the covers.
  const bool covers = store().get_int(stored::censor_brutal_shots) == 1;
  if (registry.Panel_sensor) registry.Panel_sensor->set_local_scale(covers ? 1.f : 0.f);
  // The clean-up below needs both the stored setting and `aktif2` false. Changing from one cover
  // to the next with `aktif2` true leaves the wounds in place.
  if (!covers || aktif2) return;
  // For a player who asked for them, nothing bloody outlasts the covers: what they hid is gone when they lift, or
  // the next shot and the walk past it would show it bare.
  std::vector<Object*> blood{darah_di_leher, darah_muncrat_di_leher, registry.darah_di_lantai,
                             registry.darah_di_lantai2};
  // The customer's wounds join the list only when his script is linked; the other wounds are
  // handled either way.
  if (sc_Gerakan_Pelanggan_2) {
    blood.push_back(sc_Gerakan_Pelanggan_2->darah_di_dada);
    blood.push_back(sc_Gerakan_Pelanggan_2->darah_muncrat_di_dada);
  }
  for (Object* wound : blood) {
    stage::stop_particles(wound);
    stage::hide(wound);
  }
  // The knives that stay where they struck are wounds too.
  stage::hide(registry.pisau_di_kepala);
  stage::hide(registry.pisau_di_dada_pelanggan);
}
