/*
 * Checks the shuffled integer ranges of generateRandom and the raw draws behind them. Replayed
 * draws pin down exact orders, an even sweep measures how often each value comes first, and the
 * system source is tested only for what holds in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "game/nature/randomNumber.h"

using game::nature::randomNumber;

namespace {

// A source that replays fixed values, then repeats the last.
randomNumber::Source replay(const std::vector<double>& values) {
  // Shared, so copies of the returned source continue from one position. The values must not be
  // empty, as size() - 1 would wrap around.
  auto index = std::make_shared<size_t>(0);
  return [values, index] {
    double v = values[std::min(*index, values.size() - 1)];
    ++*index;
    return v;
  };
}

struct Case {
  int32_t start, end;
  std::vector<double> draws;
  std::vector<int32_t> expected;
};

TEST(RandomNumber, DrawsByRoundedIndex) {
  // Each index is the draw times the last index of the remaining pool, rounded. For 1..5 and 0.5,
  // index 2 picks 3; then 1.5 rounds to 2 and picks 4 from 1, 2, 4, 5.
  const std::vector<Case> cases = {
      {46, 46, {0.9}, {46}},
      {5, 4, {0.5}, {}},
      {1, 2, {0.2}, {1, 2}},
      {1, 2, {0.5}, {2, 1}},  // half rounds up
      {1, 5, {0.0, 0.0, 0.0, 0.0, 0.0}, {1, 2, 3, 4, 5}},
      {1, 5, {0.99, 0.99, 0.99, 0.99, 0.99}, {5, 4, 3, 2, 1}},
      {1, 5, {0.5, 0.5, 0.5, 0.5, 0.5}, {3, 4, 2, 5, 1}},
      {-2, 1, {0.4, 0.0, 0.9, 0.0}, {-1, -2, 1, 0}},
      // A stray source value must still pick inside the pool.
      {1, 3, {1.5, -1.0, 0.0}, {3, 1, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(randomNumber::generateRandom(c.start, c.end, replay(c.draws)), c.expected)
        << c.start << ".." << c.end;
  }
}

// Sweeping r evenly over [0, 1) gives the exact share of each first element.
TEST(RandomNumber, FirstElementShares) {
  const int steps = 8000;
  std::map<int32_t, int> firsts;
  for (int k = 0; k < steps; ++k) {
    const double r = (k + 0.5) / steps;
    firsts[randomNumber::generateRandom(1, 5, replay({r}))[0]]++;
  }
  // The draw times 4 is rounded, so 1 needs a draw below 0.125, while 2 owns 0.125 to 0.375, twice
  // as much.
  EXPECT_EQ(firsts[1], steps / 8);
  EXPECT_EQ(firsts[5], steps / 8);
  for (int32_t n : {2, 3, 4}) EXPECT_EQ(firsts[n], steps / 4) << n;
}

TEST(RandomNumber, SystemSourceGivesAPermutation) {
  for (int round = 0; round < 20; ++round) {
    std::vector<int32_t> got = randomNumber::generateRandom(10, 30);
    std::sort(got.begin(), got.end());
    std::vector<int32_t> want;
    for (int32_t n = 10; n <= 30; ++n) want.push_back(n);
    EXPECT_EQ(got, want);
  }
  for (int i = 0; i < 100; ++i) {
    const double r = randomNumber::random();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
}

}  // namespace
