// The timed cut-scenes between dialogs, one block per id; an id without a block does nothing.

#include "common/rendering.h"
#include "common/rupiah.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "story/cutscenes/cutscene.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/effects/sc_text_glitch.h"
#include "world/interaction/sc_camera.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/first_person_controller.h"
#include "world/scenes/sc_televisi.h"

namespace cutscene {

// Does nothing when the raycast has no crosshair object.
void Cut::crosshair(bool shown) const {
  if (Object* mark = ray().crosshair) mark->set_active(shown);
}

// Reads the balance from the registry, so jumlah_uang_utama_player must be changed before the
// call, as rent_paid and the_wifes_savings do. The formatted sum is also left in
// hub.format_rupiah. The slide runs on its own and the caller doesn't wait for it.
void Cut::savings_refreshed() const {
  hub.format_rupiah = hub.FormatToRupiah(registry.jumlah_uang_utama_player);
  registry.Text_tabungan_status->set_text(label(label_id::savings) + " " + hub.format_rupiah);
  run(registry.proses_text_tabungan_status_bergerak(status_slide::savings));
}

void Cut::body_material(int preset) const {
  if (auto* body = registry.go_mas_zazi->get<sc_gerakan_mas_zazi>()) body->ganti_materialnya(preset);
}

// Null when the scene has no television or the object lacks the component; tv_sound_stopped tests
// for it.
sc_televisi* Cut::tv() const { return registry.televisi ? registry.televisi->get<sc_televisi>() : nullptr; }

void Cut::tv_sound_stopped() const {
  if (auto* set = tv(); set && set->audio_ss_channel) set->audio_ss_channel->stop();
}

// The title is built from jumlah_hari at the moment of the call, so the day must be up to date by
// then; with 30 it reads the day label followed by "30". The title sequence runs on its own after
// this returns.
void Cut::day_title(int first_black_panel) const {
  run(hub.proses_munculkan_panel_hitam_utama(label(label_id::day) + " " + std::to_string(registry.jumlah_hari), 5, 1,
                                             first_black_panel));
}

void Cut::short_glitch() const {
  // The effect object is made active before its glitch is started.
  Stage::show(registry.gambar_efek_glitch_singkat);
  if (auto* glitch = registry.gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>())
    glitch->munculkan_glitch_singkat();
}

namespace {

// The dialogs that the cut-scenes open: the power back, his firing, his daughter's cry, the wife woken for the guest,
// the guest, the buyer's offer, the homework and the laugh over it, and the call from Mrs. Zuvi and what follows it.
constexpr int the_power_is_back = 17;
// The dialogs that the cut-scenes set for the next use: the rent transferred, the second loan rejected, and the
// morning's television.
constexpr int rent_transferred = 22;
constexpr int loan_rejected = 25;
constexpr int soaps_and_adverts = 3;
// The dialogs from here on are opened at once with open_dialog, while the three just above go
// through set_dialog.
constexpr int fired = 42;
constexpr int dont_hit_mum = 45;
constexpr int wake_up_didir = 47;
constexpr int the_guest = 48;
constexpr int the_buyers_offer = 51;
constexpr int homework = 54;
constexpr int three_quarters = 542;
constexpr int mrs_zuvi_calls = 551;
constexpr int the_call = 552;
constexpr int why_are_you_crying = 553;
constexpr int dont_come_back_yet = 554;

// The rent paid from the phone.
Routine rent_paid(Cut c) {
  Stage::show(c.registry.hp_android_di_tangan);
  c.phone_picture(picture::dark);
  co_await wait(1.5);
  c.phone_picture(picture::bank_home);
  co_await wait(2.5);
  c.sound(sound::taken, audio_channel::payment);
  c.phone_picture(picture::transfer_rent);
  co_await wait(2.5);
  c.phone_picture(picture::transfer_done);
  c.sound(sound::paid, audio_channel::payment);
  co_await wait(0.25);
  // Taken 6.75 seconds in, with the paid sound already playing. The new balance has to be stored
  // before savings_refreshed, which formats what the registry holds.
  c.registry.jumlah_uang_utama_player = take_money(c.registry.jumlah_uang_utama_player, 1'250'000);
  c.savings_refreshed();
  co_await wait(1.5);
  // The dialog is set before the landlord becomes usable, so the first click on him already finds
  // the right one.
  c.set_dialog(rent_transferred);
  Stage::tag(c.registry.pemilik_kontrakan, tag::usable);
  c.reach(room_reach);
  c.movement(movement::look_only);
  c.crosshair(true);
  co_await wait(1.5);
  Stage::hide(c.registry.hp_android_di_tangan);
}

Routine credit_bought(Cut c) {
  co_await wait(2);
  c.sound(sound::paid);
  c.phone_picture(picture::payment_done);
  co_await wait(1);
  c.open_dialog(the_power_is_back);
}

// Opens whatever dialog the starter set, after `seconds`.
Routine set_dialog_after(Cut c, double seconds) {
  co_await wait(seconds);
  c.hub.munculkan_dialognya();
}

Routine all_lost(Cut c) {
  Stage::show(c.registry.hp_android_di_tangan);
  c.phone_picture(picture::dark);
  phone::stop_gambling_music(c.hub);
  co_await wait(0.5);
  c.phone_picture(picture::loan_amount);
  co_await wait(2.5);
  c.sound(sound::refused, audio_channel::payment);
  c.phone_picture(picture::loan_rejected);
  co_await wait(2.5);
  // The dialog is set first and shown a quarter of a second later, 5.75 seconds after the cut
  // begins.
  c.set_dialog(loan_rejected);
  co_await wait(0.25);
  c.hub.munculkan_dialognya();
}

// Zovuz goes to her room while the bills are paid or put off.
Routine after_the_bills(Cut c) {
  c.movement(movement::look_only);
  if (auto* zovuz = c.registry.cewek_SMP_celana_pendek->get<sc_gerakan_anak_SMP_celana_pendek>()) {
    zovuz->bergerak_ke_target(1, 3);
  }
  co_await wait(2);
  c.phone_picture(picture::home);
  co_await wait(1);
  c.phone_picture(picture::site_splash);
  co_await wait(3.5);
  c.phone_picture(picture::dark);
  co_await wait(1.5);
  c.reach(room_reach);
  Stage::hide(c.registry.hp_android_di_tangan);
}

Routine rent_paid_by_chat(Cut c) {
  co_await wait(3);
  Stage::hide(c.hub.Panel_handphone);
  co_await wait(2);
  c.phone_picture(picture::site_splash);
  co_await wait(1.5);
  // With a reach of zero the player can't use anything while the day changes.
  c.reach(0);
  c.new_scenario(7, 30);
  // The checkpoint is saved after the new scenario is set, so a continue starts from the new one
  // and not from the one just finished.
  c.hub.simpan_checkpoint();
  // 37 is day_jump in the switch below, which darkens the screen and shows the day title.
  c.cut_scene(37);
}

// The wife's savings taken from the drawer.
Routine the_wifes_savings(Cut c) {
  co_await wait(1);
  Stage::hide(c.registry.uang_tabungan_istri);
  // As in rent_paid, the balance changes first and the status line is rewritten from it.
  c.registry.jumlah_uang_utama_player = add_money(c.registry.jumlah_uang_utama_player, 133'000);
  c.savings_refreshed();
  co_await wait(0.25);
  // The view goes back to the player's camera before movement is allowed, with a quarter of a
  // second on either side.
  c.hub.sc_Camera->kembali_ke_camera_player();
  co_await wait(0.25);
  c.movement(movement::look_only);
  co_await wait(0.25);
  c.set_dialog(story_dialog::sneaking_up);
  // Without its tag the bedroom door can't be used while the sneaking-up dialog is waiting.
  Stage::tag(c.registry.pintu_kamar_utama, tag::none);
  c.reach(2.5f);
}

Routine tissues(Cut c) {
  co_await wait(3);
  Stage::tag(c.registry.tissue_wajah, tag::usable);
}

Routine the_phone_rings(Cut c) {
  co_await wait(12);
  Stage::show(c.registry.hp_android_di_tangan);
  c.hub.play_audio_panjang_sekali(sound::ringing, true, true);
  c.phone_picture(picture::call_incoming);
  // The music starts to fade as the ringing begins.
  c.hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(2.5);
  c.open_dialog(story_dialog::the_phone_keeps_ringing);
}

Routine rings_again(Cut c) {
  c.movement(movement::free_raised);
  // The last argument is false just here, right before the call ends; where a long sound is to
  // begin, as eight lines further down, it is true.
  c.hub.play_audio_panjang_sekali(sound::ringing, true, false);
  co_await wait(0.5);
  c.sound(sound::call_ends);
  c.phone_picture(picture::dark);
  co_await wait(1);
  Stage::hide(c.registry.hp_android_di_tangan);
  co_await wait(7);
  Stage::show(c.registry.hp_android_di_tangan);
  c.hub.play_audio_panjang_sekali(sound::ringing, true, true);
  c.phone_picture(picture::call_incoming);
  co_await wait(2.5);
  // The cut ends on a choice, so what happens next depends on the player's answer.
  c.registry.munculkan_Panel_kasih_pilihan(true, choice_menu::answer_the_phone);
}

Routine to_the_emptied_house(Cut c) {
  c.movement(movement::free_raised);
  c.hub.hilangkan_semua_tombol_hp();
  co_await wait(1);
  c.sound(sound::call_ends);
  c.phone_picture(picture::dark);
  co_await wait(2);
  c.reach(0);
  c.new_scenario(11, 114);
  c.hub.simpan_checkpoint();
  co_await wait(0.5);
  c.black_text("");
  c.black_panel(black_panel::fade_to_black);
  // Kept in the store because it must outlast the scene that is about to be replaced. It has to be
  // written before the load below.
  c.hub.store().set_int(stored::continue_mode, 81);
  co_await wait(2);
  c.hub.scene().load(scene_name::house);
}

Routine the_floor_phone(Cut c) {
  co_await wait(4);
  c.banner(task::call_didir_again);
  co_await wait(2);
  // The phone on the floor becomes usable six seconds in, two seconds after the banner names the
  // task. Its dialog is set on the next line with no wait between, so no click can come before it.
  Stage::tag(c.registry.hp_android_di_lantai, tag::usable);
  c.set_dialog(story_dialog::three_days_alone);
}

Routine the_collector_calls(Cut c) {
  co_await wait(8);
  // A missing room channel only costs the ringing sound; the dialog still opens a second later.
  if (AudioSource* ringing = c.channel(audio_channel::room)) ringing->play();
  co_await wait(1);
  c.open_dialog(story_dialog::the_electricity_runs_out);
}

Routine the_motorbike(Cut c) {
  auto& r = c.registry;
  Stage::aksi(r.pintu_depan, door::wide_open);
  c.hub.sc_Gerakan_Mas_Zazi->mas_zazi_bawa_motor();
  co_await wait(1);
  c.black_text("");
  // This camera is named after the homework scene but also films the motorbike. It is hidden again
  // under the black panel, just before the main camera returns.
  Stage::aksi(c.camera(cut_camera::homework_in_her_room), 1);
  co_await wait(3.5);
  if (auto* mover = r.go_mas_zazi->get<sc_benda_bergerak_ke_target>()) mover->mas_zazi_gerak_membawa_motor();
  co_await wait(5);
  c.black_panel(black_panel::fade_to_black);
  co_await wait(1.5);
  // Everything from here to the reveal is clean-up that the player must not see: the door shut,
  // the cameras swapped, the motorbike parked and the player put in the living room.
  c.black_panel(black_panel::hold);
  Stage::aksi(r.pintu_depan, door::closed);
  Stage::hide(c.camera(cut_camera::homework_in_her_room));
  c.main_camera(true);
  c.hub.sc_Gerakan_Mas_Zazi->motor_diparkir();
  c.placement(spot::living_room);
  co_await wait(0.15);
  // Hidden only after motor_diparkir has run and a short wait has passed, so the parking is done
  // while the body is still active.
  Stage::hide(r.go_mas_zazi);
  c.black_panel(black_panel::reveal);
  co_await wait(1.25);
  Stage::show(r.Panel_status_player);
  r.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
  c.movement(movement::night);
  c.hub.sc_Text_Glitch->aktif = true;
  c.open_dialog(fired);
}

// Anger in Zovuz's room, and the days after it.
Routine the_anger(Cut c) {
  auto& r = c.registry;
  // The reference is to the object held by the hub, not to a local, so it can be used across the
  // waits below.
  sc_gerakan_istri& wife = *c.hub.sc_Gerakan_Istri;
  c.sound(sound::struck);
  wife.ganti_animasi(wife_pose::turned_to_her_daughter);
  wife.ganti_arah_kepala(0);
  Stage::hide(wife.buku_lks_di_tangan);
  Stage::show(r.gambar_efek_glitch);
  c.glitch_on(glitch_tint::black);
  // The index is checked against the length of the clip list: a list of ten allows 0 to 9. If the
  // list is too short the clip becomes null instead of being read past its end. The other clips
  // taken from suara_klipnya in this file get the same check.
  c.hub.audioSource_musik->clip =
      sound::heartbeat < int(c.hub.suara_klipnya.size()) ? c.hub.suara_klipnya[sound::heartbeat] : nullptr;
  c.hub.audioSource_musik->play();
  co_await wait(0.5);
  // Zovuz is reached through the wife's own link to her; without it only her reaction is left out.
  if (auto* zovuz = wife.sc_Gerakan_Anak_SMP_Celana_Pendek) {
    zovuz->ganti_arah_kepala(0);
    zovuz->ganti_animasi(1);
    zovuz->ganti_materialnya(daughter_face::seeing_her_mother_struck);
  }
  // The dialog stays up while the shots change behind it and is taken down about 25 seconds later,
  // when the screen begins to darken.
  c.open_dialog(dont_hit_mum);
  co_await wait(2.5);
  c.glitch_off();
  c.short_glitch();
  // The main camera goes off before the cut camera is shown, so the two don't draw together.
  c.main_camera(false);
  Stage::show(c.camera(cut_camera::husbands_anger));
  Stage::show(r.go_mas_zazi);
  c.hub.sc_Gerakan_Mas_Zazi->zazi_marah_di_kamar_zovuz();
  co_await wait(1.5);
  c.glitch_on(glitch_tint::red);
  Stage::aksi(c.camera(cut_camera::husbands_anger), 1);
  co_await wait(9);
  c.hub.play_audio_panjang_sekali(sound::smashing, false, true);
  co_await wait(6);
  c.hub.play_audio_panjang_sekali(sound::smashing, false, true);
  co_await wait(4);
  c.hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(2);
  c.hub.hilangkan_dialognya();
  c.black_panel(black_panel::fade_to_black);
  c.new_scenario(14, 132);
  c.black_text("");
  wife.ganti_animasi(wife_pose::stroking_her_hair);
  co_await wait(2);
  // Two seconds into the fade, so the change of pose and of camera falls in the dark. The
  // checkpoint and the jump to day_jump come after it.
  wife.ganti_animasi(wife_pose::standing);
  Stage::hide(c.camera(cut_camera::husbands_anger));
  c.hub.simpan_checkpoint();
  c.cut_scene(37);
}

Routine day_134(Cut c) {
  c.black_text("");
  c.black_panel(black_panel::fade_to_black);
  co_await wait(3);
  // The day is set directly and the title spells out 134 by itself on the next line; change the
  // two together.
  c.registry.jumlah_hari = 134;
  c.black_text(c.label(label_id::day) + " 134");
  c.sound(sound::day_title);
  c.status(15);
  co_await wait(3);
  c.open_dialog(wake_up_didir);
}

// There is no fade here: the cut expects the panel to be black already and uses the six seconds
// before the reveal to set the room, place the wife and show the hours-later text.
Routine the_wife_and_the_customer(Cut c) {
  auto& r = c.registry;
  Stage::hide(r.hp_android_di_tangan);
  Stage::show(r.hp_android_di_meja);
  r.ganti_material_hp_di_meja(picture::dark);
  Stage::show(r.kotak_rokok);
  Stage::show(r.asbak);
  Stage::tag(r.asbak, tag::usable);
  Stage::hide(r.bupet_mewah);
  Stage::show(r.go_istrinya);
  // Both go_istrinya and its component must exist, as neither is tested.
  r.go_istrinya->get<sc_gerakan_istri>()->tempatkan_istri_di_meja_rias_ketemu_pelanggan();
  co_await wait(1);
  c.black_text(c.label(label_id::hours_later));
  c.hub.sc_Text_Glitch->glitchDuration = 1;
  c.hub.sc_Text_Glitch->glitchStrength = 10;
  c.sound(sound::day_title);
  co_await wait(5);
  c.black_panel(black_panel::reveal);
  // Fifteen seconds of the shot pass before the knock, and the guest's dialog opens along with it.
  co_await wait(15);
  c.sound(sound::knock);
  c.open_dialog(the_guest);
}

Routine the_customer_leaves(Cut c) {
  if (auto* customer = c.registry.go_pelanggan_1->get<sc_gerakan_pelanggan>()) customer->bergerak_ke_target(0, 1);
  // Nothing is awaited here, so it is this co_return that makes the function a coroutine and gives
  // it a valid Routine to return.
  co_return;
}

// Didir on the floor; after a while the scene changes to the next shot.
Routine didir_on_the_floor(Cut c) {
  c.crosshair(false);
  Stage::hide(c.registry.Panel_status_player);
  if (AudioSource* long_sound = c.channel(audio_channel::long_sound)) {
    long_sound->clip = sound::weeping < int(c.hub.suara_klipnya.size()) ? c.hub.suara_klipnya[sound::weeping] : nullptr;
    // The weeping starts silent and looped; suara_fade_in, started just below, is what brings it
    // up.
    long_sound->volume = 0;
    long_sound->loop = true;
    long_sound->play();
  }
  c.run(c.hub.suara_fade_in());
  Stage::aksi(c.registry.pintu_kamar_utama, door::closed);
  Stage::tag(c.registry.pintu_kamar_utama, tag::door);
  co_await wait(25);
  // The short glitch covers the switch between the two cameras 0.8 seconds later.
  c.short_glitch();
  co_await wait(0.8);
  Stage::hide(c.camera(cut_camera::wife_slumped_at_the_door));
  Stage::show(c.camera(cut_camera::wife_hears_them));
  co_await wait(5);
  c.open_dialog(the_buyers_offer);
}

// Control goes to Didir: the door of Zovuz's room and the rescue bar.
void rescue_view(const Cut& c) {
  Stage::hide(c.camera(cut_camera::wife_hears_them));
  c.main_camera(true);
  if (c.desktop() && c.settings.personController)
    c.settings.personController->ResetCamera_player_PC(facing::kitchen_end);
  Stage::show(c.registry.gambar_efek_glitch);
  c.glitch_on(glitch_tint::red);
}

void rescue_start(const Cut& c) {
  c.movement(movement::didir_walks);
  c.reach(1.5f);
  if (AudioSource* timer = c.channel(audio_channel::rescue_timer)) timer->play();
  c.hub.Text_selamatkan_zovuz->set_text(c.label(label_id::save_zovuz));
  Stage::show(c.hub.Panel_task_selamatkan_zovuz);
  // The timer is switched on only after its text and panel are in place.
  c.hub.isTimerRunning = true;
  // The player is Didir now: her own body must not stand in her view.
  Stage::hide(c.registry.go_istrinya);
}

Routine the_rescue(Cut c) {
  auto& r = c.registry;
  Stage::hide(r.go_pelanggan_1);
  if (AudioSource* music = c.hub.musiknya_yg_mau_difade) {
    // The music source is reused for the rescue music: stopped, given its new clip and started
    // again. A new clip has to be followed by play() to be heard.
    music->stop();
    music->clip =
        sound::rescue_music < int(c.hub.suara_klipnya.size()) ? c.hub.suara_klipnya[sound::rescue_music] : nullptr;
    music->play();
  }
  Stage::show(r.go_mas_zazi);
  // Looked up once and tested at both uses. If the component is missing the man isn't posed, but
  // the rescue still starts.
  auto* body = r.go_mas_zazi->get<sc_gerakan_mas_zazi>();
  if (body) body->zazi_duduk_di_kursi_biru_jual_zovuz();
  Stage::show(r.hp_android_mas_zazi);
  if (auto* screen = r.hp_android_mas_zazi->get<sc_ganti_material>())
    screen->ganti_material_layar_hp(phone_screen::lit);
  // The layer is set on his whole hierarchy, so the child objects are switched along with him.
  c.hub.SetLayerRecursively(r.go_mas_zazi, layer::standard);
  Stage::aksi(r.go_mas_zazi, 0);
  if (body && body->anim_cc_mas_zazi) body->anim_cc_mas_zazi->set_aksi(0);
  Stage::tag(r.pintu_kamar_utama, tag::door);
  // The door gets a new object name as well as a tag, so code that looks at its name finds
  // "dihajar" from here on.
  Stage::name(r.pintu_kamar_zovuz, "dihajar");
  Stage::tag(r.pintu_kamar_zovuz, tag::usable);
  Stage::hide(r.hp_android_di_tangan);
  co_await wait(0.5);
  c.hub.sc_Gerakan_Istri->ganti_animasi(wife_pose::standing);
  co_await wait(0.1);
  // The view changes 0.6 seconds in and control follows 0.15 seconds later, so the player never
  // moves while a cut camera is still showing.
  rescue_view(c);
  co_await wait(0.15);
  rescue_start(c);
}

// Repeats only the view and the start. The bodies, doors and music that the_rescue prepares must
// already be in place.
Routine the_rescue_again(Cut c) {
  co_await wait(0.5);
  rescue_view(c);
  co_await wait(0.5);
  rescue_start(c);
}

// Time has run out: a black panel and a restart button, no more.
Routine the_rescue_failed(Cut c) {
  // The door game ends here, and nothing of it lies over the restart button.
  c.settings.lg_dobrak = false;
  c.settings.lg_diklik = false;
  c.settings.id_tombol_button_progress = 0;
  Stage::hide(c.registry.pencetan_pompa_galon);
  // Either sound source may be missing; those present are stopped so that a blow on the door
  // doesn't ring on over the panel.
  for (AudioSource* hit : {c.settings.audio_ss_pintu1, c.settings.audio_ss_pintu2}) {
    if (hit) hit->stop();
  }
  Stage::show(c.registry.Panel_tampilan_gagal_selametin_zovuz);
  c.sound(sound::failed_rescue);
  // The marker goes into the store so that it can outlast this scene.
  c.hub.store().set_int(stored::failed_rescue, failed_rescue_marker);
  c.hub.stop_musiknya(music_fade_out::steady_fade);
  c.cursor(true);
  co_await wait(2);
  // Asked for a second time after two seconds: if something hid the pointer in the meantime, it is
  // back for the restart button.
  c.cursor(true);
}

Routine the_lesson(Cut c) {
  co_await wait(1.5);
  // The camera's move starts here and has two seconds before the homework dialog opens.
  Stage::aksi(c.camera(cut_camera::lesson), 1);
  co_await wait(2);
  c.open_dialog(homework);
}

Routine the_family_at_the_table(Cut c) {
  auto& r = c.registry;
  co_await wait(0.35);
  auto* wife = r.go_istrinya->get<sc_gerakan_istri>();
  // She begins to set the plate down while still in view. The plate in her hand gives way to the
  // one on the table only half a second into the fade.
  wife->ganti_animasi(wife_pose::setting_down_a_plate);
  wife->ganti_arah_kepala(0);
  co_await wait(0.25);
  c.black_text("");
  c.black_panel(black_panel::fade_to_black);
  co_await wait(0.5);
  Stage::hide(r.piring_isi_ayam_di_tangan_didir);
  Stage::hide(r.gelas_teh_di_tangan);
  Stage::show(r.piring_isi_ayam_di_meja);
  co_await wait(1.5);
  c.hub.sc_Gerakan_Mas_Zazi->ganti_arah_kepala(3);
  if (auto* zovuz = r.go_zovuz_celana_pendek->get<sc_gerakan_anak_SMP_celana_pendek>()) zovuz->ganti_arah_kepala(5);
  // The embrace is posed while the panel is still black, a quarter of a second before the reveal.
  c.hub.sc_Gerakan_Istri->istri_peluk_zovuz_dan_zazi();
  co_await wait(0.25);
  c.black_panel(black_panel::reveal);
  co_await wait(1.25);
  c.open_dialog(three_quarters);
}

Routine the_card_taken_out(Cut c) {
  auto& r = c.registry;
  co_await wait(0.5);
  Stage::hide(r.hp_android_di_tangan);
  c.sound(sound::taken);
  co_await wait(0.75);
  c.sound(sound::taken);
  Stage::show(r.ktp_mas_zazi_di_tangan);
  c.sound(sound::taken);
  c.movement(movement::look_only);
  c.reach(room_reach);
  c.banner(task::card_on_the_table);
  co_await wait(0.5);
  Stage::show(r.ktp_mas_zazi);
  if (auto* material = r.ktp_mas_zazi->get<sc_ganti_material>()) material->ganti_matnya(0);
  // The card on the table is made usable last, after it is visible and has its material.
  Stage::tag(r.ktp_mas_zazi, tag::usable);
}

Routine to_day_thirty(Cut c) {
  c.hub.stop_musiknya(music_fade_out::steady_fade);
  c.black_text("");
  co_await wait(3);
  c.reach(0);
  // The id is read after the three-second wait, so it is the dialog current at that point that
  // decides whether the banner goes.
  if (c.script.id_dialog == 292) c.banner_hidden();
  c.cursor(false);
  c.new_scenario(7, 30);
  c.hub.simpan_checkpoint();
  // The remote is renamed, not just retagged; code that goes by its name sees "remote_tv_reset"
  // from now on.
  Stage::name(c.registry.remote_tv, "remote_tv_reset");
  c.black_panel(black_panel::fade_to_black);
  c.tv_sound_stopped();
  // The title begins with the panel on hold, since the fade was already started two lines above.
  // day_jump passes the fade instead.
  c.day_title(black_panel::hold);
}

Routine the_collector_arrives(Cut c) {
  co_await wait(1.5);
  c.movement(movement::free_raised);
}

// The shared change of day, reached as id 37 from rent_paid_by_chat and the_anger. Both set the
// scenario and save before coming here, because this routine only shows the day and doesn't change
// it.
Routine day_jump(Cut c) {
  c.hub.hilangkan_semua_tombol_hp();
  c.black_text("");
  co_await wait(0.15);
  c.black_panel(black_panel::fade_to_black);
  co_await wait(1.5);
  c.tv_sound_stopped();
  c.day_title(black_panel::fade_to_black);
}

// Day 0: the wife is in the bedroom until the player looks at its door.
Routine the_bedroom_door(Cut c) {
  co_await wait(1.5);
  Stage::tag(c.registry.pintu_kamar_utama, tag::on_sight);
}

Routine the_news(Cut c) {
  co_await wait(15);
  // Set before the television becomes usable, so a click can't bring up an older dialog.
  c.set_dialog(soaps_and_adverts);
  Stage::tag(c.registry.televisi, tag::usable);
}

Routine a_call(Cut c) {
  co_await wait(1);
  // Without this channel the alert is silent, but the dialog still opens two seconds later.
  if (AudioSource* phone = c.channel(audio_channel::phone_alert)) phone->play();
  co_await wait(2);
  c.open_dialog(mrs_zuvi_calls);
}

Routine the_stall(Cut c) {
  auto& r = c.registry;
  c.hub.anim_cc_bagian_task->set_aksi(shown::in);
  Stage::hide(r.piring_di_meja);
  Stage::show(r.gelas_kopi_di_meja);
  co_await wait(1.5);
  Stage::show(r.piring_tahu_di_meja);
  // The task panel is given a second action 1.5 seconds after the first, at the moment the plate
  // of tofu appears.
  c.hub.anim_cc_bagian_task->set_aksi(shown::slide_in);
  Stage::hide(r.hp_android_di_tangan);
  Stage::show(r.televisi);
  co_await wait(2.5);
  c.open_dialog(the_call);
}

Routine zovuz_turns(Cut c) {
  auto& r = c.registry;
  Stage::hide(r.piring_tahu_di_meja);
  Stage::show(r.piring_ada_pisang_goreng_di_tangan);
  Stage::hide(r.gelas_kopi_di_tangan);
  co_await wait(0.5);
  if (auto* zovuz = r.go_zovuz_seragam->get<sc_gerakan_anak_SMP>()) zovuz->ganti_arah_kepala(2);
  co_await wait(1.5);
  // The turn comes in two steps: the head first, then the full movement 1.5 seconds later, and the
  // dialog only after that.
  c.hub.sc_Gerakan_Anak_SMP->menoleh_didir_ditelepon_nangis();
  co_await wait(1.5);
  c.open_dialog(why_are_you_crying);
}

Routine zovuz_holds_her_mother(Cut c) {
  auto& r = c.registry;
  c.black_text("");
  c.black_panel(black_panel::fade_to_black);
  co_await wait(1.5);
  c.black_panel(black_panel::hold);
  // Zovuz is moved beside her mother under the held panel, and the plate in the hand is swapped
  // for the second one, so neither jump is seen.
  if (auto* zovuz = r.go_zovuz_seragam->get<sc_gerakan_anak_SMP>()) zovuz->penempatan_peluk_didir_jualan();
  Stage::hide(r.piring_ada_pisang_goreng_di_tangan);
  Stage::show(r.piring_ada_pisang_goreng_di_tangan_2);
  co_await wait(0.25);
  c.black_panel(black_panel::reveal);
  co_await wait(1.5);
  c.open_dialog(dont_come_back_yet);
}

// The second customer runs; the knife falls.
Routine the_customer_runs(Cut c) {
  auto& r = c.registry;
  co_await wait(1.5);
  Stage::show(r.go_istrinya);
  auto* wife = r.go_istrinya->get<sc_gerakan_istri>();
  wife->ganti_animasi(wife_pose::arms_hanging);
  Stage::show(r.pisau_di_tangan_didir);
  // The knife changes hands by hiding one object and showing another; from here on only
  // pisau_di_tangan_didir is in play.
  Stage::hide(r.pisau_di_tangan);
  if (auto* knife = r.pisau_di_tangan_didir->get<sc_ganti_material>()) knife->ganti_matnya(1);
  if (auto* customer = r.go_pelanggan_2->get<sc_gerakan_pelanggan_2>()) {
    customer->ganti_arah_kepala(0);
    customer->kabur_dari_rumah();
    // The head is set on both sides of kabur_dari_rumah, so it ends at 0 even if that call turns
    // it.
    customer->ganti_arah_kepala(0);
  }
  c.main_camera(false);
  Stage::show(c.camera(cut_camera::customer_flees));
  co_await wait(2);
  Stage::hide(c.camera(cut_camera::customer_flees));
  Stage::show(c.camera(cut_camera::knife_drops));
  c.hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(1.5);
  // The knife has to leave the hand before physics takes over, or it would still be tied to the
  // hand's movement. With an empty parentnya it keeps its present parent.
  if (!r.parentnya.empty()) r.pisau_di_tangan_didir->set_parent(r.parentnya[0]);
  // A kinematic body ignores gravity; clearing the flag is what lets the knife fall.
  if (auto* body = r.pisau_di_tangan_didir->get<Body>()) body->kinematic = false;
  co_await wait(0.5);
  if (AudioSource* timer = c.channel(audio_channel::rescue_timer)) timer->volume = 0.2f;
  c.sound(sound::knife_drops);
  co_await wait(2);
  Stage::hide(c.camera(cut_camera::knife_drops));
  Stage::show(c.camera(cut_camera::on_the_wife));
  co_await wait(1);
  // The ticking is lowered in two steps, to 0.2 when the knife drops and to 0.15 here.
  if (AudioSource* timer = c.channel(audio_channel::rescue_timer)) timer->volume = 0.15f;
  // Started and not awaited: this cut ends here, and the wife's walk to Zovuz carries the story
  // on.
  c.run(c.hub.sc_Gerakan_Istri->proses_pergi_ke_zovuz_yg_nangis());
}

}  // namespace

// Gives the routine above, which is local to its unnamed namespace, a name that cutscene.h can
// declare. The parameter is already a private copy, so it can be moved on.
Routine customer_runs(Cut c) { return the_customer_runs(std::move(c)); }

}  // namespace cutscene

// Maps a cut id to its routine. The local Cut is copied into the routine's frame, so it may go out
// of scope on return. Ids 10 and 11 share one routine, and ids 2, 3 and 4 fall to the default and
// give an empty Routine.
Routine sc_script_utama::proses_pakai_jeda(int id) {
  using namespace cutscene;
  const Cut c(*this);
  switch (id) {
    case 1: return rent_paid(c);
    case 5: return refusal_ending(c);
    case 6: return tips_ending(c);
    case 7: return credit_bought(c);
    case 8: return set_dialog_after(c, 2);
    case 9: return all_lost(c);
    case 10:
    case 11: return after_the_bills(c);
    case 12: return rent_paid_by_chat(c);
    case 13: return the_wifes_savings(c);
    case 14: return tissues(c);
    case 15: return the_phone_rings(c);
    case 16: return rings_again(c);
    case 17: return to_the_emptied_house(c);
    case 18: return the_floor_phone(c);
    case 19: return the_collector_calls(c);
    case 20: return set_dialog_after(c, 5);
    case 21: return death_at_home(c);
    case 22: return the_motorbike(c);
    case 23: return the_anger(c);
    case 24: return day_134(c);
    case 25: return the_wife_and_the_customer(c);
    case 26: return the_customer_leaves(c);
    case 27: return didir_on_the_floor(c);
    case 28: return the_rescue(c);
    case 29: return the_rescue_again(c);
    case 30: return the_rescue_failed(c);
    case 31: return the_lesson(c);
    case 32: return the_family_at_the_table(c);
    case 33: return the_final_ending(c);
    case 34: return the_card_taken_out(c);
    case 35: return to_day_thirty(c);
    case 36: return the_collector_arrives(c);
    case 37: return day_jump(c);
    case 38: return the_bedroom_door(c);
    case 39: return the_news(c);
    case 40: return a_call(c);
    case 41: return the_stall(c);
    case 42: return zovuz_turns(c);
    case 43: return zovuz_holds_her_mother(c);
    case 44: return sixth_ending(c);
    default: return {};
  }
}

// The hug has no id in the switch above and is started through this method, like the customer's
// flight below.
Routine sc_script_utama::proses_ending_peluk_1() { return cutscene::the_hug(cutscene::Cut(*this)); }

Routine sc_script_utama::proses_pelanggan2_kabur() { return cutscene::customer_runs(cutscene::Cut(*this)); }
