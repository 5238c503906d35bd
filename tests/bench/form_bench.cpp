// The game's own costs on the headless host: the background tint of a board
// reset, the handling of one release (sleeps are virtual, so they cost
// nothing), and the repaint after one moved tile.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "form/Unit1.h"
#include "host/headless/headless_host.h"

namespace {

struct Game {
  host::HeadlessHost screen{1024, 768, 24};
  std::unique_ptr<TApplication> app;
  std::filesystem::path dir;
  TForm1* form = nullptr;

  explicit Game(bool classic) {
    host::SetCurrent(&screen);
    dir = std::filesystem::temp_directory_path() / ("tavra-bench-" + std::to_string(classic));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Tavra.ini", std::ios::binary)
        .write(classic ? "\x04\0\0\0\0\x01\0\0\x01" : "\x04\0\0\0\0\0\0\0\x01", 9);
    app = std::make_unique<TApplication>();
    Application->SetExeName((dir / "tavra-puzzle").string());
    Application->CreateForm(form);
  }
  ~Game() {
    app.reset();
    host::SetCurrent(nullptr);
    std::filesystem::remove_all(dir);
  }
  void Release(int tile, int dx, int dy) {
    TImage* t = form->TileImage[tile];
    form->apas(tile, t, mbLeft, 0, 25, 25);
    form->ridic(tile, t, mbLeft, 0, 25 + dx, 25 + dy);
  }
};

void BM_TintBackground(benchmark::State& state) {
  Game g(true);
  TBitmap bmp;
  for (auto _ : state) {
    bmp.Assign(*g.form->Image99->Picture()->Bitmap());
    g.form->TintBackground(&bmp, g.form->BoardSize);
    benchmark::DoNotOptimize(bmp.ScanLine(0));
  }
}
BENCHMARK(BM_TintBackground);

// A slide back and forth: two releases, each with its repaint.
void BM_ClassicRelease(benchmark::State& state) {
  Game g(true);
  for (auto _ : state) {
    g.Release(14, 0, 0);
    g.Release(14, 0, 0);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_ClassicRelease);

// A row rotation right and back: two releases with three repaints each.
void BM_ModernRelease(benchmark::State& state) {
  Game g(false);
  for (auto _ : state) {
    g.Release(4, 30, 0);
    g.Release(5, -30, 0);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_ModernRelease);

// The repaint of one tile moved by a cell: old and new areas only.
void BM_RepaintMovedTile(benchmark::State& state) {
  Game g(true);
  TImage* t = g.form->TileImage[0];
  int step = 51;
  for (auto _ : state) {
    t->SetLeft(t->Left() + step);
    step = -step;
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_RepaintMovedTile);

}  // namespace
