// Feeds the top-list reader a fixed pseudo-random corpus: raw files rich in
// line ends, TABs and NULs, and encodings of random tables. Exits non-zero
// on the first breach of what the grid and the writer rely on.
#include "game/toplist.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

std::mt19937 rng(20240602);  // fixed seed: the same corpus every run

// Mostly the bytes the reader treats specially, some of any value.
char FileByte() {
  static const char special[] = {'\t', '\r', '\n', '\0', 'a', '0', '-'};
  const uint32_t r = rng();
  return (r & 3) ? special[(r >> 2) % sizeof special] : char(r >> 8);
}

// Any byte the format can carry in a cell.
char CellByte() {
  for (;;) {
    const char c = char(rng());
    if (c != '\t' && c != '\r' && c != '\n' && c != '\0') return c;
  }
}

bool Fail(int i, const char* what) {
  std::fprintf(stderr, "input %d: %s\n", i, what);
  return true;
}

bool CellsClean(const Table& t) {
  for (const auto& row : t)
    for (const auto& cell : row)
      if (cell.find_first_of(std::string("\t\r\n\0", 4)) != std::string::npos) return false;
  return true;
}

}  // namespace

int main() {
  for (int i = 0; i < 100000; ++i) {
    std::string file(rng() % 200, '\0');
    for (char& c : file) c = FileByte();
    const Table split = game::SplitTopFile(file);
    if (!CellsClean(split) && Fail(i, "a field holds TAB, CR, LF or NUL")) return 1;
    if (split.size() > file.size() && Fail(i, "more lines than bytes")) return 1;
    // The size the reader checks before splitting is the size the split gives.
    size_t widest = 0;
    for (const auto& line : split) widest = std::max(widest, line.size());
    if (!(game::MeasureTopFile(file) == game::TopShape{split.size(), widest}) && Fail(i, "measure and split differ"))
      return 1;
    // What was read, written back and read again, stays what it was.
    if (game::SplitTopFile(game::EncodeTopFile(split)) != split && Fail(i, "read, write, read differs")) return 1;

    Table table(rng() % 16, std::vector<std::string>(1 + rng() % 6));
    for (auto& row : table)
      for (auto& cell : row) {
        cell.resize(rng() % 12);
        for (char& c : cell) c = CellByte();
      }
    const std::string encoded = game::EncodeTopFile(table);
    if (game::SplitTopFile(encoded) != table && Fail(i, "a table does not survive its file")) return 1;
  }
  return 0;
}
