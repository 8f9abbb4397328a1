#pragma once

#include <string_view>
#include <vector>

#include "tools/playthrough/player.h"

struct RouteInfo {
  std::string_view name;
  std::string_view goal;
  Route (*make)(Player&);
};

const std::vector<RouteInfo>& routes();

// Each file of routes adds its own to the list.
void add_first_days_routes(std::vector<RouteInfo>& all);
void add_last_ending_routes(std::vector<RouteInfo>& all);
// The routes of the deaths after the wife's leaving: the signature and the railway.
void add_ending_routes(std::vector<RouteInfo>& all);
// The routes of the later days: both loans, the bills and the thirtieth day, to day 103.
void add_later_days_routes(std::vector<RouteInfo>& all);
void add_whole_game_routes(std::vector<RouteInfo>& all);
// Restless hands at the controls, from a checkpoint that the seed picks.
void add_monkey_routes(std::vector<RouteInfo>& all);
void add_checkpoint_routes(std::vector<RouteInfo>& all);
