/*
 * Builds a whole WAVE file in memory, then writes it out in one go. Sizes are worked out first
 * because the headers precede the samples.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "../paint/le.h"

namespace {
void Tag(std::vector<uint8_t>& o, const char* t) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(t[i]));
}
}  // namespace

std::vector<uint8_t> Wave(const std::vector<double>& samples, int bits) {
  const uint32_t bytes_per = bits / 8;
  const uint32_t data = static_cast<uint32_t>(samples.size()) * bytes_per;
  const uint32_t pad = data % 2;
  std::vector<uint8_t> o;
  Tag(o, "RIFF");
  // Counts everything after this field, pad included: 1615 eight-bit samples give 36 + 1615 + 1 =
  // 1652. The data chunk's own size leaves the pad out.
  Put32(o, 4 + 8 + 16 + 8 + data + pad);
  Tag(o, "WAVE");
  Tag(o, "fmt ");
  Put32(o, 16);
  Put16(o, 1);  // PCM
  Put16(o, 1);  // mono
  Put32(o, kRate);
  Put32(o, kRate * bytes_per);
  Put16(o, bytes_per);
  Put16(o, bits);
  Tag(o, "data");
  Put32(o, data);
  for (double s : samples) {
    s = std::clamp(s, -1.0, 1.0);
    if (bits == 8) {
      // Maps -1, 0 and 1 to 1, 128 and 255; the clamp above keeps louder samples from wrapping.
      o.push_back(static_cast<uint8_t>(128 + std::lround(s * 127)));
    } else {
      Put16(o, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
    }
  }
  if (pad) o.push_back(0);
  return o;
}

bool SaveWave(const std::string& path, const std::vector<double>& samples, int bits) {
  std::vector<uint8_t> b = Wave(samples, bits);
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(f);
}
