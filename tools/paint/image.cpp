/*
 * Does the pixel work beneath the painters: colour arithmetic, copying between pictures, blurring
 * masks and writing BMP files. Drawing goes through Set, which drops pixels outside the picture,
 * while At is unchecked and needs valid coordinates. Save writes the bytes that Bmp builds in
 * memory.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "le.h"

namespace {
// Without the clamp, a value such as 256 would wrap to 0 in the cast.
uint8_t Clamp(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  // The channels promote to int, so a falling channel works: 200 to 100 at t = 0.25 gives 175.
  return Rgb{Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t), Clamp(a.b + (b.b - a.b) * t)};
}

Rgb Scale(Rgb c, double f) { return Rgb{Clamp(c.r * f), Clamp(c.g * f), Clamp(c.b * f)}; }

Image::Image(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

void Image::Fill(int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) Set(x, y, c);
}

void Image::Draw(const Image& src, int x, int y, bool transparent) {
  // Read even for opaque copies, so src must have at least one pixel.
  Rgb key = src.At(0, src.H() - 1);
  for (int sy = 0; sy < src.H(); ++sy)
    for (int sx = 0; sx < src.W(); ++sx) {
      Rgb c = src.At(sx, sy);
      if (!(transparent && c == key)) Set(x + sx, y + sy, c);
    }
}

// The rectangle must lie wholly inside the picture, as At does no bounds check.
Image Image::Crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) out.At(xx, yy) = At(x + xx, y + yy);
  return out;
}

std::vector<uint8_t> Image::Bmp() const {
  // Rounds each row up to a multiple of 4 bytes: 135 pixels take 405 bytes, stored as 408.
  const uint32_t stride = (static_cast<uint32_t>(w_) * 3 + 3) & ~3u;
  const uint32_t data = stride * h_;
  std::vector<uint8_t> o;
  o.reserve(54 + data);
  o.push_back('B');
  o.push_back('M');
  // The 14-byte file header and 40-byte info header put the pixels at offset 54.
  Put32(o, 54 + data);
  Put32(o, 0);
  Put32(o, 54);
  Put32(o, 40);
  Put32(o, w_);
  // A positive height declares bottom-up rows, matching the loop below.
  Put32(o, h_);
  Put16(o, 1);
  Put16(o, 24);
  Put32(o, 0);  // BI_RGB
  Put32(o, data);
  Put32(o, 2835);  // 72 dpi
  Put32(o, 2835);
  Put32(o, 0);
  Put32(o, 0);
  for (int y = h_ - 1; y >= 0; --y) {
    for (int x = 0; x < w_; ++x) {
      Rgb c = At(x, y);
      o.push_back(c.b);
      o.push_back(c.g);
      o.push_back(c.r);
    }
    for (uint32_t p = w_ * 3; p < stride; ++p) o.push_back(0);
  }
  return o;
}

bool Image::Save(const std::string& path) const {
  std::vector<uint8_t> b = Bmp();
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(f);
}

// Each pass averages along rows into tmp, then along columns into out. With radius 1, a lone 1
// becomes a 3 x 3 patch of 1/9. Pixels beyond the mask count as 0, so shapes fade at its border.
Mask Blur(const Mask& m, int radius, int passes) {
  Mask cur = m;
  const double n = 2.0 * radius + 1;
  for (int p = 0; p < passes; ++p) {
    Mask tmp(m.w, m.h), out(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        double s = 0;
        for (int k = -radius; k <= radius; ++k) s += cur.Get(x + k, y);
        tmp.At(x, y) = s / n;
      }
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        double s = 0;
        for (int k = -radius; k <= radius; ++k) s += tmp.Get(x, y + k);
        out.At(x, y) = s / n;
      }
    cur = out;
  }
  return cur;
}

// Changes blue by one step, upwards unless it is already 255: with a black key, an unkeyed black
// pixel becomes (0, 0, 1).
void KeepOffKey(Image& img, Rgb key, const Mask& keyed) {
  for (int y = 0; y < img.H(); ++y)
    for (int x = 0; x < img.W(); ++x)
      if (keyed.Get(x, y) == 0 && img.At(x, y) == key) img.At(x, y).b = key.b < 255 ? key.b + 1 : key.b - 1;
}
