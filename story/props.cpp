// Small physical actions around the house: eating, sipping, the plates put down, the slap, the push, the door.

#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/stage.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/first_person_controller.h"

namespace {

// Camera 8 is the shot of the corridor in front of the daughter's door.
constexpr int corridor_camera = 8;

// Shortcuts over Stage for the scenes below. The accessors look the object up in the registry on
// each call; the routines use wife(), body() and customer() unchecked, so those objects and
// components must exist.
struct Props : Stage {
  using Stage::Stage;

  sc_gerakan_istri& wife() const { return *registry.sc_Gerakan_Istri; }
  sc_gerakan_mas_zazi* body() const { return registry.go_mas_zazi->get<sc_gerakan_mas_zazi>(); }
  sc_gerakan_pelanggan* customer() const { return registry.go_pelanggan_1->get<sc_gerakan_pelanggan>(); }
  void shake() const {
    // Without a shaker component on the corridor camera, the scene simply runs unshaken.
    if (auto* shaker = camera(corridor_camera)->get<sc_camera_bergetar>()) shaker->kamera_bergetar(0.25f, 0.25f);
  }
  // The registry's own camera, which the props switch, is the live player camera.
  void player_camera(bool on) const {
    if (!registry.Camera_UTAMA) return;
    // Switches the Camera component and leaves its object shown.
    if (auto* c = registry.Camera_UTAMA->get<Camera>()) c->set_enabled(on);
  }
};

// Eats piece n of a plate of `pieces`; the last piece leaves the plate unusable.
Routine eat(Props s, Object* plate, int n, int pieces) {
  // Reach 0 holds off further interaction while he eats; it returns after 3.5 seconds in all.
  s.reach(0);
  // n counts from 1 and children from 0: piece 2 hides children()[1]. A number outside the plate
  // hides nothing.
  if (n >= 1 && n <= pieces && n - 1 < int(plate->children().size())) plate->children()[n - 1]->hide();
  if (n == pieces) Stage::tag(plate, tag::none);
  co_await wait(0.5);
  s.sound(sound::bite);
  co_await wait(3);
  s.reach(room_reach);
  // The plate becomes usable again after the bite, except for the last piece, whose tag was
  // cleared at the start.
  if (n < pieces) Stage::tag(plate, tag::usable);
}

}  // namespace

// Hands back eat's own routine. The Props is passed by value, so it lives on in that routine after
// this function returns.
Routine sc_skenario_game::proses_makan_pisang(int id) { return eat(Props(*sc_Script_Utama), piring_di_meja, id, 3); }

Routine sc_skenario_game::proses_makan_tahu(int id) { return eat(Props(*sc_Script_Utama), piring_tahu_di_meja, id, 6); }

// Lowers the coffee by one sip, id being the number of sips so far. The glass on the table is
// hidden while he drinks and returns after 2.5 seconds with its new level.
Routine sc_skenario_game::proses_seruput_kopi(int id) {
  const Props s(*sc_Script_Utama);
  gelas_kopi_di_meja->hide();
  s.reach(0);
  co_await wait(0.5);
  s.sound(sound::sip);
  co_await wait(2);
  gelas_kopi_di_meja->show();
  if (auto* renderer = gelas_kopi_di_meja->get<MeshRenderer>()) {
    // Slots 0 to 3 are written below, so the list must hold four entries first.
    renderer->materials.resize(4);
    renderer->materials[0] = material_color_utama;
    if (id >= 0 && id <= 3) {
      // Slots empty from the top number down: id 1 gives 3 - 1 = 2, so just slot 3 turns
      // transparent; id 3 gives 0 and clears all three.
      for (int slot = 1; slot <= 3; ++slot)
        renderer->materials[slot] = slot > 3 - id ? material_transparan : material_hitam;
    }
  }
  if (id == 3) gelas_kopi_di_meja->tag = tag::none;
  co_await wait(0.15);
  s.reach(room_reach);
  // The glass becomes usable once the reach is back; after sip 3 it stays untagged.
  if (id <= 2) gelas_kopi_di_meja->tag = tag::usable;
}

