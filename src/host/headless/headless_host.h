// An in-memory host for tests: a screen of any size and depth, scripted
// input, a virtual clock, and a record of everything the program asked of
// the machine (sounds, boxes, programs, window state).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"

namespace host {

class HeadlessHost : public Host {
 public:
  // bits_per_pixel as BitsPerPixel reports it: 0 for no display,
  // kDepthUnreadable for a display whose depth cannot be read.
  HeadlessHost(int width = 1024, int height = 768, int bits_per_pixel = 32);

  // --- scripted input (window pixels) ---
  void PushMouseDown(int x, int y, MouseButton b = MouseButton::Left);
  void PushMouseUp(int x, int y, MouseButton b = MouseButton::Left);
  void PushMouseMove(int x, int y);
  void PushMouseLeave();
  void PushKey(int key, unsigned shift = 0);
  void PushText(const std::string& utf8);
  void PushCloseRequest();
  size_t PendingEvents() const { return events_.size(); }
  // Called each time the platform layer polls or waits for events, before
  // the queue is read: a test injects input "while a handler runs" here.
  std::function<void()> on_poll;
  // Called inside ErrorBox with its text, while the box is "up".
  std::function<void(const std::string&)> on_error_box;

  // --- the virtual clock ---
  static constexpr double kStartDays = 45366.5;  // 2024-03-15 12:00:00
  void AdvanceMs(uint64_t ms) { now_ms_ += ms; }
  uint64_t ElapsedMs() const { return now_ms_; }

  // --- what reached the screen: 0x00RRGGBB of presented pixels ---
  uint32_t Pixel(int x, int y) const;
  int present_calls = 0;
  std::vector<Rect> last_presented;          // rectangles of the last Present
  std::vector<std::vector<Rect>> presented;  // of every Present, in order

  // --- sounds: ids are 0, 1, 2, ... in order of loading ---
  bool fail_sound_load = false;  // no audio device: LoadSound returns -1
  int LastLoadedId() const { return static_cast<int>(sounds_.size()) - 1; }
  const std::vector<uint8_t>& SoundBytes(int id) const { return sounds_.at(id); }
  std::vector<int> sounds_played;
  int stop_calls = 0;

  // --- everything else asked of the machine ---
  std::vector<std::string> error_boxes;  // texts
  std::vector<std::string> error_box_titles;
  std::vector<std::vector<std::string>> programs_started;
  std::vector<std::string> addresses_opened;
  bool start_program_result = true;
  bool open_address_result = true;
  bool window_created = false;
  bool window_shown = false;
  std::string window_title;
  bool stay_on_top = false;
  Rect window_bounds;
  Cursor cursor = Cursor::Arrow;  // the pointer's shape now
  bool icon_set = false;
  int icon_width = 0, icon_height = 0;

  // Host
  int ScreenWidth() override { return width_; }
  int ScreenHeight() override { return height_; }
  int BitsPerPixel() override { return bpp_; }
  void CreateWindow(const std::string& title, int x, int y, int w, int h) override;
  void SetWindowBounds(int x, int y, int w, int h) override;
  void ShowWindow() override { window_shown = true; }
  void SetStayOnTop(bool on) override { stay_on_top = on; }
  void SetIcon(const uint8_t* bgr, int w, int h, uint32_t key_rgb) override;
  Framebuffer GetFramebuffer() override;
  void Present(const std::vector<Rect>& rects) override;
  void SetCursor(Cursor c) override { cursor = c; }
  bool PollEvent(Event& ev) override;
  bool WaitEvent(Event& ev, int timeout_ms) override;
  int LoadSound(const uint8_t* wav, size_t len) override;
  void PlaySound(int id) override;
  void StopSound() override { ++stop_calls; }
  void ErrorBox(const std::string& title, const std::string& text) override;
  double LocalNowDays() override { return kStartDays + now_ms_ / 86400000.0; }
  uint64_t MonotonicMs() override { return now_ms_; }
  void SleepMs(int ms) override { if (ms > 0) now_ms_ += ms; }
  bool StartProgram(const std::vector<std::string>& argv) override;
  bool OpenAddress(const std::string& address) override;

 private:
  void Push(Event ev) { events_.push_back(std::move(ev)); }
  bool Take(Event& ev);
  int width_, height_, bpp_;
  uint64_t now_ms_ = 0;
  std::deque<Event> events_;
  std::vector<uint32_t> framebuffer_;  // what the compositor draws into
  std::vector<uint32_t> screen_;       // what was presented
  int fb_w_ = 0, fb_h_ = 0;
  std::vector<std::vector<uint8_t>> sounds_;
};

}  // namespace host
