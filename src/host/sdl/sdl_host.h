// The real window, input, audio and clocks, on SDL2.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace host {

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Empty when the video system runs on a display the player can see; else
  // what stands in the way, for one line on standard error.
  const std::string& VideoProblem() const { return video_problem_; }

  int ScreenWidth() override;
  int ScreenHeight() override;
  int BitsPerPixel() override;

  void CreateWindow(const std::string& title, int x, int y, int w, int h) override;
  void SetWindowBounds(int x, int y, int w, int h) override;
  void ShowWindow() override;
  void SetStayOnTop(bool on) override;
  void SetIcon(const uint8_t* bgr, int w, int h, uint32_t key_rgb) override;
  Framebuffer GetFramebuffer() override;
  void Present(const std::vector<Rect>& rects) override;
  void SetCursor(Cursor c) override;

  bool PollEvent(Event& ev) override;
  bool WaitEvent(Event& ev, int timeout_ms) override;

  int LoadSound(const uint8_t* wav, size_t len) override;
  void PlaySound(int id) override;
  void StopSound() override;

  void ErrorBox(const std::string& title, const std::string& text) override;

  double LocalNowDays() override;
  uint64_t MonotonicMs() override;
  void SleepMs(int ms) override;

  bool StartProgram(const std::vector<std::string>& argv) override;
  bool OpenAddress(const std::string& address) override;

 private:
  bool Translate(const SDL_Event& e, Event& ev);
  void PresentAll();
  bool OpenAudio();
  // The device rests (paused, its thread asleep) while nothing plays.
  void RestAudio();
  void WakeAudio();
  void RestAudioWhenDone();
  // Milliseconds until the queued sound has been played; -1 when resting.
  int AudioMsLeft();

  bool video_ok_ = false;
  std::string video_problem_;
  SDL_Window* window_ = nullptr;
  bool stay_on_top_ = false;
  std::vector<uint32_t> pixels_;
  int fb_width_ = 0, fb_height_ = 0;
  // The system's arrow and hand, made on first use.
  SDL_Cursor* arrow_cursor_ = nullptr;
  SDL_Cursor* hand_cursor_ = nullptr;
  // SDL reports one close request twice (window close, then quit).
  bool close_just_sent_ = false;

  enum class Audio { Untried, Open, Failed };
  Audio audio_ = Audio::Untried;
  uint32_t audio_device_ = 0;
  uint16_t audio_format_ = 0;
  int audio_channels_ = 0, audio_rate_ = 0;
  int audio_buffer_ms_ = 1;
  bool audio_resting_ = false;
  std::vector<std::vector<uint8_t>> sounds_;
};

}  // namespace host
