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
