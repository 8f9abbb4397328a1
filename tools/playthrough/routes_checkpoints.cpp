// Every start of the menu in turn, the four what-if starts and the nineteen checkpoints, each played until the story
// moves on to its next scenario or reaches an ending.

#include <string>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "frontend/database.h"
#include "story/sc_script_utama.h"
#include "tools/playthrough/route_steps.h"
#include "tools/playthrough/routes.h"

namespace {

// Where the story stands, as the player sees it: the scene, the day's scenario and the endings on record.
struct StoryPoint {
  std::string scene;
  int scenario = 0;
  int stored_scenario = 0;
  std::string endings;
  bool operator==(const StoryPoint&) const = default;
};

StoryPoint story_point(const Player& play) {
  const sc_script_utama* hub = play.hub();
  return {std::string(play.scene().name()), hub ? hub->id_skenario : -1, play.store().get_int(stored::scenario),
          play.store().get_string(stored::endings_reached)};
}

// Plays `stretch` only until the story moves on from where it stood at the start.
Route until_the_story_moves(Player& play, Route stretch, std::string start_name) {
  const Intended next;
  const StoryPoint start = story_point(play);
  while (story_point(play) == start && stretch.advance()) co_await next;
  // A stretch may end on a cut-scene that still runs before the day moves on.
  co_await play.wait_until(
      "the story to move on from " + start_name, [&play, &start] { return story_point(play) != start; }, 60);
}

// The seed's pick of two ways on.
Route either(Player& play, Route (*one)(Player&), Route (*other)(Player&)) {
  const Intended next;
  Route chosen = play.pick(2) == 0 ? one(play) : other(play);
  while (chosen.advance()) co_await next;
}

Route refuse_or_take_the_link(Player& play) {
  const Intended next;
  Route chosen = play.pick(2) == 0 ? refuse_the_link(play, full_game) : first_days_on_the_site(play);
  while (chosen.advance()) co_await next;
}

Route refuse_or_take_the_loan(Player& play) {
  const Intended next;
  Route chosen = play.pick(2) == 0 ? turn_down_the_loan(play, full_game) : take_the_loan(play);
  while (chosen.advance()) co_await next;
}

Route stay_or_leave(Player& play) { return either(play, didir_stays, she_leaves); }

// The thug's offer: signed, which takes him to the signature, or the glass thrown and the run out of the door.
Route the_thug(Player& play) {
  const Intended next;
  const int answer = play.pick(2);
  Route offer = face_the_thug(play, answer);
  while (offer.advance()) co_await next;
  if (answer == 1) {
    Route run = the_chase(play);
    while (run.advance()) co_await next;
  }
}

Route start_of_the_game(Player& play) { return in_turn(play, {first_morning, refuse_or_take_the_link}); }

Route day_17_to_its_choice(Player& play) { return in_turn(play, {day_17, refuse_or_take_the_loan}); }

Route the_vanished_site_to_the_thug(Player& play) { return in_turn(play, {the_vanished_site, the_thug}); }

struct Start {
  // The what-if button, or 5 for the checkpoint list.
  int button;
  // The row of the checkpoint list.
  int row;
  Route (*play_on)(Player&);
};

// The menu's starts, in the order of its panel and its list.
constexpr Start starts[] = {
    {1, 0, refuse_or_take_the_link},
    {2, 0, refuse_or_take_the_loan},
    {3, 0, stay_or_leave},
    {4, 0, the_thug},
    {5, 0, start_of_the_game},               // day 0
    {5, 1, day_6},                           // six days on the site
    {5, 2, day_10},                          // payday
    {5, 3, day_17_to_its_choice},            // the first loan
    {5, 4, day_20},                          // after the rent
    {5, 5, day_23},                          // the motorbike's instalment
    {5, 6, day_30},                          // the bathroom
    {5, 7, the_slap},                        // angry at the wife
    {5, 8, stay_or_leave},                   // the wife crying in the room
    {5, 9, the_dark_house},                  // the dark house
    {5, 10, the_vanished_site_to_the_thug},  // left for several days
    {5, 11, day_118},                        // Didir chose to stay
    {5, 12, day_132},                        // out of money
    {5, 13, in_time},                        // Didir devastated: the rescue
    {5, 14, the_lane},                       // the chase
    {5, 15, the_railway},                    // the run
    {5, 16, sign_and_die},                   // the signature
    {5, 17, the_dying_night},                // the medicine
    {5, 18, day_minus_one},                  // day -1
};

// From a game that has reached every ending: the menu, Continue, the start, and into its scene.
Route open_start(Player& play, const Start& start) {
  const int language = play.options().language;
  co_await play.launch(scene_name::menu, [language](Store& store) {
    store.erase_all();
    buat_database(store);
    store.set_int(stored::language, language);
    store.set_int(stored::has_seen_an_ending, 1);
    store.set_string(stored::endings_reached, "123456");
  });
  co_await play.press("Button_try_another_ending", splash_seconds);
  co_await play.press("tombol_what_if_" + std::to_string(start.button));
  if (start.button == 5) {
    co_await play.press("cekpoint_" + std::to_string(start.row));
    co_await play.press("Button_proses_cekpoint");
  }
  co_await play.wait_until(
      "a scene of the game", [&play] { return play.scene().name() != scene_name::menu; }, scene_change_seconds);
  // The scene lays out its start in its first moments.
  co_await play.idle(1);
}

Route checkpoints(Player& play) {
  const Intended next;
  for (const Start& start : starts) {
    Route opened = open_start(play, start);
    while (opened.advance()) co_await next;
    const std::string name =
        start.button < 5 ? "what-if " + std::to_string(start.button) : "checkpoint row " + std::to_string(start.row);
    Route played = until_the_story_moves(play, start.play_on(play), name);
    while (played.advance()) co_await next;
  }
}

}  // namespace

void add_checkpoint_routes(std::vector<RouteInfo>& all) {
  all.push_back({"checkpoints",
                 "each of the four what-if starts and the nineteen checkpoints of the menu, played to the next "
                 "scenario or ending",
                 checkpoints});
}
