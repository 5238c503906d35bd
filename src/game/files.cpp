#include "game/files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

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

mode_t CreationMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileRead ReadFileBytes(const std::string& path, size_t max_bytes, std::string& bytes) {
  bytes.clear();
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FileRead::Missing;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FileRead::Unreadable;
  FileRead result = FileRead::Read;
  char buf[4096];
  while (bytes.size() < max_bytes) {
    const size_t want = std::min(sizeof buf, max_bytes - bytes.size());
    const ssize_t r = read(fd, buf, want);
    if (r > 0) {
      bytes.append(buf, size_t(r));
    } else if (r == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      break;  // the end, or an empty pipe: what came is all there is
    } else if (errno != EINTR) {
      result = FileRead::Unreadable;
      break;
    }
  }
  close(fd);
  return result;
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  struct stat st;
  mode_t mode;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    mode = st.st_mode & 07777;
  } else {
    mode = CreationMode();
  }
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
