// The tile faces and the board lights.
#include <cmath>
#include <string>

#include "pictures.h"
#include "text.h"

namespace {

constexpr Rgb kFace = Hex(0x1D5287);
constexpr Rgb kCharacter = Hex(0xD3DDF9);
constexpr int kSize = 51;

// The colour of bevel row/column `i` counted from the top or left (1, 2) or
// bottom or right (48, 49), or nothing for the face.
bool BevelBand(int i, Rgb* c) {
  switch (i) {
    case 1: *c = Hex(0x215D99); return true;
    case 2: *c = Hex(0x205992); return true;
    case 48: *c = Hex(0x1A4877); return true;
    case 49: *c = Hex(0x163E65); return true;
  }
  return false;
}

// The loops skip the outermost ring, which stays black as the tile's outline. Where a bevel row
// crosses a bevel column the two colours are mixed evenly, so neither edge overlaps the other.
Image TileBase() {
  Image img(kSize, kSize, Hex(0x000000));
  for (int y = 1; y < kSize - 1; ++y)
    for (int x = 1; x < kSize - 1; ++x) {
      // Each colour is set only when its BevelBand call returns true, so it may be read only under
      // its own flag.
      Rgb row, col;
      bool in_row = BevelBand(y, &row), in_col = BevelBand(x, &col);
      if ((x == 1 || x == 49) && (y == 1 || y == 49))
        img.At(x, y) = Hex(0x040C14);  // rounds the corners
      else if (in_row && in_col)
        img.At(x, y) = Mix(row, col, 0.5);
      else if (in_row)
        img.At(x, y) = row;
      else if (in_col)
        img.At(x, y) = col;
      else
        img.At(x, y) = kFace;
    }
  return img;
}

// Bold characters 18 pixels tall on rows 16 to 33, centred across.
Image CharacterFace(const std::string& text) {
  // Measured once from a capital, so every number and letter shares one size.
  static const int px = PixelSizeForInkHeight("H", 18);
  Image img = TileBase();
  int above = 0;
  Mask ink = TextInk(text, px, 0, &above);
  // With 18 rows above the baseline the ink starts at row 16 and the baseline falls just under row
  // 33; ink below the baseline runs lower.
  Paint(img, ink, (kSize - ink.w) / 2, 34 - above, kCharacter);
  return img;
}

constexpr Rgb kDotColours[6] = {Hex(0xFF4040), Hex(0x40C640), Hex(0x4040FF),
                                Hex(0xE2E21C), Hex(0xD300D3), Hex(0xE8E8E8)};

struct Point {
  int x, y;
};
const std::vector<Point>& DotCentres(int dots) {
  static const std::vector<Point> table[6] = {
      {{25, 25}},
      {{18, 18}, {32, 32}},
      {{16, 34}, {25, 25}, {34, 16}},
      {{16, 16}, {34, 16}, {16, 34}, {34, 34}},
      {{16, 16}, {34, 16}, {16, 34}, {34, 34}, {25, 25}},
      {{12, 15}, {25, 15}, {38, 15}, {12, 35}, {25, 35}, {38, 35}},
  };
  // Needs dots from 1 to 6; nothing here checks it.
  return table[dots - 1];
}

// A disc: a solid core 9 across, then a rim darkening to about 13 across,
// its edge smoothed by 4 x 4 supersampling.
void Dot(Image& img, Point c, Rgb colour) {
  const Rgb rim = Scale(colour, 0.5);
  // Seven pixels each way cover the 6.5 radius, and with the centres in DotCentres the box stays
  // inside the tile.
  for (int y = c.y - 7; y <= c.y + 7; ++y)
    for (int x = c.x - 7; x <= c.x + 7; ++x) {
      double r = 0, g = 0, b = 0;
      const Rgb under = img.At(x, y);
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // The offsets are -0.375, -0.125, 0.125 and 0.375, even about the pixel's centre.
          double d = std::hypot(x - c.x + (sx - 1.5) / 4, y - c.y + (sy - 1.5) / 4);
          Rgb s = d <= 4.5 ? colour : d <= 6.5 ? Mix(colour, rim, (d - 4.5) / 2) : under;
          r += s.r, g += s.g, b += s.b;
        }
      img.At(x, y) = Rgb{uint8_t(std::lround(r / 16)), uint8_t(std::lround(g / 16)), uint8_t(std::lround(b / 16))};
    }
}

}  // namespace

// Indices 0 to 35 give numbers, 36 to 61 the letters A to Z, and 62 to 97 dots, with the colour
// changing fastest. Index 75 gives k = 13: three dots in the second colour.
Image TileFace(int index) {
  if (index < 36) return CharacterFace(std::to_string(index));
  if (index < 62) return CharacterFace(std::string(1, static_cast<char>('A' + index - 36)));
  const int k = index - 62;
  Image img = TileBase();
  for (Point p : DotCentres(k / 6 + 1)) Dot(img, p, kDotColours[k % 6]);
  return img;
}

// A lit light differs only in its centre pixel.
Image Light(bool lit, bool vertical) {
  Image img(vertical ? 3 : 5, vertical ? 5 : 3, Hex(0x093562));
  if (lit) img.Set(vertical ? 1 : 2, vertical ? 2 : 1, Hex(0x4D9AD0));
  return img;
}
