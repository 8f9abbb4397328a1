/*
 * Plays the signing scene and the operation as timed routines, in which fixed waits decide when
 * poses, props and shots change. The thug's entrance, the corridor and the operation are entered
 * through public routines, while confirming the signature leads to the fetching of the gown. The
 * corridor runs on into the operating room, which ends by opening a dialog; the operation ends by
 * loading the next scene. Walking has its own state: walk_to raises bergerak and on_frame lowers
 * it on arrival. The hub, its registry and its setting_Player are used unchecked and must be set.
 */
#include "world/scenes/sc_tanda_tangan.h"

#include "common/animation.h"
#include "common/audio.h"
#include "common/navigation.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_raycast.h"
#include "world/stage.h"

namespace {

// The doctor and the moneylender over him in the operating room.
constexpr int the_operation = 394;

namespace thug_pose {
constexpr int stands = 0;
constexpr int walks = 1;
constexpr int hands_over = 6;
constexpr int corridor = 7;
}  // namespace thug_pose

namespace panel {
constexpr int hold_black = 0;
constexpr int reveal = 1;
constexpr int fade_to_black = 2;
constexpr int operating_room = 3;
}  // namespace panel

constexpr int signed_cut = 71;

// A missing animator is skipped, so a routine keeps its timing even when a pose cannot be shown.
void set_aksi(Animator* animator, int aksi) {
  if (animator) animator->set_aksi(aksi);
}

void place(Object* object, const Object* spot) {
  if (object && spot) object->place_at(*spot);
}

}  // namespace

void sc_tanda_tangan::thug(int aksi) { set_aksi(anim_cc_preman, aksi); }

// Returns at once. Callers allow a fixed time for the walk, and on_frame puts the thug back to
// standing when he gets there.
void sc_tanda_tangan::walk_to(const Object* place) {
  if (agent && place) agent->set_destination(place->position());
  thug(thug_pose::walks);
  bergerak = true;
}

void sc_tanda_tangan::short_glitch() {
  if (image_glitch) image_glitch->set_local_scale(1);
  if (sc_Animasi_Glitch_Sendiri_singkat) sc_Animasi_Glitch_Sendiri_singkat->munculkan_glitch_singkat();
}

void sc_tanda_tangan::hide_crosshair() {
  if (sc_Script_Utama->sc_Raycast) sc_Script_Utama->sc_Raycast->hilangkan_crosshair();
}

void sc_tanda_tangan::on_first_frame() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  stage::hide(kertas);
  stage::hide(pulpen);
  hub.setting_Player->munculkan_cursor_dekstop_n_hp(true);
  // The later routines bring shots and props in by showing them, so these have to start hidden.
  for (Object* shot : {registry.remote_tv_di_tangan_2, registry.pemilik_kontrakan, registry.pintu_kamar_utama,
                       registry.pintu_depan, registry.pintu_kamar_mandi, registry.Panel_merah_triggered,
                       registry.go_istrinya, registry.hp_android_di_meja, registry.hp_android_di_tangan,
                       registry.televisi, registry.gelas_kopi_di_tangan, registry.piring_ada_pisang_goreng_di_tangan}) {
    stage::hide(shot);
  }
  start(proses_panel_hitam_menghilang());
}

// Arrival needs three things: a computed path, a remaining distance within the stopping distance,
// and either no path left or no speed. With 0.3 left, a stopping distance of 0.5 and a velocity of
// (0.1, 0, 0), the squared speed is 0.01, so he still counts as walking.
void sc_tanda_tangan::on_frame() {
  if (!bergerak || !agent || agent->path_pending()) return;
  if (agent->remaining_distance() > agent->stopping_distance) return;
  const Vec3 velocity = agent->velocity();
  if (agent->has_path() && glm::dot(velocity, velocity) > 0) return;
  bergerak = false;
  agent->stopped = true;
  thug(thug_pose::stands);
}

Routine sc_tanda_tangan::proses_panel_hitam_menghilang() {
  thug(thug_pose::stands);
  co_await wait(1);
  set_aksi(anim_panel_hitam, panel::reveal);
  sc_Script_Utama->setting_Player->munculkan_cursor_dekstop_n_hp(false);
}

