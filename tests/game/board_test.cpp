/*
 * Checks the board rules on plain data, without a form: filling and searching the grid, sliding
 * and rotating tiles, placing lights, tinting the background, and choosing texts and faces. The
 * grid is indexed column first, g[x][y], while tiles are numbered along the rows, so tile t of an
 * n x n board starts at x = t % n, y = t / n. A second table holds each tile's pixel offset from
 * the board's corner, and rotations must keep it in step with the grid. Most tests start from a
 * solved board built by the helpers and compare the result with literal values or a saved copy.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {
namespace {

// A grid whose every cell holds a value no rule writes, so that cells a rule
// should leave alone are easy to see.
Grid Marked() {
  Grid g;
  for (auto& col : g) col.fill(-7);
  return g;
}

// Rows from the top, values across x.
std::vector<std::vector<int32_t>> Rows(const Grid& g, int n) {
  // Swaps the two indices, so that expected boards can be written in the tests the way they look
  // on screen.
  std::vector<std::vector<int32_t>> rows(n, std::vector<int32_t>(n));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) rows[y][x] = g[x][y];
  return rows;
}

Grid Solved(int n, bool classic) {
  Grid g = Marked();
  FillSolved(g, n, classic);
  return g;
}

// Offsets of a solved board. The table starts zeroed, and just the n * n tiles in use are filled
// in.
TilePosTable Home(int n) {
  TilePosTable p{};
  FillHomeOffsets(p, n, n * n);
  return p;
}

// TilePos agrees with the grid for every tile on the board.
void ExpectPosMatchesGrid(const Grid& g, const TilePosTable& p, int n) {
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      // The cell's value is used as an index into the offsets, so this suits modern boards only:
      // the empty cell's 99 lies beyond the 36 tiles.
      const int32_t t = g[x][y];
      EXPECT_EQ(p[t], (TTilePos{CellSize * x, CellSize * y})) << "tile " << t;
    }
}

TEST(Board, SolvedOrder) {
  EXPECT_EQ(Rows(Solved(4, true), 4),
            (std::vector<std::vector<int32_t>>{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 99}}));
  EXPECT_EQ(Rows(Solved(4, false), 4)[3], (std::vector<int32_t>{12, 13, 14, 15}));

  for (int n : {4, 5, 6})
    for (bool classic : {true, false}) {
      const Grid g = Solved(n, classic);
      int empties = 0;
      for (int x = 0; x < MaxBoard; ++x)
        for (int y = 0; y < MaxBoard; ++y) {
          // The grid is always 6 x 6 in memory. On a smaller board the cells beyond its size must
          // still hold the mark.
          if (x >= n || y >= n) {
            EXPECT_EQ(g[x][y], -7) << "outside the size, n=" << n;
            continue;
          }
          if (g[x][y] == EmptyCell) {
            ++empties;
            EXPECT_EQ(x, n - 1);
            EXPECT_EQ(y, n - 1);
          } else {
            EXPECT_EQ(g[x][y], y * n + x);
          }
        }
      // Counting catches a missing empty cell as well, which the position checks in the loop would
      // let pass.
      EXPECT_EQ(empties, classic ? 1 : 0) << "n=" << n;
    }
}

TEST(Board, HomeOffsetsLeaveHigherTilesAlone) {
  TilePosTable p;
  p.fill({-1, -1});
  // The last argument is the number of tiles to place. With 16, tile 6 goes to column 2, row 1, so
  // to (102, 51), and tiles from 16 on keep their -1.
  FillHomeOffsets(p, 4, 16);
  EXPECT_EQ(p[0], (TTilePos{0, 0}));
  EXPECT_EQ(p[6], (TTilePos{102, 51}));
  EXPECT_EQ(p[15], (TTilePos{153, 153}));
  for (int t = 16; t < TileCount; ++t) EXPECT_EQ(p[t], (TTilePos{-1, -1})) << t;
  FillHomeOffsets(p, 6, TileCount);
  EXPECT_EQ(p[35], (TTilePos{255, 255}));
}

TEST(Board, OriginsAndLights) {
  EXPECT_EQ(BoardOrigin(4, 0, 0), (Point{298, 88}));
  // The board grows by 51 pixels with each size, so its corner moves by half of that, which is no
  // whole number. Measured from the area's corner, size 5 is at (273, 62): 25 left of and 26 above
  // size 4, then 26 and 25 short of size 6.
  EXPECT_EQ(BoardOrigin(5, 10, 20), (Point{283, 82}));
  EXPECT_EQ(BoardOrigin(6, 112, 60), (Point{359, 97}));

  struct Case { int n, led; Point at; };
  const Point b4{298, 88}, b6{247, 37};
  // A light is centred on its column or row, 23 pixels past the cell's edge, and stands 5 pixels
  // before the board or 2 after it. Light 7 on 4 x 4 is the first one below: x = 298 + 23 = 321, y
  // = 88 + 4 * 51 + 2 = 294.
  const Case cases[] = {
      {4, 1, {321, 83}},   {4, 7, {321, 294}},  {4, 13, {293, 111}}, {4, 19, {504, 111}},
      {4, 4, {474, 83}},   {4, 22, {504, 264}},
      {6, 6, {247 + 23 + 255, 32}},  {6, 12, {247 + 23 + 255, 37 + 308}},
      {6, 18, {242, 37 + 23 + 255}}, {6, 24, {247 + 308, 37 + 23 + 255}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LedPosition(c.led, c.n, c.n == 4 ? b4 : b6), c.at) << "n=" << c.n << " led=" << c.led;
}

TEST(Board, LightsInUse) {
  // Each run of six serves one edge, and the lights whose place in the run exceeds the board size
  // are unused: 5 and 6 on a 4 x 4 board, again at 11 and 12, and so on.
  const std::vector<int> unused4{5, 6, 11, 12, 17, 18, 23, 24}, unused5{6, 12, 18, 24};
  for (int led = 1; led <= LedCount; ++led) {
    EXPECT_EQ(LedInUse(led, 4), std::find(unused4.begin(), unused4.end(), led) == unused4.end()) << led;
    EXPECT_EQ(LedInUse(led, 5), std::find(unused5.begin(), unused5.end(), led) == unused5.end()) << led;
    EXPECT_TRUE(LedInUse(led, 6)) << led;
  }
  EXPECT_FALSE(LedInUse(0, 6));
  EXPECT_FALSE(LedInUse(25, 6));
}

TEST(Board, TintThresholdsAreStrict) {
  struct Case { int size; std::array<uint8_t, 3> in, out; };  // blue, green, red
  // Blue and green lose 8 only when they are above 8, so 8 stays 8 while 9 becomes 1, and no value
  // can wrap below zero. Size 4 lowers both and adds 4 to red, size 5 lowers blue alone, size 6
  // green alone; sizes outside 4 to 6 change nothing.
  const Case cases[] = {
      {4, {8, 9, 10}, {8, 1, 14}},
      {5, {9, 12, 0}, {1, 12, 0}},
      {6, {12, 9, 7}, {12, 1, 7}},
      {4, {77, 44, 10}, {69, 36, 14}},
      {4, {0, 0, 253}, {0, 0, 255}},  // red saturates
      {3, {8, 9, 10}, {8, 9, 10}},
      {7, {50, 50, 50}, {50, 50, 50}},
  };
  for (const Case& c : cases) {
    // Two pixels: the whole row is tinted, not just the first one.
    uint8_t row[6] = {c.in[0], c.in[1], c.in[2], c.in[0], c.in[1], c.in[2]};
    TintRow(row, 2, c.size);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row[i], c.out[i % 3]) << "size " << c.size << " byte " << i;
  }
}

TEST(Board, LabelTexts) {
  EXPECT_EQ(SizeText(4), "4 x 4");
  EXPECT_EQ(SizeText(6), "6 x 6");
  EXPECT_EQ(SizeText(7), "");
  struct Case { int n; const char* classic; const char* modern; };
  // A classic board has one piece fewer than it has cells, so 4 x 4 gives 15 against 16.
  for (const Case& c : {Case{4, "15", "16"}, Case{5, "24", "25"}, Case{6, "35", "36"}, Case{3, "", ""}}) {
    EXPECT_EQ(PieceCountText(c.n, true), c.classic);
    EXPECT_EQ(PieceCountText(c.n, false), c.modern);
  }
  EXPECT_EQ(LevelText(0), "01");
  EXPECT_EQ(LevelText(2), "03");
  EXPECT_EQ(LevelText(3), "");
}

TEST(Board, Faces) {
  struct Case { int level, tile, face; };
  // Level 0 uses tile t's own number, level 1 moves to 36 + t until the letters run out at tile 25
  // and then starts again at 0, and level 2 uses 62 + t. A level or tile out of range gives -1.
  const Case cases[] = {
      {0, 0, 0},   {0, 35, 35},  {1, 0, 36},  {1, 25, 61}, {1, 26, 0},
      {1, 35, 9},  {2, 0, 62},   {2, 35, 97}, {3, 0, -1},  {0, 36, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FaceSource(c.level, c.tile), c.face) << c.level << "/" << c.tile;

  // Every source in order, a row of the board to a line. Level 02: the
  // letters A to Z (36 to 61), then the numerals 0 to 9. Level 03: tile t
  // shows t div 6 + 1 dots in colour t mod 6, source 62 + 6 (t div 6) + t mod 6.
  const std::vector<int> letters = {
      36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
      54, 55, 56, 57, 58, 59, 60, 61, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
  };
  const std::vector<int> colours = {
      62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
      80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97,
  };
  std::vector<int> level2, level3;
  for (int t = 0; t < TileCount; ++t) {
    level2.push_back(FaceSource(1, t));
    level3.push_back(FaceSource(2, t));
  }
  EXPECT_EQ(level2, letters);
  EXPECT_EQ(level3, colours);
}

TEST(Board, DragDirection) {
  struct Case { int32_t dx, dy, dir; };
  // The longer of the two distances decides, and y grows downwards. Equal lengths give no
  // direction, as with (12, -12). The last row has INT32_MIN, whose absolute value does not fit in
  // 32 bits: it must still count as longer than INT32_MAX.
  const Case cases[] = {
      {0, 0, DirNone},  {1, 0, DirRight},   {0, -1, DirUp},  {12, -12, DirNone}, {-30, 29, DirLeft},
      {10, 11, DirDown}, {3, -400, DirUp}, {21, -20, DirRight}, {20, -20, DirNone}, {-1, 0, DirLeft},
      {INT32_MIN, INT32_MAX, DirLeft}, {0, INT32_MIN, DirUp},
  };
  for (const Case& c : cases) EXPECT_EQ(DragDirection(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
}

TEST(Board, FindTileScansRowMajor) {
  Grid g = Solved(4, false);
  int x = -1, y = -1;
  ASSERT_TRUE(FindTile(g, 4, 6, x, y));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 1);
  // Two cells hold 3: the first in row-major order wins.
  g[0][1] = 3;
  ASSERT_TRUE(FindTile(g, 4, 3, x, y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 0);
  g[3][0] = 0;
  ASSERT_TRUE(FindTile(g, 4, 3, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);
  EXPECT_FALSE(FindTile(g, 4, 99, x, y));
}

TEST(Board, Slide) {
  // Solved classic 4x4: the empty cell is (3, 3).
  struct Case { int x, y; int32_t dir; };
  // Only a direct neighbour of the empty cell moves: (2, 2) touches it by a corner, (1, 3) is two
  // cells away, and (3, 3) is the empty cell itself. The returned direction is the one the tile
  // travels.
  const Case cases[] = {
      {2, 3, DirRight}, {3, 2, DirDown}, {2, 2, DirNone}, {1, 3, DirNone},
      {3, 1, DirNone},  {0, 3, DirNone}, {3, 3, DirNone},
  };
  for (const Case& c : cases) {
    Grid g = Solved(4, true);
    const Grid before = g;
    const int32_t t = g[c.x][c.y];
    EXPECT_EQ(SlideInGrid(g, 4, c.x, c.y), c.dir) << c.x << "," << c.y;
    if (c.dir == DirNone) {
      EXPECT_EQ(g, before);
    } else {
      EXPECT_EQ(g[3][3], t);
      EXPECT_EQ(g[c.x][c.y], EmptyCell);
    }
  }

  // No wrap-around: the first cell of a row does not reach the last.
  Grid g = Solved(4, true);
  g[3][3] = 12;
  g[0][3] = EmptyCell;
  EXPECT_EQ(SlideInGrid(g, 4, 3, 3), DirNone);
  // The other directions, and a slide straight back.
  EXPECT_EQ(SlideInGrid(g, 4, 0, 2), DirDown);
  // Each slide leaves the gap where its tile was, so these calls depend on one another: the gap
  // goes from (0, 2) to (1, 2), then to (1, 1), and back to (1, 2).
  EXPECT_EQ(SlideInGrid(g, 4, 1, 2), DirLeft);
  EXPECT_EQ(SlideInGrid(g, 4, 1, 1), DirDown);
  EXPECT_EQ(SlideInGrid(g, 4, 1, 2), DirUp);
  EXPECT_EQ(g[1][2], EmptyCell);
  EXPECT_EQ(SlideInGrid(g, 4, 9, 0), DirNone);
}

TEST(Board, SlideFromColumnOneToTwo) {
  Grid g = Solved(4, true);
  g[2][1] = EmptyCell;  // tile 6 lifted off
  ASSERT_EQ(SlideInGrid(g, 4, 1, 1), DirRight);
  EXPECT_EQ(g[1][1], EmptyCell);
  EXPECT_EQ(g[2][1], 5);
  // Tile 5's offset goes one cell along the slide, from (51, 51) to (102, 51).
  EXPECT_EQ(SlideStep(DirRight), (Point{51, 0}));
  EXPECT_EQ(SlideStep(DirUp), (Point{0, -51}));
  EXPECT_EQ(SlideStep(DirDown), (Point{0, 51}));
  EXPECT_EQ(SlideStep(DirLeft), (Point{-51, 0}));
  EXPECT_EQ(SlideStep(DirNone), (Point{0, 0}));
}

TEST(Board, RotationExamples) {
  Grid g = Solved(4, false);
  TilePosTable p = Home(4);
  // The result is the tile that left one end and came in at the other, here tile 1 going from the
  // top of column 1 to its bottom. A vertical rotation takes its column from x, a horizontal one
  // its row from y.
  EXPECT_EQ(RotateLine(g, p, 4, DirUp, 1, 3), 1);
  EXPECT_EQ(Rows(g, 4), (std::vector<std::vector<int32_t>>{{0, 5, 2, 3}, {4, 9, 6, 7}, {8, 13, 10, 11}, {12, 1, 14, 15}}));
  EXPECT_EQ(p[5].Y, 0);
  EXPECT_EQ(p[9].Y, 51);
  EXPECT_EQ(p[13].Y, 102);
  EXPECT_EQ(p[1], (TTilePos{51, 153}));

  g = Solved(4, false);
  p = Home(4);
  // The call names column 2, but the result is still the wrapped tile 0, not the tile now at (2,
  // 0), which is 3.
  EXPECT_EQ(RotateLine(g, p, 4, DirLeft, 2, 0), 0);
  EXPECT_EQ(Rows(g, 4)[0], (std::vector<int32_t>{1, 2, 3, 0}));
  EXPECT_EQ(p[0], (TTilePos{153, 0}));
  EXPECT_EQ(p[1], (TTilePos{0, 0}));
  EXPECT_EQ(p[3], (TTilePos{102, 0}));

  g = Solved(5, false);
  p = Home(5);
  EXPECT_EQ(RotateLine(g, p, 5, DirDown, 4, 0), 24);
  EXPECT_EQ(g[4][0], 24);
  EXPECT_EQ(g[4][1], 4);
  EXPECT_EQ(RotateLine(g, p, 5, DirRight, 0, 2), 9);  // 9 came down into (4, 2)
  EXPECT_EQ(g[0][2], 9);
  EXPECT_EQ(g[1][2], 10);
  ExpectPosMatchesGrid(g, p, 5);
}

TEST(Board, RotationsRestoreAndTouchOnlyTheLine) {
  // Indexed by direction: each entry undoes the direction of its index, and entry 0 is a filler.
  const int32_t opposite[] = {0, DirDown, DirLeft, DirUp, DirRight};
  for (int n : {4, 5, 6})
    for (int32_t dir : {DirUp, DirRight, DirDown, DirLeft})
      for (int line = 0; line < n; ++line) {
        SCOPED_TRACE(testing::Message() << "n=" << n << " dir=" << dir << " line=" << line);
        const bool column = dir == DirUp || dir == DirDown;
        Grid g = Solved(n, false);
        TilePosTable p = Home(n);
        // Mark the coordinate across the line: a rotation must not touch it.
        for (auto& tp : p) (column ? tp.X : tp.Y) += 1000;
        const Grid g0 = g;
        const TilePosTable p0 = p;

        const int x = column ? line : (n - 1 - line), y = column ? (n - 1 - line) : line;
        RotateLine(g, p, n, dir, x, y);
        for (int i = 0; i < MaxBoard; ++i)
          for (int j = 0; j < MaxBoard; ++j)
            if ((column ? i : j) != line) {
              EXPECT_EQ(g[i][j], g0[i][j]) << i << "," << j;
            }
        for (int t = 0; t < TileCount; ++t) {
          EXPECT_EQ(column ? p[t].X : p[t].Y, column ? p0[t].X : p0[t].Y) << t;
          // The board was solved before the turn, so a tile's number still tells which line it
          // started on: tile 6 on 4 x 4 belongs to column 2 and row 1.
          const bool on_line = t < n * n && (column ? t % n : t / n) == line;
          if (!on_line) {
            EXPECT_EQ(p[t], p0[t]) << t;
          }
        }

        Grid back = g;
        TilePosTable pback = p;
        RotateLine(back, pback, n, opposite[dir], x, y);
        EXPECT_EQ(back, g0);
        EXPECT_EQ(pback, p0);

        // One rotation has been made already, so n - 1 more bring every tile of the line round to
        // its start.
        for (int k = 1; k < n; ++k) RotateLine(g, p, n, dir, x, y);
        EXPECT_EQ(g, g0);
        EXPECT_EQ(p, p0);
      }
}

TEST(Board, RotationWithoutDirectionOrOffBoardChangesNothing) {
  Grid g = Solved(4, false);
  TilePosTable p = Home(4);
  const Grid g0 = g;
  const TilePosTable p0 = p;
  // A call that cannot turn anything answers EmptyCell, which is no tile number. The three calls
  // have no direction, a column just past the edge, and a direction outside the known ones.
  EXPECT_EQ(RotateLine(g, p, 4, DirNone, 0, 0), EmptyCell);
  EXPECT_EQ(RotateLine(g, p, 4, DirUp, 4, 0), EmptyCell);
  EXPECT_EQ(RotateLine(g, p, 4, 7, 0, 0), EmptyCell);
  EXPECT_EQ(g, g0);
  EXPECT_EQ(p, p0);
}

}  // namespace
}  // namespace game
