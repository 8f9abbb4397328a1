// The timed scenes in which the wife is the main actor. Camera n is element n of the dialog script's cut-scene
// camera list.

#include "common/audio.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/stage.h"

namespace {

// The poses of the family's closing scenes, numbered alike for the wife, the husband and the daughter.
namespace pose {
constexpr int cooking = 190;
// The same number as body_pose::teaching, so wife and husband share it for the homework.
constexpr int with_the_homework = 200;
constexpr int laughing_together = 201;
}  // namespace pose

// The mother's comfort of her daughter after the knife, and the daughter's joy at her sum.
constexpr int mother_comforts_zovuz = 532;
constexpr int the_sum_comes_out = 541;

// What the wife's scenes reach besides herself.
struct Stagehands {
  // Both references are bound when a scene starts, so the hub and its registry must exist by then.
  // In a routine the struct lives in the coroutine's frame and stays valid across waits.
  sc_script_utama& hub;
  sc_skenario_game& registry;

  // An index outside the list or an empty entry is ignored, so a missing camera costs a shot but
  // does not stop the scene.
  void camera(int n, bool on) const {
    const auto& cameras = hub.sc_Isi_Dialog->camera_buat_cutscene;
    if (n >= 0 && std::size_t(n) < cameras.size() && cameras[std::size_t(n)]) cameras[std::size_t(n)]->set_active(on);
  }
  // The old camera goes off before the new one comes on, so the two are not active together.
  void cut(int from, int to) const {
    camera(from, false);
    camera(to, true);
  }
  // Switches the camera component and not its object, so the object itself stays active through a
  // cut-scene.
  void main_camera(bool on) const {
    if (!registry.Camera_UTAMA) return;
    if (auto* camera = registry.Camera_UTAMA->get<Camera>()) camera->set_enabled(on);
  }
  // May be null; callers test it before playing or changing a clip.
  AudioSource* channel(int n) const { return hub.kanal(n); }
  void volume(int n, float volume) const {
    if (AudioSource* source = channel(n)) source->volume = volume;
  }
  void long_sound(int n) const { hub.play_audio_panjang_sekali(n, false, true); }
  void open_dialog(int id) const { stage::open_dialog(hub, id); }
  // Null when the husband's object or script is absent; the scenes then play on without his poses
  // and faces.
  sc_gerakan_mas_zazi* body() const {
    return registry.go_mas_zazi ? registry.go_mas_zazi->get<sc_gerakan_mas_zazi>() : nullptr;
  }
};

void collider(Object* object, Collider::Shape shape, bool on) { stage::enable_colliders(object, shape, on); }

}  // namespace

