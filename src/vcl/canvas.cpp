/*
 * Paints rectangles, bitmaps and text masks into a 32-bit 0x00RRGGBB framebuffer. The constructor
 * cuts the clip to the framebuffer, and each drawing loop runs over its area intersected with that
 * clip, so the loops index pixels without further bounds checks. Blending reads red as p >> 16
 * with no mask, so the top byte of the pixels must stay zero.
 */
#include "vcl/canvas.h"

#include <algorithm>

TCanvas::TCanvas(uint32_t* pixels, int width, int height, const TRect& clip)
    : pixels_(pixels), width_(width), height_(height), clip_(Intersect(clip, TRect{0, 0, width, height})) {
  // With no framebuffer the clip is empty, and the drawing methods return before they use the
  // pointer.
  if (!pixels_) clip_ = {};
}

void TCanvas::FillRect(const TRect& r, TColor color) {
  TRect c = Intersect(r, clip_);
  if (c.Empty()) return;
  uint32_t rgb = ColorToRGB(color);
  for (int y = c.Top; y < c.Bottom; ++y) {
    uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
    std::fill(row + c.Left, row + c.Right, rgb);
  }
}

void TCanvas::DrawBitmap(int x, int y, const TBitmap& bmp, bool transparent) {
  DrawBitmapPart(x, y, bmp, 0, 0, bmp.Width(), bmp.Height(), transparent);
}

void TCanvas::DrawBitmapPart(int x, int y, const TBitmap& bmp, int sx, int sy, int w, int h, bool transparent) {
  if (bmp.Empty()) return;
  // The source part, kept inside the bitmap.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  // What is cut off the source moves the target by as much: y = 10, sy = -4, h = 20 becomes y =
  // 14, sy = 0, h = 16.
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  w = std::min(w, bmp.Width() - sx);
  h = std::min(h, bmp.Height() - sy);
  TRect d = Intersect(TRect{x, y, x + w, y + h}, clip_);
  if (d.Empty()) return;
  // Taken from the whole bitmap, not the part, so parts drawn separately leave out the same
  // colour.
  const uint32_t key = bmp.BottomLeftRGB();
  const int n = d.Width();
  for (int row = d.Top; row < d.Bottom; ++row) {
    // Maps the clipped target back to the source: with x = 10, d.Left = 14 and sx = 3, reading
    // starts at column 7.
    const uint8_t* src = bmp.ScanLine(sy + row - y) + (sx + d.Left - x) * 3;
    uint32_t* dst = pixels_ + static_cast<size_t>(row) * width_ + d.Left;
    if (transparent) {
      for (int i = 0; i < n; ++i, src += 3) {
        uint32_t rgb = (uint32_t(src[2]) << 16) | (uint32_t(src[1]) << 8) | src[0];
        if (rgb != key) dst[i] = rgb;
      }
    } else {
      for (int i = 0; i < n; ++i, src += 3) dst[i] = (uint32_t(src[2]) << 16) | (uint32_t(src[1]) << 8) | src[0];
    }
  }
}

void TCanvas::AlignText(const TRect& box, const host::TextMask& m, const TFont& font, int halign, int valign,
                        int& x, int& y) {
  // Vertical alignment uses the line height, not the mask's, so it does not depend on how tall the
  // letters are. A centred mask 50 wide in a box 40 wide starts 5 pixels left of it.
  int lh = TTextCache::LineHeight(m, font);
  x = halign < 0 ? box.Left : halign == 0 ? box.Left + (box.Width() - m.width) / 2 : box.Right - m.width;
  y = valign < 0 ? box.Top : valign == 0 ? box.Top + (box.Height() - lh) / 2 : box.Bottom - lh;
}

void TCanvas::DrawTextMask(int x, int y, const host::TextMask& m, TColor color, bool smooth) {
  if (m.width <= 0 || m.height <= 0) return;
  // The mask's own top within the line box.
  if (m.ascent > 0) y += m.ascent - m.baseline;
  TRect d = Intersect(TRect{x, y, x + m.width, y + m.height}, clip_);
  if (d.Empty()) return;
  const uint32_t fg = ColorToRGB(color);
  const uint32_t fr = fg >> 16, fgg = (fg >> 8) & 0xFF, fb = fg & 0xFF;
  for (int row = d.Top; row < d.Bottom; ++row) {
    const uint8_t* a = m.alpha.data() + static_cast<size_t>(row - y) * m.width + (d.Left - x);
    uint32_t* dst = pixels_ + static_cast<size_t>(row) * width_ + d.Left;
    for (int i = 0; i < d.Width(); ++i) {
      uint32_t al = a[i];
      // Makes the mask 1-bit: 127 is left out, 128 is painted solid.
      if (!smooth) al = al >= 128 ? 255 : 0;
      if (al == 0) continue;
      if (al == 255) {
        dst[i] = fg;
        continue;
      }
      uint32_t p = dst[i], inv = 255 - al;
      // Adding 127 rounds to the nearest value: colour 10 at alpha 100 over 0 is 1127 / 255 = 4,
      // where plain division would give 3.
      uint32_t r = (fr * al + (p >> 16) * inv + 127) / 255;
      uint32_t g = (fgg * al + ((p >> 8) & 0xFF) * inv + 127) / 255;
      uint32_t b = (fb * al + (p & 0xFF) * inv + 127) / 255;
      dst[i] = (r << 16) | (g << 8) | b;
    }
  }
}

void TCanvas::DrawText(const TRect& box, const std::string& text, const TFont& font, bool smooth, int halign,
                       int valign) {
  host::TextMask m = host::RenderText(font.Key(smooth), text);
  int x, y;
  AlignText(box, m, font, halign, valign, x, y);
  DrawTextMask(x, y, m, font.Color(), smooth);
}

void TCanvas::Blend(const TRect& r, TColor tint, int t) {
  TRect c = Intersect(r, clip_);
  if (c.Empty()) return;
  // t is the percentage of the old pixel that stays: 100 changes nothing, 0 paints the plain tint.
  // The clamp also keeps 100 - t from going negative, which would wrap in the unsigned products
  // below.
  t = std::clamp(t, 0, 100);
  const uint32_t rgb = ColorToRGB(tint);
  const uint32_t tr = (100 - t) * (rgb >> 16), tg = (100 - t) * ((rgb >> 8) & 0xFF), tb = (100 - t) * (rgb & 0xFF);
  for (int y = c.Top; y < c.Bottom; ++y) {
    uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
    for (int x = c.Left; x < c.Right; ++x) {
      uint32_t p = row[x];
      // Tint 200 over pixel 100 at t = 25 gives (15000 + 2500) / 100 = 175.
      const uint32_t red = (tr + t * (p >> 16)) / 100, green = (tg + t * ((p >> 8) & 0xFF)) / 100,
                     blue = (tb + t * (p & 0xFF)) / 100;
      row[x] = (red << 16) | (green << 8) | blue;
    }
  }
}
