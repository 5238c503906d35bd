#include "game/settings.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

Settings SettingsPresets() { return Settings{5, 0, 1, 1, 1, 1}; }
Settings SettingsDefaults() { return Settings{5, 0, 0, 1, 1, 1}; }

void DecodeSettings(const uint8_t* bytes, size_t len, Settings& s) {
  if (bytes == nullptr) len = 0;
  // A size cut short replaces only the low-order bytes it has.
  uint32_t size = uint32_t(s.BoardSize);
  for (size_t i = 0; i < 4 && i < len; ++i)
    size = (size & ~(0xFFu << (8 * i))) | (uint32_t(bytes[i]) << (8 * i));
  s.BoardSize = int32_t(size);
  uint8_t* flags[] = {&s.Level, &s.ClassicStyle, &s.LightsOn, &s.SoundOn, &s.HintsOn};
  for (size_t i = 0; i < 5 && 4 + i < len; ++i) *flags[i] = bytes[4 + i];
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
  s = SettingsPresets();
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // Non-blocking so that a pipe under the name cannot hang the start.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return true;
  uint8_t buf[SettingsRecordSize];
  size_t got = 0;
  while (got < sizeof buf) {
    const ssize_t r = read(fd, buf + got, sizeof buf - got);
    if (r > 0) got += size_t(r);
    else if (r < 0 && errno == EINTR) continue;
    else break;
  }
  close(fd);
  DecodeSettings(buf, got, s);
  return true;
}

namespace {

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= size_t(w);
  }
  return true;
}

mode_t CreationMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void WriteSettingsFile(const std::string& path, const Settings& s) {
  struct stat st;
  mode_t mode;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return;
    // Read-only by its mode: the player asked for it to be kept.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return;
    mode = st.st_mode & 07777;
  } else {
    mode = CreationMode();
  }
  // The new record goes next to the old one and replaces it only when whole.
  std::string tmp = path + ".XXXXXX";
  const int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return;
  const auto rec = EncodeSettings(s);
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, rec.data(), rec.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0) unlink(tmp.c_str());
}

}  // namespace game