Routine sc_tanda_tangan::proses_preman_masuk() {
  co_await wait(0.25);
  if (go_preman) go_preman->name = "premanne_1";
  set_aksi(anim_cc_pintu, door::open);
  if (audio_ss_singkat) audio_ss_singkat->play_once(suara_buka_pintu_kencang);
  walk_to(target);
  // Nothing here checks that he has arrived. The target must be reachable within these five
  // seconds, or on_frame would switch him to standing in the middle of the hand-over pose.
  co_await wait(5);
  Routine paper = hand_over({kertas, pulpen}, nullptr, signing_sound::papers_laid_out, "premanne_1");
  co_await paper;
}

// The list and the name are taken by value because the routine suspends: references to the
// caller's temporaries could dangle after the first wait. Props change hands at 0.4 s, the pose
// ends at 1.5 s and he becomes usable at 2.6 s. A null `hidden` means that nothing is taken away.
Routine sc_tanda_tangan::hand_over(std::vector<Object*> shown, Object* hidden, int sound_number, std::string name) {
  thug(thug_pose::hands_over);
  co_await wait(0.4);
  stage::hide(hidden);
  for (Object* thing : shown) stage::show(thing);
  stage::sound(*sc_Script_Utama, sound_number);
  co_await wait(1.1);
  thug(thug_pose::stands);
  co_await wait(1.1);
  // Only now can he be talked to.
  stage::tag(go_preman, tag::usable);
  if (go_preman) go_preman->name = name;
}

void sc_tanda_tangan::proses_tekan_tombol_confirm() {
  sc_script_utama& hub = *sc_Script_Utama;
  stage::show(Canvas_control_mobile);
  if (hub.camera_utama) {
    if (auto* camera = hub.camera_utama->get<Camera>()) camera->set_enabled(true);
  }
  stage::hide(buat_ttd);
  // Neither routine started here is waited for. The black panel and the thug's next actions run
  // side by side, and the 2.25 s wait that opens the second keeps him still at first.
  start(hub.proses_munculkan_panel_hitam_singkat(signed_cut));
  stage::movement(hub, movement::look_only);
  start(proses_jalan_keluar_ambil_baju());
}

// Counted from the start, he takes the paper at 2.65 s, leaves for target_2 at 5.15 s, turns back
// at 15.15 s and begins the hand-over at 19.15 s. With the 2.6 s of hand_over, he can be talked to
// at 21.75 s.
Routine sc_tanda_tangan::proses_jalan_keluar_ambil_baju() {
  sc_skenario_game& registry = *sc_Script_Utama->sc_Skenario_Game;
  co_await wait(2.25);
  if (agent) agent->reset_path();
  thug(thug_pose::hands_over);
  co_await wait(0.4);
  stage::hide(registry.piring_tahu_di_meja);
  if (audio_ss_singkat) audio_ss_singkat->play_once(suara_kertas);
  co_await wait(2.5);
  walk_to(target_2);
  co_await wait(10);
  stage::show(registry.hp_android_di_meja);
  // Drops whatever remains of the walk to target_2, since the ten seconds may end before or after
  // he reaches it.
  if (agent) agent->reset_path();
  walk_to(target);
  co_await wait(4);
  Routine gown =
      hand_over({registry.hp_android_di_tangan}, registry.hp_android_di_meja, signing_sound::handed_over, "premanne_2");
  co_await gown;
}

Routine sc_tanda_tangan::proses_berjalan_di_lorong() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch(0);
  hide_crosshair();
  // This is the hub's panel field; the scene's own anim_panel_hitam is the one that goes black at
  // the end of the corridor.
  set_aksi(hub.anim_cc_panel_hitam, panel::reveal);
  if (tempat_tanda_tangan) tempat_tanda_tangan->set_local_scale(0);
  hub.mainkan_musik(signing_sound::corridor_music, music_fade::quick_fade);
  co_await wait(0.25);
  // Navigation is switched off before he is positioned by hand, so that the agent does not work
  // against the placement.
  if (agent) agent->set_enabled(false);
  thug(thug_pose::corridor);
  place(go_preman, lokasi_preman_jalan_di_lorong);
  stage::show(registry.televisi);
  co_await wait(6.5);
  stage::hide(registry.televisi);
  stage::show(registry.gelas_kopi_di_tangan);
  co_await wait(6.5);
  // The screen goes black before the operating room is set up. The next routine changes the shot
  // and moves the figures behind it, and lifts the black 1.25 s after it starts.
  set_aksi(anim_panel_hitam, panel::hold_black);
  start(proses_di_ruangan_operasi());
}

