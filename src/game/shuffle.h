// The deal of a new game, as a function of a sequence of draws, and the
// seedable generator that gives the draws.
#pragma once

#include <cstdint>
#include <functional>

#include "board.h"

namespace game {

// A draw with bound k yields 0 .. k-1, each value equally likely.
using Draw = std::function<int32_t(int32_t bound)>;

constexpr int ModernExchanges = 247;
constexpr int ClassicSteps = 1543;

// Fills cells 0..n-1 of the grid with a deal from the solved order: the
// modern style by 247 exchanges of two drawn entries (on an odd-sized board
// then made even, so that the rotations can solve it), the classic style by
// 1543 drawn steps of the empty cell (0 up, 1 right, 2 down, 3 left; a step
// off the board changes nothing).
void Deal(Grid& grid, int n, bool classic, const Draw& draw);

// TilePos of every tile that stands on the board, from the grid.
void OffsetsFromGrid(const Grid& grid, int n, TilePosTable& pos);

// A small, fast generator (not for secrets), reseeded at every deal.
class Random {
 public:
  void Seed(uint64_t seed);
  int32_t Next(int32_t bound);  // uniform in 0 .. bound-1, bound >= 1

 private:
  uint64_t state_ = 0;
};

}  // namespace game
