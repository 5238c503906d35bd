/*
 * Shows the game in an SDL window, feeds it input and plays its sounds. Drawing goes into the
 * pixels_ buffer; Present copies rectangles of it to the window's surface, and an expose or resize
 * event copies it whole again. PollEvent and WaitEvent pull SDL events through Translate, which
 * drops those the game has no use for. Sounds are converted to the device's format when loaded and
 * queued when played, and WaitEvent also puts the idle audio device to rest. The constructor
 * decides whether there is a usable display; without one the window and event calls do little or
 * nothing.
 */
#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "host/keys.h"
#include "host/spawn.h"

namespace host {
namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
long DaysFromCivil(long y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to round down: year -1
  // gives era -1 and yoe 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0. For 30 December: (153 * 9 + 2) / 5 + 29 = 304. With m
  // unsigned, adding -3 wraps round to the right month index.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For
  // 1899-12-30: era 4, yoe 299, doy 304, doe 109511, result -25569.
  return era * 146097 + static_cast<long>(doe) - 719468;
}

// SDL names letter keys by their lower-case symbol whatever Shift does, hence the shift to
// capitals. 0 means the key has no code here, and Translate then drops the key-down; typed
// characters still arrive as text events.
int VirtualKey(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::Enter;
    case SDLK_TAB: return keys::Tab;
    case SDLK_BACKSPACE: return keys::Backspace;
    case SDLK_ESCAPE: return keys::Escape;
    case SDLK_SPACE: return keys::Space;
    case SDLK_DELETE: return keys::Delete;
    case SDLK_LEFT: return keys::Left;
    case SDLK_UP: return keys::Up;
    case SDLK_RIGHT: return keys::Right;
    case SDLK_DOWN: return keys::Down;
    case SDLK_HOME: return keys::Home;
    case SDLK_END: return keys::End;
    default: return 0;
  }
}

unsigned ShiftState(Uint16 mod) {
  unsigned s = 0;
  if (mod & KMOD_SHIFT) s |= 1;
  if (mod & KMOD_CTRL) s |= 2;
  if (mod & KMOD_ALT) s |= 4;
  return s;
}

// False for further buttons, such as the side ones, which leaves b as it was.
bool ButtonOf(Uint8 sdl_button, MouseButton& b) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: b = MouseButton::Left; return true;
    case SDL_BUTTON_MIDDLE: b = MouseButton::Middle; return true;
    case SDL_BUTTON_RIGHT: b = MouseButton::Right; return true;
    default: return false;
  }
}

}  // namespace

SdlHost::SdlHost() {
  // The native X11 framebuffer: a GL-backed window surface costs ~100 MB.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // One close request should reach the game once, as a window close.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Ctrl+C and SIGTERM end the program as they end any other.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A puzzle left open should not keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Hints must be set before this call to take effect on the start of the video system. Both early
  // returns below leave the reason in video_problem_ and skip setting video_ok_, which the other
  // methods check.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    video_problem_ = std::string("cannot start the video system: ") + SDL_GetError();
    return;
  }
  // With no display that answers, SDL falls back to a driver that draws
  // into memory: the game would run on, unseen and unending.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name == "offscreen" || name == "dummy" || name == "evdev") {
    const char* display = std::getenv("DISPLAY");
    video_problem_ = "no display to show the game on (video driver \"" + name + "\", DISPLAY \"" +
                     (display ? display : "") + "\")";
    return;
  }
  video_ok_ = true;
}

// The order matters: the audio lock is released before the device closes, and the window and
// cursors go before SDL_Quit shuts down the library they belong to.
SdlHost::~SdlHost() {
  WakeAudio();  // closing waits for the device's thread, which waits for the lock
  if (audio_device_) SDL_CloseAudioDevice(audio_device_);
  if (window_) SDL_DestroyWindow(window_);
  if (hand_cursor_) SDL_FreeCursor(hand_cursor_);
  if (arrow_cursor_) SDL_FreeCursor(arrow_cursor_);
  SDL_Quit();
}

int SdlHost::ScreenWidth() {
  SDL_DisplayMode mode;
  return video_ok_ && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : 0;
}

int SdlHost::ScreenHeight() {
  SDL_DisplayMode mode;
  return video_ok_ && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 0;
}

int SdlHost::BitsPerPixel() {
  if (!video_ok_) return 0;
  // Before the window exists the first display stands in; afterwards it is the one the window lies
  // on.
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  SDL_DisplayMode mode;
  if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return kDepthUnreadable;
  // 0 bits: a format SDL does not know, as on an 8-bit X screen.
  const int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
  return bits > 0 ? bits : kDepthUnreadable;
}

