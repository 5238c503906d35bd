// The top list's table of text cells and its file "Tavra.top": one best
// score and name for each style, level and board size. The cells live in
// the grid that shows them; these are the rules on their texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

constexpr int TopColumns = 4;
constexpr int TopRows = 13;
// The most cells a file may grow the table to: far beyond any real top
// list, small enough that a damaged file cannot exhaust the memory.
constexpr size_t MaxTopCells = 100000;
static_assert(size_t(TopColumns) * TopRows <= MaxTopCells, "the table's own cells are always read");
// How much of a file is read: a real top list is under 1 KB.
constexpr size_t MaxTopFileBytes = size_t(1) << 20;
constexpr char TopFileName[] = "Tavra.top";

struct TopCell {
  int col = 0, row = 0;
  std::string text;
  bool operator==(const TopCell&) const = default;
};

// The 46 non-empty cells of the default table, row by row.
std::vector<TopCell> DefaultTopCells();

struct TopEntry {
  int col = 0, score_row = 0, name_row = 0;
  bool operator==(const TopEntry&) const = default;
};
// Where the entry of these options lies (size 4..6, level 0..2).
TopEntry TopEntryLocation(bool classic, int level, int board_size);

// The file's bytes for a table given row by row (every row as many cells as
// the table has columns): each cell followed by TAB, each row by CR LF.
std::string EncodeTopFile(const std::vector<std::vector<std::string>>& rows);
// The fields of each line of a file, by the reading rules: a NUL ends the
// text; CR LF, CR or LF end a line; a line's fields are cut at TABs, a final
// TAB optional; an empty line has no fields. Line j sets row j.
// Only what keeps the table the grid grows to (at least TopColumns x
// TopRows) within MaxTopCells is taken: lines while they fit, and of each
// line the fields that fit. So the table's own cells are always taken, and a
// damaged line past them costs no memory beyond the cap.
std::vector<std::vector<std::string>> SplitTopFile(const std::string& bytes);
// What SplitTopFile would give, without building it: the lines, and the
// fields of the longest one.
struct TopShape {
  size_t lines = 0, fields = 0;
  bool operator==(const TopShape&) const = default;
};
TopShape MeasureTopFile(const std::string& bytes);

// The record rule: true when score beats the stored best. A best that is no
// integer (an empty cell of a short file, a hand-edited one) counts as 0, so
// the record repairs the entry.
bool BeatsTopScore(const std::string& best, int32_t score);
// The integer a decimal text (optional sign) stands for; false for anything
// else, an empty text or a value outside 32 bits included.
bool ParseInt32(const std::string& text, int32_t& value);

// The file's lines, split as SplitTopFile does, from its first
// MaxTopFileBytes. Of a longer file the field that the bound cuts is left
// out, so no cell holds a cut score or name; the whole fields before it are
// taken. False when it cannot be read or is no regular file.
bool ReadTopFile(const std::string& path, std::vector<std::vector<std::string>>& lines);
// Writes the whole file by ReplaceFile's rules; false on failure.
bool WriteTopFile(const std::string& path, const std::string& bytes);

}  // namespace game
