// The routes of the last endings: Didir stays and saves her daughter (the fifth ending), and both of Zazi's deaths
// followed by the epilogue at the food stall (the sixth).

#include <string>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "tools/playthrough/route_steps.h"
#include "tools/playthrough/routes.h"

// Day 103, the what-if start that asks Didir to stay or to run: she washes her face, looks into the mirror, and
// stays.
Route didir_stays(Player& play) {
  co_await play.use("tissue_wajah", 40);
  co_await play.use("Cube_interak_kaca", 40);
  co_await play.read_dialog(40);
  co_await play.press("Button_pilihan_kecil_1", 30);
  co_await play.read_dialog(40);
}

// Day 118: the husband comes home sacked and hungry, finds the daughter's door shut against him, and beats Didir at
// the daughter's desk.
Route day_118(Player& play) {
  co_await play.read_dialog(60);
  co_await play.read_dialog(60);
  co_await play.walk_to("Cube_deteksi_cari_makanan", 60);
  co_await play.use("Cube_deteksi_cari_makanan", 10);
  co_await play.read_dialog(30);
  co_await play.walk_to("siap_hajar", 60);
  co_await play.use("siap_hajar", 10);
  co_await play.walk_into("Cube_deteksi_kamar_zovuz", 60);
  co_await play.use("lokasi_trigger_pukul_didir_ngajar", 10);
  co_await play.read_dialog(30);
  co_await play.read_dialog(60);
}

// Day 132: the husband, jobless, waits in his seat for a man he has asked to the house, and points him at the bedroom.
Route day_132(Player& play) {
  co_await play.use("pelanggan_1", 120);
  co_await play.read_dialog(30);
  co_await play.use("tunjuk_pintu", 60);
  co_await play.read_dialog(30);
}

namespace {

// A first try that fails: her thumb is far too slow on the doors, and the time runs out on her.
Route too_slow(Player& play) {
  const Intended next;
  Route rescue = rescue_zovuz(play, 2);
  while (rescue.advance()) co_await next;
  co_await play.wait_until(
      "the failed rescue's black panel", [&play] { return play.can_press("Button_restart_gagal_selametin_zovuz"); },
      120);
  co_await play.press("Button_restart_gagal_selametin_zovuz");
  // The restart loads the house again, where the black panel is gone.
  co_await play.wait_until(
      "the house to load again", [&play] { return !rescue_failed(play); }, scene_change_seconds);
}

}  // namespace

// The second try, at six presses a second, in time: the customer faced, then the hug.
Route in_time(Player& play) {
  const Intended next;
  Route rescue = rescue_zovuz(play, 6);
  while (rescue.advance()) co_await next;
  co_await play.wait_until(
      "the daughter's door to give way", [&play] { return play.store().get_int(stored::failed_rescue) == 0; }, 5);
  co_await play.use("pelanggan_2", 30);
  co_await play.read_dialog(30);
  // Menu 19 has two answers: let him run, or stop him.
  const std::vector<std::string> answers(small_choices.begin(), small_choices.begin() + 2);
  co_await play.press_one_of(answers, 30);
  co_await play.read_dialog(60);
  co_await play.read_dialog(60);
}

// Day -1, which is only watched: the family at home as it was, and the fifth ending.
Route day_minus_one(Player& play) {
  co_await play.wait_until(
      "day -1", [&play] { return play.store().get_int(stored::scenario) == 16; }, 90);
  co_await play.reach_ending(5, 240);
  co_await play.press("Button_next_to_main_menu_game_over", 30);
  co_await play.reach_scene(scene_name::menu, scene_change_seconds);
}

Route she_stays(Player& play) {
  return in_turn(play, {didir_stays, day_118, day_132, too_slow, in_time, day_minus_one});
}

Route a_death(Player& play, int answer) {
  const Intended next;
  if (answer == 0) {
    Route signed_away = sign_and_die(play);
    while (signed_away.advance()) co_await next;
    co_return;
  }
  Route chase = the_chase(play);
  while (chase.advance()) co_await next;
  Route railway = the_railway(play);
  while (railway.advance()) co_await next;
}

namespace {

// From the what-if of day 103 in a game that has reached the fifth ending, then `rest`. The brutal shots' censor is
// on for odd seeds, so that both ways are played.
Route from_day_103(Player& play, Route (*rest)(Player&)) {
  const Intended next;
  const bool covers = play.options().seed % 2 == 1;
  Route start = what_if(play, 3, "5", [covers](Store& store) { store.set_int(stored::censor_brutal_shots, covers); });
  while (start.advance()) co_await next;
  Route story = rest(play);
  while (story.advance()) co_await next;
}

Route ending_5(Player& play) { return from_day_103(play, she_stays); }
// Both deaths and the epilogue.
Route ending_6(Player& play) { return from_day_103(play, both_deaths); }

}  // namespace

Route both_deaths(Player& play) {
  const Intended next;
  const int first = play.pick(2);
  Route leaving = in_turn(play, {she_leaves, the_dark_house, the_vanished_site});
  while (leaving.advance()) co_await next;
  Route offer = face_the_thug(play, first);
  while (offer.advance()) co_await next;
  Route death = a_death(play, first);
  while (death.advance()) co_await next;
  co_await play.reach_scene(scene_name::menu, scene_change_seconds);

  Route again = choose_what_if(play, 4);
  while (again.advance()) co_await next;
  Route other_offer = face_the_thug(play, 1 - first);
  while (other_offer.advance()) co_await next;
  Route other_death = a_death(play, 1 - first);
  while (other_death.advance()) co_await next;
  co_await play.reach_scene(scene_name::epilogue, scene_change_seconds);
  co_await play.reach_ending(6, 240);
  co_await play.press("Button_next_to_main_menu_game_over", 30);
  co_await play.reach_scene(scene_name::menu, scene_change_seconds);
}

void add_last_ending_routes(std::vector<RouteInfo>& all) {
  all.push_back({"ending-5",
                 "from the menu's what-if of day 103: Didir stays, fails the rescue once, saves her daughter on the "
                 "second try, and day -1 ends in the fifth ending",
                 ending_5});
  all.push_back({"ending-6",
                 "from the menu's what-if of day 103: Didir leaves, and Zazi dies both deaths in the seed's order, "
                 "the second from the menu's what-if of the debt collector, then the epilogue and the sixth ending",
                 ending_6});
}
