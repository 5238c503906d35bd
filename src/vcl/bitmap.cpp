/*
 * Stores a picture as packed top-down rows of blue, green and red bytes, width * 3 bytes a row
 * with no padding. ScanLine finds a row through width_, so the size and the bytes must be replaced
 * together. Each change ends in Changed(), which TPicture passes on to its own listener.
 */
#include "vcl/bitmap.h"

#include <algorithm>
#include <cstring>

namespace {
// Larger pictures than this are refused: no screen needs them, and the
// limit keeps a damaged header from asking for gigabytes.
constexpr int kMaxSide = 16384;

uint32_t ReadLE(const uint8_t* p, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
}  // namespace

void TBitmap::SetSize(int w, int h) {
  w = std::clamp(w, 0, kMaxSide);
  h = std::clamp(h, 0, kMaxSide);
  if (w != width_ || h != height_) {
    std::vector<uint8_t> next(static_cast<size_t>(w) * h * 3, 0);
    // The shared top-left corner is copied while width_ is still the old one, since ScanLine needs
    // it to find the old rows. Going from 10x4 to 6x8 keeps 6 pixels in each of 4 rows.
    int cw = std::min(w, width_), ch = std::min(h, height_);
    for (int y = 0; y < ch; ++y)
      std::memcpy(next.data() + static_cast<size_t>(y) * w * 3, ScanLine(y), static_cast<size_t>(cw) * 3);
    data_.swap(next);
    width_ = w;
    height_ = h;
  }
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat f) {
  // Only the label changes; the stored bytes stay three a pixel.
  format_ = f;
  Changed();
}

void TBitmap::Assign(const TBitmap& src) {
  if (&src != this) {
    width_ = src.width_;
    height_ = src.height_;
    format_ = src.format_;
    data_ = src.data_;
  }
  Changed();
}

uint32_t TBitmap::PixelRGB(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = ScanLine(y) + x * 3;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

uint32_t TBitmap::BottomLeftRGB() const { return Empty() ? 0 : PixelRGB(0, height_ - 1); }

bool TBitmap::LoadFromBmp(const uint8_t* data, size_t len) {
  constexpr size_t kFileHeader = 14;
  if (!data || len < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M') return false;
  uint64_t off_bits = ReadLE(data + 10, 4);
  uint64_t info_size = ReadLE(data + 14, 4);
  if (info_size < 40 || kFileHeader + info_size > len) return false;
  int32_t w = static_cast<int32_t>(ReadLE(data + 18, 4));
  int32_t h = static_cast<int32_t>(ReadLE(data + 22, 4));
  uint32_t planes = ReadLE(data + 26, 2), bits = ReadLE(data + 28, 2);
  uint32_t compression = ReadLE(data + 30, 4);
  if (planes != 1 || bits != 24 || compression != 0) return false;
  bool top_down = h < 0;
  // Widened before negating, because the lowest 32-bit height has no positive counterpart in 32
  // bits.
  int64_t rows = top_down ? -int64_t(h) : h;
  if (w <= 0 || w > kMaxSide || rows <= 0 || rows > kMaxSide) return false;
  // File rows are padded to four bytes: w = 5 gives 15 bytes and a stride of 16. The length test
  // below lets the last row come without its padding.
  uint64_t row_bytes = uint64_t(w) * 3, stride = (row_bytes + 3) & ~uint64_t(3);
  if (off_bits < kFileHeader + info_size) return false;
  if (off_bits + stride * (rows - 1) + row_bytes > len) return false;

  std::vector<uint8_t> pixels(row_bytes * rows);
  for (int64_t y = 0; y < rows; ++y) {
    // Of 4 bottom-up rows, row 0 comes from file row 3.
    int64_t src_row = top_down ? y : rows - 1 - y;
    std::memcpy(pixels.data() + y * row_bytes, data + off_bits + src_row * stride, row_bytes);
  }
  width_ = w;
  height_ = static_cast<int>(rows);
  format_ = pf24bit;
  data_.swap(pixels);
  Changed();
  return true;
}

TPicture::TPicture() {
  // OnChange is looked up at each call, so a listener may be set after construction.
  bitmap_.OnChange = [this] {
    if (OnChange) OnChange();
  };
}
