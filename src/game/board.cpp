/*
 * Works out the board's contents, pixel geometry and moves on a grid and an offset table that the
 * caller owns, keeping no state between calls. Filling, home offsets and the solved check share
 * one numbering: cell (x, y) is home to tile y*n + x. SlideInGrid changes the grid alone and
 * SlideStep gives the matching pixel change, while RotateLine updates grid and offsets together.
 */
#include "game/board.h"

#include <cstdlib>

namespace game {

namespace {

// Grid has MaxBoard columns and rows, so a larger n would index past it; n = 0 would divide by
// zero in FillHomeOffsets.
bool SizeOk(int n) { return n >= 1 && n <= MaxBoard; }
bool InBoard(int n, int x, int y) { return SizeOk(n) && x >= 0 && x < n && y >= 0 && y < n; }

// A byte never goes below 1: the tests are strict, so a byte equal to its
// threshold stays as it is.
uint8_t Lower(uint8_t v, uint8_t step) { return v > step ? uint8_t(v - step) : v; }

}  // namespace

void FillSolved(Grid& grid, int n, bool classic) {
  if (!SizeOk(n)) return;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) grid[x][y] = y * n + x;
  if (classic) grid[n - 1][n - 1] = EmptyCell;
}

void FillHomeOffsets(TilePosTable& pos, int n, int count) {
  if (!SizeOk(n)) return;
  if (count > TileCount) count = TileCount;
  for (int t = 0; t < count; ++t) pos[t].X = (t % n) * CellSize;
  for (int t = 0; t < count; ++t) pos[t].Y = (t / n) * CellSize;
}

// The three origins keep the board's centre at about (400, 190) from the area's corner: for size
// 4, 298 + 4 * 51 / 2 = 400 and 88 + 102 = 190.
Point BoardOrigin(int n, int area_left, int area_top) {
  switch (n) {
    case 4: return {area_left + 298, area_top + 88};
    case 5: return {area_left + 273, area_top + 62};
    case 6: return {area_left + 247, area_top + 37};
    default: return {area_left, area_top};
  }
}

// Lights come in four groups of six: above, below, left, right. Light 8 on size 4 has k = 1, along
// = 74 and far = 206, so it sits below column 1 at (board.x + 74, board.y + 206).
Point LedPosition(int led, int n, Point board) {
  if (led < 1 || led > LedCount) return board;
  const int k = (led - 1) % 6;        // the column or row it serves
  const int along = 23 + CellSize * k;  // centred on that line
  const int far = CellSize * n + 2;   // 2-pixel gap past the board's edge
  switch ((led - 1) / 6) {
    case 0: return {board.x + along, board.y - 5};
    case 1: return {board.x + along, board.y + far};
    case 2: return {board.x - 5, board.y + along};
    default: return {board.x + far, board.y + along};
  }
}

// Numbering keeps six places per side at any size, so size 4 uses 1-4, 7-10, 13-16 and 19-22.
bool LedInUse(int led, int n) { return led >= 1 && led <= LedCount && (led - 1) % 6 < n; }

// Changes the bytes in place, so a second call on the same row tints it again. With a step of 12,
// a byte of 13 becomes 1 while 12 stays 12.
void TintRow(uint8_t* bgr, int width, int board_size) {
  int red = 0, green = 0, blue = 0;
  switch (board_size) {
    case 4: red = 4, green = 8, blue = 8; break;
    case 5: green = 12, blue = 8; break;
    case 6: green = 8, blue = 12; break;
    default: return;
  }
  for (int i = 0; i < width; ++i, bgr += 3) {
    bgr[0] = Lower(bgr[0], uint8_t(blue));
    bgr[1] = Lower(bgr[1], uint8_t(green));
    // Saturate rather than wrap a bright red to black.
    bgr[2] = uint8_t(bgr[2] + red > 255 ? 255 : bgr[2] + red);
  }
}

std::string SizeText(int n) {
  if (n < 4 || n > 6) return {};
  return std::to_string(n) + " x " + std::to_string(n);
}

std::string PieceCountText(int n, bool classic) {
  if (n < 4 || n > 6) return {};
  return std::to_string(n * n - (classic ? 1 : 0));
}

std::string LevelText(int level) {
  if (level < 0 || level > 2) return {};
  // Two characters, not "0" + std::to_string: g++ 12 warns falsely (-Wrestrict) on that.
  return {'0', static_cast<char>('1' + level)};
}

