/*
 * Runs the daughter's walks, doors and poses at home, and the stall scene of the epilogue.
 * bergerak_ke_target begins a walk, and anak_idle picks what follows from the name of the waypoint
 * in `target`: a talk, the way to school, the way to the kitchen or a return to the start.
 * tempatkan_anak_di_awal branches on the scene's name, and in the epilogue it opens the stall
 * instead of moving her. The routines run by the clock and do not wait for a walk to arrive.
 */
#include "world/characters/sc_gerakan_anak_SMP.h"

#include "common/audio.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/stage.h"

namespace {

// Her "aksi", in her uniform at home and behind the stall.
namespace pose {
constexpr int at_rest = 0;
constexpr int walking = 1;
constexpr int handing_over = 2;
constexpr int hugging_her_mother = 3;
}  // namespace pose

// At the stall her two door animators move the opening shot and the old buyer instead.
constexpr int opening_glide = 1;
namespace buyer {
constexpr int standing = 0;
constexpr int takes_the_bag = 1;
constexpr int walks_off = 2;
}  // namespace buyer

// The dialogs that her walks wait for or open: her swimming class and her father's talk with her mother about it, her
// pocket money and his thoughts on the month after, and the first buyer at the stall.
constexpr int swimming_class = 14;
constexpr int why_she_sulks = 15;
constexpr int end_of_the_month = 11;
constexpr int first_buyer = 55;

}  // namespace

void sc_gerakan_anak_SMP::on_frame() {
  step_walk();
  step_body_turn();
}

void sc_gerakan_anak_SMP::bergerak_ke_target(int id) {
  // Tested before anything changes, so that an id without a waypoint leaves her pose and her head
  // as they were.
  if (id < 0 || std::size_t(id) >= targetnya.size()) return;
  PrioritizeIndex(neutral_source);
  set_aksi(pose::walking);
  walk_to(targetnya[std::size_t(id)]);
}

void sc_gerakan_anak_SMP::anak_idle() {
  if (!target) return;
  // The reference belongs to the waypoint object, so the tests below keep to this waypoint even if
  // `target` is changed on the way.
  const std::string& name = target->name;
  sc_script_utama& hub = *sc_Script_Utama;
  if (name == "target_istri (1)") {
    PrioritizeIndex(0);
    set_aksi(pose::at_rest);
    turn_to_first_target_then_usable();
  }
  if (name == "target_istri (2)") start(proses_pergi_ke_sekolah());
  // Only during the swimming class talk does this waypoint send the wife on her own walk and set
  // the next dialog; at other times nothing happens here.
  if (name == "target_istri (3)" && stage::dialog_id(hub) == swimming_class) {
    if (hub.sc_Gerakan_Istri) hub.sc_Gerakan_Istri->bergerak_ke_target(4);
    hub.sc_Isi_Dialog->id_dialog = why_she_sulks;
  }
  if (name == "target_istri (5)") {
    if (stage::dialog_id(hub) == story_dialog::pocket_money) stage::open_dialog(hub, end_of_the_month);
    lg_kesekolah = true;
    // The old path leads to the place she is about to leave, so it is dropped before she is moved.
    if (agent) agent->reset_path();
    tempatkan_anak_di_awal();
  }
  if (name == "target_istri (6)") start(proses_pergi_ke_dapur());
}

void sc_gerakan_anak_SMP::tempatkan_anak_di_awal() {
  if (scene().name() == scene_name::epilogue) {
    sc_script_utama& hub = *sc_Script_Utama;
    if (hub.Text_hitam_animasi) hub.Text_hitam_animasi->set_text(stage::label(hub, label_id::several_days_later));
    stage::show(hub.setting_Player->panel_hitam_animasi);
    stage::sound(hub, sound::blow);
    // proses_bayar_uduk_nenek_1 starts from this state, with the one on the table shown and the
    // other two hidden.
    stage::show(kresek_meja);
    stage::hide(kresek_1);
    stage::hide(kresek_2);
    start(proses_mulai_adegan_jualan());
    return;
  }
  object().tag = tag::none;
  lg_kesekolah = false;
  if (lokasi_awal_anak) object().set_position(lokasi_awal_anak->position());
}

void sc_gerakan_anak_SMP::anak_bs_diinteraksi(int id) { start(proses_anak_bs_diinteraksi(id)); }

Routine sc_gerakan_anak_SMP::proses_anak_bs_diinteraksi(int id) {
  co_await wait(0.25);
  // No wait stands between the tag and the dialog number, so that she does not become usable with
  // the old number.
  object().tag = tag::usable;
  sc_Script_Utama->sc_Isi_Dialog->id_dialog = id;
}

