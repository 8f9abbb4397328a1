/*
 * Gathers the routes from each add function into one list, built on the first call and shared by
 * later ones.
 */
#include "tools/playthrough/routes.h"

const std::vector<RouteInfo>& routes() {
  static const std::vector<RouteInfo> all = [] {
    std::vector<RouteInfo> list;
    add_first_days_routes(list);
    add_last_ending_routes(list);
    add_ending_routes(list);
    add_later_days_routes(list);
    add_whole_game_routes(list);
    add_checkpoint_routes(list);
    add_monkey_routes(list);
    return list;
  }();
  return all;
}
