/*
 * Converts the options between a Settings value and a 9-byte record, and moves that record to and
 * from disk by the rules of files.h. A read lays the file's bytes over the presets, so a short
 * record leaves the later options as preset. Ranges are checked on decoding, not on encoding.
 */
#include "game/settings.h"

#include "game/files.h"

namespace game {

Settings SettingsPresets() { return Settings{5, 0, 1, 1, 1, 1}; }
Settings SettingsDefaults() { return Settings{5, 0, 0, 1, 1, 1}; }

void DecodeSettings(const uint8_t* bytes, size_t len, Settings& s) {
  if (bytes == nullptr) len = 0;
  // A size cut short replaces only the low-order bytes it has.
  uint32_t size = uint32_t(s.BoardSize);
  // With 5 held and the single byte 06 present, only the low byte changes and the size becomes 6.
  for (size_t i = 0; i < 4 && i < len; ++i)
    size = (size & ~(0xFFu << (8 * i))) | (uint32_t(bytes[i]) << (8 * i));
  s.BoardSize = int32_t(size);
  uint8_t* flags[] = {&s.Level, &s.ClassicStyle, &s.LightsOn, &s.SoundOn, &s.HintsOn};
  for (size_t i = 0; i < 5 && 4 + i < len; ++i) *flags[i] = bytes[4 + i];
  // Checked on the merged value: bytes 04 01 make 260, which becomes 5.
  if (s.BoardSize < 4 || s.BoardSize > 6) s.BoardSize = 5;
  if (s.Level > 2) s.Level = 0;
}

std::array<uint8_t, SettingsRecordSize> EncodeSettings(const Settings& s) {
  const uint32_t size = uint32_t(s.BoardSize);
  return {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24),
          s.Level,       s.ClassicStyle,     s.LightsOn,          s.SoundOn,
          s.HintsOn};
}

bool ReadSettingsFile(const std::string& path, Settings& s) {
  // Set before the read, so the caller's old values are gone even when false comes back.
  s = SettingsPresets();
  std::string bytes;
  if (ReadFileBytes(path, SettingsRecordSize, bytes) == FileRead::Missing) return false;
  // An unreadable file keeps what it gave, often nothing: the presets stay.
  DecodeSettings(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), s);
  return true;
}

void WriteSettingsFile(const std::string& path, const Settings& s) {
  const auto rec = EncodeSettings(s);
  ReplaceFile(path, std::string(rec.begin(), rec.end()));
}

}  // namespace game
