// The glyph strips of the picture buttons: four 25 x 25 frames each, normal,
// pointer over, held down, and a copy of normal.
#include <cmath>
#include <cstdlib>

#include "pictures.h"
#include "text.h"

namespace {

constexpr int kFrame = 25;

struct Palette {
  Rgb face, light, shade, character;
};
constexpr Palette kNormal{Hex(0x4F9DD2), Hex(0x7CCAFF), Hex(0x2371A6), Hex(0x16487A)};
constexpr Palette kBright{Hex(0x56ACE7), Hex(0x88DEFF), Hex(0x267CB6), Hex(0x1F5A94)};

// Discs get a character painted on top and a key colour of their own.
bool IsDisc(Symbol s) { return s == Symbol::Help || s == Symbol::Top || s == Symbol::Exit; }

// Both ends are inclusive: 3 to 21 spans 19 pixels.
bool InRect(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// Pixel centre (x, y) inside the triangle a, b, c.
bool InTriangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy) {
  // The sign tells on which side of the line p to q the point lies. Mixed signs mean outside;
  // zero, on an edge, counts as inside, and either winding of the corners works.
  auto side = [&](double px, double py, double qx, double qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
  double d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Frame also asks about neighbours just outside the frame, from -1 to 25, so each shape must give
// a sensible answer there.
bool Inside(Symbol s, int x, int y) {
  switch (s) {
    case Symbol::Square:
      return InRect(x, y, 3, 3, 21, 21) && !InRect(x, y, 8, 8, 16, 16);
    case Symbol::Grid:
      // Each 7-pixel step is 5 filled and 2 empty, giving columns 3-7, 10-14 and 17-21. InRect
      // comes first, so the remainders are never taken of negative numbers.
      return InRect(x, y, 3, 3, 21, 21) && (x - 3) % 7 < 5 && (y - 3) % 7 < 5;
    case Symbol::Stairs:
      return InRect(x, y, 3, 16, 8, 21) || InRect(x, y, 9, 10, 14, 21) || InRect(x, y, 15, 4, 21, 21);
    case Symbol::Bulb:
      return std::hypot(x - 12, y - 9) <= 6.6 || InRect(x, y, 9, 15, 15, 17) || InRect(x, y, 10, 19, 14, 20) ||
             InRect(x, y, 11, 21, 13, 21);
    case Symbol::Speaker:
      // Magnet on the right, the cone opening to the left, two waves.
      {
        double arc = std::hypot(x - 13.0, y - 12.0);
        // Two rings around (13, 12), cut down to short arcs left of the cone.
        bool waves = x <= 6 && ((arc >= 8 && arc <= 9.4) || (arc >= 11 && arc <= 12.4)) && std::abs(y - 12) <= 5;
        // The cone narrows to the right: at x = 10 it reaches 7 pixels above and below the middle
        // row, at x = 17 only 3.
        return InRect(x, y, 18, 9, 21, 15) || (x >= 10 && x <= 17 && std::abs(y - 12) <= 7.5 - 0.6 * (x - 10)) || waves;
      }
    case Symbol::LetterH:
      return InRect(x, y, 5, 3, 9, 21) || InRect(x, y, 15, 3, 19, 21) || InRect(x, y, 10, 10, 14, 14);
    case Symbol::Play:
      return InTriangle(x, y, 5.5, 2.5, 5.5, 21.5, 20.5, 12);
    case Symbol::Pause:
      return InRect(x, y, 6, 4, 10, 20) || InRect(x, y, 14, 4, 18, 20);
    case Symbol::Stop:
      return InRect(x, y, 5, 5, 19, 19);
    case Symbol::Help:
    case Symbol::Top:
    case Symbol::Exit:
      return std::hypot(x - 12, y - 12) <= 11.6;
    case Symbol::Return:
      return InTriangle(x, y, 1.5, 16, 8.5, 9.5, 8.5, 22.5) || InRect(x, y, 8, 14, 20, 18) ||
             InRect(x, y, 16, 3, 20, 18);
  }
  return false;
}

const char* DiscCharacter(Symbol s) { return s == Symbol::Help ? "i" : s == Symbol::Top ? "1" : "X"; }

// One frame: the symbol bevelled light at its top and left, shaded at its
// bottom and right, on the key colour.
Image Frame(Symbol s, const Palette& p) {
  // Image::Draw takes its transparent colour from the bottom-left pixel, (0, 24). No symbol covers
  // that pixel, so it keeps this key; a new symbol must leave it free too.
  const Rgb key = IsDisc(s) ? Hex(0x143454) : Hex(0x234970);
  Image img(kFrame, kFrame, key);
  for (int y = 0; y < kFrame; ++y)
    for (int x = 0; x < kFrame; ++x) {
      if (!Inside(s, x, y)) continue;
      // Light is tested before shade, so a pixel on both kinds of edge turns light, such as the
      // bottom-left corner of Square at (3, 21).
      if (!Inside(s, x, y - 1) || !Inside(s, x - 1, y))
        img.At(x, y) = p.light;
      else if (!Inside(s, x, y + 1) || !Inside(s, x + 1, y))
        img.At(x, y) = p.shade;
      else
        img.At(x, y) = p.face;
    }
  if (IsDisc(s)) {
    // Measured once on "X", so all three disc characters share one font size.
    static const int px = PixelSizeForInkHeight("X", 13);
    Mask ink = TextInk(DiscCharacter(s), px);
    // Centres the ink itself, not the character's advance: ink 13 high starts at row (25 - 13) / 2
    // = 6.
    Paint(img, ink, (kFrame - ink.w) / 2, (kFrame - ink.h) / 2, p.character);
  }
  return img;
}

}  // namespace

const std::vector<ButtonInfo>& Buttons() {
  // Each name plus ".bmp" is the strip's file name. Positions are relative to the control bar, and
  // a negative x keeps a button off it.
  static const std::vector<ButtonInfo> buttons = {
      {"Button2", Symbol::Square, 38, 15},     {"Button3", Symbol::Grid, 88, 15},
      {"Button1", Symbol::Stairs, 138, 15},    {"Button4", Symbol::Bulb, 38, 50},
      {"Button9", Symbol::Speaker, 88, 50},    {"LbSpeedButton4", Symbol::LetterH, 138, 50},
      {"Button5", Symbol::Play, 342, 32},      {"Button8", Symbol::Pause, 387, 32},
      {"Button11", Symbol::Stop, 432, 32},     {"Button7", Symbol::Help, 638, 32},
      {"Button10", Symbol::Top, 688, 32},      {"Button6", Symbol::Exit, 738, 32},
      {"inch", Symbol::Return, -1, -1},
  };
  return buttons;
}

Mask SymbolShape(Symbol s) {
  Mask m(kFrame, kFrame);
  for (int y = 0; y < kFrame; ++y)
    for (int x = 0; x < kFrame; ++x) m.At(x, y) = Inside(s, x, y) ? 1 : 0;
  return m;
}

// Held reuses the bright picture, so the pixels of frames two and three are identical. Drawing is
// opaque so that the key colour reaches the strip; otherwise those pixels would stay black and no
// longer match the key.
Image GlyphStrip(Symbol s) {
  Image strip(4 * kFrame, kFrame);
  const Image normal = Frame(s, kNormal), bright = Frame(s, kBright);
  strip.Draw(normal, 0, 0, false);
  strip.Draw(bright, kFrame, 0, false);
  strip.Draw(bright, 2 * kFrame, 0, false);
  strip.Draw(normal, 3 * kFrame, 0, false);
  return strip;
}
