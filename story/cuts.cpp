// Short black-panel cuts: the panel fades to black, the scene is rearranged behind it, and it is revealed again.

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/stage.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/first_person_controller.h"
#include "world/scenes/sc_tanda_tangan.h"

namespace {

// His second loan app.
constexpr int the_second_loan_app = 26;

// Each routine below takes its Cut by value. The copy is kept in the coroutine's own frame, so it
// stays valid through the waits after the dispatcher, whose Cut is a local, has returned. A
// reference parameter would dangle at the first co_await.
struct Cut : Stage {
  using Stage::Stage;

  // Black text cleared and the panel fading to black.
  void fade() const {
    black_text("");
    black_panel(black_panel::fade_to_black);
  }
  // Only the Camera component is switched; the object and everything else on it stay active. A
  // null object or one without a Camera is passed over.
  void camera_of(Object* object, bool on) const {
    if (!object) return;
    if (auto* c = object->get<Camera>()) c->set_enabled(on);
  }
  // Null when the script has no mas_zazi or the object lacks the component, so the result must be
  // tested before use.
  sc_gerakan_mas_zazi* body() const { return script.mas_zazi ? script.mas_zazi->get<sc_gerakan_mas_zazi>() : nullptr; }
};

// The run ending and the signature scene open on the black panel.
Routine scene_opens(Cut c) {
  c.black_text("");
  co_await wait(2.5);
  // The run ending only lifts the panel. Any other scene goes on to the status lines below.
  if (c.hub.scene().name() == scene_name::run_ending) {
    c.black_panel(black_panel::reveal);
    co_return;
  }
  c.status(11);
  c.black_panel(black_panel::reveal);
  Stage::show(c.registry.Panel_status_player);
  c.registry.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
  Stage::show(c.registry.Image_hitam_status_2);
  if (c.registry.Text_level_kecanduan) c.registry.Text_level_kecanduan->set_text(c.label(label_id::addiction));
}

// Nothing here lifts the panel again: the routine ends in black, and whatever follows has to
// reveal the scene.
Routine stays_black(Cut c) {
  c.black_text("");
  co_await wait(2.5);
  c.black_panel(black_panel::fade_to_black);
}

// Leaves for another scene; the stored scenario id lets a continue open it again.
Routine to_scene(Cut c, bool banner_hidden, int scenario, std::string_view scene) {
  if (banner_hidden) c.banner_hidden();
  c.fade();
  // The fade gets two seconds before load() replaces the scene; without the wait the change would
  // show.
  co_await wait(2);
  // Written before load(), so the id is already in the store when the next scene starts.
  c.hub.store().set_int(stored::scenario, scenario);
  c.hub.scene().load(scene);
}

// The bare form of the pattern that most cuts here build on: fade, wait for full black, hold,
// wait, reveal. Here the reveal starts 2.25 seconds after the fade. Changes to the scene belong
// between the end of the fade and the reveal, where the player can't see them.
Routine blink(Cut c) {
  c.fade();
  co_await wait(1.25);
  c.black_panel(black_panel::hold);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
}

// The selfie with the identity card, for the loan.
Routine selfie(Cut c) {
  auto& r = c.registry;
  c.fade();
  c.banner(task::selfie_with_the_card);
  co_await wait(1.5);
  c.black_panel(black_panel::hold);
  // The phone-camera objects go before the selfie ones appear, so the two views are not active
  // together. All of it happens under the held panel.
  Stage::hide(r.posisi_camera_foto);
  Stage::hide(r.Panel_ambil_foto_ktp);
  Stage::show(r.Camera_selfie);
  phone::reset_selfie(c.hub);
  Stage::hide(r.ktp_mas_zazi);
  Stage::show(r.Panel_ambil_foto_selfie);
  phone::selfie_active(c.hub, true);
  Stage::show(c.script.mas_zazi);
  if (auto* body = c.body()) {
    body->ganti_animasinya(body_pose::selfie_with_the_card);
    body->ganti_arah_kepala(2);
    // The worn face starts on day 19: with jumlah_hari at 18 the test is still false and the
    // ordinary face is used.
    body->ganti_materialnya(r.jumlah_hari > 18 ? body_face::worn_at_the_phone : body_face::at_the_phone);
  }
  Stage::hide(r.hp_android_di_tangan);
  Stage::hide(r.ktp_mas_zazi_di_tangan);
  Stage::show(r.ktp_mas_zazi_selfie);
  Stage::hide(r.hp_android_mas_zazi);
  // The player is frozen while the pointer is shown, so moving the mouse works the selfie panel
  // and not the view.
  c.movement(movement::frozen);
  c.cursor(true);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
  phone::selfie_active(c.hub, true);
}

// Zazi sits down beside his wife.
Routine beside_the_wife(Cut c) {
  c.fade();
  co_await wait(1.25);
  c.black_panel(black_panel::hold);
  // The body is made active before its head, animation and face are set.
  Stage::show(c.script.mas_zazi);
  Stage::hide(c.registry.hp_android_mas_zazi);
  c.hub.sc_Gerakan_Mas_Zazi->ganti_arah_kepala(0);
  if (c.hub.sc_Gerakan_Mas_Zazi->anim_cc_mas_zazi) c.hub.sc_Gerakan_Mas_Zazi->anim_cc_mas_zazi->set_aksi(1);
  c.hub.sc_Gerakan_Istri->istri_duduk();
  // Only the component may be absent here; go_mas_zazi itself must be set, as it is used without a
  // test.
  if (auto* body = c.registry.go_mas_zazi->get<sc_gerakan_mas_zazi>()) body->ganti_materialnya(body_face::at_the_phone);
  c.script.ganti_camera(1);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
}

Routine the_loan_app(Cut c) {
  c.fade();
  // Five seconds of black, longer than in the other cuts. The phone picture changes under the held
  // panel, so the offer is already on the screen at the reveal.
  co_await wait(5);
  c.black_panel(black_panel::hold);
  c.phone_picture(picture::loan2_offer);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
  co_await wait(2.5);
  c.open_dialog(the_second_loan_app);
}

// The wife at the dressing table, seen in the mirror.
Routine the_mirror(Cut c) {
  c.fade();
  co_await wait(1.25);
  // Camera_UTAMA is switched off as a component and stays an active object. she_leaves undoes this
  // pair of lines: it hides the crying camera and enables Camera_UTAMA again.
  c.camera_of(c.registry.Camera_UTAMA, false);
  Stage::show(c.registry.Camera_ngelihat_istri_nangis);
  c.hub.sc_Gerakan_Istri->tempatkan_istri_di_meja_rias();
  c.black_panel(black_panel::hold);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
  co_await wait(5);
  c.open_dialog(story_dialog::how_many_times);
}

// She has gone to pack; the player searches the wardrobe.
Routine she_leaves(Cut c) {
  auto& r = c.registry;
  c.fade();
  // Movement is frozen at the start and given back only a second after the reveal, so the player
  // can't walk while the room is being rearranged.
  c.movement(movement::frozen);
  if (c.hub.musiknya_yg_mau_difade) c.hub.musiknya_yg_mau_difade->volume = 0.5f;
  c.hub.audio_ss_panjang->volume = 0.35f;
  c.glitch_on(glitch_tint::white);
  co_await wait(1.25);
  Stage::hide(r.Camera_ngelihat_istri_nangis);
  c.camera_of(r.Camera_UTAMA, true);
  Stage::hide(r.go_istrinya);
  c.placement(spot::wardrobe);
  Stage::show(r.bangku_meja_rias_1);
  Stage::hide(r.bangku_meja_rias_2);
  c.black_panel(black_panel::hold);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
  co_await wait(1);
  c.movement(movement::didir_walks);
  c.reach(2.5f);
  // The wardrobe doors and the suitcase get their tags only now, once the player can walk and
  // reach them. the_chair later closes the same doors and takes their tags away.
  Stage::tag(r.pintu_kanan_lemari, tag::door);
  Stage::tag(r.pintu_kiri_lemari, tag::door);
  Stage::tag(r.tas_koper_nutup_di_lemari, tag::usable);
  c.ray().aktifkan_klik_baju(tag::none);
  c.banner(task::take_the_suitcase);
}

Routine the_wardrobe_emptied(Cut c) {
  auto& r = c.registry;
  c.fade();
  c.banner_hidden();
  co_await wait(1.25);
  for (Object* o : {r.tumpukan_baju_1, r.tumpukan_handuk_1}) Stage::hide(o);
  Stage::show(r.tumpukan_handuk_2);
  Stage::hide(r.topi_1);
  Stage::show(r.topi_2);
  Stage::show(r.baju_istri_doang_di_tangan);
  Stage::show(r.baju_istri_doang_di_dalam);
  // Of the two clothes objects shown here, only this one is made usable.
  Stage::tag(r.baju_istri_doang_di_dalam, tag::usable);
  c.black_panel(black_panel::hold);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
  co_await wait(1);
  c.movement(movement::didir_walks);
}

// Zazi sits down on his chair.
Routine the_chair(Cut c) {
  auto& r = c.registry;
  // The doors are shut and lose their tags before the fade begins, so they can't be opened while
  // the panel darkens.
  for (Object* wardrobe : {r.pintu_kanan_lemari, r.pintu_kiri_lemari}) {
    Stage::aksi(wardrobe, door::closed);
    Stage::tag(wardrobe, tag::none);
  }
  c.black_text("");
  if (r.kursi_plastik_mas_zazi) {
    // With its collider off, the chair can't block the player who is placed further down.
    if (auto* box = r.kursi_plastik_mas_zazi->get<Collider>()) box->set_enabled(false);
  }
  c.black_panel(black_panel::fade_to_black);
  c.movement(movement::look_only);
  co_await wait(1.25);
  r.penempatan_player_ke_titik_0(1);
  c.black_panel(black_panel::hold);
  // The view is turned after the placement and under the held panel, so the jump isn't seen. It
  // applies to the desktop controller only.
  if (c.desktop() && r.personController) r.personController->ResetCamera_player_PC(facing::bedrooms_end);
  co_await wait(1);
  c.black_panel(black_panel::reveal);
  co_await wait(1);
  c.open_dialog(story_dialog::three_days_alone);
}

Routine she_decides(Cut c) {
  c.fade();
  co_await wait(1.25);
  c.black_panel(black_panel::hold);
  c.hub.sc_Gerakan_Istri->ganti_animasi(wife_pose::bowed_at_the_dressing_table);
  c.hub.sc_Gerakan_Istri->ganti_arah_kepala(0);
  Stage::hide(c.registry.Camera_ngelihat_istri_nangis);
  Stage::show(c.camera(3));
  co_await wait(1);
  c.black_panel(black_panel::reveal);
  co_await wait(1);
  // No dialog id is set in this cut, so the one to show must have been set before it starts.
  c.hub.munculkan_dialognya();
}

Routine caught(Cut c) {
  c.fade();
  co_await wait(1.5);
  c.black_panel(black_panel::hold);
  // Started alongside and not awaited: the smackdown already runs during the last second of black
  // and is under way at the reveal.
  if (auto* thug = c.registry.go_preman->get<sc_gerakan_preman>()) c.run(thug->proses_smackdown());
  co_await wait(1);
  c.black_panel(black_panel::reveal);
}

// The pen is taken up: the paper and the room behind it.
Routine the_pen(Cut c) {
  auto& r = c.registry;
  c.fade();
  co_await wait(1.25);
  c.black_panel(black_panel::hold);
  c.main_camera(false);
  Stage::hide(r.gelas_kopi_di_meja);
  // The list mixes props with a camera: Camera_ngelihat_istri_nangis is switched on here because
  // the main camera has just gone off.
  for (Object* o : {r.piring_di_meja, r.jamban, r.Camera_ngelihat_istri_nangis, r.bangku_meja_rias_1}) Stage::show(o);
  if (r.Text_tengah_bawah) r.Text_tengah_bawah->set_text(c.label(label_id::sign_in_the_blue_box));
  co_await wait(1);
  c.black_panel(black_panel::reveal);
}

// This cut has no reveal of its own. It ends with the panel on hold and passes control to
// proses_berjalan_di_lorong, run from the component on batang_rokok_di_tangan.
Routine the_gown(Cut c) {
  auto& r = c.registry;
  c.fade();
  co_await wait(1.25);
  Stage::hide(r.Panel_status_player);
  c.black_panel(black_panel::hold);
  c.sound(signing_sound::blackout);
  Stage::hide(r.piring_di_meja);
  co_await wait(2.5);
  c.main_camera(false);
  if (!c.desktop()) Stage::hide(r.playerHP);
  if (auto* signature = r.batang_rokok_di_tangan->get<sc_tanda_tangan>()) c.run(signature->proses_berjalan_di_lorong());
}

}  // namespace

// Picks the cut for an id and returns its routine; an unknown id gives an empty Routine.
Routine sc_script_utama::proses_munculkan_panel_hitam_singkat(int id) {
  const Cut c(*this);
  switch (id) {
    case 1: return blink(c);
    case 2: return selfie(c);
    case 3: return beside_the_wife(c);
    case 4: return the_loan_app(c);
    case 5: return the_mirror(c);
    case 6: return she_leaves(c);
    case 7: return the_wardrobe_emptied(c);
    case 8: return the_chair(c);
    case 71: return scene_opens(c);
    case 72: return stays_black(c);
    // The stored scenario number is not the case id: case 73 stores 72, case 74 stores 71 and case
    // 75 stores 73. Only case 73 hides the banner first.
    case 73: return to_scene(c, true, 72, scene_name::run_ending);
    case 74: return to_scene(c, false, 71, scene_name::chase);
    case 75: return to_scene(c, false, 73, scene_name::signature);
    case 76: return she_decides(c);
    case 101: return caught(c);
    case 201: return the_pen(c);
    case 202: return the_gown(c);
    default: return {};
  }
}
