// Small services: time, sleep, files, numbers, the device context.
#pragma once

#include <cstdint>
#include <string>

#include "form.h"

// Local date and time as days since 1899-12-30.
using TDateTime = double;
TDateTime Now();
// Blocks the thread; nothing is handled or painted meanwhile.
void Sleep(unsigned ms);

// True when an entry of that path exists and is not a folder.
bool FileExists(const std::string& path);
// The folder part of a path, with its trailing separator.
std::string ExtractFilePath(const std::string& path);

std::string IntToStr(int32_t v);

using HDC = void*;
constexpr int BITSPIXEL = 12;
// A device context of the window, or null when there is no display.
HDC GetDC(HWND wnd);
// BITSPIXEL: the display's depth, 0 when it cannot be read.
int GetDeviceCaps(HDC dc, int index);
int ReleaseDC(HWND wnd, HDC dc);

// Starts a program (file, with params as its one argument) or opens an
// address (a file with a scheme, "http:", "mailto:") with its handler; never
// through a shell. A result above 32 means success.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
intptr_t ShellExecuteA(HWND wnd, const char* operation, const char* file, const char* params, const char* dir,
                       int show);
