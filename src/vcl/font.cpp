/*
 * Turns font settings into the key that text is rendered by, and keeps the last rendered line.
 * Points and pixels are stored side by side, each setter deriving the other; the bitmap face is
 * snapped to its fixed sizes when the key is made.
 */
#include "vcl/font.h"

#include <cmath>
#include <cstdlib>

namespace {
// Points at 96 dots per inch: 8 pt is 11 px, 10 pt 13 px, 12 pt 16 px.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96 / 72.0)); }
}  // namespace

bool IsBitmapFace(const std::string& name) { return name == "MS Sans Serif"; }

int ShownPoints(const std::string& name, int points) {
  if (!IsBitmapFace(name)) return points;
  static constexpr int kSizes[] = {8, 10, 12, 14, 18, 24};
  int best = kSizes[0];
  // The strict comparison gives ties to the smaller size: 9 becomes 8.
  for (int s : kSizes)
    if (std::abs(s - points) < std::abs(best - points)) best = s;
  return best;
}

void TFont::SetName(const std::string& n) {
  if (n == name_) return;
  name_ = n;
  Changed();
}

void TFont::SetSize(int points) {
  size_ = points;
  height_ = PointsToPixels(points);
  Changed();
}

void TFont::SetHeight(int pixels) {
  height_ = pixels;
  // Rounding loses detail: 14 pixels is stored as 11 points, which SetSize would turn into 15
  // pixels.
  size_ = static_cast<int>(std::lround(pixels * 72 / 96.0));
  Changed();
}

host::FontKey TFont::Key(bool smooth) const {
  const int pixels = IsBitmapFace(name_) ? PointsToPixels(ShownPoints(name_, size_)) : height_;
  return {name_, pixels, bold_, smooth};
}

void TFont::SetBold(bool b) {
  if (b == bold_) return;
  bold_ = b;
  Changed();
}

void TFont::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

const host::TextMask& TTextCache::Get(const TFont& font, bool smooth, const std::string& text) {
  host::FontKey key = font.Key(smooth);
  // Colour is not in the key, so recolouring needs no new mask. The returned reference shows the
  // new line after a later miss.
  if (!valid_ || !(key == key_) || text != text_) {
    mask_ = host::RenderText(key, text);
    key_ = key;
    text_ = text;
    valid_ = true;
  }
  return mask_;
}

int TTextCache::LineHeight(const host::TextMask& m, const TFont& font) {
  if (m.ascent + m.descent > 0) return m.ascent + m.descent;
  return m.height > 0 ? m.height : font.Height();
}
