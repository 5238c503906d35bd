#include "game/shuffle.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {
namespace {

// True when the deal list, read as a permutation of 0 .. size-1, is odd.
bool IsOdd(const std::vector<int32_t>& deal) {
  const size_t count = deal.size();
  std::vector<bool> seen(count, false);
  size_t cycles = 0;
  for (size_t i = 0; i < count; ++i) {
    if (seen[i]) continue;
    ++cycles;
    for (size_t j = i; !seen[j]; j = size_t(deal[j])) seen[j] = true;
  }
  return (count - cycles) % 2 == 1;
}

// Rotations of a line of odd length are even permutations, so on an
// odd-sized board they reach only the even arrangements: one fixed exchange
// turns an odd deal into an even one without a further draw. The first two
// cells, or the second and third when the first pair would undo the deal.
void MakeEven(std::vector<int32_t>& deal) {
  if (deal.size() < 3 || !IsOdd(deal)) return;
  std::swap(deal[0], deal[1]);
  // A permutation of 0 .. size-1 in ascending order is the solved board.
  if (std::is_sorted(deal.begin(), deal.end())) {
    std::swap(deal[0], deal[1]);
    std::swap(deal[1], deal[2]);
  }
}

}  // namespace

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
    if (n % 2 == 1) MakeEven(deal);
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
      if (IsTile(t)) pos[size_t(t)] = {CellSize * x, CellSize * y};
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
