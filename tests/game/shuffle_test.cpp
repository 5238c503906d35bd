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

// A grid from its rows, top row first, as a player reads the board.
Grid FromRows(const std::vector<std::vector<int32_t>>& rows) {
  Grid g = Filled(Untouched);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) g[x][y] = rows[y][x];
  return g;
}

Grid SeededDeal(uint64_t seed, int n, bool classic) {
  Random rng;
  rng.Seed(seed);
  Grid g = Filled(Untouched);
  Deal(g, n, classic, [&](int32_t b) { return rng.Next(b); });
  return g;
}

// Odd when the row-major reading has an odd number of inversions.
bool OddArrangement(const Grid& g, int n) {
  std::vector<int32_t> v;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) v.push_back(g[x][y]);
  int inversions = 0;
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j) inversions += v[i] > v[j];
  return inversions % 2 == 1;
}

TEST(Shuffle, SeededDealsArePinned) {
  const struct {
    uint64_t seed;
    int n;
    bool classic;
    std::vector<std::vector<int32_t>> rows;
  } cases[] = {
      {1, 4, false, {{8, 0, 6, 11}, {13, 7, 14, 4}, {12, 3, 9, 1}, {5, 10, 15, 2}}},
      {1, 4, true, {{8, 2, 9, 3}, {0, 11, 14, 99}, {6, 4, 1, 13}, {10, 5, 12, 7}}},
      {1, 5, true, {{3, 2, 8, 21, 19}, {11, 22, 20, 5, 1}, {13, 6, 0, 23, 99}, {18, 7, 16, 10, 14}, {15, 17, 4, 9, 12}}},
      {1, 6, true,
       {{1, 16, 3, 2, 29, 22},
        {20, 4, 26, 15, 9, 10},
        {28, 6, 0, 18, 5, 21},
        {8, 12, 23, 34, 7, 99},
        {25, 31, 27, 13, 14, 11},
        {30, 19, 17, 33, 24, 32}}},
      // Odd 6 x 6 deals stay as dealt: rotations of even lines reach them.
      {1, 6, false,
       {{4, 2, 18, 8, 23, 21},
        {24, 22, 16, 17, 0, 28},
        {11, 7, 3, 31, 19, 25},
        {15, 27, 6, 5, 13, 33},
        {34, 30, 29, 10, 14, 1},
        {20, 12, 32, 26, 35, 9}}},
      {2, 6, false,
       {{33, 29, 16, 2, 25, 6},
        {31, 8, 22, 18, 15, 20},
        {19, 34, 3, 35, 23, 17},
        {24, 30, 5, 28, 7, 32},
        {11, 0, 9, 12, 10, 21},
        {4, 14, 13, 27, 26, 1}}},
      // An even 5 x 5 deal as dealt.
      {1, 5, false, {{12, 9, 11, 7, 2}, {13, 3, 5, 17, 15}, {6, 20, 0, 23, 10}, {22, 18, 21, 8, 16}, {19, 1, 24, 14, 4}}},
      // An odd one, dealt {11, 19, ...} in the top row: its first two cells exchanged.
      {2, 5, false, {{19, 11, 15, 0, 8}, {6, 12, 7, 14, 10}, {16, 4, 24, 2, 3}, {20, 9, 22, 1, 21}, {13, 5, 17, 18, 23}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeededDeal(c.seed, c.n, c.classic), FromRows(c.rows)) << "seed " << c.seed << " size " << c.n << " classic " << c.classic;
}

TEST(Shuffle, OddModernDealOnOddBoardGetsOneFixedExchange) {
  const struct {
    int n;
    std::vector<int32_t> script;  // then every draw 0
    std::vector<int32_t> top_row;
  } cases[] = {
      {5, {2, 3}, {1, 0, 3, 2, 4}},
      // The first pair would give back the solved board: the next pair instead.
      {5, {0, 1}, {1, 2, 0, 3, 4}},
      {5, {1, 0}, {1, 2, 0, 3, 4}},
      // Two exchanges: even, left alone.
      {5, {0, 1, 2, 3}, {1, 0, 3, 2, 4}},
      // Even sizes keep their odd deals.
      {4, {2, 3}, {0, 1, 3, 2}},
      {6, {0, 1}, {1, 0, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    ScriptedDraw d{c.script, Zero, {}};
    const Grid g = DealWith(d, c.n, false);
    std::vector<int32_t> top;
    for (int x = 0; x < c.n; ++x) top.push_back(g[x][0]);
    EXPECT_EQ(top, c.top_row) << c.n << " after " << ::testing::PrintToString(c.script);
    EXPECT_EQ(d.bounds.size(), 494u) << "no extra draw";
    for (int y = 1; y < c.n; ++y)
      for (int x = 0; x < c.n; ++x) EXPECT_EQ(g[x][y], y * c.n + x);
  }
}

TEST(Shuffle, ModernFiveByFiveDealsAreEvenUnsolvedAndUniform) {
  Random rng;
  rng.Seed(20240607);
  constexpr int Deals = 20000;
  std::vector<int> where(25);  // the cell tile 0 lands in; its home is in the fixed pair
  for (int i = 0; i < Deals; ++i) {
    Grid g = Filled(Untouched);
    Deal(g, 5, false, [&](int32_t b) { return rng.Next(b); });
    ASSERT_FALSE(OddArrangement(g, 5)) << "deal " << i;
    ASSERT_FALSE(IsSolved(g, 5, false)) << "deal " << i;
    int x = 0, y = 0;
    ASSERT_TRUE(FindTile(g, 5, 0, x, y));
    ++where[size_t(y * 5 + x)];
  }
  // Chi-square with 24 degrees of freedom: mean 24; 60 is far out in the tail.
  const double expected = Deals / 25.0;
  double chi2 = 0;
  for (int c : where) chi2 += (c - expected) * (c - expected) / expected;
  EXPECT_LT(chi2, 60.0);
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
