/*
 * Checks the bitmap's memory layout, its copying and resizing, and the reading of BMP files.
 * MakeBmp builds a valid file in memory whose pixels encode their own position, so a flipped row
 * or swapped colour shows in the value read back. The rejection test breaks one header field of
 * such a file at a time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "vcl/bitmap.h"

namespace {

void Put(std::vector<uint8_t>& v, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) v[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A 24-bit BMP of w x h whose pixel (x, y) is (x, y, 7) as (red, green, blue).
std::vector<uint8_t> MakeBmp(int w, int h, bool top_down) {
  // Rows are padded to a multiple of 4 bytes: for w = 5, 15 becomes 16, and a 5 x 3 file has 54 +
  // 3 * 16 = 102 bytes.
  int stride = (w * 3 + 3) & ~3;
  std::vector<uint8_t> v(54 + static_cast<size_t>(stride) * h, 0);
  v[0] = 'B';
  v[1] = 'M';
  Put(v, 2, static_cast<uint32_t>(v.size()), 4);
  Put(v, 10, 54, 4);
  Put(v, 14, 40, 4);
  Put(v, 18, w, 4);
  Put(v, 22, static_cast<uint32_t>(top_down ? -h : h), 4);
  Put(v, 26, 1, 2);
  Put(v, 28, 24, 2);
  for (int y = 0; y < h; ++y) {
    int file_row = top_down ? y : h - 1 - y;
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &v[54 + file_row * stride + x * 3];
      p[0] = 7;
      p[1] = static_cast<uint8_t>(y);
      p[2] = static_cast<uint8_t>(x);
    }
  }
  return v;
}

}  // namespace

TEST(Bitmap, ScanLineRowsAreTopFirstBlueGreenRed) {
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(3, 2);
  uint8_t* bottom = b.ScanLine(1);
  bottom[0] = 0x11, bottom[1] = 0x22, bottom[2] = 0x33;
  EXPECT_EQ(b.PixelRGB(0, 1), 0x332211u);
  EXPECT_EQ(b.BottomLeftRGB(), 0x332211u);
  EXPECT_EQ(b.PixelRGB(0, 0), 0u);  // new pixels are black
  // Rows in memory have no padding: 3 pixels of 3 bytes are 9, where a file row would take 12.
  EXPECT_EQ(b.ScanLine(1) - b.ScanLine(0), 9);
}

TEST(Bitmap, AssignIsDeepAndSetSizeKeepsTheOverlap) {
  TBitmap a, b;
  a.SetSize(2, 2);
  a.ScanLine(0)[0] = 200;
  b.Assign(a);
  a.ScanLine(0)[0] = 1;
  EXPECT_EQ(b.ScanLine(0)[0], 200);
  b.SetSize(4, 3);
  EXPECT_EQ(b.ScanLine(0)[0], 200);
  EXPECT_EQ(b.PixelRGB(3, 2), 0u);
  EXPECT_EQ(a.Width(), 2);
}

TEST(Bitmap, LoadsBottomUpAndTopDown) {
  for (bool top_down : {false, true}) {
    std::vector<uint8_t> file = MakeBmp(5, 3, top_down);  // 15-byte rows: padded
    TBitmap b;
    int changes = 0;
    b.OnChange = [&] { ++changes; };
    ASSERT_TRUE(b.LoadFromBmp(file.data(), file.size())) << top_down;
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_EQ(b.PixelRGB(4, 0), 0x040007u);
    EXPECT_EQ(b.PixelRGB(1, 2), 0x010207u);
    EXPECT_EQ(changes, 1);
  }
}

TEST(Bitmap, RejectsMalformedFilesAndStaysUnchanged) {
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    int bytes;
  };
  // 0xFFFFFFFB is -5 as a signed width, and 0x80000000 is a height whose sign cannot be flipped in
  // 32 bits. Pixels starting at byte 60 leave 42 of the 102 bytes, fewer than three rows need.
  const Case cases[] = {
      {"magic", 0, 'X', 1},
      {"8 bits", 28, 8, 2},
      {"compressed", 30, 1, 4},
      {"two planes", 26, 2, 2},
      {"zero width", 18, 0, 4},
      {"negative width", 18, 0xFFFFFFFB, 4},
      {"zero height", 22, 0, 4},
      {"most negative height", 22, 0x80000000, 4},
      {"huge width", 18, 0x7FFFFFFF, 4},
      {"pixels past the end", 10, 60, 4},
      {"pixels inside the header", 10, 20, 4},
      {"core header", 14, 12, 4},
      {"header past the end", 14, 0xFFFFFFF0, 4},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = MakeBmp(5, 3, false);
    Put(file, c.at, c.value, c.bytes);
    TBitmap b;
    b.SetSize(2, 2);
    EXPECT_FALSE(b.LoadFromBmp(file.data(), file.size())) << c.what;
    EXPECT_EQ(b.Width(), 2) << c.what;
  }
  std::vector<uint8_t> file = MakeBmp(5, 3, false);
  TBitmap b;
  // The pixels end at 54 + 2 * 16 + 15 = 101, so a length of 100 cuts the last one, and 53 is one
  // byte short of the headers.
  for (size_t len : {size_t(0), size_t(2), size_t(53), file.size() - 2})  // the last row's padding may be missing, not its pixels
    EXPECT_FALSE(b.LoadFromBmp(file.data(), len)) << len;
  EXPECT_FALSE(b.LoadFromBmp(nullptr, 100));
  EXPECT_TRUE(b.Empty());
}
