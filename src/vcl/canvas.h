// Drawing into the window's framebuffer, clipped to one rectangle. Controls
// paint through this and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "bitmap.h"
#include "font.h"
#include "types.h"

class TCanvas {
 public:
  TCanvas(uint32_t* pixels, int width, int height, const TRect& clip);

  const TRect& Clip() const { return clip_; }
  uint32_t* Pixels() { return pixels_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void FillRect(const TRect& r, TColor color);
  // Draws the part (sx, sy, w, h) of `bmp` with its top-left at (x, y). With
  // `transparent`, every pixel of the bitmap's bottom-left colour is left out.
  void DrawBitmap(int x, int y, const TBitmap& bmp, bool transparent);
  void DrawBitmapPart(int x, int y, const TBitmap& bmp, int sx, int sy, int w, int h, bool transparent);
  // One line of text with `font` inside `box`, aligned horizontally
  // (-1 left, 0 centre, 1 right) and vertically (-1 top, 0 centre).
  void DrawText(const TRect& box, const std::string& text, const TFont& font, bool smooth, int halign, int valign);
  // A rendered line with the top of its line box at (x, y); the mask is
  // blended in `color` (a 1-bit mask when not smooth).
  void DrawTextMask(int x, int y, const host::TextMask& m, TColor color, bool smooth);
  // Top-left of the line box of `m` aligned in `box` (valign 1: bottom).
  static void AlignText(const TRect& box, const host::TextMask& m, const TFont& font, int halign, int valign,
                        int& x, int& y);
  // Each channel of the pixels in r := ((100 - t) * tint + t * pixel) div 100.
  void Blend(const TRect& r, TColor tint, int t);

 private:
  uint32_t* pixels_;
  int width_, height_;
  TRect clip_;
};
