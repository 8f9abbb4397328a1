// The routes of the first days: the two first endings, the demo, and the instalment of day 25.

#include <string>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "tools/playthrough/route_steps.h"
#include "tools/playthrough/routes.h"

Route refuse_the_loan(Player& play, Edition edition) {
  const Intended next;
  Route days = to_the_second_chat(play);
  while (days.advance()) co_await next;
  Route rest = turn_down_the_loan(play, edition);
  while (rest.advance()) co_await next;
}

Route turn_down_the_loan(Player& play, Edition edition) {
  const Intended next;
  if (!edition.demo) {
    co_await play.press_until(std::string(send), "jawaban_2", 90);
    co_await play.press("jawaban_2");
  }
  co_await play.press_until(std::string(send), "Button_play", 90);
  for (int n = 0; n < 2; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
  // The landlord at the door: the money does not reach, so only talking is left.
  co_await play.use("pemilik_kontrakan", 90);
  co_await play.wait_until(
      "the rent's choice", [&play] { return play.can_press("Button_pilihan_kecil_1"); }, 60);
  // Paying only buzzes; a person tries the other button.
  for (int tries = 0; tries < 12 && play.find("Panel_kasih_pilihan"); ++tries) {
    co_await play.press_one_of(small_choices);
    co_await play.idle(1);
  }
  co_await play.use("mau_diomelin", 90);
  co_await play.reach_ending(2, 180);
  co_await play.press("Button_next_to_main_menu_game_over", 30);
  co_await play.press("Button_ok_tips_judi", 30);
  co_await play.reach_scene(edition.menu, scene_change_seconds);
}

Route refuse_the_link(Player& play, Edition edition) {
  co_await play.press_repeatedly("Button_kirim_pesan_WA_player", 4, 60);
  co_await play.press("jawaban_2", 30);
  co_await play.press_repeatedly("Button_kirim_pesan_WA_player", 6, 60);
  co_await play.read_dialog(60);
  co_await play.reach_ending(1, 60);
  co_await play.press("Button_next_to_main_menu_game_over", 30);
  co_await play.reach_scene(edition.menu, scene_change_seconds);
}

namespace {

// A new game to the friend's chat, then `rest`.
Route from_the_splash(Player& play, Edition edition, Route (*rest)(Player&, Edition)) {
  // A part's intentions are the route's own: each waits here while the player does it.
  const Intended next;
  Route start = new_game(play, edition);
  while (start.advance()) co_await next;
  Route morning = first_morning(play);
  while (morning.advance()) co_await next;
  Route end = rest(play, edition);
  while (end.advance()) co_await next;
}

Route ending_1(Player& play) { return from_the_splash(play, full_game, refuse_the_link); }
Route ending_2(Player& play) { return from_the_splash(play, full_game, refuse_the_loan); }
// The demo ends in one of the two: the seed takes the link or not.
Route demo_to_an_ending(Player& play) {
  return from_the_splash(play, demo_edition, play.pick(2) == 0 ? refuse_the_link : refuse_the_loan);
}

// Day 25, which no road of the story leads to: the game is started from a store that holds it, as a checkpoint
// start of the menu would leave it. The bike's instalment is asked for, and paid, and day 30 begins.
Route scenario_6(Player& play) {
  const int language = play.options().language;
  co_await play.launch(scene_name::house, [language](Store& store) {
    store.set_int(stored::language, language);
    store.set_int(stored::scenario, 6);
    store.set_int(stored::continue_mode, 5);
    store.set_int(stored::has_seen_an_ending, 1);
    store.set_int(stored::savings, 1'400'000);
  });
  co_await play.use("hp_android_di_meja", 60);
  std::vector<std::string> offers = small_choices;
  offers.emplace_back(send);
  co_await play.press_offers_until(
      offers, "the morning of day 30", [&play] { return play.store().get_int(stored::scenario) == 7; }, 240);
  co_await play.read_dialog(60);
}

}  // namespace

void add_first_days_routes(std::vector<RouteInfo>& all) {
  all.push_back({"ending-1",
                 "from the splash on a first run, refusing the link, to the ending panel and back to the menu",
                 ending_1});
  all.push_back({"ending-2", "from the splash, refusing the loan, through the tips and back to the menu", ending_2});
  all.push_back(
      {"scenario-6", "from a store that holds day 25, through the instalment's choice, to day 30", scenario_6});
  all.push_back({"demo", "the demo from its splash to an ending and back to its menu", demo_to_an_ending});
}
