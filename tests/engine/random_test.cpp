/*
 * Checks the ranges, the empty-range rule and the repeatability of the seeded Random generator.
 * Every draw moves the generator on, so the pinned values hold only for that order and number of
 * calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/random.h"

TEST(Random, StaysWithinItsRanges) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 10'000; ++i) {
    const float value = random.value();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 1);
    const float between = random.between(-2.5f, 4);
    ASSERT_GE(between, -2.5f);
    ASSERT_LE(between, 4);
    // The limit is left out: range(1, 7) gives 1 to 6, hence the six faces counted below.
    const int die = random.range(1, 7);
    ASSERT_GE(die, 1);
    ASSERT_LT(die, 7);
    seen.insert(die);
    // The span of 4'000'000'000 is more than an int holds, so limit minus low must not be worked
    // out in int.
    const int wide = random.range(-2'000'000'000, 2'000'000'000);
    ASSERT_GE(wide, -2'000'000'000);
    ASSERT_LT(wide, 2'000'000'000);
    ASSERT_LE(glm::length(random.inside_unit_sphere()), 1.0f);
  }
  EXPECT_EQ(seen.size(), 6u) << "every face of a die comes up";
}

TEST(Random, AnEmptyRangeGivesItsLowEnd) {
  Random random(3);
  // A limit at or below the low end is no error: {-1, -9} gives -1.
  for (const auto& [low, limit] : {std::pair{5, 5}, {5, 4}, {-1, -9}}) EXPECT_EQ(random.range(low, limit), low);
  EXPECT_EQ(random.range(9, 10), 9);
}

TEST(Random, TheSameSeedGivesTheSameNumbersOnEveryRun) {
  Random first(42);
  Random second(42);
  Random other(43);
  int differ = 0;
  for (int i = 0; i < 100; ++i) {
    const int number = first.range(0, 1'000'000);
    EXPECT_EQ(number, second.range(0, 1'000'000));
    // Adds 1 for each differing pair. The bound of 90 leaves room for chance matches.
    differ += number != other.range(0, 1'000'000);
  }
  EXPECT_GT(differ, 90);
  // Pinned, so that a change of the generator, which would change every seeded run, cannot pass unseen.
  Random pinned(1);
  for (const int expected : {465, 519, 590}) EXPECT_EQ(pinned.range(0, 1000), expected);
  EXPECT_FLOAT_EQ(pinned.value(), 0.444359213f);
}
