/*
 * Turns a link number, counted from 1, into the address set at build time; other numbers give an
 * empty view.
 */
#include "frontend/links.h"

#include <array>

std::string_view link_address(int link) {
  constexpr std::array<std::string_view, 6> addresses{LINK_STOREFRONT, LINK_TIPS_1,    LINK_TIPS_2,
                                                      LINK_MORE_GAMES, LINK_APP_STORE, LINK_VIDEOS};
  return link >= 1 && link <= int(addresses.size()) ? addresses[link - 1] : "";
}
