// The board background: navy with a fine, slightly streaky grain.
#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures.h"
#include "rng.h"

Image Background() {
  const int w = 800, h = 390;
  Rng rng(0x7A5A5EEDull);
  Image img(w, h);
  // Streaks: noise smoothed along each row, carried down from the row above.
  std::vector<double> streak(w, 0.0);
  for (int y = 0; y < h; ++y) {
    double run = 0;
    for (int x = 0; x < w; ++x) {
      run = 0.82 * run + 0.18 * rng.Signed();
      streak[x] = 0.6 * streak[x] + 0.4 * run * 2.2;
    }
    for (int x = 0; x < w; ++x) {
      double t = streak[x] + 0.16 * rng.Signed();
      int g = std::clamp(38 + static_cast<int>(std::lround(6 * t)), 28, 44);
      int b = std::clamp(65 + static_cast<int>(std::lround(11 * t)), 49, 76);
      // The outer four pixels at the top, left and right darken towards
      // the border; the bottom edge meets the control bar and has none.
      int d = std::min({y, x, w - 1 - x});
      if (d < 4) {
        double f = 0.71 + 0.29 * d / 4;
        g = static_cast<int>(std::lround(g * f));
        b = static_cast<int>(std::lround(b * f));
      }
      img.At(x, y) = Rgb{0, static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    }
  }
  return img;
}
