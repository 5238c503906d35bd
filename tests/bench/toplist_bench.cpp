// Reading and parsing the largest top lists: a file at the byte bound,
// shaped as the most cells the cap allows, as a few huge cells, and as a
// table over the cap of which the reader takes what fits; and a file twice
// the bound, of which it reads the first part.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/toplist.h"

namespace {

// A file of exactly `bytes`: `lines` lines of `fields` equal cells, the
// bytes left over in the first cell.
std::string TopFileOf(size_t fields, size_t lines, size_t bytes) {
  const size_t cell = (bytes / lines - 1) / fields - 1;  // room for each TAB and LF
  std::string line;
  for (size_t f = 0; f < fields; ++f) line += std::string(cell, '7') + '\t';
  line += '\n';
  std::string file;
  for (size_t l = 0; l < lines; ++l) file += line;
  file.insert(0, bytes - file.size(), '7');
  return file;
}

void ReadTopFile(benchmark::State& state, size_t fields, size_t lines, size_t bytes) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tavra-bench-" + std::to_string(getpid()) + ".top")).string();
  std::ofstream(path, std::ios::binary) << TopFileOf(fields, lines, bytes);
  for (auto _ : state) {
    std::vector<std::vector<std::string>> table;
    if (!game::ReadTopFile(path, table)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(game::MaxTopFileBytes));
  std::filesystem::remove(path);
}

}  // namespace

constexpr size_t Bound = game::MaxTopFileBytes;
BENCHMARK_CAPTURE(ReadTopFile, most_cells, 4, game::MaxTopCells / 4, Bound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadTopFile, huge_cells, 4, 13, Bound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadTopFile, over_the_cap, 8000, 13, Bound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadTopFile, over_the_bound, 4, game::MaxTopCells / 4, 2 * Bound)->Unit(benchmark::kMillisecond);