// The wife puts the meal down: id 0 is the plate of fried bananas, id 1 the tofu. Another id still
// plays the movement and empties her hand of the glass, but puts nothing on the table.
Routine sc_skenario_game::proses_taruh_piring(int id) {
  sc_gerakan_istri& wife = *sc_Gerakan_Istri;
  wife.ganti_animasi(wife_pose::setting_down_a_plate);
  wife.ganti_arah_kepala(7);
  co_await wait(1.5);
  // What she holds is hidden and its twin on the table shown in the same step, so the things seem
  // to change place.
  gelas_kopi_di_tangan->hide();
  if (id == 0) {
    piring_ada_pisang_goreng_di_tangan->hide();
    gelas_kopi_di_meja->show();
    piring_di_meja->show();
  } else if (id == 1) {
    piring_tahu_di_tangan->hide();
    gelas_kopi_di_meja->show();
    piring_tahu_di_meja->show();
  }
  co_await wait(0.5);
  wife.ganti_arah_kepala(1);
  co_await wait(0.5);
  wife.ganti_animasi(wife_pose::standing);
  wife.ganti_arah_kepala(1);
}

// Plays the slap on a fixed timeline: sound and pose at once, the struck face after 1 second, the
// next pose after 1.5, the dialogue after 2.
Routine sc_skenario_game::proses_tampar_istri() {
  const Props s(*sc_Script_Utama);
  s.hub.mainkan_musik(sound::despair_music, music_fade::quick_fade);
  s.sound(sound::slap);
  s.wife().ganti_arah_kepala(0);
  s.wife().ganti_animasi(wife_pose::slapped);
  s.glitch_on(glitch_tint::red);
  co_await wait(1);
  s.wife().ganti_materialnya(wife_face::struck);
  co_await wait(0.5);
  s.wife().ganti_animasi(wife_pose::after_the_slap);
  co_await wait(0.5);
  // jml_x of 2 opens dialogue 353, any other value 352.
  s.open_dialog(jml_x == 2 ? 353 : 352);
}

// Shows the shove through the corridor camera and gives control back after 5.75 seconds.
// go_pelanggan_1 acts the scene and go_pelanggan_2 takes over at the end.
Routine sc_skenario_game::proses_dorong_didir() {
  const Props s(*sc_Script_Utama);
  go_pelanggan_1->show();
  s.customer()->tempatkan_didir_didorong_di_depan_kamar_zovuz1();
  Stage::show(s.camera(corridor_camera));
  s.player_camera(false);
  s.body()->ganti_animasinya(body_pose::shove);
  s.body()->ganti_materialnya(body_face::raging);
  co_await wait(0.05);
  // The second placement comes 0.05 seconds after the first, under the shove pose already set.
  s.customer()->tempatkan_didir_didorong_di_depan_kamar_zovuz2();
  co_await wait(0.4);
  s.sound(sound::shove);
  co_await wait(0.15);
  s.shake();
  s.customer()->ganti_animasi(3);
  co_await wait(0.5);
  s.sound(sound::stab);
  s.shake();
  co_await wait(2);
  s.customer()->ganti_animasi(31);
  co_await wait(0.15);
  s.sound(sound::body_falls);
  co_await wait(1);
  s.body()->ganti_animasinya(body_pose::waiting_at_the_door);
  s.body()->ganti_materialnya(body_face::pushing);
  co_await wait(1.5);
  s.customer()->ganti_animasi(0);
  go_pelanggan_2->show();
  // The player is moved while his camera is still off, so the jump is not seen through it.
  pindahkan_player(spot::beside_daughters_door);
  s.player_camera(true);
  if (s.desktop() && personController) personController->ResetCamera_player_PC(facing::front_door_side);
  // Name and tag are set before walking is allowed, so the body is ready for use when the player
  // gets there.
  Stage::name(go_mas_zazi, "dorong");
  Stage::tag(go_mas_zazi, tag::usable);
  s.movement(movement::walk);
  go_pelanggan_1->hide();
}

