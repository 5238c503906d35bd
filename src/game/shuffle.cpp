#include "game/shuffle.h"

#include <utility>
#include <vector>

namespace game {

void Deal(Grid& grid, int n, bool classic, const Draw& draw) {
  if (n < 1 || n > MaxBoard) return;
  const int32_t count = n * n;
  std::vector<int32_t> deal(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) deal[size_t(i)] = i;
  if (classic) deal[size_t(count - 1)] = EmptyCell;

  if (!classic) {
    for (int k = 0; k < ModernExchanges; ++k) {
      const int32_t a = draw(count);
      const int32_t b = draw(count);
      // A draw out of its bound is the generator's fault; it must not reach memory.
      if (a < 0 || a >= count || b < 0 || b >= count) continue;
      std::swap(deal[size_t(a)], deal[size_t(b)]);
    }
  }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) grid[x][y] = deal[size_t(y * n + x)];
  if (!classic) return;

  for (int k = 0; k < ClassicSteps; ++k) {
    int hx = 0, hy = 0;
    const bool found = FindTile(grid, n, EmptyCell, hx, hy);
    int nx = hx, ny = hy;
    switch (draw(4)) {  // the way the empty cell goes
      case 0: --ny; break;
      case 1: ++nx; break;
      case 2: ++ny; break;
      case 3: --nx; break;
      default: continue;
    }
    if (!found || nx < 0 || nx >= n || ny < 0 || ny >= n) continue;
    grid[hx][hy] = grid[nx][ny];
    grid[nx][ny] = EmptyCell;
  }
}

void OffsetsFromGrid(const Grid& grid, int n, TilePosTable& pos) {
  if (n < 1 || n > MaxBoard) return;
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const int32_t t = grid[x][y];
      if (t >= 0 && t < TileCount) pos[size_t(t)] = {CellSize * x, CellSize * y};
    }
  }
}

void Random::Seed(uint64_t seed) { state_ = seed; }

int32_t Random::Next(int32_t bound) {
  if (bound <= 1) return 0;
  const uint64_t b = uint64_t(bound);
  // Values below this threshold would make the low results more likely.
  const uint64_t threshold = (0 - b) % b;
  for (;;) {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    if (z >= threshold) return int32_t(z % b);
  }
}

}  // namespace game
