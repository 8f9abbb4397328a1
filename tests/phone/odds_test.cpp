#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/random.h"
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_panel_awal_dan_top_up.h"

namespace {

using Faces = std::array<float, 3>;

bool triple(const Faces& faces) { return faces[0] == faces[1] && faces[1] == faces[2]; }
bool pays(const Faces& faces) { return triple(faces) && faces[0] != dice::bomb; }

struct Series {
  int paying_triples = 0;
  int triples = 0;
  Faces last{};
  // The cap left when the last spin was drawn.
  int cap_at_last = 0;
};

// A whole series as the game plays it: the dice start at rest, and after a triple they are at rest again before the
// next spin draws.
Series play_series(Random& random, int play_count, int spins) {
  Series series;
  int cap = dice::win_cap(play_count, spins);
  Faces standing = dice::resting;
  for (int left = spins - 1; left >= 0; --left) {
    const dice::Spin spin = dice::draw_spin(random, play_count, spins, cap, standing, left == 0);
    cap = spin.cap;
    series.triples += triple(spin.faces);
    series.paying_triples += pays(spin.faces);
    standing = triple(spin.faces) ? dice::resting : spin.faces;
    if (left == 0) {
      series.last = spin.faces;
      series.cap_at_last = spin.cap;
    }
  }
  return series;
}

constexpr int many = 6000;

// Wide enough for six thousand draws at any chance, narrow enough to tell the table's rows apart.
constexpr double tolerance = 0.025;

TEST(DiceOdds, SureWinsComeAsOftenAsTheTableSays) {
  struct Case {
    int play_count;
    int spins;
    double percent;
  };
  for (const Case& c :
       {Case{0, 3, 75}, Case{0, 5, 50}, Case{0, 7, 35}, Case{1, 3, 0}, Case{3, 7, 0}, Case{4, 3, 60}, Case{5, 5, 50},
        Case{4, 7, 35}, Case{6, 3, 25}, Case{10, 5, 20}, Case{30, 7, 15}, Case{8, 4, 0}}) {
    Random random(std::uint64_t(100 + c.play_count * 10 + c.spins));
    int sure = 0;
    for (int i = 0; i < many; ++i) {
      // A first spin, with a win left and more spins to come.
      sure += dice::draw_spin(random, c.play_count, c.spins, 3, dice::resting, false).sure_win_faces;
    }
    EXPECT_NEAR(double(sure) / many, c.percent / 100, tolerance) << c.play_count << " plays, " << c.spins << " spins";
  }
}

TEST(DiceOdds, NoSeriesPaysMoreTriplesThanItsCapAndTheFirstPlaysEndOnAWin) {
  struct Case {
    int play_count;
    int spins;
    int cap;
  };
  for (const Case& c : {Case{0, 3, 3}, Case{0, 5, 4}, Case{0, 7, 5}, Case{2, 3, 3}, Case{4, 5, 4}, Case{5, 7, 5},
                        Case{6, 3, 1}, Case{8, 5, 3}, Case{10, 7, 3}, Case{11, 3, 0}, Case{14, 5, 1}, Case{40, 7, 1}}) {
    Random random(std::uint64_t(7 + c.play_count * 10 + c.spins));
    // The last spin of the first plays wins without using the cap.
    const bool early = c.play_count <= 4;
    int most = 0;
    for (int i = 0; i < 3000; ++i) {
      const Series series = play_series(random, c.play_count, c.spins);
      most = std::max(most, series.paying_triples);
      ASSERT_LE(series.paying_triples, c.cap + int(early)) << c.play_count << " plays, " << c.spins << " spins";
      if (early && series.cap_at_last >= 1) {
        ASSERT_TRUE(pays(series.last));
        ASSERT_NE(series.last[0], 30.0f);
      }
    }
    if (c.cap > 0) {
      EXPECT_GE(most, c.cap) << c.play_count << " plays, " << c.spins << " spins never reached the cap";
    }
  }
}

TEST(DiceOdds, WithNoWinLeftATripleBecomesALossAndASureWinDrawsNothing) {
  Random random(3);
  int forced_bombs = 0;
  for (int i = 0; i < many; ++i) {
    // Play count 0 draws a sure win three times in four.
    const Faces standing{270, 30, 90};
    const dice::Spin spin = dice::draw_spin(random, 0, 3, 0, standing, false);
    ASSERT_FALSE(pays(spin.faces));
    ASSERT_EQ(spin.cap, 0);
    if (!spin.sure_win && triple(spin.faces)) ++forced_bombs;
    // A sure win with no win left keeps the faces the dice stand on.
    if (spin.faces == standing) continue;
    ASSERT_FALSE(spin.sure_win);
  }
  // One natural triple in 36 becomes a loss pattern, and one pattern in six is the bomb triple.
  EXPECT_GT(forced_bombs, 0);
}

TEST(DiceOdds, FacesAreEvenAndSoAreTheLossPatterns) {
  Random random(11);
  std::map<float, int> counts;
  std::map<Faces, int> patterns;
  for (int i = 0; i < many; ++i) {
    ++counts[dice::any_face(random)];
    ++patterns[dice::forced_loss(random)];
  }
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [face, count] : counts) EXPECT_NEAR(double(count) / many, 1.0 / 6, tolerance) << face;
  ASSERT_EQ(patterns.size(), 6u);
  EXPECT_EQ(patterns.count(Faces{210, 210, 210}), 1u);
  for (const auto& [faces, count] : patterns) EXPECT_NEAR(double(count) / many, 1.0 / 6, tolerance);
}

