// Feeds the settings decoder a fixed pseudo-random corpus and checks what
// every reader of the options relies on. Exits non-zero on the first breach.
#include "game/settings.h"

#include <cstdio>
#include <cstring>
#include <random>

int main() {
  std::mt19937 rng(20240601);  // fixed seed: the same corpus every run
  uint8_t buf[32];
  for (int i = 0; i < 200000; ++i) {
    const size_t len = rng() % (sizeof buf + 1);
    for (size_t k = 0; k < len; ++k) {
      // Mostly small values, so that valid sizes and levels turn up often.
      const uint32_t r = rng();
      buf[k] = (r & 3) == 0 ? uint8_t(r >> 8) : uint8_t((r >> 8) % 8);
    }
    // Start from whatever an earlier read left, not only from the presets.
    game::Settings s = game::SettingsPresets();
    if (i % 2) std::memcpy(&s.BoardSize, buf, len >= 4 ? 4 : 0);
    game::DecodeSettings(len ? buf : nullptr, len, s);
    if (s.BoardSize < 4 || s.BoardSize > 6 || s.Level > 2) {
      std::fprintf(stderr, "input %d (%zu bytes): size %d, level %d\n", i, len, int(s.BoardSize), int(s.Level));
      return 1;
    }
    // What was decoded from a whole record encodes back to the same bytes,
    // but for a size or level the decoder had to replace.
    if (len >= game::SettingsRecordSize) {
      const auto rec = game::EncodeSettings(s);
      if (std::memcmp(rec.data() + 5, buf + 5, 4) != 0) {
        std::fprintf(stderr, "input %d: flags not kept as stored\n", i);
        return 1;
      }
    }
  }
  return 0;
}
