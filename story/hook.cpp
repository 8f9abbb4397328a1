// What follows the last line of a dialog: one block per dialog id, or per repeat dialog id while the repeat flag is
// set; a key without a block does nothing.

#include "common/rendering.h"
#include "dialog/sc_isi_dialog.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/stage.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/effects/sc_text_glitch.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_ending_lari.h"
#include "world/scenes/sc_tanda_tangan.h"
#include "world/scenes/sc_televisi.h"
#include "world/stage.h"

namespace {

// The dialogs set for the next use or followed by a menu: the daughter's music turned down, her morning goodbye and
// her second ask for pocket money, the landlord's visit, and the collector inside the house.
constexpr int turn_it_down = 291;
// Repeat dialog 9 sets this id, and menus_after opens the daughter's gift menu when its lines end.
constexpr int off_to_school = 1;
constexpr int second_pocket_money = 9;
constexpr int the_landlords_visit = 21;
constexpr int the_collector_inside = 39;

// Dialogs whose end only starts a cut-scene, a short cut or a choice menu (with the player frozen and the cursor
// shown).
struct Next {
  // The dialog that has just ended, and the number to start; the table holding the row decides
  // whether that is a cut-scene, a short cut or a menu.
  int dialog;
  int id;
};

// An id listed here never reaches the switch in after_dialog, since by_table is asked first.
// Dialog 4000 starts cut-scene 5, while 4001 has no row and goes on to the chat.
constexpr Next cut_scenes_after[] = {
    {4000, 5}, {181, 34}, {185, 6},  {24, 9},   {281, 10}, {282, 10}, {283, 11}, {292, 35},
    {33, 13},  {374, 17}, {395, 21}, {41, 22},  {44, 23},  {46, 24},  {47, 25},  {50, 26},
    {541, 32}, {542, 33}, {55, 40},  {551, 41}, {552, 42}, {553, 43}, {554, 44},
};

constexpr Next short_cuts_after[] = {{182, 2}, {25, 4}, {362, 6}, {363, 7}, {391, 75}};

// Both approved loans open the same amount menu. Dialogs 27 and 183 open it too, but through the
// switch, because they must also set the bet level.
constexpr Next menus_after[] = {{off_to_school, choice_menu::daughter_gift},
                                {story_dialog::tofu_and_coffee, choice_menu::second_wife_gift},
                                {second_pocket_money, choice_menu::second_daughter_gift},
                                {the_landlords_visit, choice_menu::rent},
                                {story_dialog::the_loan_approved, choice_menu::loan_amount},
                                {story_dialog::the_second_loan_approved, choice_menu::loan_amount},
                                {story_dialog::landlords_message, choice_menu::rent_in_the_chat},
                                {story_dialog::sneaking_up, choice_menu::daughters_money},
                                {story_dialog::where_is_the_money, choice_menu::yell_or_slap},
                                {story_dialog::how_many_times, choice_menu::stay_or_leave},
                                {the_collector_inside, choice_menu::negotiate_or_run}};

// New scenario and day, checkpoint, then the day jump.
struct Jump {
  int dialog;
  int scenario;
  int day;
  float reach;
};

// The days have to agree with the checkpoints table in story/day_title.cpp, which has 103 for
// scenario 9 and 118 for scenario 13; otherwise continuing would land on another day.
constexpr Jump day_jumps_after[] = {{352, 9, 103, room_reach}, {353, 9, 103, room_reach}, {361, 13, 118, 2.5f}};

// Gives the blocks below one handle on the stage, the hub and the registry. It is passed as const,
// but that covers the handle alone: the blocks still change the objects behind it.
struct After : Stage {
  using Stage::Stage;

