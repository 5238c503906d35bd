// Reads an xwd screenshot (ZPixmap, 16, 24 or 32 bits a pixel) and reports
// pixel colours as RRGGBB.
//   e2e_pixel FILE size                        -> "W H"
//   e2e_pixel FILE at X Y [X Y ...]            -> one RRGGBB a line
//   e2e_pixel FILE count X Y W H RRGGBB [TOL]  -> how many pixels of the
//                                                 rectangle match the colour
//   e2e_pixel FILE rect X Y W H RRGGBB [TOL]   -> exit 0 when all match, else
//                                                 1 and the first mismatch
//   e2e_pixel FILE diff X Y W H OTHER          -> how many pixels of the
//                                                 rectangle differ in OTHER
//   e2e_pixel FILE rows X Y W H RRGGBB [TOL]   -> per row of the rectangle,
//                                                 top down, how many match
// TOL is the largest difference allowed per channel (default 0); a 16-bit
// screen needs about 8.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB
};

uint32_t Be32(const std::vector<uint8_t>& d, size_t at) {
  return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// A channel's value under `mask`, scaled to 0..255.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const uint32_t max = mask >> shift;
  return (((pixel & mask) >> shift) * 255 + max / 2) / max;
}

bool Read(const char* path, Image& img, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return error = "cannot open file", false;
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (d.size() < 100) return error = "too short for an xwd header", false;
  uint32_t h[25];
  for (int i = 0; i < 25; ++i) h[i] = Be32(d, static_cast<size_t>(i) * 4);
  const uint32_t header_size = h[0], version = h[1], format = h[2], width = h[4], height = h[5];
  const uint32_t byte_order = h[7], bpp = h[11], bytes_per_line = h[12];
  const uint32_t red = h[14], green = h[15], blue = h[16], ncolors = h[19];
  if (version != 7) return error = "not an xwd version 7 file", false;
  if (format != 2) return error = "not a ZPixmap", false;
  if (bpp != 16 && bpp != 24 && bpp != 32) return error = "unsupported bits per pixel", false;
  if (width == 0 || height == 0 || width > 65536 || height > 65536)
    return error = "bad size", false;
  const uint64_t start = uint64_t{header_size} + uint64_t{ncolors} * 12;
  const uint32_t bytes = bpp / 8;
  if (uint64_t{bytes_per_line} < uint64_t{width} * bytes ||
      start + uint64_t{bytes_per_line} * height > d.size())
    return error = "image data cut short", false;
  img.width = static_cast<int>(width);
  img.height = static_cast<int>(height);
  img.rgb.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = d.data() + start + static_cast<size_t>(y) * bytes_per_line;
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = row + static_cast<size_t>(x) * bytes;
      uint32_t v = 0;
      for (uint32_t b = 0; b < bytes; ++b)
        v |= uint32_t{p[b]} << (8 * (byte_order == 0 ? b : bytes - 1 - b));
      img.rgb[static_cast<size_t>(y) * width + x] =
          (Channel(v, red) << 16) | (Channel(v, green) << 8) | Channel(v, blue);
    }
  }
  return true;
}

bool Near(uint32_t a, uint32_t b, int tol) {
  for (int s = 0; s < 24; s += 8)
    if (std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)) > tol) return false;
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: e2e_pixel FILE size | at X Y... | count X Y W H RRGGBB [TOL] | "
               "rect X Y W H RRGGBB [TOL] | rows X Y W H RRGGBB [TOL] | diff X Y W H OTHER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  Image img;
  std::string error;
  if (!Read(argv[1], img, error)) {
    std::fprintf(stderr, "e2e_pixel: %s: %s\n", argv[1], error.c_str());
    return 2;
  }
  const std::string cmd = argv[2];
  auto at = [&](int x, int y) { return img.rgb[static_cast<size_t>(y) * img.width + x]; };
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < img.width && y < img.height; };
  if (cmd == "size" && argc == 3) {
    std::printf("%d %d\n", img.width, img.height);
    return 0;
  }
  if (cmd == "at" && argc >= 5 && (argc - 3) % 2 == 0) {
    for (int i = 3; i < argc; i += 2) {
      const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
      if (!inside(x, y)) {
        std::fprintf(stderr, "e2e_pixel: (%d, %d) is off the image\n", x, y);
        return 2;
      }
      std::printf("%06X\n", at(x, y));
    }
    return 0;
  }
  if ((cmd == "count" || cmd == "rect" || cmd == "rows") && (argc == 8 || argc == 9)) {
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    const uint32_t want = static_cast<uint32_t>(std::strtoul(argv[7], nullptr, 16));
    const int tol = argc == 9 ? std::atoi(argv[8]) : 0;
    if (w <= 0 || h <= 0 || !inside(x0, y0) || !inside(x0 + w - 1, y0 + h - 1)) {
      std::fprintf(stderr, "e2e_pixel: rectangle is not inside the image\n");
      return 2;
    }
    long matches = 0;
    for (int y = y0; y < y0 + h; ++y) {
      long row = 0;
      for (int x = x0; x < x0 + w; ++x) {
        if (Near(at(x, y), want, tol)) {
          ++row;
        } else if (cmd == "rect") {
          std::printf("(%d, %d) is %06X, not %06X\n", x, y, at(x, y), want);
          return 1;
        }
      }
      if (cmd == "rows") std::printf("%ld\n", row);
      matches += row;
    }
    if (cmd == "count") std::printf("%ld\n", matches);
    return 0;
  }
  if (cmd == "diff" && argc == 8) {
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    Image other;
    if (!Read(argv[7], other, error)) {
      std::fprintf(stderr, "e2e_pixel: %s: %s\n", argv[7], error.c_str());
      return 2;
    }
    if (w <= 0 || h <= 0 || !inside(x0, y0) || !inside(x0 + w - 1, y0 + h - 1) ||
        other.width != img.width || other.height != img.height) {
      std::fprintf(stderr, "e2e_pixel: rectangle is not inside both images\n");
      return 2;
    }
    long differ = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        differ += at(x, y) != other.rgb[static_cast<size_t>(y) * other.width + x];
    std::printf("%ld\n", differ);
    return 0;
  }
  return Usage();
}