void SdlHost::CreateWindow(const std::string& title, int x, int y, int w, int h) {
  if (!video_ok_ || window_) return;
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  if (stay_on_top_) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  // The window is kept at least 1 x 1, while the framebuffer below may be empty. The framebuffer
  // is made even when the window could not be, so drawing still has a target.
  window_ = SDL_CreateWindow(title.c_str(), x, y, std::max(w, 1), std::max(h, 1), flags);
  if (!window_) std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
  fb_width_ = std::max(w, 0);
  fb_height_ = std::max(h, 0);
  pixels_.assign(static_cast<size_t>(fb_width_) * fb_height_, 0);
  SDL_StartTextInput();
}

void SdlHost::SetWindowBounds(int x, int y, int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (window_) {
    SDL_SetWindowPosition(window_, x, y);
    SDL_SetWindowSize(window_, std::max(w, 1), std::max(h, 1));
  }
  // A mere move ends here, leaving the pixels and pointers to them as they were.
  if (w == fb_width_ && h == fb_height_) return;
  // Keep what overlaps, so a resize does not blank the picture until repaint.
  std::vector<uint32_t> next(static_cast<size_t>(w) * h, 0);
  // Rows are copied one by one because the row length changes. Going from 100 x 50 to 80 x 60
  // copies 80 pixels of 50 rows; the other 10 rows stay black.
  for (int row = 0; row < std::min(h, fb_height_); ++row)
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(row) * fb_width_, std::min(w, fb_width_),
                next.begin() + static_cast<ptrdiff_t>(row) * w);
  // From here on a Framebuffer fetched earlier points at memory about to be freed, so callers must
  // fetch it again.
  pixels_.swap(next);
  fb_width_ = w;
  fb_height_ = h;
}

void SdlHost::ShowWindow() {
  if (!window_) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  PresentAll();
}

// The wish is remembered, so that a call before CreateWindow still shapes the window's flags.
void SdlHost::SetStayOnTop(bool on) {
  stay_on_top_ = on;
  if (window_) SDL_SetWindowAlwaysOnTop(window_, on ? SDL_TRUE : SDL_FALSE);
}

void SdlHost::SetIcon(const uint8_t* bgr, int w, int h, uint32_t key_rgb) {
  if (!window_ || !bgr || w <= 0 || h <= 0) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
    const uint8_t* in = bgr + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x, in += 3) {
      uint32_t rgb = (uint32_t{in[2]} << 16) | (uint32_t{in[1]} << 8) | in[0];
      // A key-coloured pixel keeps alpha 0 and is transparent; the others get full alpha.
      out[x] = rgb == (key_rgb & 0xFFFFFF) ? rgb : (0xFF000000u | rgb);
    }
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

Framebuffer SdlHost::GetFramebuffer() { return {pixels_.data(), fb_width_, fb_height_}; }

void SdlHost::Present(const std::vector<Rect>& rects) {
  if (!window_ || rects.empty()) return;
  // The surface is rebuilt by SDL after a resize; asking each time is cheap.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // The surface and the framebuffer can differ in size, for instance with an empty framebuffer in
  // a 1 x 1 window, so copying stays within the smaller of each.
  const int w = std::min(fb_width_, surface->w), h = std::min(fb_height_, surface->h);
  std::vector<SDL_Rect> done;
  done.reserve(rects.size());
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (const Rect& r : rects) {
    // Clipping to the picture: x = -5 with w = 20 becomes columns 0 to 14. Rectangles left with
    // nothing are skipped.
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
    if (x1 <= x0 || y1 <= y0) continue;
    const uint32_t* src = pixels_.data() + static_cast<size_t>(y0) * fb_width_ + x0;
    uint8_t* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y0) * surface->pitch +
                   static_cast<size_t>(x0) * surface->format->BytesPerPixel;
    // Converts to whatever pixel format the surface has. The source pitch is the full framebuffer
    // row, 4 bytes a pixel, though just a part of the row is copied.
    SDL_ConvertPixels(x1 - x0, y1 - y0, SDL_PIXELFORMAT_RGB888, src, fb_width_ * 4,
                      surface->format->format, dst, surface->pitch);
    done.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!done.empty()) SDL_UpdateWindowSurfaceRects(window_, done.data(), static_cast<int>(done.size()));
}