// Shows the struggle at the door being forced, with the same camera change as the shove, and gives
// control back after 5.5 seconds.
Routine sc_skenario_game::proses_didir_dipukul_saat_dobrak() {
  const Props s(*sc_Script_Utama);
  go_pelanggan_1->show();
  s.customer()->tempatkan_di_depan_kamar_zovuz();
  s.body()->ganti_materialnya(body_face::pushing);
  s.customer()->ganti_materialnya(customer_face::struck);
  s.customer()->ganti_arah_kepala(0);
  co_await wait(0.1);
  // An x scale of 0 empties the progress bar.
  if (setting_Player->barnya_progressbar_pompa) setting_Player->barnya_progressbar_pompa->set_local_scale({0, 1, 1});
  pencetan_pompa_galon->hide();
  s.sound(sound::struck);
  s.shake();
  s.customer()->ganti_animasi(2);
  Stage::show(s.camera(corridor_camera));
  s.player_camera(false);
  co_await wait(0.5);
  s.sound(sound::stab);
  s.shake();
  co_await wait(2);
  s.body()->zazi_nunggu_di_depan_kamar_didir();
  s.body()->ganti_materialnya(body_face::pushing);
  s.customer()->ganti_animasi(21);
  co_await wait(0.15);
  s.sound(sound::body_falls);
  co_await wait(2);
  // The kitchen knife becomes usable 0.75 seconds before the player can walk.
  Stage::tag(pisau_di_dapur, tag::usable);
  co_await wait(0.75);
  s.customer()->ganti_animasi(0);
  pindahkan_player(spot::daughters_door);
  // Puts the body with all that hangs below it on the standard layer, and its phone and card go,
  // before the player camera comes back.
  sc_Script_Utama->SetLayerRecursively(go_mas_zazi, layer::standard);
  hp_android_mas_zazi->hide();
  ktp_mas_zazi_selfie->hide();
  s.player_camera(true);
  s.glitch_on(glitch_tint::red);
  if (s.desktop() && personController) personController->ResetCamera_player_PC(facing::bedrooms_end);
  if (auto* capsule = go_mas_zazi->get<Collider>()) capsule->set_enabled(true);
  Stage::name(go_mas_zazi, "dorong");
  Stage::tag(go_mas_zazi, tag::usable);
  s.movement(movement::walk);
  go_pelanggan_1->hide();
}

// The door gives way. Both figures are put in the room 1.1 seconds before it swings open, so they
// are there when it can be looked into; go_pelanggan_2 becomes usable at 3.6 seconds.
Routine sc_skenario_game::proses_dobrak_pintu_berhasil() {
  const Props s(*sc_Script_Utama);
  go_zovuz_celana_pendek->show();
  if (auto* zovuz = go_zovuz_celana_pendek->get<sc_gerakan_anak_SMP_celana_pendek>())
    zovuz->zovuz_jongkok_nangis_di_kamar();
  go_pelanggan_2->show();
  if (auto* second = go_pelanggan_2->get<sc_gerakan_pelanggan_2>()) second->ganti_arah_kepala(s.desktop() ? 2 : 1);
  co_await wait(0.1);
  // Full width here, where the struggle scene sets the bar to 0.
  if (setting_Player->barnya_progressbar_pompa) setting_Player->barnya_progressbar_pompa->set_local_scale({1, 1, 1});
  pencetan_pompa_galon->hide();
  co_await wait(1);
  Stage::aksi(pintu_kamar_zovuz, door::wide_open);
  co_await wait(0.75);
  if (auto* glitch = gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>()) glitch->munculkan_glitch_singkat();
  co_await wait(1.75);
  Stage::tag(go_pelanggan_2, tag::usable);
}