Routine sc_tanda_tangan::proses_di_ruangan_operasi() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch(1);
  hide_crosshair();
  co_await wait(0.1);
  stage::show(registry.pintu_kanan_lemari);
  short_glitch();
  set_aksi(anim_cc_mas_zazi_operasi, 1);
  if (agent) agent->set_enabled(false);
  thug(thug_pose::stands);
  place(go_preman, lokasi_preman_jalan_di_ruang_operasi);
  place(registry.piring_ada_pisang_goreng_di_tangan_2, lokasi_mas_zazi_tiduran);
  stage::hide(registry.gelas_kopi_di_tangan);
  stage::show(registry.piring_ada_pisang_goreng_di_tangan);
  if (registry.piring_ada_pisang_goreng_di_tangan_2) {
    if (auto* presets = registry.piring_ada_pisang_goreng_di_tangan_2->get<sc_ganti_material>())
      presets->ganti_mat_orang(1);
  }
  co_await wait(1);
  co_await wait(0.15);
  set_aksi(anim_panel_hitam, panel::operating_room);
  co_await wait(1);
  stage::open_dialog(hub, the_operation);
}

// The waits add up to about 41 s before the next scene loads. A short glitch comes one second
// ahead of several of the cuts, so a changed wait there also shifts the effect against its cut.
Routine sc_tanda_tangan::proses_dokter_membedah() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  Object* doctor = registry.piring_tahu_di_tangan;
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch(2);
  hide_crosshair();
  co_await wait(1);
  short_glitch();
  co_await wait(1);
  place(go_preman, lokasi_preman_jalan_di_lorong);
  stage::hide(registry.piring_ada_pisang_goreng_di_tangan);
  stage::show(registry.remote_tv_di_tangan_2);
  place(doctor, lokasi_dokter_mengoperasi);
  set_aksi(anim_cc_dokter, 1);
  co_await wait(7);
  // Stays shown through the next cuts and is hidden only when pintu_kamar_mandi appears.
  stage::show(registry.pemilik_kontrakan);
  short_glitch();
  co_await wait(1);
  set_aksi(anim_cc_dokter, 2);
  stage::hide(registry.remote_tv_di_tangan_2);
  stage::show(registry.Panel_merah_triggered);
  place(doctor, lokasi_dokter_jalan_bawa_box);
  co_await wait(3);
  set_aksi(anim_cc_camera_ruang_operasi3, 1);
  co_await wait(5);
  short_glitch();
  co_await wait(1);
  if (doctor) {
    // Arrival is not checked: the fridge door opens 11.5 s after this call, so a slower walk or a
    // longer way needs longer waits below.
    if (auto* mover = doctor->get<sc_benda_bergerak_ke_target>()) mover->bergerak_ke_kulkas();
  }
  stage::hide(registry.Panel_merah_triggered);
  stage::show(registry.pintu_kamar_utama);
  co_await wait(10.5);
  short_glitch();
  co_await wait(1);
  stage::hide(registry.pintu_kamar_utama);
  stage::show(registry.pintu_depan);
  set_aksi(anim_pintu_kulkas, door::open);
  co_await wait(2);
  set_aksi(anim_cc_dokter, 4);
  co_await wait(1);
  stage::hide(registry.pemilik_kontrakan);
  stage::show(registry.pintu_kamar_mandi);
  co_await wait(0.15);
  set_aksi(anim_cc_dokter, 0);
  co_await wait(2);
  set_aksi(anim_pintu_kulkas, door::closing);
  co_await wait(2.5);
  // The music starts to fade three seconds before the scene change and the picture two seconds
  // before it, so both have time to finish.
  hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(1);
  set_aksi(anim_panel_hitam, panel::fade_to_black);
  co_await wait(2);
  scene().load(scene_name::dying_night);
}
