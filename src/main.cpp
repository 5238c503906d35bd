// The game on the real window.
#include "Project1.h"
#include "host/sdl/sdl_host.h"

int main() {
  host::SdlHost sdl;
  host::SetCurrent(&sdl);
  return Project1Main();
}
