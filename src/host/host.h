// The one interface between the platform layer and the machine. Two hosts
// implement it: the SDL2 window (src/host/sdl) and an in-memory screen for
// tests (src/host/headless). Nothing above src/host includes SDL or FreeType.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};

enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

// The pointer's shape while it is over the window.
enum class Cursor { Arrow, Hand };

enum class EventKind {
  MouseDown,     // button, x, y
  MouseUp,       // button, x, y
  MouseMove,     // x, y
  MouseLeave,    // the pointer left the window
  KeyDown,       // key: a virtual-key code (keys.h)
  Text,          // text: UTF-8 typed text
  CloseRequest,  // the window manager asked the window to close
};

struct Event {
  EventKind kind = EventKind::MouseMove;
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  int key = 0;
  unsigned shift = 0;  // bit 0 shift, bit 1 ctrl, bit 2 alt
  std::string text;
};

// Pixels of the window's framebuffer: 0x00RRGGBB, row-major, top row first.
struct Framebuffer {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // The screen (the desktop the window will cover).
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // Bits per pixel of the window's display; 0 when there is no display at
  // all, kDepthUnreadable when there is one whose depth cannot be read (an
  // 8-bit X screen shows as a format of unknown depth).
  static constexpr int kDepthUnreadable = -1;
  virtual int BitsPerPixel() = 0;

  // The window: created hidden, borderless, of the given size at (x, y).
  virtual void CreateWindow(const std::string& title, int x, int y, int w, int h) = 0;
  virtual void SetWindowBounds(int x, int y, int w, int h) = 0;
  virtual void ShowWindow() = 0;
  virtual void SetStayOnTop(bool on) = 0;
  // 24-bit icon rows (blue, green, red), top row first; key-coloured pixels are masked out.
  virtual void SetIcon(const uint8_t* bgr, int w, int h, uint32_t key_rgb) = 0;
  // The framebuffer that the compositor draws into; valid after CreateWindow
  // until the next SetWindowBounds.
  virtual Framebuffer GetFramebuffer() = 0;
  // Hand the drawn rectangles of the framebuffer to the screen.
  virtual void Present(const std::vector<Rect>& rects) = 0;
  // The system's pointer of that shape over the window; the arrow until set.
  virtual void SetCursor(Cursor c) = 0;

  // Events. PollEvent takes one waiting event without blocking; WaitEvent
  // blocks until one arrives or timeout_ms passes (-1: no timeout).
  virtual bool PollEvent(Event& ev) = 0;
  virtual bool WaitEvent(Event& ev, int timeout_ms) = 0;

  // Sounds: a RIFF WAVE image is converted once; Play cuts whatever plays and
  // starts the sound from its beginning without waiting. Failures are silent:
  // LoadSound returns -1 and Play of -1 only stops.
  virtual int LoadSound(const uint8_t* wav, size_t len) = 0;
  virtual void PlaySound(int id) = 0;
  virtual void StopSound() = 0;

  // A modal error box with one OK button; returns when dismissed.
  virtual void ErrorBox(const std::string& title, const std::string& text) = 0;

  // Local date and time as days since 1899-12-30 (fraction = time of day).
  virtual double LocalNowDays() = 0;
  // Milliseconds of a clock that never jumps.
  virtual uint64_t MonotonicMs() = 0;
  // Block the thread; nothing is handled meanwhile.
  virtual void SleepMs(int ms) = 0;

  // Start a program with an argument vector (never through a shell); true
  // when it started.
  virtual bool StartProgram(const std::vector<std::string>& argv) = 0;
  // Open an address (http:, mailto:) with the desktop's handler; true on success.
  virtual bool OpenAddress(const std::string& address) = 0;
};

// The host that the platform layer talks to; set once by the main program or a test.
Host& Current();
void SetCurrent(Host* h);

}  // namespace host