// Unlike turn_to_first_target_then_usable, this sets no time limit and no tag: she keeps facing
// the target until noleh is cleared.
void sc_gerakan_anak_SMP::menoleh_didir_ditelepon_nangis() {
  if (!target_nolehnya.empty()) target_noleh = target_nolehnya[0];
  noleh = true;
}

void sc_gerakan_anak_SMP::penempatan_peluk_didir_jualan() {
  // Cleared first, because step_body_turn would otherwise turn her away from the rotation set
  // below. The second turn-to target serves here as a place to stand, not as something to face.
  noleh = false;
  if (target_nolehnya.size() > 1) {
    object().set_position(target_nolehnya[1]->position());
    object().set_rotation(target_nolehnya[1]->rotation());
  }
  PrioritizeIndex(neutral_source);
  set_aksi(pose::hugging_her_mother);
}

void sc_gerakan_anak_SMP::door_sound(AudioSource* source) {
  if (source) source->play_once(suara_buka_pintu);
}

Routine sc_gerakan_anak_SMP::buka_tutup_pintu(int id) {
  if (id == 1) {
    if (anim_cc_pintu_kamar_anak) anim_cc_pintu_kamar_anak->set_aksi(door::open);
    door_sound(audio_pintu_kamar);
  } else if (id == 2) {
    co_await wait(5);
    if (anim_cc_pintu_kamar_anak) anim_cc_pintu_kamar_anak->set_aksi(door::closing);
    door_sound(audio_pintu_kamar);
    co_await wait(0.35);
    if (anim_cc_pintu_kamar_anak) anim_cc_pintu_kamar_anak->set_aksi(door::closed);
  }
}

// Counted from the start: the door opens at 0 s, she walks at 0.5 s, the door begins to close at
// 2.5 s, the second walk starts at 9.5 s and the door is set closed at 10.5 s. The second walk
// replaces the first even if that has not ended.
Routine sc_gerakan_anak_SMP::proses_pergi_ke_sekolah() {
  set_aksi(pose::at_rest);
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(door::open);
  door_sound(audio_pintu_depan);
  co_await wait(0.5);
  bergerak_ke_target(2);
  co_await wait(2);
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(door::closing);
  door_sound(audio_pintu_depan);
  co_await wait(7);
  bergerak_ke_target(3);
  co_await wait(1);
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(door::closed);
}

Routine sc_gerakan_anak_SMP::proses_pergi_ke_dapur() {
  set_aksi(pose::at_rest);
  co_await wait(10);
  bergerak_ke_target(1);
}

// Counted from the start: the black panel lifts at 2 s, the sign shows from 4 s to 9 s, the
// opening shot glides from 9 s, and the first buyer's dialog opens at 17.5 s.
Routine sc_gerakan_anak_SMP::proses_mulai_adegan_jualan() {
  sc_script_utama& hub = *sc_Script_Utama;
  co_await wait(2);
  if (hub.anim_cc_panel_hitam) hub.anim_cc_panel_hitam->set_aksi(black_panel::reveal);
  co_await wait(2);
  if (stage::handheld(hub)) stage::show(hub.setting_Player->Button_pause);
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  stage::show(registry.Panel_text_tengah_bawah);
  if (registry.Text_tengah_bawah) registry.Text_tengah_bawah->set_text(stage::label(hub, label_id::stall_sign));
  co_await wait(5);
  stage::hide(registry.Panel_text_tengah_bawah);
  if (anim_cc_pintu_kamar_anak) anim_cc_pintu_kamar_anak->set_aksi(opening_glide);
  co_await wait(8.5);
  stage::open_dialog(hub, first_buyer);
}

// One of the three bag objects is shown at a time: the table's until 0.5 s, kresek_1 until 2.75 s,
// then kresek_2. The buyer reaches out at 2 s, before the swap, and stands again at 3.5 s, after
// she has gone back to rest at 3.25 s.
Routine sc_gerakan_anak_SMP::proses_bayar_uduk_nenek_1() {
  co_await wait(0.5);
  stage::hide(kresek_meja);
  stage::show(kresek_1);
  set_aksi(pose::handing_over);
  co_await wait(1.5);
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(buyer::takes_the_bag);
  co_await wait(0.75);
  stage::hide(kresek_1);
  stage::show(kresek_2);
  co_await wait(0.5);
  set_aksi(pose::at_rest);
  co_await wait(0.25);
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(buyer::standing);
}

Routine sc_gerakan_anak_SMP::proses_bayar_uduk_nenek_2() {
  co_await wait(1.5);
  // The destination goes straight to the agent and not through walk_to, so this sets neither
  // `target` nor bergerak and starts no anti-stuck timer.
  if (agent && !targetnya.empty()) agent->set_destination(targetnya[0]->position());
  if (anim_cc_pintu_depan) anim_cc_pintu_depan->set_aksi(buyer::walks_off);
}
