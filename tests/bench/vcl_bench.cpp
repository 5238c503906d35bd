// The compositor's costs: a whole-screen repaint, one transparent tile, and
// a tool-tip's blend.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/headless/headless_host.h"
#include "vcl/vcl.h"

namespace {

// Fills the bitmap with a repeatable pattern, so that runs compare like with like. With seed 1,
// byte 100 of row 10 is (700 + 130 + 1) & 0xFF = 63.
void Fill(TBitmap& b, int w, int h, uint32_t seed) {
  b.SetPixelFormat(pf24bit);
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = b.ScanLine(y);
    for (int i = 0; i < w * 3; ++i) row[i] = static_cast<uint8_t>((i * 7 + y * 13 + seed) & 0xFF);
  }
  // A tile-like outline in the transparent colour.
  for (int x = 0; x < w; ++x) {
    std::fill_n(b.ScanLine(0) + x * 3, 3, 0);
    std::fill_n(b.ScanLine(h - 1) + x * 3, 3, 0);
  }
  // Called after the last direct write to the rows, when the pixels are final.
  b.Changed();
}

// A full-screen picture under 36 transparent tiles and six labels. The host is declared before the
// application and so outlives it; the form owns the controls and deletes them.
struct Scene {
  host::HeadlessHost host{1920, 1080, 32};
  TApplication app;
  TForm* form = nullptr;
  Scene() {
    host::SetCurrent(&host);
    app.CreateForm(form);
    form->SetBounds(0, 0, 1920, 1080);
    form->Show();
    auto* back = new TImage(form);
    back->SetParent(form);
    back->SetBounds(0, 0, 1920, 1080);
    Fill(*back->Picture()->Bitmap(), 1920, 1080, 1);
    for (int i = 0; i < 36; ++i) {
      auto* tile = new TImage(form);
      tile->SetParent(form);
      // Six tiles to a row: tile 8 sits in column 2 of row 1, at (502, 251).
      tile->SetBounds(400 + (i % 6) * 51, 200 + (i / 6) * 51, 51, 51);
      tile->SetTransparent(true);
      Fill(*tile->Picture()->Bitmap(), 51, 51, i);
    }
    for (int i = 0; i < 6; ++i) {
      auto* l = new TAntiAliasLabel(form);
      l->SetParent(form);
      l->SetBounds(100, 100 + i * 30, 117, 21);
      l->SetTransparent(true);
      l->Font()->SetName("Arial");
      l->Font()->SetBold(true);
      l->Font()->SetHeight(16);
      l->SetAlignment(taCenter);
      l->SetLayout(tlCenter);
      l->SetCaption("10000");
    }
    // Handles what the set-up left pending before any timing starts.
    app.ProcessMessages();
  }
  ~Scene() { host::SetCurrent(nullptr); }
};

void BM_FullRepaint1920x1080(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    // Marked again in each round, so that every repaint covers the whole form.
    s.form->InvalidateRect({0, 0, 1920, 1080});
    s.form->Repaint();
  }
}
BENCHMARK(BM_FullRepaint1920x1080)->Unit(benchmark::kMillisecond);

void BM_TransparentTile51(benchmark::State& state) {
  std::vector<uint32_t> fb(200 * 200);
  TBitmap tile;
  Fill(tile, 51, 51, 3);
  // Draws straight into the vector's memory, without a form or host; the vector must not be
  // resized while the canvas is in use.
  TCanvas canvas(fb.data(), 200, 200, {0, 0, 200, 200});
  for (auto _ : state) {
    canvas.DrawBitmap(10, 10, tile, true);
    benchmark::DoNotOptimize(fb.data());
  }
}
BENCHMARK(BM_TransparentTile51);

void BM_HintBlend(benchmark::State& state) {
  std::vector<uint32_t> fb(400 * 100, 0xFFFFFF);
  TCanvas canvas(fb.data(), 400, 100, {0, 0, 400, 100});
  // The buffer is not reset between rounds, so each blend starts from the last one's result.
  for (auto _ : state) {
    canvas.Blend({10, 10, 90, 28}, 0x572802, 40);
    benchmark::DoNotOptimize(fb.data());
  }
}
BENCHMARK(BM_HintBlend);

}  // namespace
