// The two info panels and the control bar: pinstriped plates with raised
// boxes and strips.
#include "pictures.h"
#include "text.h"

namespace {

Rgb Pinstripe(int y) { return y % 2 == 0 ? Hex(0x1C5186) : Hex(0x24609A); }

Image Pinstriped(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) img.Fill(0, y, w - 1, y, Pinstripe(y));
  return img;
}

// Darkens img under a soft shadow of the rectangle, moved by (dx, dy) and
// blurred to about `spread` pixels.
void Shadow(Image& img, int x0, int y0, int x1, int y1, int dx, int dy, int spread, double depth) {
  Mask m(img.W(), img.H());
  for (int y = y0 + dy; y <= y1 + dy; ++y)
    for (int x = x0 + dx; x <= x1 + dx; ++x)
      if (img.Inside(x, y)) m.At(x, y) = 1;
  Mask soft = Blur(m, (spread + 1) / 3, 3);
  for (int y = 0; y < img.H(); ++y)
    for (int x = 0; x < img.W(); ++x) img.At(x, y) = Scale(img.At(x, y), 1 - depth * soft.Get(x, y));
}

// Cuts the rounded corners into the key colour: top[r] and bottom[r] give
// how many pixels of the r-th outermost row are cut at each corner.
void RoundCorners(Image& img, Mask& keyed, Rgb key, const std::vector<int>& top, const std::vector<int>& bottom) {
  const int w = img.W(), h = img.H();
  auto cut = [&](int x, int y) {
    img.At(x, y) = key;
    keyed.At(x, y) = 1;
  };
  for (size_t r = 0; r < top.size(); ++r)
    for (int i = 0; i < top[r]; ++i) cut(i, static_cast<int>(r)), cut(w - 1 - i, static_cast<int>(r));
  for (size_t r = 0; r < bottom.size(); ++r)
    for (int i = 0; i < bottom[r]; ++i) cut(i, h - 1 - static_cast<int>(r)), cut(w - 1 - i, h - 1 - static_cast<int>(r));
}

// One of the info panel's three boxes, its face's top at y.
void InfoBox(Image& img, int y, const char* title) {
  const int x0 = 19, x1 = 115, y1 = y + 54;
  Shadow(img, x0 - 2, y - 2, x1 + 2, y1 + 2, 2, 2, 6, 0.55);
  // Two light pixels outside the top and left, two darker outside the
  // bottom and right, outermost last.
  const Rgb light[2] = {Hex(0x5BB5F2), Hex(0x57ADE7)}, dark[2] = {Hex(0x4487B4), Hex(0x376E93)};
  for (int i = 1; i >= 0; --i) {
    img.Fill(x0 - 1 - i, y - 1 - i, x1 + 1 + i, y - 1 - i, light[i]);
    img.Fill(x0 - 1 - i, y - 1 - i, x0 - 1 - i, y1 + 1 + i, light[i]);
    img.Fill(x0 - 1 - i, y1 + 1 + i, x1 + 1 + i, y1 + 1 + i, dark[i]);
    img.Fill(x1 + 1 + i, y - i, x1 + 1 + i, y1 + 1 + i, dark[i]);
  }
  img.Fill(x0, y, x1, y1, Hex(0x4F9DD2));

  static const int px = PixelSizeForInkHeight("H", 9);
  Mask ink = TextInk(title, px, 1);
  Paint(img, ink, x0 + (x1 - x0 + 1 - ink.w) / 2, y + 7, Hex(0x0A4178));

  // The sunken window for the value.
  const int wx0 = 30, wx1 = 104, wy0 = y + 24, wy1 = y + 47;
  img.Fill(wx0 - 1, wy0 - 1, wx1, wy0 - 1, Hex(0x24609A));
  img.Fill(wx0 - 1, wy0 - 1, wx0 - 1, wy1 + 1, Hex(0x24609A));
  img.Fill(wx0, wy1 + 1, wx1 + 1, wy1 + 1, Hex(0x84BBF2));
  img.Fill(wx1 + 1, wy0 - 1, wx1 + 1, wy1 + 1, Hex(0x84BBF2));
  img.Fill(wx0, wy0, wx1, wy1, Hex(0x06396B));
}

// A raised light strip of the bar, 106 x 21 from (x, y).
void BarStrip(Image& img, int x, int y) {
  const int x1 = x + 105, y1 = y + 20;
  Shadow(img, x, y, x1, y1, 2, 2, 5, 0.6);
  img.Fill(x, y, x1, y1, Hex(0x4F9DD2));
  img.Fill(x, y, x1, y, Hex(0x7CCAFF));
  img.Fill(x, y, x, y1, Hex(0x7CCAFF));
  img.Fill(x + 1, y1, x1, y1, Hex(0x2371A6));
  img.Fill(x1, y + 1, x1, y1, Hex(0x2371A6));
}

}  // namespace

Image InfoPanel(const char* const titles[3]) {
  const Rgb key = Hex(0x002541);
  Image img = Pinstriped(135, 277);
  // A thin rim: light on the left, dark on the right and at the bottom.
  for (int y = 0; y < img.H(); ++y) {
    img.At(0, y) = Mix(img.At(0, y), Hex(0xFFFFFF), 0.22);
    img.At(1, y) = Mix(img.At(1, y), Hex(0xFFFFFF), 0.08);
    img.At(134, y) = Scale(img.At(134, y), 0.55);
    img.At(133, y) = Scale(img.At(133, y), 0.8);
  }
  for (int x = 1; x < img.W(); ++x) {
    img.At(x, 276) = Scale(img.At(x, 276), 0.55);
    img.At(x, 275) = Scale(img.At(x, 275), 0.8);
  }
  for (int i = 0; i < 3; ++i) InfoBox(img, 20 + 90 * i, titles[i]);
  Mask keyed(img.W(), img.H());
  RoundCorners(img, keyed, key, {4, 2, 1}, {3, 2, 1});  // 26 pixels
  KeepOffKey(img, key, keyed);
  return img;
}

Image ControlBar() {
  const Rgb key = Hex(0x000000);
  Image img = Pinstriped(800, 90);
  // The buttons' symbols cast blurred shadows onto the bar.
  Mask shade(img.W(), img.H());
  for (const ButtonInfo& b : Buttons()) {
    if (b.x < 0) continue;
    Mask s = SymbolShape(b.symbol);
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x)
        if (img.Inside(b.x + x + 3, b.y + y + 1)) shade.At(b.x + x + 3, b.y + y + 1) = s.Get(x, y);
  }
  shade = Blur(shade, 1, 3);
  for (int y = 0; y < img.H(); ++y)
    for (int x = 0; x < img.W(); ++x) img.At(x, y) = Scale(img.At(x, y), 1 - 0.6 * shade.Get(x, y));
  BarStrip(img, 201, 33);
  BarStrip(img, 496, 33);
  Mask keyed(img.W(), img.H());
  RoundCorners(img, keyed, key, {2, 1}, {2, 1});  // 12 pixels
  KeepOffKey(img, key, keyed);
  return img;
}
