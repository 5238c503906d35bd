// Reading the committed pictures and sounds back, independently of the
// tools that wrote them.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string AssetPath(const std::string& name) { return std::string(TAVRA_SOURCE_DIR) + "/assets/" + name; }

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline uint32_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
inline uint32_t Le32(const std::vector<uint8_t>& b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

// A 24-bit uncompressed bottom-up BMP; `ok` is false for anything else.
struct Bmp {
  bool ok = false;
  int w = 0, h = 0;
  std::vector<uint8_t> bytes;
  size_t stride = 0, offset = 0;

  explicit Bmp(const std::string& name) : bytes(ReadBytes(AssetPath(name))) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || Le32(bytes, 14) != 40) return;
    w = static_cast<int>(Le32(bytes, 18));
    h = static_cast<int>(Le32(bytes, 22));
    offset = Le32(bytes, 10);
    stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    ok = w > 0 && h > 0 && Le16(bytes, 26) == 1 && Le16(bytes, 28) == 24 && Le32(bytes, 30) == 0 &&
         Le32(bytes, 2) == bytes.size() && offset + stride * h == bytes.size();
  }
  // 0xRRGGBB of pixel (x, y), y counted from the top.
  uint32_t At(int x, int y) const {
    size_t p = offset + stride * (h - 1 - y) + 3 * static_cast<size_t>(x);
    return bytes[p + 2] << 16 | bytes[p + 1] << 8 | bytes[p];
  }
  uint32_t Key() const { return At(0, h - 1); }
};
