// The window's pictures and sounds, built into the program from assets/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Resource {
  const char* name;  // file name in assets/, e.g. "Image0.bmp"
  const uint8_t* data;
  size_t size;
};

// The resource of that file name, or null.
const Resource* FindResource(const std::string& name);
