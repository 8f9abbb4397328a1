/*
 * Holds the amounts offered at seven bet levels and picks a level from the number of plays. A
 * level from bet_level is meant for amounts, which turns it into a table row.
 */
#include <array>

#include "phone/sc_panel_awal_dan_top_up.h"

namespace {

// Bet level by level: the top-ups offered, then the bets.
constexpr std::array<site::Amounts, 7> amount_table{{
    {{5'000, 10'000, 20'000, 25'000}, {5'000, 10'000, 20'000, 25'000}},
    {{15'000, 25'000, 35'000, 50'000}, {15'000, 25'000, 35'000, 50'000}},
    {{10'000, 15'000, 20'000, 25'000}, {10'000, 15'000, 20'000, 25'000}},
    {{20'000, 25'000, 50'000, 75'000}, {20'000, 25'000, 50'000, 75'000}},
    {{75'000, 100'000, 150'000, 200'000}, {75'000, 100'000, 150'000, 200'000}},
    {{75'000, 100'000, 125'000, 150'000}, {250'000, 500'000, 750'000, 1'000'000}},
    {{100'000, 150'000, 200'000, 250'000}, {500'000, 750'000, 1'000'000, 1'250'000}},
}};

}  // namespace

const site::Amounts* site::amounts(int level) {
  // Levels count from 1, so level 7 reads row 6; 0 or 8 gives null.
  if (level < 1 || level > int(amount_table.size())) return nullptr;
  return &amount_table[level - 1];
}

int site::bet_level(int play_count, bool no_loans, int current) {
  if (no_loans) return 1;
  if (play_count <= 3) return 1;
  if (play_count <= 5) return 3;
  if (play_count <= 9) return 2;
  switch (play_count) {
    case 10: return 4;
    case 13: return 1;
    case 14: return 3;
    // Counts 11, 12 and 15 upward keep the level already reached.
    default: return current;
  }
}