  sc_gerakan_istri& wife() const { return *hub.sc_Gerakan_Istri; }
  void menu(int id) const {
    movement(movement::frozen);
    cursor(true);
    registry.munculkan_Panel_kasih_pilihan(true, id);
  }
  // Shows the choice panel without passing a menu id, so it comes back with the choices it was
  // last given.
  void menu_again() const {
    movement(movement::frozen);
    cursor(true);
    show(registry.Panel_kasih_pilihan);
  }
  // Call this last, after the new scenario and day are set and the checkpoint is saved.
  void day_jump() const { cut_scene(37); }
  // Null when either the television or its component is absent, so callers must check.
  sc_televisi* tv() const { return registry.televisi ? registry.televisi->get<sc_televisi>() : nullptr; }
};

// Breakfast is over: the wife asks for money.
void shopping_money(const After& a) {
  // This menu has its own block instead of a row in menus_after because the status panel must come
  // up beside it.
  a.movement(movement::frozen);
  Stage::show(a.registry.Panel_status_player);
  a.registry.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
  a.cursor(true);
  a.registry.munculkan_Panel_kasih_pilihan(true, choice_menu::wife_gift);
}

// Starts the same walk as zovuz_leaves, with cut-scene 39 on top.
void zovuz_off_to_school(const After& a) {
  a.registry.sc_Gerakan_Anak_SMP->bergerak_ke_target(1);
  a.movement(movement::look_only);
  a.cut_scene(39);
}

// The news step is marked by renaming the two objects; after_the_news later gives the remote
// another name. The strings act as state, so their spelling must not drift.
void news_on_the_tv(const After& a) {
  a.banner(task::take_the_remote);
  Stage::name(a.registry.televisi, "tv_berita");
  Stage::name(a.registry.remote_tv, "remote_tv_berita");
}

void after_the_news(const After& a) {
  Stage::name(a.registry.remote_tv, "remote_tv_reset");
  a.run(a.registry.proses_hp_berbunyi());
}

// The phone and its chat screen are shown before chat 1 is opened, and the chat then runs on as a
// routine. Dialog 4001 later resumes it with the player typing.
void the_friends_message(const After& a) {
  Stage::show(a.hub.Panel_handphone);
  phone::show_chat_screen(a.hub);
  phone::open_chat_on_site(a.hub, 1);
  a.cursor(true);
  a.run(phone::chat_next_step(a.hub));
}

void the_wife_leaves(const After& a) {
  a.movement(movement::look_only);
  a.wife().bergerak_ke_target(1);
}

void zovuz_leaves(const After& a) {
  a.registry.sc_Gerakan_Anak_SMP->bergerak_ke_target(1);
  a.movement(movement::look_only);
}

// Reach, tag and picture are set together, so that the phone on the table can be used from across
// the room.
void phone_usable(const After& a) {
  a.reach(room_reach);
  Stage::tag(a.registry.hp_android_di_meja, tag::usable);
  a.registry.ganti_material_hp_di_meja(picture::dark);
}

// The pick-up routine is started but not waited for, so the site splash is requested right away.
void the_salary_to_the_site(const After& a) {
  a.run(a.registry.proses_ambil_hp_di_meja(4));
  a.phone_picture(picture::site_splash);
}

// Zovuz calls; the phone goes back on the table.
void phone_put_down(const After& a) {
  // The hand and table phones are separate objects, so one is hidden as the other is shown. The
  // table phone stays untagged here, and the_wife_explains makes it usable again.
  auto& r = a.registry;
  Stage::hide(a.hub.Panel_handphone);
  Stage::hide(r.hp_android_di_tangan);
  Stage::show(r.hp_android_di_meja);
  Stage::tag(r.hp_android_di_meja, tag::none);
  r.ganti_material_hp_di_meja(picture::dark);
  a.movement(movement::look_only);
  phone::stop_gambling_music(a.hub);
  a.reach(room_reach);
  a.hub.sc_Gerakan_Anak_SMP->anak_bs_diinteraksi(14);
}

void the_wife_explains(const After& a) {
  a.wife().bergerak_ke_target(5);
  a.movement(movement::look_only);
  Stage::tag(a.registry.hp_android_di_meja, tag::usable);
}

// Scenario 3 on day 17 is the pair the checkpoints table rebuilds. new_scenario has to come before
// the save, or the previous scenario would be stored.
void to_rent_day(const After& a) {
  a.reach(0);
  a.new_scenario(3, 17);
  a.hub.simpan_checkpoint();
  a.day_jump();
}

void the_phone_again(const After& a) {
  Stage::tag(a.registry.hp_android_di_meja, tag::usable);
  a.movement(movement::look_only);
  a.reach(room_reach);
}

// The no-loan flag is set before the bet level and the site are prepared, so both steps run with
// it already true.
void no_loan_to_the_site(const After& a) {
  Stage::show(a.hub.Panel_handphone);
  a.movement(movement::frozen);
  a.script.gak_pinjol = true;
  phone::set_bet_level(a.hub);
  a.phone_picture(picture::site_splash);
  phone::open_site(a.hub);
}

void loan_amount(const After& a) {
  a.menu(choice_menu::loan_amount);
  phone::set_bet_level(a.hub);
}

// Follows the order of to_rent_day, now with scenario 5 on day 23, and fades the music out before
// the jump.
void to_the_bills(const After& a) {
  a.hub.stop_musiknya(music_fade_out::quick_fade);
  a.cursor(false);
  a.new_scenario(5, 23);
  a.hub.simpan_checkpoint();
  a.day_jump();
}

void loan_to_the_site(const After& a) {
  a.movement(movement::frozen);
  a.cursor(true);
  Stage::show(a.hub.Panel_handphone);
  phone::open_site(a.hub);
  a.hub.stop_musiknya(music_fade_out::brisk_fade);
}

// The wife is moved to her starting place first, so that her walk begins out of sight in the
// kitchen.
void the_landlord_at_the_door(const After& a) {
  a.wife().tempatkan_istri_di_awal(wife_place::kitchen_out_of_sight);
  a.wife().bergerak_ke_target(1);
  a.reach(room_reach);
  Stage::tag(a.registry.pemilik_kontrakan, tag::usable);
}

void after_the_quarrel(const After& a) {
  a.hub.stop_musiknya(music_fade_out::steady_fade);
  a.run(a.registry.proses_ambil_hp_di_meja(9));
}

// Turns the phone into a camera. The card itself is untagged and the sphere marking its centre
// gets the on-sight tag instead, so aiming is judged by the middle of the card. The photo state is
// reset after it is made active, and the phone in the hand is hidden while the photo camera is
// shown. The player is frozen with the cursor on, leaving the panel as the means of control.
void card_photo(const After& a) {
  auto& r = a.registry;
  a.hub.ganti_ukuran_render_texture(1);
  Stage::show(r.ktp_mas_zazi);
  Stage::tag(r.ktp_mas_zazi, tag::none);
  Stage::show(a.settings.Sphere_buat_nandain_tengah_ktp);
  Stage::tag(a.settings.Sphere_buat_nandain_tengah_ktp, tag::on_sight);
  Stage::show(r.Panel_ambil_foto_ktp);
  phone::card_photo_active(a.hub, true);
  Stage::show(r.posisi_camera_foto);
  Stage::show(r.Camera_foto_ktp);
  phone::reset_card_photo(a.hub);
  Stage::hide(r.hp_android_di_tangan);
  a.movement(movement::frozen);
  a.cursor(true);
}

// The bills have a panel of their own, so this dialog cannot be a row in menus_after. The phone is
// shown in the hand with the bank's home picture.
void the_bills(const After& a) {
  a.movement(movement::frozen);
  a.cursor(true);
  a.registry.munculkan_panel_kasih_pilihan_tagihan(true, bills_menu);
  Stage::show(a.registry.hp_android_di_tangan);
  a.phone_picture(picture::bank_home);
}

void the_series_on_tv(const After& a) {
  a.movement(movement::look_only);
  Stage::name(a.registry.televisi, "tv_ggs");
  Stage::tag(a.registry.televisi, tag::usable);
}

// The collider is switched on together with the tag. This follows dialog 291, which
// zovuz_within_reach lines up.
void the_remote(const After& a) {
  Object* remote = a.registry.remote_tv_di_tangan_2;
  if (remote) {
    if (auto* sphere = remote->get<Collider>()) sphere->set_enabled(true);
  }
  Stage::tag(remote, tag::usable);
  a.banner(task::take_the_remote);
}

void zovuz_within_reach(const After& a) {
  a.movement(movement::look_only);
  Stage::tag(a.registry.cewek_SMP_celana_pendek, tag::usable);
  if (a.registry.cewek_SMP_celana_pendek) {
    if (auto* capsule = a.registry.cewek_SMP_celana_pendek->get<Collider>()) capsule->set_enabled(true);
  }
  // Sets dialog 291 for the next use of Zovuz; when that one ends, the_remote takes over.
  a.set_dialog(turn_it_down);
}

void to_the_toilet(const After& a) {
  a.movement(movement::free_raised);
  a.reach(2.5f);
  Stage::tag(a.registry.jamban, tag::usable);
}

// The right wardrobe door becomes usable under a new name, and the bedroom door works as a door
// again. Reach is cut to 1.35, against 2.5 for the toilet, so the player has to stand close.
void search_the_wardrobe(const After& a) {
  auto& r = a.registry;
  Stage::tag(r.pintu_kanan_lemari, tag::usable);
  Stage::name(r.pintu_kanan_lemari, "lemari_stop");
  Stage::tag(r.pintu_kamar_utama, tag::door);
  a.movement(movement::free_raised);
  a.reach(1.35f);
  a.banner(task::steal_her_savings);
}

// Time passes within the same day: the scenario becomes 8 but jumlah_hari is left alone. The black
// panel is therefore run directly with its own text, 1 second before it and 5 seconds on it,
// instead of going through day_jump. The television is silenced if it has a channel.
void hours_later(const After& a) {
  a.reach(0);
  a.hub.id_skenario = 8;
  a.cursor(false);
  a.hub.stop_musiknya(music_fade_out::steady_fade);
  a.hub.simpan_checkpoint();
  if (auto* tv = a.tv(); tv && tv->audio_ss_channel) tv->audio_ss_channel->stop();
  a.run(a.hub.proses_munculkan_panel_hitam_utama(a.label(label_id::hours_later), 5, 1, black_panel::fade_to_black));
}

// Dialog 361 gives scenario 13, day 118 and reach 2.5. All three are set before the checkpoint and
// the jump, which starts a cut-scene that relies on them.
void day_jump_to(const After& a, const Jump& jump) {
  a.hub.id_skenario = jump.scenario;
  a.cursor(false);
  a.reach(jump.reach);
  a.registry.jumlah_hari = jump.day;
  a.hub.simpan_checkpoint();
  a.day_jump();
}

// The drawer and the hat become usable, and the disguise count goes back to 0 so that nothing
// counted earlier carries over.
void the_disguise(const After& a) {
  Stage::tag(a.registry.laci_meja_makeup, tag::usable);
  Stage::tag(a.registry.topi_2, tag::usable);
  a.ray().jml_ala_menyamar = 0;
  a.banner(task::find_a_disguise);
  a.movement(movement::didir_walks);
}

void the_lights(const After& a) {
  a.movement(movement::free_raised);
  a.ray().aktifkan_saklar(tag::light_switch);
  a.banner(task::turn_on_the_lights);
}

void food_search(const After& a) {
  Stage::show(a.registry.Cube_deteksi_dapur);
  a.movement(movement::free_raised);
  Stage::tag(a.registry.Cube_deteksi_cari_makanan, tag::usable);
}

// The phone changes from the hand object to the floor object. It gets no usable tag yet; that
// comes when the electricity dialog ends.
void the_phone_dropped(const After& a) {
  a.sound(sound::taken);
  Stage::hide(a.registry.hp_android_di_tangan);
  Stage::show(a.registry.hp_android_di_lantai);
  a.movement(movement::look_only);
  a.cut_scene(19);
}

// The gambling music is stopped before the heartbeat starts, so the two do not overlap. The broken
// withdraw button is enabled because the task asks the player to keep pressing, and the task text
// glitches along with it.
void the_site_breaks(const After& a) {
  phone::stop_gambling_music(a.hub);
  a.hub.mainkan_musik(sound::racing_heart, music_fade::quick_fade);
  a.glitch_on(glitch_tint::white);
  phone::broken_withdraw_enabled(a.hub, true);
  a.banner(task::keep_pressing);
  a.hub.sc_Text_Glitch_task->aktif = true;
}

void thirsty(const After& a) {
  Stage::hide(a.registry.hp_android_di_tangan);
  a.banner(task::get_a_drink);
  // On desktop setting the movement is enough to let the player go. Elsewhere the player is first
  // placed standing at the seat, and the movement id is stored by hand.
  if (a.desktop()) {
    a.movement(movement::free_raised);
  } else {
    a.placement(spot::standing_at_the_seat);
    // The placement frees the handheld rig directly; stored too, or closing the pause menu would freeze it again.
    a.settings.id_gerak = movement::free_raised;
  }
  Stage::tag(a.registry.gelas_bening_satuan_buat_minum, tag::usable);
}

// The second step of the search for water: the glass is now in the hand and the tap is usable.
// the_bucket shows the glass again and moves the task to the bathroom, whose door it also opens
// up.
void the_tap(const After& a) {
  Stage::show(a.registry.gelas_bening_satuan_di_tangan);
  a.banner(task::drink_tap_water);
  a.movement(movement::free_raised);
  Stage::tag(a.registry.tuas_keran_air, tag::usable);
}

void the_bucket(const After& a) {
  Stage::show(a.registry.gelas_bening_satuan_di_tangan);
  a.banner(task::water_in_the_bathroom);
  a.movement(movement::free_raised);
  Stage::tag(a.registry.ember, tag::usable);
  Stage::tag(a.registry.pintu_kamar_mandi, tag::door);
}

// The operation runs from a component attached to the cigarette object. That object must exist,
// while a missing component means nothing starts.
void the_operation(const After& a) {
  if (auto* signature = a.registry.batang_rokok_di_tangan->get<sc_tanda_tangan>()) {
    a.run(signature->proses_dokter_membedah());
  }
}

// Leaves movement as it was, unlike After::menu, and shows the cursor for the choice. The phone
// screen used here is the material on the television object.
void call_or_write(const After& a) {
  a.cursor(true);
  a.registry.munculkan_Panel_kasih_pilihan(true, choice_menu::call_or_message);
  if (auto* screen = a.registry.televisi->get<sc_ganti_material>())
    screen->ganti_material_layar_hp(road_phone_screen::dark);
}

// The run's component sits on the coffee cup object, so removing that cup from the scene would
// break this ending.
void to_the_railway(const After& a) {
  if (auto* run = a.registry.gelas_kopi_di_meja->get<sc_ending_lari>()) a.run(run->proses_bundir_di_rel());
}

void look_for_food(const After& a) {
  a.banner(task::food_in_the_kitchen);
  a.movement(movement::free_raised);
}

// Zovuz's door is made usable under a special name, while the bedroom and bathroom doors act as
// plain doors. The routine is given dialog 44, which leads on to cut-scene 23 through the table.
void to_zovuz_door(const After& a) {
  auto& r = a.registry;
  Stage::tag(r.pintu_kamar_utama, tag::door);
  Stage::tag(r.pintu_kamar_zovuz, tag::usable);
  Stage::name(r.pintu_kamar_zovuz, "siap_hajar");
  Stage::tag(r.pintu_kamar_mandi, tag::door);
  a.movement(movement::free_raised);
  a.run(a.hub.proses_jeda_ganti_id_dialog(44));
}

// The customer is shown before his component is asked to turn the head. The door sound uses the
// long channel, leaving the effects channel free.
void the_first_customer(const After& a) {
  auto& r = a.registry;
  Stage::show(r.go_pelanggan_1);
  if (auto* customer = r.go_pelanggan_1->get<sc_gerakan_pelanggan>()) customer->ganti_arah_kepala(1);
  Stage::aksi(r.pintu_depan, door::wide_open);
  stage::sound_of_door(a.hub, r.pintu_depan, sound::door, a.hub.audio_ss_panjang);
}

void point_at_the_door(const After& a) {
  a.movement(movement::look_only);
  Stage::name(a.registry.pintu_kamar_utama, "tunjuk_pintu");
  Stage::tag(a.registry.pintu_kamar_utama, tag::usable);
}

void the_scream(const After& a) {
  if (auto* glitch = a.registry.gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>())
    glitch->munculkan_glitch_singkat();
  a.cut_scene(28);
}

// The first match wins, searched in the order cut-scenes, short cuts, menus, day jumps. The comma
// runs the void call and then returns true, so dialog 282 starts cut-scene 10 and stops the
// search.
bool by_table(const After& a, int id) {
  for (const Next& n : cut_scenes_after) {
    if (n.dialog == id) return a.cut_scene(n.id), true;
  }
  for (const Next& n : short_cuts_after) {
    if (n.dialog == id) return a.short_cut(n.id), true;
  }
  for (const Next& n : menus_after) {
    if (n.dialog == id) return a.menu(n.id), true;
  }
  for (const Jump& jump : day_jumps_after) {
    if (jump.dialog == id) return day_jump_to(a, jump), true;
  }
  return false;
}

// Repeat ids are numbered apart from dialog ids: repeat 18 starts cut-scene 1, while dialog 18
// hands the phone back. Never move a case from one switch to the other by number alone.
void after_repeat(const After& a, int id) {
  switch (id) {
    case 1: return a.run(a.registry.proses_ambil_hp_di_meja(1));
    case 5: return phone::choose_bet(a.hub);
    case 9:
      // The wife walks off and dialog 1 is set for later, so the daughter's gift menu follows once
      // that dialog has been read.
      a.movement(movement::look_only);
      a.wife().bergerak_ke_target(1);
      return a.set_dialog(off_to_school);
    case 13: return a.menu_again();
    case 18: return a.cut_scene(1);
    default: return;
  }
}

// The switch sees just the ids that by_table did not handle. A case added for an id already in a
// table would never run.
void after_dialog(const After& a, int id) {
  if (by_table(a, id)) return;
  switch (id) {
    case 0: return shopping_money(a);
    case 2: return zovuz_off_to_school(a);
    case 3: return news_on_the_tv(a);
    case 301: return after_the_news(a);
    case 4: return the_friends_message(a);
    case 4001: return a.run(phone::chat_player_typing(a.hub));
    case 8: return the_wife_leaves(a);
    case story_dialog::pocket_money: return zovuz_leaves(a);
    case 11: return phone_usable(a);
    case 12: return the_salary_to_the_site(a);
    case 13: return phone_put_down(a);
    case 14: return a.hub.sc_Gerakan_Anak_SMP->bergerak_ke_target(4);
    case 15: return the_wife_explains(a);
    case 16: return a.run(a.registry.proses_ambil_hp_di_meja(5));
    case 17: return to_rent_day(a);
    case 18: return the_phone_again(a);
    case 180: return no_loan_to_the_site(a);
    // Both ids share one block, as 401 and 402 do further down.
    case 183:
    case 27: return loan_amount(a);
    case 271: return to_the_bills(a);
    case 19: return loan_to_the_site(a);
    case 20: return the_landlord_at_the_door(a);
    case 23: return after_the_quarrel(a);
    case 26: return card_photo(a);
    case 28: return the_bills(a);
    case 29: return the_series_on_tv(a);
    case 291: return the_remote(a);
    case 293: return zovuz_within_reach(a);
    case 31: return to_the_toilet(a);
    case 32: return search_the_wardrobe(a);
    case 34: return hours_later(a);
    // Returns to the choice panel after a reply, keeping its choices, so the player can pick
    // again.
    case 351: return a.menu_again();
    case 364: return the_disguise(a);
    case 37: return the_lights(a);
    case 371: return food_search(a);
    case 372: a.movement(movement::free_raised); return a.cut_scene(15);
    case story_dialog::the_phone_keeps_ringing:
      // Opens the menu without freezing the player or showing the cursor, which is why it is not a
      // row in menus_after.
      return a.registry.munculkan_Panel_kasih_pilihan(true, choice_menu::answer_the_phone);
    case story_dialog::three_days_alone: return the_phone_dropped(a);
    // Completes the_phone_dropped: the phone lying on the floor can now be picked out by the
    // player.
    case story_dialog::the_electricity_runs_out: return Stage::tag(a.registry.hp_android_di_lantai, tag::usable);
    case 382: return the_site_breaks(a);
    case 383: return a.banner(task::press_refresh);
    case 385: return thirsty(a);
    case 386: return the_tap(a);
    case 387: return the_bucket(a);
    case 392: Stage::tag(a.registry.batang_rokok_meja, tag::usable); return a.movement(movement::look_only);
    case 393: return Stage::tag(a.registry.hp_android_di_tangan, tag::usable);
    case 394: return the_operation(a);
    case 40: return call_or_write(a);
    case 401:
    case 402: return to_the_railway(a);
    case 42: return look_for_food(a);
    case 43: return to_zovuz_door(a);
    case 48: return the_first_customer(a);
    case 49: return point_at_the_door(a);
    case 51: return the_scream(a);
    case 53: a.cursor(true); return a.registry.munculkan_Panel_kasih_pilihan(true, choice_menu::force_him_out_or_stab);
    // The player is frozen before the routine starts, so no step can be taken while the second
    // customer flees.
    case 531: a.movement(movement::frozen); return a.run(a.hub.proses_pelanggan2_kabur());
    case 532: return a.run(a.hub.proses_ending_peluk_1());
    case 54: return a.run(a.wife().proses_didir_pergi_ke_zovuz_diajar_zazi());
    default: return;
  }
}

}  // namespace

// The repeat flag decides which id counts, and the other is ignored. With the flag set and repeat
// id 9 the wife leaves, whatever id_dialog holds. The handle is built anew on each call and lives
// only until the block returns, so a routine started from it must not keep a reference to it.
void sc_script_utama::munculkan_skenario_setelah_dialog() {
  const After a(*this);
  if (sc_Isi_Dialog->dialog_berulang) return after_repeat(a, sc_Isi_Dialog->id_dialog_berulang);
  after_dialog(a, sc_Isi_Dialog->id_dialog);
}
