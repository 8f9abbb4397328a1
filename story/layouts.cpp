// Each scenario's layout: what stands where, who is in the house, what the phone shows and what comes first, built
// behind the black panel one second before the reveal.

#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/stage.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/effects/sc_text_glitch.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"
#include "world/scenes/sc_televisi.h"

namespace {

// Reach for the layouts that keep interaction near at hand; emptied_house and what_if_collector
// pass wider values of their own, 2.5 and 3.5.
constexpr float close_reach = 1.5f;
// Used by losing_series, didir_alone and what_if_invitation, which are led by the phone or by a
// cut scene instead of by things in the room.
constexpr float no_reach = 0;
// The dialogs that a layout opens or starts at, besides the story's shared ones: the motorbike's instalments called
// for, the doctor's orders, the dark house and everything lost.
constexpr int motorbike_instalments = 28;
constexpr int the_doctors_orders = 395;
// the_night also passes this number, written out as 37, to night_reset before opening the dialog,
// so the two have to change together.
constexpr int pitch_dark = 37;
constexpr int lost_everything = 46;

// The objects and components a layout dresses, by what they are in the story.
struct Set : Stage {
  using Stage::Stage;

  // Dereferences without a test, unlike wife_material and wife_to_start. Layouts that call it need
  // sc_Gerakan_Istri to be set.
  sc_gerakan_istri& wife() const { return *hub.sc_Gerakan_Istri; }
  // Takes the object as an argument because the girl stands in the house as more than one object:
  // bills_day uses cewek_SMP_celana_pendek, other layouts go_zovuz_celana_pendek. Null means no
  // object or no such component, and callers then skip the step.
  sc_gerakan_anak_SMP_celana_pendek* zovuz_at_home(Object* which) const {
    return which ? which->get<sc_gerakan_anak_SMP_celana_pendek>() : nullptr;
  }
  sc_gerakan_mas_zazi* body() const {
    return registry.go_mas_zazi ? registry.go_mas_zazi->get<sc_gerakan_mas_zazi>() : nullptr;
  }
  sc_televisi* tv() const { return registry.televisi ? registry.televisi->get<sc_televisi>() : nullptr; }