// The husband's stabbing, timed by waits for about 12 seconds. The knife is several props, one for
// each place: the wife's hand, the head from 1.4 seconds, the husband's hand from 8.4 and the
// floor from 9.9. Hiding one as the next is shown makes them read as a single knife, so the pairs
// must stay together.
Routine sc_gerakan_istri::proses_istri_tusuk() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  sc_gerakan_mas_zazi* body = s.body();
  ganti_animasi(wife_pose::standing);
  ganti_materialnya(wife_face::crying);
  stage::show(s.registry.pisau_di_tangan_didir);
  // The list may be too short, and she then stays where she is; the entry itself must be set, as
  // it is dereferenced.
  if (penempatan_lokasi.size() > wife_place::with_the_knife) {
    object().set_position(penempatan_lokasi[wife_place::with_the_knife]->position());
    object().set_rotation(penempatan_lokasi[wife_place::with_the_knife]->rotation());
  }
  // Both colliders go off for the scene. The box comes back at the end, when the player is sent to
  // pick up the knife; the capsule stays off.
  collider(s.registry.go_mas_zazi, Collider::Shape::box, false);
  collider(s.registry.go_mas_zazi, Collider::Shape::capsule, false);
  co_await wait(1);
  ganti_animasi(wife_pose::knife_low);
  stage::show(s.registry.pisau_di_tangan_didir);
  co_await wait(0.3);
  stage::sound(s.hub, sound::knife_drawn);
  co_await wait(0.1);
  if (body) body->ganti_animasinya(body_pose::struck);
  stage::hide(s.registry.pisau_di_tangan_didir);
  stage::show(s.registry.pisau_di_kepala);
  munculkan_atau_hilangkan_sensor(censor_cover::knife, true);
  // Raised for as long as the violence is on screen and lowered below, together with the last
  // cover.
  s.hub.lg_ada_adegan_brutal = true;
  if (body) body->ganti_materialnya(body_face::struck);
  ganti_materialnya(wife_face::with_the_knife);
  stage::play_particles(darah_di_leher);
  stage::play_particles(darah_muncrat_di_leher);
  co_await wait(0.5);
  s.long_sound(sound::blood_spurts);
  stage::show(s.registry.darah_di_lantai);
  stage::aksi(s.registry.darah_di_lantai, 1);
  co_await wait(0.8);
  if (body) body->ganti_materialnya(body_face::weeping);
  co_await wait(0.2);
  ganti_animasi(wife_pose::knife_raised);
  co_await wait(0.5);
  stage::sound(s.hub, sound::stab);
  s.cut(cut_camera::knife, cut_camera::knife_from_the_side);
  // A cover belongs to one camera angle, so each cut in this scene is followed by the cover for
  // its new angle.
  munculkan_atau_hilangkan_sensor(censor_cover::knife_from_the_side, true);
  if (body) body->ganti_animasinya(body_pose::sinks_to_his_knees);
  co_await wait(2.5);
  s.cut(cut_camera::knife_from_the_side, cut_camera::knife_from_above);
  munculkan_atau_hilangkan_sensor(censor_cover::knife_from_above, true);
  co_await wait(2.5);
  stage::hide(s.registry.pisau_di_kepala);
  stage::show(s.registry.pisau_di_tangan_mas_zazi);
  // Started a second time, for the moment the knife leaves the head.
  stage::play_particles(darah_muncrat_di_leher);
  if (body) body->ganti_animasinya(body_pose::lies_still);
  co_await wait(0.75);
  munculkan_atau_hilangkan_sensor(censor_cover::knife_from_above, false);
  s.hub.lg_ada_adegan_brutal = false;
  co_await wait(0.75);
  stage::hide(s.registry.pisau_di_tangan_mas_zazi);
  stage::show(s.registry.pisau_di_lantai);
  co_await wait(2);
  // The blood is brief: it stops with the shot.
  stage::stop_particles(darah_di_leher);
  stage::stop_particles(darah_muncrat_di_leher);
  // The main camera comes on before the cut-scene camera goes off, so there is no moment without
  // one.
  s.main_camera(true);
  s.camera(cut_camera::knife_from_above, false);
  stage::movement(s.hub, movement::walk);
  // No wait follows, so the remaining lines run in this same step although her own object is now
  // hidden.
  object().hide();
  stage::hide(s.registry.pisau_di_tangan);
  stage::task(s.hub, task::pick_up_the_knife);
  collider(s.registry.go_mas_zazi, Collider::Shape::box, true);
  stage::reach(s.hub, 4);
}

// Walks her to her daughter in two legs, target 7 and then 8, and opens the comforting dialog. The
// legs are timed, 1.5 and 4 seconds, and do not wait for an arrival, so a longer path would be cut
// short where she is.
Routine sc_gerakan_istri::proses_pergi_ke_zovuz_yg_nangis() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  agent_on(true);
  // Starts quietly at 0.25; proses_zovuz_peluk_didir_1 later puts another clip on this channel and
  // doubles the volume.
  s.volume(audio_channel::hug_music, 0.25f);
  if (AudioSource* loop = s.channel(audio_channel::hug_music)) loop->play();
  jalan_ke_target(7);
  ganti_animasi(wife_pose::hurrying_to_her_daughter);
  ganti_materialnya(wife_face::going_to_her_daughter);
  co_await wait(1.5);
  jalan_ke_target(8);
  co_await wait(2);
  co_await wait(2);
  s.volume(audio_channel::rescue_timer, 0.1f);
  // Ends the walk by hand before the standing pose, or she would go on moving with her arms
  // hanging.
  bergerak = false;
  ganti_animasi(wife_pose::arms_hanging);
  co_await wait(2);
  s.open_dialog(mother_comforts_zovuz);
  // Tells the two approaches apart: 1 after this walk, 2 after the one that follows the customer's
  // stabbing.
  s.hub.id_camera_gerak = 1;
}

