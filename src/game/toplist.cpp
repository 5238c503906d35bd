#include "game/toplist.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

std::vector<TopCell> DefaultTopCells() {
  std::vector<TopCell> cells = {
      {0, 0, "classic/modern"}, {1, 0, "4x4"}, {2, 0, "5x5"}, {3, 0, "6x6"}};
  const char* levels[] = {"numbers", "letters", "colors"};
  for (int row = 1; row < TopRows; row += 2) {
    for (int col = 1; col < TopColumns; ++col) cells.push_back({col, row, "0"});
    cells.push_back({0, row + 1, levels[(row / 2) % 3]});
    for (int col = 1; col < TopColumns; ++col) cells.push_back({col, row + 1, "-"});
  }
  return cells;
}

TopEntry TopEntryLocation(bool classic, int level, int board_size) {
  const int name_row = (classic ? 2 : 8) + 2 * level;
  return {board_size - 3, name_row - 1, name_row};
}

std::string EncodeTopFile(const std::vector<std::vector<std::string>>& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (const auto& cell : row) {
      out += cell;
      out += '\t';
    }
    out += "\r\n";
  }
  return out;
}

namespace {

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  const std::string s = line + '\t';
  size_t start = 0;
  while (s.size() - start > 1) {
    const size_t tab = s.find('\t', start);
    fields.push_back(s.substr(start, tab - start));
    start = tab + 1;
  }
  return fields;
}

}  // namespace

std::vector<std::vector<std::string>> SplitTopFile(const std::string& bytes) {
  const std::string text = bytes.substr(0, bytes.find('\0'));
  std::vector<std::vector<std::string>> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(SplitFields(text.substr(pos, end - pos)));
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

bool ParseInt32(const std::string& text, int32_t& value) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  if (i == text.size()) return false;
  // Accumulated as a magnitude with room for -2^31.
  const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > limit) return false;
  }
  value = int32_t(negative ? -v : v);
  return true;
}

bool BeatsTopScore(const std::string& best, int32_t score) {
  int32_t stored = 0;
  if (!ParseInt32(best, stored)) stored = 0;
  return stored < score;
}

bool ReadTopFile(const std::string& path, std::string& bytes) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // Non-blocking so that a pipe under the name cannot hang the start.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::string text;
  char buf[4096];
  bool ok = true;
  for (;;) {
    const ssize_t r = read(fd, buf, sizeof buf);
    if (r > 0) {
      text.append(buf, size_t(r));
    } else if (r == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      break;  // the end, or an empty pipe: what came is all there is
    } else if (errno != EINTR) {
      ok = false;
      break;
    }
  }
  close(fd);
  if (ok) bytes = std::move(text);
  return ok;
}

namespace {

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= size_t(w);
  }
  return true;
}

}  // namespace

bool WriteTopFile(const std::string& path, const std::string& bytes) {
  struct stat st;
  mode_t mode;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return false;
    // Read-only by its mode: the player asked for it to be kept.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  // The new table goes next to the old one and replaces it only when whole.
  std::string tmp = path + ".XXXXXX";
  const int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace game
