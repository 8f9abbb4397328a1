#include <cmath>

#include "common/random.h"
#include "phone/sc_dadu_berputar.h"

namespace {

// Where a spin count stands in the tables below, or -1.
int column(int spins) {
  switch (spins) {
    case 3: return 0;
    case 5: return 1;
    case 7: return 2;
    default: return -1;
  }
}

// A row holds for play counts up to `up_to`, with a value for 3, 5 and 7 spins.
struct Row {
  int up_to;
  std::array<int, 3> by_spins;
};

// The chance of a sure win in percent; a row of zeros has no draw.
constexpr Row sure_wins[] = {{0, {75, 50, 35}}, {3, {0, 0, 0}}, {5, {60, 50, 35}}, {1 << 30, {25, 20, 15}}};
// How many triples a series may have.
constexpr Row caps[] = {{5, {3, 4, 5}}, {10, {1, 3, 3}}, {1 << 30, {0, 1, 1}}};
// The chance of a bonus on a sure win, in percent.
constexpr Row bonus_chances[] = {
    {1, {99, 85, 70}}, {2, {90, 75, 70}}, {3, {80, 70, 70}}, {5, {50, 40, 30}}, {1 << 30, {15, 10, 5}},
};

template <std::size_t N>
int look_up(const Row (&table)[N], int play_count, int spins) {
  const int at = column(spins);
  if (at < 0 || play_count < 0) return -1;
  for (const Row& row : table) {
    if (play_count <= row.up_to) return row.by_spins[at];
  }
  return -1;
}

struct FacePrize {
  float face;
  std::array<float, 3> by_spins;
};

// The bet times this, halved, is what a triple pays; the bomb pays nothing.
constexpr FacePrize face_prizes[] = {
    {30, {3.0f, 1.35f, 0.8f}}, {90, {3.5f, 1.5f, 0.9f}},   {150, {4.5f, 1.8f, 1.1f}},
    {210, {0.0f, 0.0f, 0.0f}}, {270, {3.0f, 1.35f, 0.8f}}, {330, {3.0f, 1.35f, 0.8f}},
};

// The last spin of the first plays lands on one of these, never the plainest face nor the bomb.
constexpr std::array<float, 4> last_spin_faces{90, 150, 270, 330};

constexpr std::array<std::array<float, 3>, 6> forced_losses{{
    {30, 90, 150},
    {90, 150, 210},
    {210, 210, 210},
    {270, 150, 330},
    {30, 150, 330},
    {150, 30, 90},
}};

bool triple(const std::array<float, 3>& faces) { return faces[0] == faces[1] && faces[1] == faces[2]; }

}  // namespace

float dice::sure_win_chance(int play_count, int spins) { return float(look_up(sure_wins, play_count, spins)); }

int dice::win_cap(int play_count, int spins) { return look_up(caps, play_count, spins); }

int dice::bonus_chance(int play_count, int spins) { return look_up(bonus_chances, play_count, spins); }

float dice::face_multiplier(float face, int spins) {
  const int at = column(spins);
  if (at < 0) return 0;
  for (const FacePrize& prize : face_prizes) {
    if (prize.face == face) return prize.by_spins[at];
  }
  return 0;
}

int dice::bonus_draws(int spins) {
  switch (spins) {
    case 3: return 5;
    case 5: return 10;
    case 7: return 15;
    default: return 0;
  }
}

float dice::bonus_multiplier(int spins, int k) {
  switch (spins) {
    case 3: {
      constexpr std::array<float, 5> by_draw{1.5f, 2.5f, 3.5f, 5, 2};
      return k >= 0 && k < 5 ? by_draw[std::size_t(k)] : 1.5f;
    }
    case 5:
      switch (k) {
        case 6:
        case 9: return 2;
        case 7: return 2.5f;
        case 8: return 4;
        default: return 1.5f;
      }
    case 7:
      switch (k) {
        case 8: return 2;
        case 9:
        case 14: return 2.5f;
        case 10: return 3;
        case 11: return 3.5f;
        case 12: return 4;
        default: return 1.5f;
      }
    default: return 1;
  }
}

int dice::triple_prize(int bet, float face, int spins, int previous) {
  if (column(spins) < 0) return previous;
  // In single precision, as the site has always paid: 0.9 of 25,000 is 22,499.9994 before it is truncated.
  const float multiplied = float(bet) * face_multiplier(face, spins);
  int prize = int(multiplied);
  if (prize > 0) prize /= 2;
  return sc_dadu_berputar::RoundToNearest1000(float(prize));
}

float dice::addiction_growth(int new_balance, int bet) {
  float growth = 0.5f;
  if (bet > 0 && new_balance > bet) growth += new_balance / bet == 1 ? 0.5f : 1.0f;
  return growth;
}

int sc_dadu_berputar::RoundToNearest1000(float number) {
  // To the nearest hundred, despite the name; std::nearbyint sends an exact half to the even neighbour.
  const float hundreds = number / 100.0f;
  return int(std::nearbyint(hundreds)) * 100;
}

bool dice::chance(Random& random, float percent) { return random.value() < percent / 100; }

float dice::any_face(Random& random) { return faces[std::size_t(random.range(0, int(faces.size())))]; }

std::array<float, 3> dice::forced_loss(Random& random) {
  return forced_losses[std::size_t(random.range(0, int(forced_losses.size())))];
}

dice::SureWin dice::draw_sure_win(Random& random, int play_count, int spins) {
  SureWin sure;
  sure.face = any_face(random);
  const int percent = bonus_chance(play_count, spins);
  if (percent < 0) return sure;
  sure.bonus_chance = float(percent);
  sure.bonus_hit = chance(random, float(percent));
  sure.bonus = 1.5f;
  if (sure.bonus_hit) sure.bonus = bonus_multiplier(spins, random.range(0, bonus_draws(spins)));
  // A three-spin series shows its bonus but never reports the hit.
  if (spins == 3) sure.bonus_hit = false;
  return sure;
}

dice::Spin dice::draw_spin(Random& random, int play_count, int spins, int cap, std::array<float, 3> standing,
                           bool last_spin) {
  Spin spin;
  spin.faces = standing;
  spin.cap = cap;
  const float sure_chance = sure_win_chance(play_count, spins);
  if (sure_chance > 0) {
    spin.last_chance = sure_chance;
    spin.sure_win = chance(random, sure_chance);
  }
  if (!spin.sure_win) {
    for (float& face : spin.faces) face = any_face(random);
    if (triple(spin.faces)) {
      if (spin.cap > 0) {
        --spin.cap;
      } else {
        spin.faces = forced_loss(random);
      }
    }
  } else if (spin.cap > 0) {
    --spin.cap;
    spin.sure = draw_sure_win(random, play_count, spins);
    spin.sure_win_faces = true;
    spin.faces = {spin.sure.face, spin.sure.face, spin.sure.face};
    if (spin.sure.bonus_chance >= 0) spin.last_chance = spin.sure.bonus_chance;
  } else {
    // No win left: nothing is drawn, and the dice stop where they stand.
    spin.sure_win = false;
  }
  if (play_count <= 4 && last_spin && spin.cap >= 1) {
    spin.sure_win = true;
    const float face = last_spin_faces[std::size_t(random.range(0, int(last_spin_faces.size())))];
    spin.faces = {face, face, face};
  }
  return spin;
}
