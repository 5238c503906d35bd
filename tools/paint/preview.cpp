// A picture of the play area as the player will see it, to judge the
// artwork before the window runs.
#include "pictures.h"

Image Preview() {
  Image area(800, 480 + 200, Hex(0x000000));
  // The 5 x 5 board background: green less 12, blue less 8.
  Image back = Background();
  for (int y = 0; y < back.H(); ++y)
    for (int x = 0; x < back.W(); ++x) {
      Rgb& c = back.At(x, y);
      if (c.g > 12) c.g -= 12;
      if (c.b > 8) c.b -= 8;
    }
  area.Draw(back, 0, 0, false);
  static const char* const left[3] = {"SIZE", "STYLE", "LEVEL"};
  static const char* const right[3] = {"SCORE", "MOVES", "TIME"};
  area.Draw(InfoPanel(left), 33, 51, true);
  area.Draw(InfoPanel(right), 632, 51, true);
  area.Draw(ControlBar(), 0, 390, true);
  for (const ButtonInfo& b : Buttons())
    if (b.x >= 0) area.Draw(GlyphStrip(b.symbol).Crop(0, 0, 25, 25), b.x, 390 + b.y, true);
  // A solved classic board with its lights lit.
  const int n = 5, left_x = 273, top_y = 62;
  for (int t = 0; t < n * n - 1; ++t) area.Draw(TileFace(t), left_x + 51 * (t % n), top_y + 51 * (t / n), true);
  const Image h = Light(true, false), v = Light(true, true);
  for (int i = 0; i < n; ++i) {
    area.Draw(h, left_x + 23 + 51 * i, top_y - 5, true);
    area.Draw(h, left_x + 23 + 51 * i, top_y + 51 * n + 2, true);
    area.Draw(v, left_x - 5, top_y + 23 + 51 * i, true);
    area.Draw(v, left_x + 51 * n + 2, top_y + 23 + 51 * i, true);
  }
  // Below the play area: the title card with its tile slid in, and the
  // strips' hover frames.
  area.Draw(TitleCard(), 20, 485, true);
  area.Draw(TitleTile(), 20 + 72, 485 + 67, false);
  int k = 0;
  for (const ButtonInfo& b : Buttons()) {
    area.Draw(GlyphStrip(b.symbol), 340 + 110 * (k % 4), 490 + 30 * (k / 4), false);
    ++k;
  }
  return area;
}
