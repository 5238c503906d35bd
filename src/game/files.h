// Reading and safely replacing the game's small files.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <sys/types.h>

namespace game {

enum class FileRead {
  Missing,     // no entry of that name (a dangling link included), or a folder
  Unreadable,  // there, but no regular file, or it could not be opened or read
  Longer,      // a regular file longer than asked for: its first bytes were read
  Read,        // the whole regular file
};

// Up to max_bytes of a regular file, after links, into bytes (what was read
// before a failure stays there). Devices, pipes and sockets are never read:
// they could feed the reader without end or block it.
FileRead ReadFileBytes(const std::string& path, size_t max_bytes, std::string& bytes);

// Replaces the file's content; false on failure. The new content goes to a
// hidden temporary file ".<name>.tmp-XXXXXX" beside it, renamed over it only
// when whole, so a failed write never damages what was there. When no
// temporary file can be made in the folder, a regular file is written in
// place instead: the only route that keeps the record then. It makes sure of
// the room for the new length before it overwrites anything, so with no room
// the file stays exactly as it was; only a failure of the disk half-way
// through damages it.
// A link to a regular file has that file replaced; a name leading to any
// other non-folder gets a plain file of the default mode. A file that has no
// write bit, or that this user may not write, is kept, and so is a folder.
bool ReplaceFile(const std::string& path, const std::string& bytes);

// Removes what a replace cut short left in the folder (dir with its trailing
// separator): regular files named ".<name>.tmp-XXXXXX" for each of the names,
// once they are a minute old, so another game's write in that folder is
// never cut. Nothing else is touched: the player's own copies stay.
void RemoveLeftoverTemporaries(const std::string& dir, std::initializer_list<const char*> names);

// The system calls ReplaceFile makes where a disk can fail; tests put faults here.
struct FileCalls {
  int (*make_temp)(char* name_template, int flags);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*fallocate)(int fd, off_t offset, off_t length);  // an error number, as posix_fallocate
};
FileCalls& ReplaceCalls();

}  // namespace game
