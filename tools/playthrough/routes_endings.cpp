// The routes of the two deaths that follow the wife's leaving: the signature that ends on the operating table, and the
// chase that ends on the railway. Both start at the menu of a game that has reached an ending, at the wife's choice.

#include <string>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "tools/playthrough/route_steps.h"
#include "tools/playthrough/routes.h"

namespace {

const std::string game_over_button = "Button_next_to_main_menu_game_over";

}  // namespace

// Day 103, as the wife: her face wiped, the mirror, and the choice to leave; the wardrobe packed, her own clothes put
// on, the disguise taken from the drawer, and out of the front door.
Route she_leaves(Player& play) {
  co_await play.use("tissue_wajah", 40);
  co_await play.use("Cube_interak_kaca", 40);
  co_await play.read_dialog(40);
  co_await play.press(small_choices[1]);
  co_await play.read_dialog();
  // She walks from here: to each thing, and uses it.
  for (const char* thing : {"pintu_kanan_lemari", "pintu_kiri_lemari", "tas_koper_nutup_di_lemari", "tas_koper_kebuka",
                            "kotak_kardus1_dalam", "kotak_kardus_1_luar", "kotak_kardus2_dalam", "kotak_kardus_2_luar",
                            "map_dokumen_dalam", "map_dokumen_luar"}) {
    co_await play.walk_to(thing);
    co_await play.use(thing);
  }
  // Any of her clothes will do.
  const std::string clothes = "klik_baju_" + std::to_string(1 + play.pick(9));
  co_await play.walk_to(clothes);
  co_await play.use(clothes);
  co_await play.read_dialog();
  for (const char* thing : {"baju_istri_doang_di_dalam", "laci_meja_makeup", "masker", "kacamata_hitam", "topi_2",
                            "pintu_kamar_utama", "pintu_kabur"}) {
    co_await play.walk_to(thing);
    co_await play.use(thing);
  }
  co_await play.reach_scene(scene_name::night, scene_change_seconds);
}

// The night he comes home to a dark, empty house: the lights switched on room by room, the kitchen searched, and the
// choice to eat nothing and sleep.
Route the_dark_house(Player& play) {
  co_await play.read_dialog(40);
  for (const char* light : {"saklar_utama", "saklar_anak", "saklar_tamu", "saklar_dapur", "saklar_mandi"}) {
    co_await play.walk_to(light);
    co_await play.use(light);
  }
  co_await play.read_dialog();
  co_await play.walk_to("Cube_deteksi_cari_makanan_malam");
  co_await play.use("Cube_deteksi_cari_makanan_malam");
  co_await play.read_dialog();
  co_await play.read_dialog(40);
  co_await play.press(small_choices[0], 30);
  co_await play.reach_scene(scene_name::house, scene_change_seconds);
}

// Days later, on the floor: the phone, the site that will not pay out and then is gone; a glass of water from the
// gallon and the tap; the bathroom.
Route the_vanished_site(Player& play) {
  co_await play.use("hp_android_di_lantai", 40);
  co_await play.read_dialog(40);
  co_await play.use("hp_android_di_lantai", 40);
  // Withdraw, again and again; then the page that is gone, refreshed until he gives up.
  co_await play.press_until("Button_withdraw_eror", "Button_refresh_404", 90);
  const std::vector<std::string> refresh = {"Button_refresh_404"};
  co_await play.press_offers_until(
      refresh, "the phone put away", [&play] { return !play.find("bagian_404"); }, 90);
  co_await play.read_dialog(30);
  co_await play.walk_to("gelas_bening_satuan_buat_minum");
  co_await play.use("gelas_bening_satuan_buat_minum");
  co_await play.walk_to("galon_ada_pompa_tombol");
  co_await play.use("galon_ada_pompa_tombol");
  const std::vector<std::string> pump = {"Button_pompa"};
  co_await play.press_offers_until(
      pump, "the gallon pumped dry", [&play] { return !play.find("pencetan_pompa_galon"); }, 60);
  co_await play.walk_to("tuas_keran_air");
  co_await play.use("tuas_keran_air");
  co_await play.read_dialog();
  co_await play.walk_to("ember");
  co_await play.use("ember");
}

Route face_the_thug(Player& play, int answer) {
  co_await play.walk_into("Cube_penghenti_lihat_preman", 40);
  co_await play.use("preman", 40);
  co_await play.read_dialog();
  co_await play.press(small_choices[std::size_t(answer)], 30);
}

