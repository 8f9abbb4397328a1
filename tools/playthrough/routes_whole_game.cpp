// The whole game from an empty store: every ending, each reached by the menu's own roads.

#include <string>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "tools/playthrough/route_steps.h"
#include "tools/playthrough/routes.h"

namespace {

// The first ending from the splash; the second and then, through day 103, the fifth by New Game; the wife's choice of
// day 103 for the third and fourth, in the seed's order, with the epilogue after the second of them.
Route whole_game(Player& play) {
  const Intended next;
  Route first = new_game(play, full_game);
  while (first.advance()) co_await next;
  for (Route (*rest)(Player&, Edition) : {refuse_the_link, refuse_the_loan}) {
    if (rest == refuse_the_loan) {
      Route again = start_a_new_game(play, full_game);
      while (again.advance()) co_await next;
    }
    Route morning = first_morning(play);
    while (morning.advance()) co_await next;
    Route end = rest(play, full_game);
    while (end.advance()) co_await next;
  }
  Route third = start_a_new_game(play, full_game);
  while (third.advance()) co_await next;
  Route morning = first_morning(play);
  while (morning.advance()) co_await next;
  Route days = to_day_103(play);
  while (days.advance()) co_await next;
  Route stays = she_stays(play);
  while (stays.advance()) co_await next;

  Route choice = choose_what_if(play, 3);
  while (choice.advance()) co_await next;
  Route deaths = both_deaths(play);
  while (deaths.advance()) co_await next;
  co_await play.wait_until(
      "all six endings recorded",
      [&play] {
        const std::string reached = play.store().get_string(stored::endings_reached);
        for (char ending = '1'; ending <= '6'; ++ending) {
          if (reached.find(ending) == std::string::npos) return false;
        }
        return true;
      },
      5);
}

}  // namespace

void add_whole_game_routes(std::vector<RouteInfo>& all) {
  all.push_back({"whole-game",
                 "from an empty store to all six endings recorded, by the menu's own roads: the link refused, the loan "
                 "refused, day 103 and the wife who stays, then both deaths and the epilogue",
                 whole_game});
}