  // Has no effect on handheld, so a layout cannot count on it alone to turn the player there.
  void yaw(int preset) const {
    if (desktop() && registry.personController) registry.personController->ResetCamera_player_PC(preset);
  }
  void wife_material(int preset) const {
    if (hub.sc_Gerakan_Istri) hub.sc_Gerakan_Istri->ganti_materialnya(preset);
  }
  void wife_to_start() const {
    if (hub.sc_Gerakan_Istri) hub.sc_Gerakan_Istri->tempatkan_istri_di_awal(wife_place::kitchen_out_of_sight);
  }
  void zovuz_material(Object* which, int preset) const {
    if (auto* zovuz = zovuz_at_home(which)) zovuz->ganti_materialnya(preset);
  }
  void body_material(int preset) const {
    if (auto* b = body()) b->ganti_materialnya(preset);
  }
  void tv_off() const {
    if (auto* set = tv()) set->matikan_tv();
  }
  void tv_next_channel() const {
    if (auto* set = tv()) set->ganti_channel_tv_tanpa_suara_statik();
  }
  void text_jitter_on() const { hub.sc_Text_Glitch->aktif = true; }
  void table_phone_dark() const { registry.ganti_material_hp_di_meja(picture::dark); }
  // Works on anything that carries sc_ganti_material, not just phones: beds_marked and
  // lesson_night use it on beds. The null test also covers a scene lookup that finds nothing.
  void screen_picture(Object* object, int id) const {
    if (!object) return;
    if (auto* material = object->get<sc_ganti_material>()) material->ganti_material_layar_hp(id);
  }
  void bedroom_door_untagged() const { tag(registry.pintu_kamar_utama, tag::none); }
  // The player is put in place before looking around is given back, so the view is released at the
  // new spot.
  void spawn_and_look() const {
    placement(spot::seat);
    give_look_back();
  }
  void status_hud_shown() const {
    show(registry.Panel_status_player);
    registry.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
    show(registry.Image_hitam_status_2);
  }
  // Common start of the_night and lesson_night, which differ here in dialog (37 and 41) and
  // movement mode. It shows the status panel, so a layout that wants it gone, as lesson_night
  // does, must hide it after this call.
  void night_reset(int dialog, int mode) const {
    glitch_off();
    hub.stop_musiknya(music_fade_out::slow_fade);
    registry.jml_x = 0;
    hub.audio_ss_panjang->stop();
    show(registry.Panel_status_player);
    registry.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
    placement(spot::living_room);
    reach(close_reach);
    set_dialog(dialog);
    hide(registry.hp_android_di_meja);
    hide(registry.asbak);
    tag(registry.remote_tv, tag::none);
    show(registry.tissue_wajah);
    show(registry.motor_matik_parkir);
    hide(registry.asbak);
    hide(registry.kotak_rokok);
    hide(registry.korek_gas);
    movement(mode);
  }
  // Clears away the packing scene: the things taken out are hidden and the wardrobe is shut and
  // untagged. The bedroom door is closed but its tag is left alone, so a tag given before this
  // call survives. Status and view direction are set here too, so a caller wanting others must set
  // them afterwards.
  void bedroom_tidied() const {
    for (Object* o : {registry.map_dokumen_luar, registry.kotak_kardus_1_luar, registry.kotak_kardus_2_luar,
                      registry.tas_koper_kebuka, registry.baju_istri_doang_di_dalam}) {
      hide(o);
    }
    aksi(registry.pintu_kamar_utama, door::closed);
    for (Object* wardrobe : {registry.pintu_kanan_lemari, registry.pintu_kiri_lemari}) {
      aksi(wardrobe, door::closed);
      tag(wardrobe, tag::none);
    }
    // The chair's collider is switched back on, so it blocks the way again if something had turned
    // it off.
    if (registry.kursi_plastik_mas_zazi) {
      if (auto* box = registry.kursi_plastik_mas_zazi->get<Collider>()) box->set_enabled(true);
    }
    hide(registry.tirai_terbuka);
    show(registry.tirai_tertutup);
    tv_off();
    status(10);
    yaw(facing::kitchen_end);
    aksi(registry.pintu_kamar_utama, door::closed);
  }
  // Also hides the remote, which isi_skenario_dalam_panel_hitam has just shown for every scenario
  // from 1 up. It must therefore run after that common part, as it does from a layout.
  void living_room_emptied() const {
    for (Object* o : {registry.kotak_rokok, registry.korek_gas, registry.asbak, registry.motor_matik_parkir,
                      registry.televisi, registry.kursi_plastik_mas_zazi, registry.kursi_plastik_happy_ending,
                      registry.bupet_mewah, registry.meja_kopi_murah, registry.remote_tv}) {
      hide(o);
    }
  }
  // The flag decides whether the drinking glass stands there, ready to be used. what_if_collector
  // passes false and shows gelas_dilempar instead. The wife is hidden either way.
  void kitchen_mess(bool glass) const {
    show(registry.Image_hitam_status_2);
    show(registry.tempat_piring_2);
    show(registry.tumpukan_piring_kotor);
    if (glass) {
      show(registry.gelas_bening_satuan_buat_minum);
      tag(registry.gelas_bening_satuan_buat_minum, tag::usable);
    } else {
      hide(registry.gelas_bening_satuan_buat_minum);
    }
    hide(registry.go_istrinya);
  }
  // The bathroom door's state is the caller's choice: closed in emptied_house, open in
  // what_if_collector. Its tag is not touched, while the two bedroom doors lose theirs. Entries in
  // the lamp list may be null and are skipped.
  void doors_and_lamps_reset(int bathroom) const {
    aksi(registry.pintu_kamar_utama, door::closed);
    aksi(registry.pintu_kamar_zovuz, door::closed);
    aksi(registry.pintu_kamar_mandi, bathroom);
    tag(registry.pintu_kamar_utama, tag::none);
    tag(registry.pintu_kamar_zovuz, tag::none);
    for (Object* lamp : registry.lampu_gantung) {
      if (auto* material = lamp ? lamp->get<sc_ganti_material>() : nullptr) material->ganti_matnya(0);
    }
  }
  void floor_clutter() const {
    show(registry.kardus_indomie);
    show(registry.hp_android_di_lantai);
  }
  // The argument names the phone to put away: the one on the table for day_132 and didir_alone,
  // the one in the hand for rescue_retry. The ashtray is untagged but not hidden.
  void table_cleared(Object* phone) const {
    hide(phone);
    tag(registry.asbak, tag::none);
    hide(registry.remote_tv);
    hide(registry.televisi);
    hide(registry.motor_matik_parkir);
    aksi(registry.pintu_kamar_zovuz, door::closed);
  }
  void body_laid_out() const {
    show(registry.go_mas_zazi);
    body_material(body_face::ashamed);
    if (auto* b = body()) b->ganti_arah_kepala(0);
  }
  // These beds are found by their names in the scene and not through the registry, so renaming
  // either object there would silently drop its picture.
  void beds_marked() const {
    for (std::string_view bed : {"tempat_tidur_zovuz", "kasur_ruang_utama_luar"})
      screen_picture(hub.scene().find(bed), 2);
  }
  // Visible but untagged: the phone is part of the set here and does not carry the tag of a usable
  // thing.
  void table_phone_shown_dark() const {
    show(registry.hp_android_di_meja);
    tag(registry.hp_android_di_meja, tag::none);
    table_phone_dark();
  }
};

// Day 0: breakfast. The wife waits in the bedroom until the player looks at its door.
void new_game(const Set& s) {
  auto& r = s.registry;
  for (Object* o :
       {r.hp_android_di_meja, r.piring_ada_pisang_goreng_di_tangan, r.gelas_kopi_di_tangan, r.go_zovuz_seragam}) {
    Set::show(o);
  }
  // Scenario 0 misses the common part of isi_skenario_dalam_panel_hitam, which starts at 1, so the
  // remote has to be shown and tagged here.
  Set::show(r.remote_tv);
  Set::tag(r.remote_tv, tag::usable);
  s.reach(room_reach);
  s.bedroom_door_untagged();
  s.placement(spot::seat);
  s.wife_material(wife_face::plain);
  // Both the television and its sound source may be missing; the volume is lowered only when both
  // are there.
  if (auto* tv = s.tv(); tv && tv->audio_ss_channel) tv->audio_ss_channel->volume = 0.35f;
  s.cut_scene(38);
}

// Day 6: tofu and coffee, and the rent is due.
void day_six(const Set& s) {
  auto& r = s.registry;
  s.reach(room_reach);
  s.set_dialog(story_dialog::tofu_and_coffee);
  // Two separate counters: they agree here, but day_ten sets 9 and 10. HitungMundur starts
  // counting from jumlah_hari.
  r.jumlah_main = 6;
  r.jumlah_hari = 6;
  Set::show(r.hp_android_di_meja);
  Set::show(r.piring_tahu_di_tangan);
  Set::show(r.gelas_kopi_di_tangan);
  Set::tag(r.hp_android_di_meja, tag::none);
  Set::show(r.go_zovuz_seragam);
  s.table_phone_dark();
  s.wife_material(wife_face::sad);
  s.status(1);
  s.wife_to_start();
  // This is the one layout that gives the door the on_sight tag; others clear it or make it an
  // ordinary door.
  Set::tag(r.pintu_kamar_utama, tag::on_sight);
  if (auto* tv = s.tv()) tv->channel_tv_load_awal();
  s.status_hud_shown();
  s.spawn_and_look();
}

// Day 10: the salary arrives on the phone.
void day_ten(const Set& s) {
  auto& r = s.registry;
  s.reach(room_reach);
  r.jumlah_main = 9;
  r.jumlah_hari = 10;
  s.table_phone_shown_dark();
  s.status(2);
  Set::show(r.go_zovuz_seragam);
  Set::show(r.go_istrinya);
  s.wife_to_start();
  s.wife_material(wife_face::gaunt);
  s.set_dialog(story_dialog::payday);
  // The ringing runs as a routine of its own, so the rest of the layout is dressed without waiting
  // for it.
  s.run(r.proses_hp_berbunyi());
  s.movement(movement::look_only);
  s.bedroom_door_untagged();
  s.status_hud_shown();
  s.tv_next_channel();
  s.spawn_and_look();
}

void broke_by_mid_month(const Set& s) {
  auto& r = s.registry;
  // Silences whatever the room channel still plays, so that a ring from a previous layout does not
  // carry on into this one. loan_offer and what_if_borrowing begin the same way.
  if (AudioSource* ringing = s.channel(audio_channel::room)) ringing->stop();
  s.reach(room_reach);
  // jumlah_hari is left as it was, so a countdown started after this layout would use the earlier
  // value.
  r.jumlah_main = 13;
  s.table_phone_shown_dark();
  s.status(3);
  s.wife_to_start();
  s.wife_material(wife_face::gaunt_at_the_last);
  s.tv_next_channel();
  s.set_dialog(story_dialog::butts_from_the_ashtray);
  s.movement(movement::look_only);
  s.bedroom_door_untagged();
  s.status_hud_shown();
  s.spawn_and_look();
}

// The scripted series in which every spin loses.
void losing_series(const Set& s) {
  auto& r = s.registry;
  Set::show(r.hp_android_di_tangan);
  Set::show(s.hub.Panel_handphone);
  // The site is cleared before the game screen is shown; the other way round, the clearing could
  // take the fresh screen with it.
  phone::clear_site(s.hub);
  phone::show_game_screen(s.hub);
  s.phone_picture(picture::dice_game);
  s.reach(no_reach);
  s.tv_next_channel();
  s.status(4);
  phone::play_gambling_music(s.hub, 0.35f);
  s.movement(movement::frozen);
  s.set_dialog(story_dialog::lost_again);
  s.bedroom_door_untagged();
  // Started after the phone panel, the game screen, the dialog and the frozen movement are set, so
  // the series finds them ready.
  phone::scripted_spin_series(s.hub);
  s.status_hud_shown();
  s.spawn_and_look();
}

void bills_day(const Set& s) {
  auto& r = s.registry;
  s.reach(room_reach);
  Set::show(r.hp_android_di_meja);
  Set::show(r.gelas_kopi_di_meja);
  Set::show(r.cewek_SMP_celana_pendek);
  s.zovuz_material(r.cewek_SMP_celana_pendek, daughter_face::worried);
  Set::show(r.piring_ada_pisang_goreng_di_tangan_2);
  s.tv_off();
  Set::tag(r.hp_android_di_meja, tag::none);
  // Takes back the usable tag that the common part gave the remote. Layouts that leave this out
  // keep a remote the player can use.
  Set::tag(r.remote_tv, tag::none);
  s.table_phone_dark();
  s.status(5);
  s.set_dialog(motorbike_instalments);
  s.bedroom_door_untagged();
  s.run(r.proses_hp_berbunyi());
  s.status_hud_shown();
  s.placement(spot::seat);
  Set::hide(r.go_istrinya);
  s.give_look_back();
}

void landlord_calls(const Set& s) {
  auto& r = s.registry;
  s.reach(room_reach);
  // This layout gives no placement and no look-back of its own, so the player stays where the
  // preceding state left them.
  s.table_phone_shown_dark();
  s.status(6);
  Set::tag(r.remote_tv, tag::none);
  s.set_dialog(story_dialog::landlords_message);
  s.run(r.proses_hp_berbunyi());
  s.bedroom_door_untagged();
  s.status_hud_shown();
  s.tv_off();
}

// The money is nearly gone; the first dialog opens after the reveal.
void nearly_broke(const Set& s) {
  auto& r = s.registry;
  s.reach(close_reach);
  s.status(7);
  s.set_dialog(story_dialog::no_money_left);
  // The ray's counters start again from zero, so nothing eaten, sipped or used in an earlier
  // scenario counts towards this one.
  s.ray().jml_pisang_dimakan = 0;
  s.ray().jml_seruput_kopi = 0;
  s.ray().jml_interak = 0;
  Set::hide(r.go_istrinya);
  // The same situation needs a different spot on each device: preset 1 on desktop and 98 on
  // handheld. what_if_collector makes the same choice.
  s.placement(s.desktop() ? 1 : 98);
  Set::hide(s.settings.Button_run);
  // The stick is shrunk to nothing instead of hidden, as hilangkan_semua_tombol_hp does too. There
  // is no device test here, hence the check for a missing stick.
  if (s.settings.analog) s.settings.analog->set_local_scale(0);
  Set::tag(r.asbak, tag::none);
  Set::tag(r.remote_tv, tag::none);
  s.ray().hilangkan_kena_tag();
  s.bedroom_door_untagged();
  Set::show(r.Cube_deteksi_dapur);
  // isi_skenario_dalam_panel_hitam sets this to false just before the layout runs, so setting it
  // any earlier would be lost.
  s.hub.tampilkan_dialog = true;
  s.status_hud_shown();
  s.zovuz_material(r.go_zovuz_celana_pendek, daughter_face::sad);
  s.tv_off();
}

// A few hours later: the wife asks where the money went.
void hours_later(const Set& s) {
  auto& r = s.registry;
  s.hub.stop_musiknya(music_fade_out::slow_fade);
  s.reach(room_reach);
  s.set_dialog(story_dialog::where_is_the_money);
  Set::tag(r.hp_android_di_meja, tag::none);
  Set::tag(r.asbak, tag::none);
  Set::show(r.go_istrinya);
  Set::tag(r.remote_tv, tag::none);
  Set::name(r.go_istrinya, "istri");
  s.status(8);
  Set::show(r.go_istrinya);
  s.wife_to_start();
  s.bedroom_door_untagged();
  s.yaw(facing::bedrooms_end);
  Set::aksi(r.pintu_kamar_utama, door::closed);
  s.wife_material(wife_face::worried);
  s.run(r.proses_ambil_hp_di_meja(11));
  s.status_hud_shown();
  s.tv_off();
  s.placement(spot::seat);
  // On desktop nothing more is done. On handheld the rig's mode is set after give_look_back, so
  // that this mode is the one left standing.
  if (!s.desktop() && s.hub.characterControl) {
    s.give_look_back();
    // Given to the rig directly, so it is not remembered as the last movement mode.
    s.hub.characterControl->bisa_gerak(movement::handheld_look_only);
  }
}

// Day 103, after the slap: the wife at her dressing table, the suitcase in the wardrobe.
void packing(const Set& s) {
  auto& r = s.registry;
  s.glitch_off();
  s.hub.stop_musiknya(music_fade_out::slow_fade);
  s.placement(spot::dressing_table);
  s.reach(close_reach);
  s.movement(movement::look_only);
  for (Object* o : {r.hp_android_di_meja, r.asbak, r.remote_tv}) Set::hide(o);
  s.tv_off();
  Set::show(r.tissue_wajah);
  for (Object* o : {r.kotak_rokok, r.korek_gas, r.motor_matik_parkir}) Set::hide(o);
  s.hub.play_audio_panjang_sekali(sound::weeping, true, true);
  Set::name(r.go_istrinya, "istri");
  // Two stools stand for one that has moved: hiding the first and showing the second must go
  // together, or the room would have two or none.
  Set::hide(r.bangku_meja_rias_1);
  Set::show(r.bangku_meja_rias_2);
  Set::hide(r.Panel_status_player);
  s.wife_to_start();
  // The bedroom door becomes one that can be opened and the suitcase a thing that can be used,
  // while the wardrobe doors in front of it are closed and untagged further down.
  Set::tag(r.pintu_kamar_utama, tag::door);
  Set::tag(r.tas_koper_nutup_di_lemari, tag::usable);
  s.yaw(facing::kitchen_end);
  for (Object* d : {r.pintu_kamar_utama, r.pintu_kanan_lemari, r.pintu_kiri_lemari, r.pintu_kamar_mandi}) {
    Set::aksi(d, door::closed);
  }
  s.wife_material(wife_face::worried_by_the_debts);
  Set::tag(r.pintu_kanan_lemari, tag::none);
  Set::tag(r.pintu_kiri_lemari, tag::none);
  s.ray().aktifkan_klik_baju(tag::none);
  s.tv_off();
  // Comes last, so the cut scene begins with the people, doors and materials already in place.
  s.cut_scene(14);
}

void the_night(const Set& s) {
  auto& r = s.registry;
  s.night_reset(37, movement::night);
  s.ray().aktifkan_saklar(tag::light_switch);
  Set::aksi(r.laci_meja_makeup, 1);
  Set::show(r.Cube_deteksi_cari_makanan);
  // The trigger carries no tag; what sets it apart tonight is the changed name on the next line.
  // Code that looks for its usual name will not match it.
  Set::tag(r.Cube_deteksi_cari_makanan, tag::none);
  Set::name(r.Cube_deteksi_cari_makanan, "Cube_deteksi_cari_makanan_malam");
  // Tagged before bedroom_tidied, which shuts the bedroom door but keeps its tag, so that door
  // ends up closed and still openable.
  for (Object* d : {r.pintu_kamar_utama, r.pintu_kamar_zovuz, r.pintu_kamar_mandi}) Set::tag(d, tag::door);
  s.bedroom_tidied();
  s.open_dialog(pitch_dark);
  // The player is alone in the house: the wife and both figures of the girl are put away.
  for (Object* o : {r.go_istrinya, r.go_zovuz_celana_pendek, r.go_zovuz_seragam}) Set::hide(o);
  s.status_hud_shown();
}

void emptied_house(const Set& s) {
  s.glitch_off();
  s.hub.stop_musiknya(music_fade_out::slow_fade);
  s.living_room_emptied();
  s.placement(spot::seat);
  s.kitchen_mess(true);
  s.movement(movement::thug_night);
  s.status(11);
  // Wider than close_reach, narrower than the 3.5 of what_if_collector, which uses the same
  // emptied rooms.
  s.reach(2.5f);
  s.doors_and_lamps_reset(door::closed);
  s.text_jitter_on();
  s.floor_clutter();
  s.cut_scene(18);
  s.status_hud_shown();
  s.give_look_back();
}

void dying_night(const Set& s) {
  auto& r = s.registry;
  s.glitch_off();
  s.hub.stop_musiknya(music_fade_out::slow_fade);
  s.living_room_emptied();
  s.kitchen_mess(true);
  for (Object* o : {r.go_mas_zazi, r.spidol, r.tulisan_maafin}) Set::show(o);
  if (auto* b = s.body()) b->ganti_animasinya(body_pose::lying_wounded);
  s.body_material(body_face::calm);
  // Moved only if both the body and its marker exist; otherwise the body stays where it stands.
  // The phone on the floor follows the same rule.
  if (r.go_mas_zazi && r.lokasi_mas_zazi_sekarat) r.go_mas_zazi->place_at(*r.lokasi_mas_zazi_sekarat);
  if (r.hp_android_di_lantai && r.lokasi_hp_mas_zazi_sekarat)
    r.hp_android_di_lantai->place_at(*r.lokasi_hp_mas_zazi_sekarat);
  // The screen is lit while the phone may still be hidden; floor_clutter shows it further down.
  s.screen_picture(r.hp_android_di_lantai, phone_screen::lit);
  if (!r.lightnya.empty()) Set::show(r.lightnya[0]);
  Set::hide(r.hp_android_mas_zazi);
  s.status(12);
  // The player's camera goes off before the scene's own camera comes on, so the dying man is seen
  // from outside. lesson_night, didir_alone and countdown_day change over in the same order.
  s.main_camera(false);
  Set::show(r.Camera_ngelihat_mas_zazi_sekarat);
  if (auto* b = s.body()) b->ganti_arah_kepala(0);
  for (Object* d : {r.pintu_kamar_utama, r.pintu_kamar_zovuz, r.pintu_kamar_mandi}) Set::aksi(d, door::closed);
  Set::tag(r.pintu_kamar_utama, tag::none);
  Set::tag(r.pintu_kamar_zovuz, tag::none);
  s.text_jitter_on();
  s.run(s.hub.sc_Material_Menghitam->FadeAllToBlack());
  Set::hide(r.Panel_status_player);
  s.floor_clutter();
  // The dialog is chosen before the cut scene starts, so that the scene finds the_doctors_orders
  // already set.
  s.set_dialog(the_doctors_orders);
  s.cut_scene(20);
}

void lesson_night(const Set& s) {
  auto& r = s.registry;
  s.night_reset(41, movement::frozen);
  s.bedroom_tidied();
  // Set after bedroom_tidied, which closes indoor doors but leaves this one alone.
  Set::aksi(r.pintu_depan, door::wide_open);
  Set::show(r.go_istrinya);
  Set::show(r.go_zovuz_celana_pendek);
  Set::hide(r.go_zovuz_seragam);
  s.wife().istri_duduk_di_kamar_zovuz();
  s.main_camera(false);
  Set::show(s.camera(cut_camera::homework_in_her_room));
  // The girl is shown first and then seated. If her component is missing she is still visible,
  // just not posed.
  if (auto* zovuz = s.zovuz_at_home(r.go_zovuz_celana_pendek)) zovuz->zovuz_duduk_di_kamar_zovuz();
  // night_reset has just shown this panel, so hiding it any earlier would have no effect.
  Set::hide(r.Panel_status_player);
  Set::show(r.go_mas_zazi);
  s.screen_picture(s.hub.scene().find("tempat_tidur_zovuz"), 1);
  s.cut_scene(20);
}

void day_132(const Set& s) {
  auto& r = s.registry;
  s.glitch_off();
  s.placement(spot::seat);
  s.reach(room_reach);
  s.table_cleared(r.hp_android_di_meja);
  s.status(14);
  s.wife_to_start();
  s.bedroom_door_untagged();
  s.yaw(facing::bedrooms_end);
  Set::aksi(r.pintu_kamar_utama, door::closed);
  // The phone moves from the table to the hand: table_cleared above hid the first, and this shows
  // the second.
  Set::show(r.hp_android_di_tangan);
  s.phone_picture(picture::dice_game);
  s.wife_material(wife_face::worried);
  // Turns the player's own view back on, which the cut-scene layouts turn off; the dialog that
  // follows is seen from the seat.
  s.main_camera(true);
  s.open_dialog(lost_everything);
  s.text_jitter_on();
  s.status_hud_shown();
}

// Day 134: Didir finds the body. From here on the player is Didir, and her own body is not in her view.
void didir_alone(const Set& s) {
  auto& r = s.registry;
  s.black_panel(black_panel::reveal);
  s.placement(spot::bedroom_door);
  s.yaw(facing::kitchen_end);
  s.movement(movement::didir_walks);
  s.reach(no_reach);
  s.table_cleared(r.hp_android_di_meja);
  s.body_laid_out();
  // Replaces the walking mode set above, so the player stands still when the cut scene begins. In
  // the same way the later yaw overrides the first one.
  s.movement(movement::frozen);
  s.status(8);
  s.wife().tempatkan_istri_di_scene_terpuruk();
  s.bedroom_door_untagged();
  s.yaw(facing::bedrooms_end);
  Set::aksi(r.pintu_depan, door::closed);
  Set::aksi(r.pintu_kamar_utama, door::closed);
  s.screen_picture(r.hp_android_mas_zazi, phone_screen::lit);
  s.phone_picture(picture::dice_game);
  s.main_camera(false);
  Set::show(s.camera(cut_camera::wife_slumped_at_the_door));
  Set::aksi(s.camera(cut_camera::wife_slumped_at_the_door), 1);
  s.cut_scene(27);
  s.ray().hilangkan_crosshair();
  s.glitch_off();
  s.beds_marked();
  // Withdraws the marker that proses_restart_gagal_selamterin_zovuz stores, so an old failure does
  // not linger once the story reaches this day. rescue_retry leaves the marker standing.
  s.hub.store().set_int(stored::failed_rescue, 0);
}

// Day -1: the countdown ends in a kitchen that is warm again.
void countdown_day(const Set& s) {
  auto& r = s.registry;
  Set::show(r.hp_android_di_meja);
  Set::show(r.piring_isi_ayam_di_tangan_didir);
  Set::show(r.go_mas_zazi);
  s.wife_material(wife_face::cooking_and_teaching);
  // The father's lesson pose is half of a pair: the girl is placed beside him by
  // tempatkan_zovuz_diajar_zazi below, and the lesson camera frames them.
  if (auto* b = s.body()) b->zazi_ngajarin_zovuz();
  for (Object* o : {r.asbak, r.kotak_rokok, r.hp_android_di_meja, r.korek_gas}) Set::hide(o);
  for (Object* o :
       {r.go_istrinya, r.buku_lks_kebuka, r.piring_isi_ayam_di_dapur, r.kotak_pensil_depan, r.gelas_teh_di_tangan}) {
    Set::show(o);
  }
  Set::hide(r.talenan_plastik);
  Set::hide(r.pisau_di_dapur);
  Set::show(r.buku_tulis_matematika_terbuka);
  Set::hide(r.hp_android_mas_zazi);
  s.tv_off();
  s.run(s.wife().proses_didir_ada_di_dapur_nyiapin_makanan());
  Set::show(r.go_zovuz_celana_pendek);
  if (auto* zovuz = s.zovuz_at_home(r.go_zovuz_celana_pendek)) zovuz->tempatkan_zovuz_diajar_zazi();
  // The two cameras of the stabbing are put away before the lesson camera is shown, so they cannot
  // compete with it for the picture.
  Set::hide(s.camera(cut_camera::stabbing_from_the_side));
  Set::hide(s.camera(cut_camera::stabbing_low));
  s.main_camera(false);
  Set::show(s.camera(cut_camera::lesson));
  s.cut_scene(31);
  Set::hide(r.Panel_status_player);
}

void rescue_retry(const Set& s) {
  auto& r = s.registry;
  s.hub.mainkan_musik(sound::rescue_music, music_fade::quick_fade);
  // Starts the sound of the timer. The countdown itself depends on isTimerRunning, which this
  // layout does not set.
  if (AudioSource* timer = s.channel(audio_channel::rescue_timer)) timer->play();
  s.black_panel(black_panel::reveal);
  s.placement(spot::bedroom_door);
  s.movement(movement::didir_walks);
  s.reach(close_reach);
  Set::hide(r.hp_android_di_meja);
  // The argument is the phone in the hand this time, since the one on the table was hidden a line
  // earlier.
  s.table_cleared(r.hp_android_di_tangan);
  s.status(8);
  s.wife().tempatkan_istri_di_scene_terpuruk();
  s.wife_material(wife_face::crying);
  s.bedroom_door_untagged();
  s.yaw(facing::kitchen_end);
  Set::aksi(r.pintu_depan, door::closed);
  Set::aksi(r.pintu_kamar_utama, door::closed);
  s.phone_picture(picture::dice_game);
  // Overrides the walking mode given above; rescue is the mode that remains.
  s.movement(movement::rescue);
  s.body_laid_out();
  // Puts the body and everything below it on the standard layer. Changing the top object alone
  // would leave its parts on their old layers.
  s.hub.SetLayerRecursively(r.go_mas_zazi, layer::standard);
  if (auto* b = s.body()) b->ganti_animasinya(body_pose::seated);
  // Must follow bedroom_door_untagged above, which would otherwise wipe this tag and leave the
  // bedroom door without one.
  Set::tag(r.pintu_kamar_utama, tag::door);
  // The girl's door is tagged usable and not door, and it is renamed; the name tells this use from
  // that of other usable things.
  Set::name(r.pintu_kamar_zovuz, "dihajar");
  Set::tag(r.pintu_kamar_zovuz, tag::usable);
  Set::hide(r.hp_android_di_tangan);
  s.screen_picture(r.hp_android_mas_zazi, phone_screen::lit);
  s.beds_marked();
  s.cut_scene(29);
  s.give_look_back();
}

void card_on_the_table(const Set& s) {
  s.placement(spot::seat);
  Set::show(s.registry.ktp_mas_zazi);
  Set::name(s.registry.ktp_mas_zazi, "ktp_mas_zazi");
  Set::tag(s.registry.ktp_mas_zazi, tag::usable);
}

void card_photo(const Set& s) {
  auto& r = s.registry;
  // Switches the main camera and its image to psx_kecil. Passing 0 to the same method brings psx
  // back.
  s.hub.ganti_ukuran_render_texture(1);
  Set::show(r.ktp_mas_zazi);
  Set::show(r.Panel_ambil_foto_ktp);
  phone::card_photo_active(s.hub, true);
  Set::show(r.posisi_camera_foto);
  Set::show(r.Camera_foto_ktp);
  phone::reset_card_photo(s.hub);
  Set::hide(r.hp_android_di_tangan);
  // Movement is frozen and the cursor shown below, so the player works the photo panel with a
  // pointer instead of walking about.
  s.movement(movement::frozen);
  s.placement(spot::seat);
  s.settings.munculkan_sesi_foto_ktp();
  s.cursor(true);
}

void loan_offer(const Set& s) {
  auto& r = s.registry;
  if (AudioSource* ringing = s.channel(audio_channel::room)) ringing->stop();
  Set::show(r.go_zovuz_seragam);
  Set::show(r.go_istrinya);
  s.wife_to_start();
  Set::show(r.hp_android_di_tangan);
  s.phone_picture(picture::chat_list);
  s.status(3);
  s.wife_to_start();
  s.wife_material(wife_face::gaunt);
  s.movement(movement::frozen);
  s.bedroom_door_untagged();
  s.status_hud_shown();
  // Replaces the chat list set above, so the phone shows the approved loan by the time the dialog
  // opens.
  s.phone_picture(picture::loan_approved);
  s.placement(spot::seat);
  s.open_dialog(story_dialog::the_loan_approved);
}

// What if: the friend's invitation to gamble.
void what_if_invitation(const Set& s) {
  auto& r = s.registry;
  Set::show(r.go_istrinya);
  Set::show(r.go_zovuz_seragam);
  Set::show(r.remote_tv);
  Set::tag(r.remote_tv, tag::usable);
  // Still usable, but under another name than the one it has elsewhere, so code that goes by name
  // can treat it differently.
  Set::name(r.remote_tv, "remote_tv_reset");
  s.reach(no_reach);
  s.bedroom_door_untagged();
  if (auto* tv = s.tv()) tv->channel_berita_load();
  Set::hide(r.hp_android_di_meja);
  Set::show(r.hp_android_di_tangan);
  s.phone_picture(picture::chat_list);
  Set::show(s.hub.Panel_handphone);
  phone::show_chat_screen(s.hub);
  phone::open_chat_on_site(s.hub, 1);
  s.cursor(true);
  // The money is read from the store, where many other layouts call status() with a preset; here
  // the panel starts from the player's saved sum.
  r.jumlah_uang_utama_player = s.hub.store().get_int(stored::savings);
  Set::show(r.Panel_status_player);
  // The common part has just shown this text and the second dark image, so both are hidden again
  // here. The text may be missing, and its object is asked for only when it exists.
  Set::hide(r.Text_level_kecanduan ? &r.Text_level_kecanduan->object() : nullptr);
  r.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
  Set::hide(r.Image_hitam_status_2);
  s.placement(spot::seat);
  s.give_look_back();
  // Started last, so the chat it continues is already open on the phone. what_if_borrowing opens
  // chat 2 in place of 1 and does not start this step.
  s.run(phone::chat_next_step(s.hub));
}

// What if: asking the same friend for money.
void what_if_borrowing(const Set& s) {
  auto& r = s.registry;
  if (AudioSource* ringing = s.channel(audio_channel::room)) ringing->stop();
  Set::show(r.hp_android_di_tangan);
  s.phone_picture(picture::chat_list);
  s.status(3);
  Set::show(s.hub.Panel_handphone);
  phone::show_chat_screen(s.hub);
  phone::open_chat_on_site(s.hub, 2);
  s.cursor(true);
  s.wife_to_start();
  s.wife_material(wife_face::gaunt_at_the_last);
  s.set_dialog(story_dialog::the_landlord_knocks);
  s.movement(movement::frozen);
  s.bedroom_door_untagged();
  s.status_hud_shown();
  s.spawn_and_look();
}

// What if: the collector comes at night.
void what_if_collector(const Set& s) {
  auto& r = s.registry;
  s.glitch_on(glitch_tint::white);
  s.living_room_emptied();
  // No drinking glass on the counter, because gelas_dilempar is shown further down.
  s.kitchen_mess(false);
  s.status(11);
  s.reach(3.5f);
  s.set_dialog(story_dialog::the_water_is_cut_off);
  s.doors_and_lamps_reset(door::open);
  s.text_jitter_on();
  s.hub.play_audio_panjang_sekali(sound::tinnitus, true, true);
  s.hub.mainkan_musik(sound::ruin_music, music_fade::quick_fade);
  // The volume is lowered before the sound is started below, so it does not begin at whatever
  // level the channel had before.
  if (AudioSource* door_sound = s.channel(audio_channel::room)) door_sound->volume = 0.35f;
  Set::show(r.go_preman);
  Set::show(r.Cube_penghenti_lihat_preman);
  Set::aksi(r.pintu_depan, door::open);
  if (AudioSource* door_sound = s.channel(audio_channel::room)) door_sound->play();
  Set::show(r.gelas_dilempar);
  s.movement(movement::frozen);
  s.floor_clutter();
  s.placement(s.desktop() ? 1 : 98);
  s.cut_scene(36);
}

// Ids 0 to 16 are the main run; the larger ones are extra entries such as the retry, the card and
// the what-ifs. 1557 has no set of its own and goes straight to short_cut. An id not listed
// changes nothing, so just the common setup applies.
void layout(const Set& s, int scenario) {
  switch (scenario) {
    case 0: return new_game(s);
    case 1: return day_six(s);
    case 2: return day_ten(s);
    case 3: return broke_by_mid_month(s);
    case 4: return losing_series(s);
    case 5: return bills_day(s);
    case 6: return landlord_calls(s);
    case 7: return nearly_broke(s);
    case 8: return hours_later(s);
    case 9: return packing(s);
    case 10: return the_night(s);
    case 11: return emptied_house(s);
    case 12: return dying_night(s);
    case 13: return lesson_night(s);
    case 14: return day_132(s);
    case 15: return didir_alone(s);
    case 16: return countdown_day(s);
    case 151: return rescue_retry(s);
    case 777: return card_on_the_table(s);
    case 999: return card_photo(s);
    case 1557: return s.short_cut(1557);
    case 9922: return loan_offer(s);
    case 99991: return what_if_invitation(s);
    case 99992: return what_if_borrowing(s);
    case 99993: return what_if_collector(s);
    default: return;
  }
}

}  // namespace

// Goes from general to particular: clear the registry and the phone site, apply what scenarios
// share, then let the layout override it. bills_day, for instance, untags the remote that was
// tagged here. Moving the layout ahead of the common part would undo such choices.
void sc_script_utama::isi_skenario_dalam_panel_hitam() {
  const Set s(*this);
  sc_skenario_game& r = s.registry;
  r.kosongkan_gameobject();
  phone::clear_site(*this);
  tampilkan_dialog = false;
  // Scenario 0 begins without the addiction text and the status image. The large ids pass this
  // test too, so they get the common setup before their own layout.
  if (id_skenario >= 1) {
    if (r.Text_level_kecanduan) {
      r.Text_level_kecanduan->object().show();
      r.Text_level_kecanduan->set_text(s.label(label_id::addiction));
    }
    Set::show(r.Image_hitam_status_2);
    r.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
    Set::show(r.remote_tv);
    Set::tag(r.remote_tv, tag::usable);
  }
  layout(s, id_skenario);
  // Runs after the layout whatever the scenario, even for an id that layout() does not know.
  phone::set_bet_level(*this);
}
