// The board model: grid, tile numbers, solved order, offsets, geometry of the
// board and its lights, and the move rules on the grid. No window here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

constexpr int32_t EmptyCell = 99;
constexpr int CellSize = 51;
constexpr int MaxBoard = 6;
constexpr int TileCount = 36;
constexpr int LedCount = 24;

// A cell value that names a tile (and so a tile image): 0..35.
constexpr bool IsTile(int32_t t) { return t >= 0 && t < TileCount; }

// Grid[x][y]: x the column, y the row; only 0..n-1 of each are in use.
using Grid = std::array<std::array<int32_t, MaxBoard>, MaxBoard>;

struct TTilePos {
  int32_t X = 0, Y = 0;
  bool operator==(const TTilePos&) const = default;
};
using TilePosTable = std::array<TTilePos, TileCount>;

// Directions, for slides and rotations alike.
enum Direction : int32_t { DirNone = 0, DirUp = 1, DirRight = 2, DirDown = 3, DirLeft = 4 };

struct Point {
  int32_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Solved order for size n into cells 0..n-1 (column by column, each column
// from the top); in the classic style (n-1, n-1) holds EmptyCell. Cells
// outside the size keep what they held.
void FillSolved(Grid& grid, int n, bool classic);
// TilePos[t] := (51 (t mod n), 51 (t div n)) for t = 0 .. count-1.
void FillHomeOffsets(TilePosTable& pos, int n, int count);

// The board's top-left corner on the screen for size n (4, 5, 6).
Point BoardOrigin(int n, int area_left, int area_top);
// Light 1..24 for size n: its (Left, Top) from the board's corner, and
// whether the size uses it.
Point LedPosition(int led, int n, Point board);
bool LedInUse(int led, int n);

// The tint of the board background for a size, on one row of blue-green-red
// bytes; any size but 4, 5, 6 leaves the row unchanged.
void TintRow(uint8_t* bgr, int width, int board_size);

// The board check: a cell is at home when it holds y*n + x, or in the
// classic style EmptyCell at (n-1, n-1); a line is in order when all its
// cells are; the board is solved when every cell is.
int32_t HomeContent(int n, bool classic, int x, int y);
bool ColumnInOrder(const Grid& grid, int n, bool classic, int x);
bool RowInOrder(const Grid& grid, int n, bool classic, int y);
bool IsSolved(const Grid& grid, int n, bool classic);

// The label texts: "4 x 4"; the piece count "15" / "16"; the level "01".
// Empty for a value outside the range (the caller then keeps its label).
std::string SizeText(int n);
std::string PieceCountText(int n, bool classic);
std::string LevelText(int level);

// Which face picture (Image0..Image97) tile t shows at a level (0, 1, 2);
// -1 for another level. The pause face is CoverFace for every tile.
constexpr int CoverFace = 62;
int FaceSource(int level, int tile);

// The modern drag rule: the direction of (dx, dy), DirNone on a tie.
int32_t DragDirection(int32_t dx, int32_t dy);

// The cell of tile t in row-major scan (c = 0 .. n*n-1); false if absent.
bool FindTile(const Grid& grid, int n, int32_t t, int& x, int& y);

// The classic slide on the grid: when the empty cell is the tile's
// neighbour in its row or column (no wrap), swap them and give the direction
// the tile moves; else DirNone and nothing changes. Scan is column by column.
int32_t SlideInGrid(Grid& grid, int n, int x, int y);
// The offset change of a slide in direction d: (dx, dy) in pixels.
Point SlideStep(int32_t d);

// The modern rotation of the column x (up / down) or row y (right / left) by
// one cell with wrap-around, then the TilePos coordinate along the line
// rewritten from the grid. Returns the wrapping tile; EmptyCell, with
// nothing changed, for no direction or a cell off the board.
int32_t RotateLine(Grid& grid, TilePosTable& pos, int n, int32_t dir, int x, int y);

}  // namespace game