// The shorter approach, started at the end of proses_tusuk_pelanggan_2: straight to target 8, with
// 1.5 seconds of walking instead of 5.5.
Routine sc_gerakan_istri::proses_pergi_ke_zovuz_yg_nangis_2() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  munculkan_atau_hilangkan_sensor(censor_cover::walk_past_it, false);
  agent_on(true);
  s.volume(audio_channel::hug_music, 0.25f);
  if (AudioSource* loop = s.channel(audio_channel::hug_music)) loop->play();
  jalan_ke_target(8);
  ganti_animasi(wife_pose::hurrying_to_her_daughter);
  ganti_materialnya(wife_face::going_to_her_daughter);
  co_await wait(0.4);
  // The cover was taken away at the start and returns 0.4 seconds into the walk.
  munculkan_atau_hilangkan_sensor(censor_cover::walk_past_it, true);
  co_await wait(1.1);
  // Lowers the flag that proses_tusuk_pelanggan_2 raised and left raised when it started this
  // routine.
  s.hub.lg_ada_adegan_brutal = false;
  s.volume(audio_channel::rescue_timer, 0.1f);
  bergerak = false;
  agent_on(false);
  ganti_animasi(wife_pose::arms_hanging);
  co_await wait(2);
  s.open_dialog(mother_comforts_zovuz);
  s.hub.id_camera_gerak = 2;
}

// Moves mother and daughter into the hug behind a black panel. Placing, posing and changing the
// camera all happen in one step after the fade has had 1.25 seconds, so neither is seen to jump.
Routine sc_gerakan_istri::proses_zovuz_peluk_didir_1() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  agent_on(false);
  if (sc_Gerakan_Anak_SMP_Celana_Pendek) sc_Gerakan_Anak_SMP_Celana_Pendek->ganti_animasi(2);
  co_await wait(2);
  // Emptied before the fade so that no earlier text stands on the black panel.
  if (s.hub.Text_hitam_animasi) s.hub.Text_hitam_animasi->set_text("");
  if (anim_panel_hitam) anim_panel_hitam->set_aksi(black_panel::fade_to_black);
  co_await wait(1.25);
  tempatkan_istri_di_awal(wife_place::holding_her_daughter);
  if (sc_Gerakan_Anak_SMP_Celana_Pendek) sc_Gerakan_Anak_SMP_Celana_Pendek->pindahkan_zovuz_peluk_didir_1();
  ganti_animasi(wife_pose::holding_her_daughter);
  if (anim_panel_hitam) anim_panel_hitam->set_aksi(black_panel::reveal);
  if (AudioSource* loop = s.channel(audio_channel::hug_music)) {
    // Stopped before its clip is exchanged. If the clip list is too short, the old clip starts
    // again from the beginning, at the new volume.
    loop->stop();
    if (std::size_t(sound::hug_music) < s.hub.suara_klipnya.size()) loop->clip = s.hub.suara_klipnya[sound::hug_music];
    loop->volume = 0.5f;
    loop->play();
  }
  s.cut(cut_camera::mother_and_daughter, cut_camera::hug);
}

