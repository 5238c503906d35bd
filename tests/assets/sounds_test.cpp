#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/asset_files.h"

namespace {

struct SoundCase {
  const char* name;
  int bits;
  uint32_t samples;
  size_t bytes;
};

const SoundCase kSounds[] = {
    {"s1.wav", 8, 3328, 3372},   {"s2.wav", 8, 1615, 1660},    {"s3.wav", 16, 460, 964},  {"s4.wav", 8, 15996, 16040},
    {"s5.wav", 8, 9925, 9970},   {"s6.wav", 16, 12787, 25618}, {"s7.wav", 16, 588, 1220},
};

bool Tag(const std::vector<uint8_t>& b, size_t at, const char* t) { return std::equal(t, t + 4, b.begin() + at); }

// Sample i in [-1, 1].
double Sample(const std::vector<uint8_t>& b, int bits, size_t i) {
  if (bits == 8) return (b[44 + i] - 128) / 128.0;
  return static_cast<int16_t>(Le16(b, 44 + 2 * i)) / 32768.0;
}

TEST(Sounds, WaveHeaders) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> b = ReadBytes(AssetPath(c.name));
    ASSERT_EQ(b.size(), c.bytes);
    EXPECT_TRUE(Tag(b, 0, "RIFF") && Tag(b, 8, "WAVE") && Tag(b, 12, "fmt ") && Tag(b, 36, "data"));
    EXPECT_EQ(Le32(b, 4), c.bytes - 8);
    EXPECT_EQ(Le32(b, 16), 16u);
    EXPECT_EQ(Le16(b, 20), 1u);  // PCM
    EXPECT_EQ(Le16(b, 22), 1u);  // mono
    EXPECT_EQ(Le32(b, 24), 11025u);
    EXPECT_EQ(Le32(b, 28), 11025u * c.bits / 8);
    EXPECT_EQ(Le16(b, 32), static_cast<uint32_t>(c.bits / 8));
    EXPECT_EQ(Le16(b, 34), static_cast<uint32_t>(c.bits));
    const uint32_t data = c.samples * c.bits / 8;
    EXPECT_EQ(Le32(b, 40), data);
    // An odd data chunk is followed by one pad byte.
    EXPECT_EQ(b.size(), 44 + data + data % 2);
  }
}

// Loudest sample magnitude between two times, in seconds.
double Peak(const std::vector<uint8_t>& b, int bits, double from, double to) {
  const size_t n = Le32(b, 40) / (bits / 8);
  double peak = 0;
  for (size_t i = static_cast<size_t>(from * 11025); i < std::min(n, static_cast<size_t>(to * 11025)); ++i)
    peak = std::max(peak, std::abs(Sample(b, bits, i)));
  return peak;
}

TEST(Sounds, Envelopes) {
  const std::vector<uint8_t> s1 = ReadBytes(AssetPath("s1.wav")), s3 = ReadBytes(AssetPath("s3.wav")),
                             s4 = ReadBytes(AssetPath("s4.wav")), s5 = ReadBytes(AssetPath("s5.wav")),
                             s6 = ReadBytes(AssetPath("s6.wav")), s7 = ReadBytes(AssetPath("s7.wav"));
  // s1: silent for its first 100 ms, so the click comes after the slide starts.
  EXPECT_EQ(Peak(s1, 8, 0, 0.0995), 0);
  EXPECT_GT(Peak(s1, 8, 0.1, 0.11), 0.5);
  EXPECT_EQ(Peak(s1, 8, 0.27, 0.31), 0);
  // s3 peaks at about a third of full scale, s7 at about 7 %.
  EXPECT_NEAR(Peak(s3, 16, 0, 0.05), 0.33, 0.04);
  EXPECT_NEAR(Peak(s7, 16, 0, 0.06), 0.07, 0.01);
  // s4 swells until 1.23 s, then only a faint tail.
  EXPECT_LT(Peak(s4, 8, 0.05, 0.2), Peak(s4, 8, 1.1, 1.23) / 3);
  EXPECT_LT(Peak(s4, 8, 1.3, 1.46), 0.1);
  // s5 and s6 fade to silence by their end.
  EXPECT_LT(Peak(s5, 8, 0.89, 0.91), 0.02);
  EXPECT_LT(Peak(s6, 16, 1.15, 1.17), 0.01);
}

}  // namespace
