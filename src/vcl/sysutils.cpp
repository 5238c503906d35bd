#include "vcl/sysutils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "host/host.h"

TDateTime Now() { return host::Current().LocalNowDays(); }

void Sleep(unsigned ms) { host::Current().SleepMs(static_cast<int>(std::min<unsigned>(ms, INT_MAX))); }

bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string ExtractFilePath(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string IntToStr(int32_t v) { return std::to_string(v); }

namespace {
int display_context;  // the one device context there is
}

// A display whose depth cannot be read still gives a context: its depth
// reads as 0, which the colour test refuses.
HDC GetDC(HWND) { return host::Current().BitsPerPixel() != 0 ? &display_context : nullptr; }

int GetDeviceCaps(HDC dc, int index) {
  if (!dc || index != BITSPIXEL) return 0;
  return std::max(host::Current().BitsPerPixel(), 0);
}

int ReleaseDC(HWND, HDC dc) { return dc ? 1 : 0; }

namespace {
constexpr intptr_t kShellOk = 42;
constexpr intptr_t kShellFileNotFound = 2;

// "http:", "mailto:": a letter, then letters, digits, '+', '-' or '.', then ':'.
bool HasScheme(const std::string& s) {
  size_t colon = s.find(':');
  if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = s[i];
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}
}  // namespace

// The operation is always the default one, the folder and the show command
// mean nothing here: the host has no say in them.
intptr_t ShellExecuteA(HWND, const char*, const char* file, const char* params, const char*, int) {
  if (!file || !*file) return kShellFileNotFound;
  const std::string target = file;
  bool ok;
  if (HasScheme(target)) {
    ok = host::Current().OpenAddress(target);
  } else {
    std::vector<std::string> argv{target};
    if (params && *params) argv.emplace_back(params);
    ok = host::Current().StartProgram(argv);
  }
  return ok ? kShellOk : kShellFileNotFound;
}