// The second customer's stabbing, about 15 seconds by its waits, which then starts the walk to the
// daughter. A missing customer skips his reactions while cameras, sounds and the wife's poses go
// on.
Routine sc_gerakan_istri::proses_tusuk_pelanggan_2() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  sc_gerakan_pelanggan_2* customer = sc_Gerakan_Pelanggan_2;
  s.main_camera(false);
  s.camera(cut_camera::stabbing, true);
  stage::show(s.registry.pisau_di_tangan_didir);
  stage::hide(s.registry.pisau_di_tangan);
  tempatkan_istri_di_awal(wife_place::before_the_customer);
  PrioritizeIndex(neutral_source);
  ganti_animasi(wife_pose::knife_drawn_back);
  ganti_materialnya(wife_face::with_the_knife);
  s.hub.lg_ada_adegan_brutal = true;
  co_await wait(0.25);
  ganti_animasi(wife_pose::the_blow);
  co_await wait(0.85);
  stage::sound(s.hub, sound::customer_stabbed);
  // The sound comes at 1.1 seconds and his reaction at 1.35; face, pose and blood then change in
  // one step, together with the knife passing from her hand to his chest.
  co_await wait(0.25);
  if (customer) {
    customer->ganti_materialnya(second_customer_face::startled_again);
    // His look is released so that the head no longer follows a source while he is hit and falls.
    customer->DisableAllTargets();
    customer->ganti_animasi(5);
    stage::play_particles(customer->darah_di_dada);
    stage::play_particles(customer->darah_muncrat_di_dada);
  }
  stage::show(s.registry.pisau_di_dada_pelanggan);
  stage::hide(s.registry.pisau_di_tangan_didir);
  stage::show(s.registry.darah_di_lantai2);
  stage::aksi(s.registry.darah_di_lantai2, 1);
  munculkan_atau_hilangkan_sensor(censor_cover::stabbing, true);
  co_await wait(0.75);
  stage::sound(s.hub, sound::customer_falls);
  co_await wait(0.5);
  ganti_animasi(wife_pose::knife_raised);
  s.long_sound(sound::customer_groans);
  co_await wait(1.1);
  if (customer) customer->ganti_animasi(1);
  co_await wait(1);
  // She is moved in the same step as the cut, so the change of place falls between two shots.
  tempatkan_istri_di_awal(wife_place::after_the_stab);
  s.cut(cut_camera::stabbing, cut_camera::stabbing_from_the_side);
  munculkan_atau_hilangkan_sensor(censor_cover::stabbing_from_the_side, true);
  if (customer) customer->ganti_materialnya(second_customer_face::struck);
  co_await wait(3.5);
  s.cut(cut_camera::stabbing_from_the_side, cut_camera::stabbing_low);
  munculkan_atau_hilangkan_sensor(censor_cover::stabbing_low, true);
  co_await wait(0.25);
  if (customer) customer->ganti_animasi(2);
  co_await wait(1.1);
  stage::sound(s.hub, sound::stab);
  co_await wait(3.5);
  ganti_animasi(wife_pose::arms_hanging);
  munculkan_atau_hilangkan_sensor(censor_cover::walk_past_it, false);
  // The particles are stopped before the cut to the wife, since nothing later in this scene ends
  // them.
  if (customer) {
    stage::stop_particles(customer->darah_di_dada);
    stage::stop_particles(customer->darah_muncrat_di_dada);
  }
  s.cut(cut_camera::stabbing_low, cut_camera::on_the_wife);
  co_await wait(1);
  // The music gets about a second to fade before the next routine starts the hug music.
  s.hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(1);
  s.volume(audio_channel::rescue_timer, 0.15f);
  // The brutal flag is still up at this point; the started routine lowers it 1.5 seconds into the
  // walk.
  start(proses_pergi_ke_zovuz_yg_nangis_2());
}

// Sets up the kitchen: the agent goes off before she is placed, and plate and glass are out of her
// hands until the lesson scene shows them again.
Routine sc_gerakan_istri::proses_didir_ada_di_dapur_nyiapin_makanan() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  agent_on(false);
  tempatkan_istri_di_awal(wife_place::cooking);
  stage::hide(s.registry.piring_isi_ayam_di_tangan_didir);
  stage::hide(s.registry.gelas_teh_di_tangan);
  PrioritizeIndex(neutral_source);
  ganti_materialnya(wife_face::cooking_and_teaching);
  ganti_animasi(wife_pose::standing);
  co_await wait(1);
  // Written to the animator itself, as are the wife's other two closing poses.
  if (anim_cc_istri) anim_cc_istri->set_aksi(pose::cooking);
}

