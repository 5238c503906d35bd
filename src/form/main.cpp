// The game on the real window.
#include <cstdio>

#include "Project1.h"
#include "host/sdl/sdl_host.h"

int main() {
  host::SdlHost sdl;
  // Refused before anything is read or written: no window, no files.
  if (!sdl.VideoProblem().empty()) {
    std::fprintf(stderr, "Tavra puzzle: %s\n", sdl.VideoProblem().c_str());
    return 1;
  }
  host::SetCurrent(&sdl);
  return Project1Main();
}
