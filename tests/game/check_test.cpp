// The board check's rules: which lines are in order, and when the board is solved.
#include <gtest/gtest.h>

#include <vector>

#include "game/board.h"

namespace {

using namespace game;

// One flag per column, left to right, so a single comparison covers the whole board and a failure
// shows which line differs.
std::vector<bool> Columns(const Grid& g, int n, bool classic) {
  std::vector<bool> v;
  for (int x = 0; x < n; ++x) v.push_back(ColumnInOrder(g, n, classic, x));
  return v;
}
std::vector<bool> Rows(const Grid& g, int n, bool classic) {
  std::vector<bool> v;
  for (int y = 0; y < n; ++y) v.push_back(RowInOrder(g, n, classic, y));
  return v;
}

TEST(BoardCheck, SolvedBoardsHaveEveryLineInOrder) {
  for (int n = 4; n <= 6; ++n)
    for (bool classic : {true, false}) {
      Grid g{};
      FillSolved(g, n, classic);
      EXPECT_TRUE(IsSolved(g, n, classic));
      EXPECT_EQ(Columns(g, n, classic), std::vector<bool>(n, true));
      EXPECT_EQ(Rows(g, n, classic), std::vector<bool>(n, true));
      // The other style's solved order is not this one's.
      EXPECT_FALSE(IsSolved(g, n, !classic));
    }
}

TEST(BoardCheck, ClassicSlideOfTheLastTileBreaksItsColumnsAndRow) {
  Grid g{};
  FillSolved(g, 4, true);
  SlideInGrid(g, 4, 2, 3);  // tile 14 right into the empty corner
  EXPECT_FALSE(IsSolved(g, 4, true));
  // Tile 14 leaves (2, 3) for (3, 3), so columns 2 and 3 each hold a wrong cell, while row 3 is
  // the only row touched.
  EXPECT_EQ(Columns(g, 4, true), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Rows(g, 4, true), (std::vector<bool>{true, true, true, false}));
}

TEST(BoardCheck, ModernRowRotationBreaksTheRowAndEveryColumn) {
  for (int n = 4; n <= 6; ++n) {
    Grid g{};
    TilePosTable pos{};
    FillSolved(g, n, false);
    RotateLine(g, pos, n, DirRight, 0, 0);
    // Turning row 0 by one step puts a neighbour's tile on top of each column, the last tile
    // wrapping round to column 0. One wrong cell is enough to put a column out of order, but rows
    // 1 and below keep their tiles.
    EXPECT_EQ(Columns(g, n, false), std::vector<bool>(n, false));
    std::vector<bool> rows(n, true);
    rows[0] = false;
    EXPECT_EQ(Rows(g, n, false), rows);
  }
}

}  // namespace