// The lesson scene: 12 seconds on the lesson, 7 in the kitchen, then the wife carries the food
// over. The dialog about the sum opens at 21.5 seconds, while she may still be walking.
Routine sc_gerakan_istri::proses_didir_pergi_ke_zovuz_diajar_zazi() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  const auto& cameras = s.hub.sc_Isi_Dialog->camera_buat_cutscene;
  // Gives null for an index past the end, so users of a single camera can test it.
  auto camera_at = [&](std::size_t n) -> Object* { return n < cameras.size() ? cameras[n] : nullptr; };
  stage::aksi(camera_at(cut_camera::lesson), 2);
  s.hub.mainkan_musik(sound::lesson_music, music_fade::very_slow_fade);
  co_await wait(12);
  istri_lg_mau_ke_zazi_ngajar_zovuz();
  stage::show(s.registry.piring_isi_ayam_di_tangan_didir);
  stage::show(s.registry.gelas_teh_di_tangan);
  s.cut(cut_camera::lesson, cut_camera::kitchen);
  co_await wait(4);
  ganti_animasi(wife_pose::listening);
  co_await wait(3);
  ganti_animasi(wife_pose::carrying_a_plate);
  // Written directly, so this walk has no anti-stuck timer of its own.
  if (targetnya.size() > 9) target = targetnya[9];
  bergerak = true;
  if (agent && target) agent->set_destination(target->position());
  co_await wait(1.5);
  s.cut(cut_camera::kitchen, cut_camera::on_the_wife);
  if (Object* camera = camera_at(cut_camera::on_the_wife)) {
    // Other scenes cut to this camera as well. Its image effects go off for this shot, and the
    // routine does not switch them on again.
    for (Component* effect : camera->components()) {
      if (dynamic_cast<ImageEffect*>(effect)) effect->set_enabled(false);
    }
  }
  co_await wait(1);
  s.open_dialog(the_sum_comes_out);
  co_await wait(1);
  PrioritizeIndex(wife_look::seated);
  // Set ahead of noleh, which is raised below for two seconds, so that the target is in place when
  // the turn begins.
  if (target_nolehnya.size() > 2) target_noleh = target_nolehnya[2];
  co_await wait(1.5);
  s.cut(cut_camera::on_the_wife, cut_camera::wife_arrives_at_the_desk);
  noleh = true;
  ganti_animasi(wife_pose::listening);
  co_await wait(2);
  noleh = false;
  // Nothing follows in the scene; the wait just lets the routine end half a second later.
  co_await wait(0.5);
}

// Runs in a single step, without waits. Both earlier cameras are switched off, so it works
// whichever of them was showing.
void sc_gerakan_istri::istri_peluk_zovuz_dan_zazi() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  s.camera(cut_camera::kitchen, false);
  s.camera(cut_camera::wife_arrives_at_the_desk, false);
  s.camera(cut_camera::homework_wide, true);
  // Off before she is placed, so that navigation does not carry on the walk to the desk.
  agent_on(false);
  if (penempatan_lokasi.size() > wife_place::holding_them_at_the_desk) {
    object().set_position(penempatan_lokasi[wife_place::holding_them_at_the_desk]->position());
    object().set_rotation(penempatan_lokasi[wife_place::holding_them_at_the_desk]->rotation());
  }
  PrioritizeIndex(neutral_source);
  if (anim_cc_istri) anim_cc_istri->set_aksi(pose::with_the_homework);
}

// Gives the three their laughing faces and then one shared pose number, 201, which works because
// their closing poses are numbered alike. A missing husband or daughter is skipped.
void sc_gerakan_istri::istri_zazi_zovuz_tertawa_ending() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  sc_gerakan_mas_zazi* body = s.body();
  auto* daughter = s.registry.go_zovuz_celana_pendek
                       ? s.registry.go_zovuz_celana_pendek->get<sc_gerakan_anak_SMP_celana_pendek>()
                       : nullptr;
  if (body) body->ganti_materialnya(body_face::laughing_at_the_end);
  if (daughter) daughter->ganti_materialnya(daughter_face::laughing_at_the_end);
  ganti_materialnya(wife_face::laughing_at_the_end);
  if (anim_cc_istri) anim_cc_istri->set_aksi(pose::laughing_together);
  if (body) body->ganti_animasinya(pose::laughing_together);
  if (daughter) daughter->ganti_animasi(pose::laughing_together);
}

// Brings the wife out of her room. Whatever she may be carrying is hidden first, the door opens
// after 0.15 seconds, and she sets out one second later so that it has time to swing open.
Routine sc_gerakan_istri::proses_keluar_kamar_ketemu_pak_zuro() {
  const Stagehands s{*sc_Script_Utama, *sc_Script_Utama->sc_Skenario_Game};
  tempatkan_istri_di_awal(wife_place::to_meet_mr_zuro);
  stage::hide(s.registry.gelas_kopi_di_tangan);
  stage::hide(s.registry.piring_ada_pisang_goreng_di_tangan);
  stage::hide(s.registry.piring_tahu_di_tangan);
  co_await wait(0.15);
  if (anim_cc_pintu_kamar) anim_cc_pintu_kamar->set_aksi(door::open);
  co_await wait(1);
  bergerak_ke_target(6);
  // Chosen after the walk has been started, so this look is the one that holds as she comes out.
  PrioritizeIndex(wife_look::beside_the_door);
}
