// In-memory pictures: 24-bit bitmaps with scan lines, and the picture that a
// picture control holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "types.h"

enum TPixelFormat { pfDevice, pf24bit };

class TBitmap : public TObject {
 public:
  TBitmap() = default;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int w) { SetSize(w, height_); }
  void SetHeight(int h) { SetSize(width_, h); }
  void SetSize(int w, int h);  // new pixels are black
  TPixelFormat PixelFormat() const { return format_; }
  void SetPixelFormat(TPixelFormat f);
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  // Row `row` (0 = top) as writable bytes, 3 a pixel: blue, green, red.
  uint8_t* ScanLine(int row) { return data_.data() + static_cast<size_t>(row) * width_ * 3; }
  const uint8_t* ScanLine(int row) const { return data_.data() + static_cast<size_t>(row) * width_ * 3; }

  // Deep copy of pixels, size and pixel format; later changes of either
  // bitmap leave the other alone.
  void Assign(const TBitmap& src);

  // The transparent colour of the transparency rule: the bottom-left pixel,
  // as 0x00RRGGBB; 0 for an empty bitmap or a pixel outside it.
  uint32_t BottomLeftRGB() const;
  uint32_t PixelRGB(int x, int y) const;

  // Reads an uncompressed 24-bit BMP (bottom-up or top-down). False, and the
  // bitmap unchanged, on anything else.
  bool LoadFromBmp(const uint8_t* data, size_t len);

  // Fired after Assign, SetSize, SetPixelFormat and LoadFromBmp. Writes
  // through ScanLine fire nothing: call Changed() after them.
  std::function<void()> OnChange;
  void Changed() {
    if (OnChange) OnChange();
  }

 private:
  int width_ = 0, height_ = 0;
  TPixelFormat format_ = pfDevice;
  std::vector<uint8_t> data_;
};

// What a picture control shows: one bitmap, its own copy.
class TPicture : public TObject {
 public:
  TPicture();
  TBitmap* Bitmap() { return &bitmap_; }
  const TBitmap* Bitmap() const { return &bitmap_; }
  // Deep copy of the other picture's bitmap.
  void Assign(const TPicture* src) { bitmap_.Assign(src->bitmap_); }
  void Assign(const TBitmap* src) { bitmap_.Assign(*src); }
  std::function<void()> OnChange;

 private:
  TBitmap bitmap_;
};
