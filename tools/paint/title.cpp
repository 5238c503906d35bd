// The title card, its sliding middle tile and the program's icon.
#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "text.h"

namespace {

// The card's panel stripes, by row of the card.
Rgb CardStripe(int y) { return y % 2 == 0 ? Hex(0x042448) : Hex(0x030303); }

// A bevelled title tile: a 31 x 31 face at (x, y) with a two-pixel bevel
// around it and a short soft shadow below and to the right.
void TitleTileAt(Image& img, int x, int y, const char* ch) {
  const int x1 = x + 30, y1 = y + 30;
  Mask m(img.W(), img.H());
  for (int yy = y - 2 + 3; yy <= y1 + 2 + 3; ++yy)
    for (int xx = x - 2 + 1; xx <= x1 + 2 + 1; ++xx)
      if (img.Inside(xx, yy)) m.At(xx, yy) = 1;
  Mask soft = Blur(m, 1, 2);
  for (int yy = 0; yy < img.H(); ++yy)
    for (int xx = 0; xx < img.W(); ++xx) img.At(xx, yy) = Scale(img.At(xx, yy), 1 - 0.8 * soft.Get(xx, yy));
  const Rgb light[2] = {Hex(0x2E7BC4), Hex(0x256BAE)}, dark[2] = {Hex(0x154068), Hex(0x0E2C4A)};
  for (int i = 1; i >= 0; --i) {
    img.Fill(x - 1 - i, y - 1 - i, x1 + 1 + i, y1 + 1 + i, dark[i]);
    img.Fill(x - 1 - i, y - 1 - i, x1 + i, y1 + i, light[i]);
  }
  img.Fill(x, y, x1, y1, Hex(0x1D558C));
  static const int px = PixelSizeForInkHeight("T", 21);
  int above = 0;
  Mask ink = TextInk(ch, px, 0, &above);
  // Letters stand on one baseline; the face's centre holds the capital.
  const int top = y + 5 + 21 - above;
  Paint(img, ink, x + (31 - ink.w) / 2, top, [&](int, int yy) {
    return Mix(Hex(0x00CCFF), Hex(0x02A1C9), std::clamp((top + yy - y - 5) / 21.0, 0.0, 1.0));
  });
}

// The panel with all three tiles when `middle` is set, or with its place
// left empty.
Image Card(bool middle) {
  Image img(300, 190, Hex(0x000000));
  for (int y = 26; y <= 162; ++y)
    for (int x = 10; x <= 289; ++x) {
      // Corners rounded with a radius of 6, edge smoothed.
      double cx = std::clamp(x + 0.5, 16.0, 284.0), cy = std::clamp(y + 0.5, 32.0, 157.0);
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      img.At(x, y) = Mix(Hex(0x000000), CardStripe(y), std::clamp(6.5 - d, 0.0, 1.0));
      if (img.At(x, y) == Hex(0x000000) && d < 6) img.At(x, y) = Hex(0x010101);
    }
  TitleTileAt(img, 35, 69, "T");
  if (middle) TitleTileAt(img, 74, 69, "a");
  TitleTileAt(img, 113, 69, "v");
  return img;
}

Rgb Cyan(int y, int top, int height) {
  return Mix(Hex(0x00CCFF), Hex(0x02A1C9), std::clamp((y - top) / static_cast<double>(height), 0.0, 1.0));
}

}  // namespace

Image TitleCard() {
  Image img = Card(false);
  static const int title_px = PixelSizeForInkHeight("ra puzzle", 18);
  Mask title = TextInk("ra puzzle", title_px);
  Paint(img, title, 152, 76, [&](int, int y) { return Cyan(y, 0, title.h); });
  static const int maker_px = PixelSizeForInkHeight("the tavra team", 13);
  Mask maker = TextInk("the tavra team", maker_px);
  Paint(img, maker, (300 - maker.w) / 2, 126, [&](int, int y) { return Cyan(y, 0, maker.h); });
  return img;
}

Image TitleTile() { return Card(true).Crop(72, 67, 38, 41); }

Image Icon() {
  const Rgb key = Hex(0xFF00FF);
  Image img(32, 32, key);
  static const int px = PixelSizeForInkHeight("T", 7);
  const char* chars[3] = {"T", "a", "v"};
  for (int i = 0; i < 3; ++i) {
    const int x0 = i * 11, y0 = i == 1 ? 1 : 5, x1 = x0 + 9, y1 = y0 + 9;
    img.Fill(x0, y0, x1, y1, Hex(0x0E2C4A));
    img.Fill(x0, y0, x1 - 1, y1 - 1, Hex(0x4A8FD6));
    img.Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, Hex(0x1D5287));
    int above = 0;
    Mask ink = TextInk(chars[i], px, 0, &above);
    // Few coverage steps keep the icon within 256 colours.
    for (double& v : ink.v) v = std::round(v * 4) / 4;
    Paint(img, ink, x0 + (10 - ink.w + 1) / 2, y0 + 1 + 7 - above, Hex(0xFFFFFF));
  }
  return img;
}
