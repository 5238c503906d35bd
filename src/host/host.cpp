#include "host/host.h"

#include <cstdlib>

namespace host {
namespace {
Host* current = nullptr;
}

Host& Current() {
  if (!current) std::abort();  // the main program or the test sets a host first
  return *current;
}

void SetCurrent(Host* h) { current = h; }

}  // namespace host