void SdlHost::SetCursor(Cursor c) {
  if (!video_ok_) return;
  // A reference to the slot for this shape, so the cursor made on first use is stored there,
  // reused later and freed by the destructor.
  SDL_Cursor*& made = c == Cursor::Hand ? hand_cursor_ : arrow_cursor_;
  if (!made) made = SDL_CreateSystemCursor(c == Cursor::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  // Without such a shape here, the current one stays.
  if (made && made != SDL_GetCursor()) SDL_SetCursor(made);
}

void SdlHost::PresentAll() { Present({Rect{0, 0, fb_width_, fb_height_}}); }

// Returns true when ev holds an event for the game; false means the SDL event is used up and the
// caller should take the next.
bool SdlHost::Translate(const SDL_Event& e, Event& ev) {
  // The flag lasts for one event: a quit directly after a window close is the same request and is
  // dropped, while a quit on its own still counts.
  const bool after_close = close_just_sent_;
  close_just_sent_ = false;
  ev = Event{};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!ButtonOf(e.button.button, ev.button)) return false;
      ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
      ev.x = e.button.x;
      ev.y = e.button.y;
      ev.shift = ShiftState(SDL_GetModState());
      return true;
    case SDL_MOUSEMOTION:
      ev.kind = EventKind::MouseMove;
      ev.x = e.motion.x;
      ev.y = e.motion.y;
      ev.shift = ShiftState(SDL_GetModState());
      return true;
    case SDL_KEYDOWN:
      ev.key = VirtualKey(e.key.keysym.sym);
      if (!ev.key) return false;
      ev.kind = EventKind::KeyDown;
      ev.shift = ShiftState(e.key.keysym.mod);
      return true;
    case SDL_TEXTINPUT:
      ev.kind = EventKind::Text;
      ev.text = e.text.text;
      return true;
    case SDL_QUIT:
      if (after_close) return false;
      ev.kind = EventKind::CloseRequest;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          close_just_sent_ = true;
          ev.kind = EventKind::CloseRequest;
          return true;
        case SDL_WINDOWEVENT_LEAVE:
          ev.kind = EventKind::MouseLeave;
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The window forgets its contents; the framebuffer still has them.
          PresentAll();
          return false;
        default:
          return false;
      }
    default:
      return false;
  }
}

bool SdlHost::PollEvent(Event& ev) {
  if (!video_ok_) return false;
  SDL_Event e;
  // Goes on past events that Translate drops, so false means the queue is empty.
  while (SDL_PollEvent(&e))
    if (Translate(e, ev)) return true;
  return false;
}

bool SdlHost::WaitEvent(Event& ev, int timeout_ms) {
  if (!video_ok_) {
    if (timeout_ms > 0) SDL_Delay(static_cast<Uint32>(timeout_ms));
    return false;
  }
  const uint64_t deadline = MonotonicMs() + static_cast<uint64_t>(std::max(timeout_ms, 0));
  SDL_Event e;
  for (;;) {
    RestAudioWhenDone();
    int wait = -1;
    if (timeout_ms >= 0) {
      const uint64_t now = MonotonicMs();
      // The time left is worked out anew on each round, so dropped events and audio wake-ups do
      // not lengthen the wait. Past the deadline, 0 still takes events already queued.
      wait = now >= deadline ? 0 : static_cast<int>(deadline - now);
    }
    // While a sound plays, wake when it has ended, to let the device rest.
    const int audio_ms = AudioMsLeft();
    // With 1000 ms to wait and 300 ms of sound left, the first wait is 300 ms; the next round
    // rests the device and waits for the remaining 700.
    const bool for_audio = audio_ms >= 0 && (wait < 0 || audio_ms < wait);
    if (for_audio) wait = audio_ms;
    const int got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait);
    if (got && Translate(e, ev)) return true;
    // An audio wake-up is not the caller's timeout, so it goes round again.
    if (!got && !for_audio && timeout_ms >= 0 && MonotonicMs() >= deadline) return false;
    if (!got && wait < 0) return false;  // SDL_WaitEvent failed
  }
}

bool SdlHost::OpenAudio() {
  if (audio_ == Audio::Untried) {
    // Set before trying, so that any early return below leaves the state at Failed and later calls
    // do not try again.
    audio_ = Audio::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 11025;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // a new sound starts within one such buffer
    // The device may choose another format, channel count or rate than asked; what it chose is
    // kept, and LoadSound converts to that.
    audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (audio_device_ == 0) return false;
    audio_format_ = have.format;
    audio_channels_ = have.channels;
    audio_rate_ = have.freq;
    // Length of one device buffer, rounded up: 512 samples at 11025 Hz give 46 + 1 = 47 ms.
    audio_buffer_ms_ = have.freq > 0 ? static_cast<int>(have.samples * 1000 / have.freq) + 1 : 1;
    audio_ = Audio::Open;
    // Must follow the change to Open, as RestAudio does nothing in other states.
    RestAudio();
  }
  return audio_ == Audio::Open;
}