// The operation: the thug's paper signed on the pad, the gown taken, the corridor and the operating room; then the
// dying night and the third ending, whose panel is answered.
Route sign_and_die(Player& play) {
  const Intended next;
  co_await play.reach_scene(scene_name::signature, scene_change_seconds);
  // The door behind him is out of the first view; turning to it brings the thug in.
  co_await play.look_at("interak_2", 40);
  co_await play.use("premanne_1", 40);
  co_await play.read_dialog();
  co_await play.use("pulpen_tanda_tangan", 40);
  co_await play.sign_on("area_ttd");
  co_await play.press("Button_confirm_TTD");
  co_await play.use("premanne_2", 60);
  co_await play.read_dialog();
  co_await play.use("baju_operasi_di_meja", 40);
  co_await play.read_dialog(60);
  Route night = the_dying_night(play);
  while (night.advance()) co_await next;
}

Route the_dying_night(Player& play) {
  co_await play.reach_scene(scene_name::dying_night, 90);
  co_await play.read_dialog(30);
  co_await play.reach_ending(3, 120);
  co_await play.press(game_over_button, 30);
}

// The glass thrown at the thug and the run out of the front door; the lane, where he catches the husband once; the
// restart, and the run to the main road.
Route the_chase(Player& play) {
  const Intended next;
  co_await play.walk_into("Cube_deteksi_kabur", 40, true);
  Route lane = the_lane(play);
  while (lane.advance()) co_await next;
}

Route the_lane(Player& play) {
  co_await play.reach_scene(scene_name::chase, scene_change_seconds);
  // Standing still, he is caught.
  co_await play.press("tombol_ulangi_kejar", 90);
  co_await play.wait_until(
      "the lane again after the restart",
      [&play] { return play.store().get_int(stored::captures) == 1 && play.scene().time() > 2; }, 30);
  co_await play.walk_into("Cube_deteksi_ending_kabur", 90, true);
}

// The run: the road, the collapse, the phone, one of the two last answers, the track; the fourth ending, whose panel
// is answered.
Route the_railway(Player& play) {
  co_await play.reach_scene(scene_name::run_ending, scene_change_seconds);
  // The road runs by itself for minutes before he falls.
  co_await play.read_dialog(200);
  co_await play.press_one_of(small_choices, 30);
  co_await play.read_dialog(30);
  co_await play.reach_ending(4, 90);
  co_await play.press(game_over_button, 30);
}

namespace {

// From the menu's what-if of day 103 in a game that has reached the fifth ending: she leaves, the dark house, the
// vanished site, up to the thug at the bathroom door.
Route to_the_thug(Player& play) {
  const Intended next;
  Route start = what_if(play, 3, "5");
  while (start.advance()) co_await next;
  Route leaving = in_turn(play, {she_leaves, the_dark_house, the_vanished_site});
  while (leaving.advance()) co_await next;
}

Route ending_3(Player& play) {
  const Intended next;
  Route way = to_the_thug(play);
  while (way.advance()) co_await next;
  Route thug = face_the_thug(play, 0);
  while (thug.advance()) co_await next;
  Route end = sign_and_die(play);
  while (end.advance()) co_await next;
  co_await play.reach_scene(scene_name::menu, scene_change_seconds);
}

Route ending_4(Player& play) {
  const Intended next;
  Route way = to_the_thug(play);
  while (way.advance()) co_await next;
  Route thug = face_the_thug(play, 1);
  while (thug.advance()) co_await next;
  Route run = the_chase(play);
  while (run.advance()) co_await next;
  Route end = the_railway(play);
  while (end.advance()) co_await next;
  co_await play.reach_scene(scene_name::menu, scene_change_seconds);
}

}  // namespace

void add_ending_routes(std::vector<RouteInfo>& all) {
  all.push_back({"ending-3",
                 "from the wife's choice in the menu: she leaves, the dark house, the vanished site, the thug's paper "
                 "signed, the operation and the dying night, to the third ending and back to the menu",
                 ending_3});
  all.push_back({"ending-4",
                 "from the wife's choice in the menu: she leaves, the glass thrown, caught once in the chase, the "
                 "escape and the railway, to the fourth ending and back to the menu",
                 ending_4});
}
