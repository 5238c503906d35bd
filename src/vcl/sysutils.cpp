#include "vcl/sysutils.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>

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

HDC GetDC(HWND) { return host::Current().BitsPerPixel() > 0 ? &display_context : nullptr; }

int GetDeviceCaps(HDC dc, int index) {
  if (!dc || index != BITSPIXEL) return 0;
  return host::Current().BitsPerPixel();
}

int ReleaseDC(HWND, HDC dc) { return dc ? 1 : 0; }
