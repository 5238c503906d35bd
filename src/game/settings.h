// The settings record: six options in 9 little-endian bytes, with the exact
// rules for short, long and unreadable files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

struct Settings {
  int32_t BoardSize = 5;
  uint8_t Level = 0;
  uint8_t ClassicStyle = 1;
  uint8_t LightsOn = 1;
  uint8_t SoundOn = 1;
  uint8_t HintsOn = 1;
  bool operator==(const Settings&) const = default;
};

constexpr size_t SettingsRecordSize = 9;
constexpr char SettingsFileName[] = "Tavra.ini";

// Values set before reading (classic), and the defaults of a missing file (modern).
Settings SettingsPresets();
Settings SettingsDefaults();

// Reads `len` bytes of a file over `s` field by field: a field cut short takes
// the bytes present into its low-order bytes, absent fields keep their
// values; then an out-of-range size becomes 5 and level 0.
void DecodeSettings(const uint8_t* bytes, size_t len, Settings& s);
std::array<uint8_t, SettingsRecordSize> EncodeSettings(const Settings& s);

// The file: presets, then false when no file (a folder does not count), else
// the first 9 bytes decoded and true. An unreadable file, or one that is no
// regular file (a device, a pipe), keeps every preset.
bool ReadSettingsFile(const std::string& path, Settings& s);
// Writes the 9 bytes by ReplaceFile's rules; a failure is silent.
void WriteSettingsFile(const std::string& path, const Settings& s);

}  // namespace game
