// Feeds the top-list reader a fixed pseudo-random corpus: raw files rich in
// line ends, TABs and NULs, encodings of random tables, and now and then a
// table past the cell cap. Exits non-zero on the first breach of what the
// grid and the writer rely on.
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

size_t Widest(const Table& t) {
  size_t widest = 0;
  for (const auto& line : t) widest = std::max(widest, line.size());
  return widest;
}

// A table of many short rows and a few very wide ones, often near the top,
// mostly past the cap.
Table TablePastTheCap() {
  Table t(1 + rng() % 30000);
  for (auto& row : t) row.assign(rng() % 5, "7");
  for (int wide = int(rng() % 3); wide > 0; --wide)
    t[rng() % ((rng() & 1) ? std::min<size_t>(t.size(), 32) : t.size())].assign(rng() % 12000, "");
  return t;
}

// What the reader takes of a table past the cap: a table the grid can hold,
// every row a start of the file's own, and the 4 x 13 cells always whole.
bool TakenWithinTheCap(int i, const Table& table) {
  const std::string file = game::EncodeTopFile(table);
  const Table taken = game::SplitTopFile(file);
  if (!(game::MeasureTopFile(file) == game::TopShape{taken.size(), Widest(taken)}))
    return !Fail(i, "measure and split differ past the cap");
  if (std::max<size_t>(Widest(taken), game::TopColumns) * std::max<size_t>(taken.size(), game::TopRows) >
      game::MaxTopCells)
    return !Fail(i, "a table past the cap");
  if (taken.size() < std::min<size_t>(table.size(), game::TopRows)) return !Fail(i, "a row of the table left out");
  for (size_t r = 0; r < taken.size(); ++r) {
    const auto& own = table[r];
    if (taken[r].size() > own.size() || !std::equal(taken[r].begin(), taken[r].end(), own.begin()))
      return !Fail(i, "a taken row is no start of the file's");
    if (r < game::TopRows && taken[r].size() < std::min<size_t>(own.size(), game::TopColumns))
      return !Fail(i, "a cell of the table left out");
  }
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
    // The size the reader measures before splitting is the size the split gives.
    if (!(game::MeasureTopFile(file) == game::TopShape{split.size(), Widest(split)}) &&
        Fail(i, "measure and split differ"))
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

    if (i % 2000 == 0 && !TakenWithinTheCap(i, TablePastTheCap())) return 1;
  }
  return 0;
}