int FaceSource(int level, int tile) {
  if (!IsTile(tile)) return -1;
  switch (level) {
    case 0: return tile;                              // numerals 0..35
    // Tile 25 takes picture 61, the last letter; tile 26 starts again at picture 0.
    case 1: return tile < 26 ? 36 + tile : tile - 26;  // letters A..Z, then numerals 0..9
    case 2: return CoverFace + tile;                  // dots by count and colour
    default: return -1;
  }
}

int32_t HomeContent(int n, bool classic, int x, int y) {
  return classic && x == n - 1 && y == n - 1 ? EmptyCell : y * n + x;
}

// Neither n nor x is checked here, so the caller must keep both within the grid; IsSolved does so
// before its loop.
bool ColumnInOrder(const Grid& grid, int n, bool classic, int x) {
  for (int y = 0; y < n; ++y)
    if (grid[x][y] != HomeContent(n, classic, x, y)) return false;
  return true;
}

bool RowInOrder(const Grid& grid, int n, bool classic, int y) {
  for (int x = 0; x < n; ++x)
    if (grid[x][y] != HomeContent(n, classic, x, y)) return false;
  return true;
}

bool IsSolved(const Grid& grid, int n, bool classic) {
  if (!SizeOk(n)) return false;
  for (int x = 0; x < n; ++x)
    if (!ColumnInOrder(grid, n, classic, x)) return false;
  return true;
}

int32_t DragDirection(int32_t dx, int32_t dy) {
  // In 64 bits so that |INT32_MIN| is representable.
  const int64_t ax = std::llabs(int64_t(dx)), ay = std::llabs(int64_t(dy));
  if (dy < 0 && ax < ay) return DirUp;
  if (dy > 0 && ax < ay) return DirDown;
  if (dx > 0 && ax > ay) return DirRight;
  if (dx < 0 && ax > ay) return DirLeft;
  return DirNone;
}

// Also finds EmptyCell, since t is only compared. On false, x and y keep their old values.
bool FindTile(const Grid& grid, int n, int32_t t, int& x, int& y) {
  if (!SizeOk(n)) return false;
  for (int c = 0; c < n * n; ++c) {
    if (grid[c % n][c / n] == t) {
      x = c % n;
      y = c / n;
      return true;
    }
  }
  return false;
}

int32_t SlideInGrid(Grid& grid, int n, int x, int y) {
  if (!InBoard(n, x, y)) return DirNone;
  const int32_t t = grid[x][y];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (grid[i][j] != EmptyCell) continue;
      int32_t d = DirNone;
      if (i == x + 1 && j == y) d = DirRight;
      else if (i == x - 1 && j == y) d = DirLeft;
      else if (i == x && j == y - 1) d = DirUp;
      else if (i == x && j == y + 1) d = DirDown;
      // The first empty cell met decides: if it is not a direct neighbour, or is (x, y) itself,
      // nothing moves.
      if (d == DirNone) return DirNone;
      grid[i][j] = t;
      grid[x][y] = EmptyCell;
      return d;
    }
  }
  return DirNone;
}

Point SlideStep(int32_t d) {
  switch (d) {
    case DirUp: return {0, -CellSize};
    case DirRight: return {CellSize, 0};
    case DirDown: return {0, CellSize};
    case DirLeft: return {-CellSize, 0};
    default: return {0, 0};
  }
}

int32_t RotateLine(Grid& grid, TilePosTable& pos, int n, int32_t dir, int x, int y) {
  if (dir < DirUp || dir > DirLeft || !InBoard(n, x, y)) return EmptyCell;
  const bool column = dir == DirUp || dir == DirDown;
  // The line read in its order: top to bottom, or left to right.
  auto cell = [&](int k) -> int32_t& { return column ? grid[x][k] : grid[k][y]; };
  int32_t wrap;
  // Each loop reads a cell before overwriting it, with the end cell saved in wrap. Up turns a
  // column 0, 4, 8, 12 into 4, 8, 12, 0; running the loop the other way would smear one value
  // along the line.
  if (dir == DirUp || dir == DirLeft) {
    wrap = cell(0);
    for (int k = 0; k < n - 1; ++k) cell(k) = cell(k + 1);
    cell(n - 1) = wrap;
  } else {
    wrap = cell(n - 1);
    for (int k = n - 2; k >= 0; --k) cell(k + 1) = cell(k);
    cell(0) = wrap;
  }
  // Only the coordinate along the line is rewritten.
  for (int k = 0; k < n; ++k) {
    const int32_t t = cell(k);
    // EmptyCell is 99, past the end of pos. The other coordinate needs no change because a tile
    // stays in its line, provided pos matched the grid before the call.
    if (!IsTile(t)) continue;
    (column ? pos[t].Y : pos[t].X) = CellSize * k;
  }
  return wrap;
}

}  // namespace game