int SdlHost::LoadSound(const uint8_t* wav, size_t len) {
  if (!wav || len == 0 || len > INT32_MAX || !OpenAudio()) return -1;
  SDL_RWops* rw = SDL_RWFromConstMem(wav, static_cast<int>(len));
  if (!rw) return -1;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 data_len = 0;
  // The 1 makes SDL close rw, on failure too.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &data_len)) return -1;
  std::vector<uint8_t> out;
  SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, audio_format_,
                                               static_cast<Uint8>(audio_channels_), audio_rate_);
  bool ok = stream && SDL_AudioStreamPut(stream, data, static_cast<int>(data_len)) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    // After the flush the whole converted sound is available, so its size is known before reading
    // it.
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    ok = got >= 0;
    if (ok) out.resize(static_cast<size_t>(got));
  }
  if (stream) SDL_FreeAudioStream(stream);
  SDL_FreeWAV(data);
  if (!ok) return -1;
  // The index is the id, so sounds are never removed. One that converts to no bytes still gets an
  // id and plays as silence.
  sounds_.push_back(std::move(out));
  return static_cast<int>(sounds_.size()) - 1;
}

void SdlHost::PlaySound(int id) {
  if (audio_ != Audio::Open) return;
  // Cuts the current sound before the id is checked, so an invalid id such as -1 acts as a stop.
  SDL_ClearQueuedAudio(audio_device_);
  if (id < 0 || static_cast<size_t>(id) >= sounds_.size() || sounds_[id].empty()) return;
  // Queued before the device wakes, so that its first buffer holds the sound.
  SDL_QueueAudio(audio_device_, sounds_[id].data(), static_cast<Uint32>(sounds_[id].size()));
  WakeAudio();
}

void SdlHost::StopSound() {
  if (audio_ == Audio::Open) SDL_ClearQueuedAudio(audio_device_);
}

// SDL 2 runs the device's thread at every buffer, paused or not (about 22
// wake-ups a second): holding the device's lock is what makes it sleep. It
// sleeps where it takes the lock before filling a buffer, so a sound queued
// before the wake-up starts within one buffer.
void SdlHost::RestAudio() {
  // The flag keeps locks and unlocks paired: a second rest would lock again, and one wake-up would
  // no longer free the device's thread. Rest and wake must run on the same thread, as the lock
  // belongs to the one that took it.
  if (audio_ != Audio::Open || audio_resting_) return;
  SDL_PauseAudioDevice(audio_device_, 1);
  SDL_LockAudioDevice(audio_device_);
  audio_resting_ = true;
}

void SdlHost::WakeAudio() {
  if (audio_ != Audio::Open || !audio_resting_) return;
  SDL_PauseAudioDevice(audio_device_, 0);
  SDL_UnlockAudioDevice(audio_device_);
  audio_resting_ = false;
}

// An empty queue means the last buffer has been handed to the device: it
// plays out while the thread goes to sleep on the lock.
void SdlHost::RestAudioWhenDone() {
  if (audio_ == Audio::Open && !audio_resting_ && SDL_GetQueuedAudioSize(audio_device_) == 0) RestAudio();
}

// Milliseconds until the device may rest, or -1 when there is nothing to wait for. At 11025 Hz,
// mono, 16 bits, a second is 22050 bytes, so 11025 queued bytes give 500 ms plus one buffer of 47.
int SdlHost::AudioMsLeft() {
  if (audio_ != Audio::Open || audio_resting_) return -1;
  const uint64_t bytes_per_second =
      static_cast<uint64_t>(audio_rate_) * audio_channels_ * (SDL_AUDIO_BITSIZE(audio_format_) / 8);
  const uint64_t queued = SDL_GetQueuedAudioSize(audio_device_);
  const uint64_t ms = bytes_per_second ? queued * 1000 / bytes_per_second : 0;
  // The cap keeps the value within an int; a longer sound just makes WaitEvent wake early and ask
  // again.
  return static_cast<int>(std::min<uint64_t>(ms, 60000)) + audio_buffer_ms_;
}

void SdlHost::ErrorBox(const std::string& title, const std::string& text) {
  // When no box can be shown, the message goes to stderr instead of being lost.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_) != 0)
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

double SdlHost::LocalNowDays() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // tm counts years from 1900 and months from 0. Subtracting two day numbers cancels their common
  // start in 1970: 2024-03-15 gives 19797 + 25569 = 45366.
  const long days = DaysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                                  static_cast<unsigned>(local.tm_mday)) -
                    DaysFromCivil(1899, 12, 30);
  // Milliseconds since midnight by the local clock's reading; noon is 43200000, which adds 0.5 to
  // the day.
  const long ms = ((local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec) * 1000L +
                  ts.tv_nsec / 1000000L;
  return static_cast<double>(days) + static_cast<double>(ms) / 86400000.0;
}

uint64_t SdlHost::MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void SdlHost::SleepMs(int ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

bool SdlHost::StartProgram(const std::vector<std::string>& argv) { return StartDetached(argv); }

bool SdlHost::OpenAddress(const std::string& address) {
  // An empty address fails without starting anything.
  return !address.empty() && StartProgram({"xdg-open", address});
}

}  // namespace host
