// A plain RGB picture for painting, and its writing as a 24-bit BMP.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb Hex(uint32_t v) { return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

// a + (b - a) * t, t in [0, 1], rounded.
Rgb Mix(Rgb a, Rgb b, double t);
// Every channel times f, rounded and clamped.
Rgb Scale(Rgb c, double f);

class Image {
 public:
  Image(int w, int h, Rgb fill = {});
  int W() const { return w_; }
  int H() const { return h_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgb& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  Rgb At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  void Set(int x, int y, Rgb c) {
    if (Inside(x, y)) At(x, y) = c;
  }
  // Blends c over the pixel with coverage t.
  void Blend(int x, int y, Rgb c, double t) {
    if (Inside(x, y) && t > 0) At(x, y) = Mix(At(x, y), c, t > 1 ? 1 : t);
  }
  // Inclusive rectangle.
  void Fill(int x0, int y0, int x1, int y1, Rgb c);
  // Copies src with its top-left corner at (x, y); with `transparent`, the
  // pixels of src's bottom-left colour are left out.
  void Draw(const Image& src, int x, int y, bool transparent);
  Image Crop(int x, int y, int w, int h) const;

  // Uncompressed 24-bit BMP: BITMAPINFOHEADER, bottom-up rows padded to 4.
  std::vector<uint8_t> Bmp() const;
  bool Save(const std::string& path) const;

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// Coverage mask, 0..1 a pixel, for shapes and characters.
struct Mask {
  Mask(int w, int h) : w(w), h(h), v(static_cast<size_t>(w) * h, 0.0) {}
  int w, h;
  std::vector<double> v;
  double Get(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? v[static_cast<size_t>(y) * w + x] : 0.0; }
  double& At(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
};

// Box blur of the given radius, repeated `passes` times (a near-Gaussian).
Mask Blur(const Mask& m, int radius, int passes);

// Where a picture drawn transparently must show every pixel that is not
// meant to be left out: nudges any such pixel off the key colour.
void KeepOffKey(Image& img, Rgb key, const Mask& keyed);
