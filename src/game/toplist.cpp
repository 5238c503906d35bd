#include "game/toplist.h"

#include "game/files.h"

#include <algorithm>
#include <string_view>

namespace game {

std::vector<TopCell> DefaultTopCells() {
  std::vector<TopCell> cells = {
      {0, 0, "classic/modern"}, {1, 0, "4x4"}, {2, 0, "5x5"}, {3, 0, "6x6"}};
  const char* levels[] = {"numbers", "letters", "colors"};
  // Each pass fills a score row and the name row below it; the level label stands in the name row.
  // Row 7 gives (7 / 2) % 3 = 0, so the labels start again for the modern half.
  for (int row = 1; row < TopRows; row += 2) {
    for (int col = 1; col < TopColumns; ++col) cells.push_back({col, row, "0"});
    cells.push_back({0, row + 1, levels[(row / 2) % 3]});
    for (int col = 1; col < TopColumns; ++col) cells.push_back({col, row + 1, "-"});
  }
  return cells;
}

TopEntry TopEntryLocation(bool classic, int level, int board_size) {
  // Classic, level 1, size 5 gives column 2, score row 3 and name row 4; modern level 2 ends at
  // row 12, the last of the table.
  const int name_row = (classic ? 2 : 8) + 2 * level;
  return {board_size - 3, name_row - 1, name_row};
}

std::string EncodeTopFile(const std::vector<std::vector<std::string>>& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (const auto& cell : row) {
      out += cell;
      out += '\t';
    }
    out += "\r\n";
  }
  return out;
}

namespace {

// Calls line(text) for each line of the file, by the reading rules, until
// it gives false.
template <class F>
void ForEachLine(std::string_view bytes, F line) {
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;  // a plain scan: find_first_of tries each byte against the set
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (!line(text.substr(pos, end - pos))) return;
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

// Calls field(text) for each of the first `most` fields of a line: the parts
// before each TAB of the line with one TAB appended, while more than that
// TAB is left. Gives how many it called.
template <class F>
size_t ForEachField(std::string_view line, size_t most, F field) {
  size_t start = 0, count = 0;
  for (; start < line.size() && count < most; ++count) {
    const size_t tab = std::min(line.find('\t', start), line.size());
    field(line.substr(start, tab - start));
    start = tab + 1;
  }
  return count;
}

// Calls line() for each line that the table can take within MaxTopCells,
// then field(text) for each of its fields that it can take. Line j fits
// while the columns so far fit max(j + 1, TopRows) rows; its fields, while
// they do.
template <class Line, class Field>
void ForEachTakenField(std::string_view bytes, Line line, Field field) {
  size_t rows = 0, cols = TopColumns;
  ForEachLine(bytes, [&](std::string_view text) {
    const size_t most_cols = MaxTopCells / std::max<size_t>(rows + 1, TopRows);
    if (cols > most_cols) return false;
    ++rows;
    line();
    cols = std::max(cols, ForEachField(text, most_cols, field));
    return true;
  });
}

}  // namespace

std::vector<std::vector<std::string>> SplitTopFile(const std::string& bytes) {
  std::vector<std::vector<std::string>> lines;
  lines.reserve(MeasureTopFile(bytes).lines);  // measured first: the rows are allocated once
  ForEachTakenField(
      bytes, [&] { lines.emplace_back(); }, [&](std::string_view f) { lines.back().emplace_back(f); });
  return lines;
}

TopShape MeasureTopFile(const std::string& bytes) {
  TopShape shape;
  size_t fields = 0;
  ForEachTakenField(
      bytes,
      [&] {
        ++shape.lines;
        fields = 0;
      },
      [&](std::string_view) { shape.fields = std::max(shape.fields, ++fields); });
  return shape;
}

bool ParseInt32(const std::string& text, int32_t& value) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  if (i == text.size()) return false;
  // Accumulated as a magnitude with room for -2^31.
  const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // Tested after every digit, so v is at most 2^31 before the next multiplication and cannot
    // overflow 64 bits. On false the caller's value is untouched.
    if (v > limit) return false;
  }
  value = int32_t(negative ? -v : v);
  return true;
}

bool BeatsTopScore(const std::string& best, int32_t score) {
  int32_t stored = 0;
  if (!ParseInt32(best, stored)) stored = 0;
  // An equal score does not replace the best, and a score of 0 does not beat an unreadable one.
  return stored < score;
}

bool ReadTopFile(const std::string& path, std::vector<std::vector<std::string>>& lines) {
  std::string bytes;
  const FileRead read = ReadFileBytes(path, MaxTopFileBytes, bytes);
  if (read != FileRead::Read && read != FileRead::Longer) return false;
  // Unless a NUL has ended it, the text runs on past the bound: after the
  // last TAB or line end read comes a field cut short, which is left out.
  if (read == FileRead::Longer && bytes.find('\0') == std::string::npos)
    bytes.resize(bytes.find_last_of("\t\r\n") + 1);  // none: npos + 1 is 0
  lines = SplitTopFile(bytes);
  return true;
}

bool WriteTopFile(const std::string& path, const std::string& bytes) { return ReplaceFile(path, bytes); }

}  // namespace game
