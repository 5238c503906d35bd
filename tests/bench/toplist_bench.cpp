// Reading and parsing the largest top lists the reader admits: a file at
// the byte bound, shaped as the most cells the cap allows, as a few huge
// cells, and as a table over the cap that is refused.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/toplist.h"

namespace {

// A file of exactly MaxTopFileBytes: `lines` lines of `fields` equal cells,
// the bytes left over in the first cell.
std::string TopFileOf(size_t fields, size_t lines) {
  const size_t cell = (game::MaxTopFileBytes / lines - 1) / fields - 1;  // room for each TAB and LF
  std::string line;
  for (size_t f = 0; f < fields; ++f) line += std::string(cell, '7') + '\t';
  line += '\n';
  std::string file;
  for (size_t l = 0; l < lines; ++l) file += line;
  file.insert(0, game::MaxTopFileBytes - file.size(), '7');
  return file;
}

void ReadTopFile(benchmark::State& state, size_t fields, size_t lines, bool admitted) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tavra-bench-" + std::to_string(getpid()) + ".top")).string();
  std::ofstream(path, std::ios::binary) << TopFileOf(fields, lines);
  for (auto _ : state) {
    std::vector<std::vector<std::string>> table;
    if (game::ReadTopFile(path, table) != admitted) state.SkipWithError("unexpected result");
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(game::MaxTopFileBytes));
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK_CAPTURE(ReadTopFile, most_cells, 4, game::MaxTopCells / 4, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadTopFile, huge_cells, 4, 13, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadTopFile, over_the_cap, 8000, 13, false)->Unit(benchmark::kMillisecond);
