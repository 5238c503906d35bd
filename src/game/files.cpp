#include "game/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace game {

namespace {

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ReplaceCalls().write(fd, p, n);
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

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// So that a power cut cannot bring back the old entry. Best effort: some
// file systems cannot flush a folder, and the file itself is already whole.
void SyncFolder(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ReplaceCalls().fsync(fd);
  close(fd);
}

// Room for the new length before any old byte is overwritten, so a full disk
// leaves the file as it was. Where the file system reserves nothing, the new
// tail is written past the old end first and takes the room itself. A
// reservation cut short may have grown the file: it goes back to its length.
bool MakeRoom(int fd, off_t old_size, const std::string& bytes) {
  const off_t size = off_t(bytes.size());
  if (size <= old_size) return true;
  int err = ReplaceCalls().fallocate(fd, old_size, size - old_size);
  if (err == EOPNOTSUPP || err == EINVAL)
    err = lseek(fd, old_size, SEEK_SET) == old_size && WriteAll(fd, bytes.data() + old_size, size_t(size - old_size))
              ? 0
              : ENOSPC;
  if (err == 0 && lseek(fd, 0, SEEK_SET) == 0) return true;
  ftruncate(fd, old_size);
  return false;
}

// The route when the folder takes no new file: once the room for the new
// length is there, the old content is overwritten and then cut to the new
// length; with no room the file stays exactly as it was. A failure later on
// (an error of the disk itself) still damages it. A missing file is created
// (never through a link), and removed again when its write fails.
bool WriteInPlace(const std::string& path, const std::string& bytes, bool existing, mode_t mode) {
  const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (existing ? 0 : O_CREAT | O_EXCL);
  const int fd = open(path.c_str(), flags, mode);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && MakeRoom(fd, st.st_size, bytes) &&
            WriteAll(fd, bytes.data(), bytes.size()) && ftruncate(fd, off_t(bytes.size())) == 0 &&
            ReplaceCalls().fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!existing && ok) SyncFolder(path);
  if (!existing && !ok) unlink(path.c_str());
  return ok;
}

// Hidden, with a marker of their own: no name a player would give a copy.
constexpr char kTemporaryMark[] = ".tmp-";

std::string TemporaryPattern(const std::string& target) {
  const size_t slash = target.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  return target.substr(0, base) + "." + target.substr(base) + kTemporaryMark + "XXXXXX";
}

bool IsTemporaryOf(const char* entry, const char* name) {
  const size_t n = std::strlen(name);
  const size_t m = sizeof kTemporaryMark - 1;
  if (entry[0] != '.' || std::strncmp(entry + 1, name, n) != 0 || std::strncmp(entry + 1 + n, kTemporaryMark, m) != 0)
    return false;
  const char* x = entry + 1 + n + m;
  // mkostemp's six letters and digits.
  return std::strlen(x) == 6 &&
         std::all_of(x, x + 6, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Long enough that no running game is still writing the file.
constexpr time_t kTemporaryStaleAfter = 60;

}  // namespace

FileCalls& ReplaceCalls() {
  static FileCalls calls{mkostemp, ::write, ::fsync, ::rename, ::posix_fallocate};
  return calls;
}

FileRead ReadFileBytes(const std::string& path, size_t max_bytes, std::string& bytes) {
  bytes.clear();
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FileRead::Missing;
  if (!S_ISREG(st.st_mode)) return FileRead::Unreadable;
  // Non-blocking and checked again once open, in case a pipe took the name.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FileRead::Unreadable;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return FileRead::Unreadable;
  }
  bytes.reserve(std::min(size_t(std::max<off_t>(st.st_size, 0)), max_bytes));
  FileRead result = FileRead::Read;
  char buf[4096];
  for (;;) {
    // One byte past the limit tells a longer file from one that ends there.
    const size_t want = bytes.size() < max_bytes ? std::min(sizeof buf, max_bytes - bytes.size()) : 1;
    const ssize_t r = read(fd, buf, want);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) result = FileRead::Unreadable;
    if (r <= 0) break;
    if (bytes.size() == max_bytes) {
      result = FileRead::Longer;
      break;
    }
    bytes.append(buf, size_t(r));
  }
  close(fd);
  return result;
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  std::string target = path;
  mode_t mode = CreationMode();
  bool regular = false;
  struct stat st;
  const bool there = stat(path.c_str(), &st) == 0;
  if (there && S_ISDIR(st.st_mode)) return false;
  if (there && S_ISREG(st.st_mode)) {
    // Through a link: the file it names is replaced, in its own folder.
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) return false;
    target = real;
    std::free(real);
    if (lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Read-only to the player: no write bit (root passes the access check),
    // or one this user may not use.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
    mode = st.st_mode & 0777;
    regular = true;
  }
  std::string tmp = TemporaryPattern(target);
  // O_EXCL creation: never through a link of that name.
  const int fd = ReplaceCalls().make_temp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    const bool missing = !there && lstat(path.c_str(), &st) != 0;
    return (regular || missing) && WriteInPlace(target, bytes, regular, mode);
  }
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && ReplaceCalls().fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || ReplaceCalls().rename(tmp.c_str(), target.c_str()) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  SyncFolder(target);
  return true;
}

void RemoveLeftoverTemporaries(const std::string& dir, std::initializer_list<const char*> names) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return;
  const int dfd = dirfd(d);
  const time_t now = time(nullptr);
  while (const dirent* e = readdir(d)) {
    struct stat st;
    for (const char* name : names)
      if (IsTemporaryOf(e->d_name, name) && fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(st.st_mode) && now - st.st_mtime >= kTemporaryStaleAfter)
        unlinkat(dfd, e->d_name, 0);
  }
  closedir(d);
}

}  // namespace game
