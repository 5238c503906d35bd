#include "game/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace game {
namespace {

constexpr int32_t Untouched = -7;

Grid Filled(int32_t v) {
  Grid g;
  for (auto& col : g) col.fill(v);
  return g;
}

// A draw from a script, then from a rule; keeps the bounds it was asked for.
struct ScriptedDraw {
  std::vector<int32_t> script;
  int32_t (*rule)(int32_t bound);
  std::vector<int32_t> bounds;
  int32_t operator()(int32_t bound) {
    const size_t i = bounds.size();
    bounds.push_back(bound);
    return i < script.size() ? script[i] : rule(bound);
  }
};

int32_t Zero(int32_t) { return 0; }
int32_t Top(int32_t bound) { return bound - 1; }

Grid DealWith(ScriptedDraw& d, int n, bool classic) {
  Grid g = Filled(Untouched);
  Deal(g, n, classic, std::ref(d));
  return g;
}

// The tiles on the board, sorted.
std::vector<int32_t> Contents(const Grid& g, int n) {
  std::vector<int32_t> v;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) v.push_back(g[x][y]);
  std::sort(v.begin(), v.end());
  return v;
}

TEST(Shuffle, DrawCountsAndBoundsForEverySize) {
  for (int n = 4; n <= 6; ++n) {
    for (bool classic : {false, true}) {
      ScriptedDraw d{{}, Zero, {}};
      const Grid g = DealWith(d, n, classic);
      const int32_t bound = classic ? 4 : n * n;
      EXPECT_EQ(d.bounds, std::vector<int32_t>(classic ? 1543 : 494, bound)) << n << " " << classic;
      for (int x = 0; x < MaxBoard; ++x)
        for (int y = 0; y < MaxBoard; ++y)
          if (x >= n || y >= n) {
            EXPECT_EQ(g[x][y], Untouched) << "cell off the board " << x << "," << y;
          }
    }
  }
}

TEST(Shuffle, ModernDealOfConstantDrawsIsSolved) {
  for (auto rule : {Zero, Top}) {
    for (int n = 4; n <= 6; ++n) {
      ScriptedDraw d{{}, rule, {}};
      Grid solved = Filled(Untouched);
      FillSolved(solved, n, false);
      EXPECT_EQ(DealWith(d, n, false), solved) << n;
    }
  }
}

TEST(Shuffle, ClassicDealsOfConstantDraws) {
  // Every draw 0: the empty cell climbs the last column.
  for (int n = 4; n <= 6; ++n) {
    ScriptedDraw d{{}, Zero, {}};
    const Grid g = DealWith(d, n, true);
    Grid want = Filled(Untouched);
    FillSolved(want, n, true);
    want[n - 1][0] = EmptyCell;
    for (int y = 1; y < n; ++y) want[n - 1][y] = (y - 1) * n + n - 1;
    EXPECT_EQ(g, want) << n;
  }
  ScriptedDraw zero{{}, Zero, {}};
  const Grid z = DealWith(zero, 4, true);
  EXPECT_EQ((std::vector<int32_t>{z[3][0], z[3][1], z[3][2], z[3][3]}), (std::vector<int32_t>{EmptyCell, 3, 7, 11}));

  // Every draw its bound minus 1: the empty cell walks left along the bottom row.
  ScriptedDraw top{{}, Top, {}};
  const Grid t = DealWith(top, 4, true);
  EXPECT_EQ((std::vector<int32_t>{t[0][3], t[1][3], t[2][3], t[3][3]}), (std::vector<int32_t>{EmptyCell, 12, 13, 14}));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(t[x][y], y * 4 + x);
}

TEST(Shuffle, DealListIsRowMajorAndStepsMoveTheEmptyCell) {
  // Exchange entries 1 and 4: cells (1, 0) and (0, 1).
  ScriptedDraw swap{{1, 4}, Zero, {}};
  const Grid m = DealWith(swap, 4, false);
  EXPECT_EQ(m[1][0], 4);
  EXPECT_EQ(m[0][1], 1);

  // Up, left, down, right round the bottom-right square, then steps off the board.
  ScriptedDraw walk{{0, 3, 2, 1}, [](int32_t) { return int32_t(1); }, {}};
  const Grid c = DealWith(walk, 4, true);
  EXPECT_EQ(c[2][2], 14);
  EXPECT_EQ(c[3][2], 10);
  EXPECT_EQ(c[2][3], 11);
  EXPECT_EQ(c[3][3], EmptyCell);
}

TEST(Shuffle, RandomDealsHoldEveryTileOnce) {
  Random rng;
  for (uint64_t seed : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFFFFFull, 1700000000123ull}) {
    for (int n = 4; n <= 6; ++n) {
      for (bool classic : {false, true}) {
        rng.Seed(seed);
        Grid g = Filled(Untouched);
        Deal(g, n, classic, [&](int32_t b) { return rng.Next(b); });
        std::vector<int32_t> want;
        for (int32_t t = 0; t < n * n - (classic ? 1 : 0); ++t) want.push_back(t);
        if (classic) want.push_back(EmptyCell);
        EXPECT_EQ(Contents(g, n), want) << "seed " << seed << " size " << n << " classic " << classic;
      }
    }
  }
}

TEST(Shuffle, OffsetsFollowTheGridOnly) {
  ScriptedDraw d{{}, Zero, {}};
  const Grid g = DealWith(d, 4, true);
  TilePosTable pos;
  pos.fill({-1, -1});
  OffsetsFromGrid(g, 4, pos);
  EXPECT_EQ(pos[3], (TTilePos{153, 51}));  // one row below home
  EXPECT_EQ(pos[11], (TTilePos{153, 153}));
  EXPECT_EQ(pos[0], (TTilePos{0, 0}));
  EXPECT_EQ(pos[15], (TTilePos{-1, -1})) << "the tile the empty cell replaces";
  for (int t = 16; t < TileCount; ++t) EXPECT_EQ(pos[size_t(t)], (TTilePos{-1, -1})) << t;
}

TEST(Random, SameSeedSameDrawsInRangeAndEven) {
  Random a, b;
  a.Seed(7);
  b.Seed(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(1000), b.Next(1000));
  b.Seed(8);
  int same = 0;
  for (int i = 0; i < 100; ++i) same += a.Next(1000) == b.Next(1000);
  EXPECT_LT(same, 10);

  a.Seed(0);
  EXPECT_EQ(a.Next(1), 0);
  for (int32_t bound : {2, 3, 4, 16, 36, 1 << 30, INT32_MAX}) {
    for (int i = 0; i < 1000; ++i) {
      const int32_t v = a.Next(bound);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, bound);
    }
  }
  // A fixed seed, so the counts are fixed too: each of 36 values near 1/36.
  std::vector<int> counts(36);
  for (int i = 0; i < 36000; ++i) ++counts[size_t(a.Next(36))];
  for (int c : counts) {
    EXPECT_GT(c, 850);
    EXPECT_LT(c, 1150);
  }
}

}  // namespace
}  // namespace game