TEST(DiceBonus, EverySureWinCarriesABonusAsOftenAsTheTableSays) {
  struct Case {
    int play_count;
    int spins;
    double percent;
    // How the hits share out over the multipliers.
    std::map<float, double> multipliers;
  };
  const std::map<float, double> three{{1.5f, 0.2}, {2.5f, 0.2}, {3.5f, 0.2}, {5, 0.2}, {2, 0.2}};
  const std::map<float, double> five{{1.5f, 0.6}, {2, 0.2}, {2.5f, 0.1}, {4, 0.1}};
  const std::map<float, double> seven{{1.5f, 9 / 15.0}, {2, 1 / 15.0},    {2.5f, 2 / 15.0},
                                      {3, 1 / 15.0},    {3.5f, 1 / 15.0}, {4, 1 / 15.0}};
  for (const Case& c : {Case{0, 3, 99, three}, Case{2, 3, 90, three}, Case{3, 5, 70, five}, Case{4, 5, 40, five},
                        Case{1, 7, 70, seven}, Case{5, 7, 30, seven}, Case{9, 3, 15, three}, Case{9, 7, 5, seven}}) {
    Random random(std::uint64_t(50 + c.play_count * 10 + c.spins));
    int hits = 0;
    std::map<float, int> shown;
    for (int i = 0; i < many; ++i) {
      const dice::SureWin sure = dice::draw_sure_win(random, c.play_count, c.spins);
      ASSERT_GE(sure.bonus, 1.5f);
      // A three-spin series never reports its hit; it shows in the multiplier all the same.
      if (c.spins == 3) {
        ASSERT_FALSE(sure.bonus_hit);
      }
      EXPECT_EQ(sure.bonus_chance, float(c.percent));
      hits += sure.bonus_hit;
      ++shown[sure.bonus];
    }
    if (c.spins != 3) {
      EXPECT_NEAR(double(hits) / many, c.percent / 100, tolerance) << c.play_count;
    }
    // Without a hit the multiplier is 1.5, with one it is drawn from the spin count's list.
    for (const auto& [multiplier, share] : c.multipliers) {
      const double expected = (multiplier == 1.5f ? 1 - c.percent / 100 : 0) + c.percent / 100 * share;
      EXPECT_NEAR(double(shown[multiplier]) / many, expected, tolerance) << c.spins << " spins, x" << multiplier;
    }
    for (const auto& [multiplier, count] : shown) EXPECT_TRUE(c.multipliers.count(multiplier)) << multiplier;
  }
}

