/*
 * Keeps scripted events in a queue and pixels in two buffers, and notes requests in public fields
 * for a test to read. Drawing goes into framebuffer_ and reaches Pixel only after Present has
 * copied its rectangles into screen_, so an area that was drawn but not presented still reads as
 * its old colour. Both PollEvent and WaitEvent run on_poll before they look at the queue. Time
 * stands still except in a wait with a timeout, SleepMs and AdvanceMs.
 */
#include "host/headless/headless_host.h"

#include <algorithm>

namespace host {

HeadlessHost::HeadlessHost(int width, int height, int bits_per_pixel)
    : width_(width), height_(height), bpp_(bits_per_pixel) {}

namespace {
Event Make(EventKind kind, int x = 0, int y = 0, MouseButton b = MouseButton::Left) {
  Event ev;
  ev.kind = kind;
  ev.x = x;
  ev.y = y;
  ev.button = b;
  return ev;
}
}  // namespace

void HeadlessHost::PushMouseDown(int x, int y, MouseButton b) { Push(Make(EventKind::MouseDown, x, y, b)); }
void HeadlessHost::PushMouseUp(int x, int y, MouseButton b) { Push(Make(EventKind::MouseUp, x, y, b)); }
void HeadlessHost::PushMouseMove(int x, int y) { Push(Make(EventKind::MouseMove, x, y)); }
void HeadlessHost::PushMouseLeave() { Push(Make(EventKind::MouseLeave)); }
void HeadlessHost::PushKey(int key, unsigned shift) {
  Event ev = Make(EventKind::KeyDown);
  ev.key = key;
  ev.shift = shift;
  Push(ev);
}
void HeadlessHost::PushText(const std::string& utf8) {
  Event ev = Make(EventKind::Text);
  ev.text = utf8;
  Push(ev);
}
void HeadlessHost::PushCloseRequest() { Push(Make(EventKind::CloseRequest)); }

void HeadlessHost::CreateWindow(const std::string& title, int x, int y, int w, int h) {
  window_created = true;
  window_title = title;
  SetWindowBounds(x, y, w, h);
}

// Both buffers are reallocated and zeroed even for a plain move, so pixels must be drawn and
// presented again and an earlier GetFramebuffer pointer is stale. window_bounds keeps a negative
// size as given; the buffers take it as 0.
void HeadlessHost::SetWindowBounds(int x, int y, int w, int h) {
  window_bounds = {x, y, w, h};
  fb_w_ = std::max(w, 0);
  fb_h_ = std::max(h, 0);
  framebuffer_.assign(static_cast<size_t>(fb_w_) * fb_h_, 0);
  screen_.assign(framebuffer_.size(), 0);
}

void HeadlessHost::SetIcon(const uint8_t*, int w, int h, uint32_t) {
  icon_set = true;
  icon_width = w;
  icon_height = h;
}

Framebuffer HeadlessHost::GetFramebuffer() {
  if (!window_created) return {};
  return {framebuffer_.data(), fb_w_, fb_h_};
}

void HeadlessHost::Present(const std::vector<Rect>& rects) {
  ++present_calls;
  last_presented = rects;
  presented.push_back(rects);
  for (const Rect& r : rects) {
    // Clips to the buffer: x = -5, w = 20 on a width of 10 copies columns 0 to 9.
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.w, fb_w_), y1 = std::min(r.y + r.h, fb_h_);
    for (int y = y0; y < y1; ++y)
      std::copy(framebuffer_.begin() + y * fb_w_ + x0, framebuffer_.begin() + y * fb_w_ + x1,
                screen_.begin() + y * fb_w_ + x0);
  }
}

uint32_t HeadlessHost::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= fb_w_ || y >= fb_h_) return 0;
  return screen_[static_cast<size_t>(y) * fb_w_ + x];
}

bool HeadlessHost::Take(Event& ev) {
  if (events_.empty()) return false;
  ev = std::move(events_.front());
  events_.pop_front();
  return true;
}

bool HeadlessHost::PollEvent(Event& ev) {
  if (on_poll) on_poll();
  return Take(ev);
}

// Nothing can arrive while a test waits, so a wait with a timeout jumps the
// clock to its end, and a wait without one returns at once.
bool HeadlessHost::WaitEvent(Event& ev, int timeout_ms) {
  if (on_poll) on_poll();
  if (Take(ev)) return true;
  if (timeout_ms < 0) return false;
  now_ms_ += timeout_ms;
  // The hook runs again at the new time, so input it pushes because the clock moved is still
  // returned by this wait.
  if (on_poll) on_poll();
  return Take(ev);
}

int HeadlessHost::LoadSound(const uint8_t* wav, size_t len) {
  // A refused sound takes no id, so the ids of later sounds stay consecutive.
  if (fail_sound_load || !wav || len == 0) return -1;
  sounds_.emplace_back(wav, wav + len);
  return LastLoadedId();
}

void HeadlessHost::PlaySound(int id) {
  if (id >= 0 && id < static_cast<int>(sounds_.size())) sounds_played.push_back(id);
}

void HeadlessHost::ErrorBox(const std::string& title, const std::string& text) {
  error_box_titles.push_back(title);
  error_boxes.push_back(text);
  if (on_error_box) on_error_box(text);
}

bool HeadlessHost::StartProgram(const std::vector<std::string>& argv) {
  programs_started.push_back(argv);
  return start_program_result;
}

bool HeadlessHost::OpenAddress(const std::string& address) {
  addresses_opened.push_back(address);
  return open_address_result;
}

}  // namespace host
