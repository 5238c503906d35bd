// Reading and safely replacing the game's small files.
#pragma once

#include <cstddef>
#include <string>

namespace game {

enum class FileRead {
  Missing,     // no entry of that name, or a folder
  Unreadable,  // there, but it could not be opened or read to its end
  Read,
};

// Up to max_bytes of the file into bytes (what was read before a failure
// stays there). Opened non-blocking, so that a pipe under the name cannot
// hang the caller.
FileRead ReadFileBytes(const std::string& path, size_t max_bytes, std::string& bytes);

// Replaces the file's content; false on failure. The new content goes to a
// temporary file beside it, renamed over it only when whole, so a failed
// write never damages what was there. A file whose mode has no write bit
// is read-only to the player: it is kept, and so is a folder of that name.
bool ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace game