TEST(DicePrizes, ATriplePaysHalfTheBetTimesItsFaceRoundedToTheEvenHundred) {
  struct Case {
    int bet;
    float face;
    int spins;
    int previous;
    int prize;
  };
  for (const Case& c : {
           Case{10'000, 90, 3, 0, 17'500},   // 35,000 halved
           Case{25'000, 90, 7, 0, 11'200},   // 22,500 halved is 11,250: the half goes to the even hundred
           Case{5'000, 30, 5, 0, 3'400},     // 6,750 halved is 3,375
           Case{15'000, 150, 7, 0, 8'200},   // 16,500 halved is 8,250
           Case{35'000, 150, 7, 0, 19'200},  // 38,500 halved is 19,250
           Case{1'250'000, 150, 3, 0, 2'812'500},
           Case{75'000, 330, 5, 0, 50'600},  // 101,250 halved is 50,625
           Case{20'000, 210, 3, 9'000, 0},   // the bomb
           Case{150'000, 210, 4, 0, 0},      // the scripted game has no column and keeps what it had
           Case{150'000, 90, 4, 7'000, 7'000},
       }) {
    EXPECT_EQ(dice::triple_prize(c.bet, c.face, c.spins, c.previous), c.prize)
        << c.bet << " on " << c.face << " in " << c.spins;
  }
}

TEST(DicePrizes, RoundingSendsAnExactHalfToTheEvenHundred) {
  for (const auto& [value, rounded] : std::initializer_list<std::pair<float, int>>{
           {11'250, 11'200}, {11'350, 11'400}, {3'375, 3'400}, {150, 200}, {250, 200}, {249, 200}, {0, 0}}) {
    EXPECT_EQ(sc_dadu_berputar::RoundToNearest1000(value), rounded) << value;
  }
}

TEST(DicePrizes, AWonSeriesFeedsTheAddictionByHowFarTheBalanceOutgrowsTheBet) {
  struct Case {
    int balance;
    int bet;
    float growth;
  };
  for (const Case& c : {Case{15'000, 10'000, 1.0f}, Case{25'000, 10'000, 1.5f}, Case{20'000, 10'000, 1.5f},
                        Case{10'000, 10'000, 0.5f}, Case{4'000, 10'000, 0.5f}, Case{19'999, 10'000, 1.0f}}) {
    EXPECT_EQ(dice::addiction_growth(c.balance, c.bet), c.growth) << c.balance << " on " << c.bet;
  }
}

TEST(SiteLevels, TheBetLevelFollowsThePlayCountUnlessTheLoansWereRefused) {
  struct Case {
    int play_count;
    bool no_loans;
    int current;
    int level;
  };
  for (const Case& c : {Case{0, false, 5, 1}, Case{3, false, 5, 1}, Case{4, false, 1, 3}, Case{5, false, 1, 3},
                        Case{6, false, 1, 2}, Case{9, false, 1, 2}, Case{10, false, 1, 4}, Case{11, false, 4, 4},
                        Case{12, false, 2, 2}, Case{13, false, 4, 1}, Case{14, false, 1, 3}, Case{15, false, 7, 7},
                        Case{40, false, 6, 6}, Case{10, true, 4, 1}, Case{20, true, 6, 1}}) {
    EXPECT_EQ(site::bet_level(c.play_count, c.no_loans, c.current), c.level) << c.play_count;
  }
}

TEST(SiteLevels, EveryLevelOffersFourRisingAmounts) {
  for (int level = 1; level <= 7; ++level) {
    const site::Amounts* amounts = site::amounts(level);
    ASSERT_NE(amounts, nullptr) << level;
    EXPECT_TRUE(std::is_sorted(amounts->top_up.begin(), amounts->top_up.end())) << level;
    EXPECT_TRUE(std::is_sorted(amounts->bet.begin(), amounts->bet.end())) << level;
  }
  EXPECT_EQ(site::amounts(7)->top_up, (std::array<int, 4>{100'000, 150'000, 200'000, 250'000}));
  EXPECT_EQ(site::amounts(0), nullptr);
  EXPECT_EQ(site::amounts(8), nullptr);
}

}  // namespace
