// The application object and its message loop, the screen metrics and the
// standard message box.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "form.h"
#include "host/host.h"
#include "types.h"

class TTimer;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  void Initialize();
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  // The program file's full path (/proc/self/exe unless a test sets it).
  std::string ExeName() const;
  void SetExeName(const std::string& path) { exe_name_ = path; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool s) { show_hint_ = s; }

  // Builds the form (its constructor is the stored description), runs its
  // OnCreate, and makes the first one the main form.
  template <class T>
  void CreateForm(T*& ref) {
    ref = new T(this);
    if (!main_form_) main_form_ = ref;
    if (ref->OnCreate) ref->OnCreate(ref);
  }
  TForm* MainForm() const { return main_form_; }

  // Handles every message waiting now: input and close requests in arrival
  // order, the timer ticks that are due, then one repaint if anything is
  // dirty; what arrives meanwhile waits for the next call. Handlers run
  // inside it and may call it again. Past kMaxInputNesting input handlers on
  // the stack, a call leaves input and close requests to the outer levels,
  // and its repaint too while they wait.
  void ProcessMessages();
  // Far deeper than any person's clicks nest, and a small part of the stack
  // even in the sanitizer build: a flood of queued input (a stopped process,
  // an auto-clicker) would otherwise nest one handler per click until the
  // stack runs out.
  static constexpr int kMaxInputNesting = 500;
  // Waits for messages without spinning and handles them until Terminate.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // --- used by the platform layer itself ---
  void AddTimer(TTimer* t);
  void RemoveTimer(TTimer* t);
  uint64_t NowMs();  // the host's monotonic clock

 private:
  std::string title_;
  std::string exe_name_;
  bool show_hint_ = true;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  std::vector<TTimer*> timers_;
  std::deque<host::Event> queue_;  // input and close requests, in arrival order
  uint64_t arrived_ = 0, handled_ = 0;  // counts of events queued and taken
  int input_nesting_ = 0;              // input loops running, one inside another
  TShiftState buttons_ = 0;        // mouse buttons held, as shift flags
  TApplication* previous_ = nullptr;
  void Pump();
  void Enqueue(host::Event ev);
  void Handle(const host::Event& ev);
  void FireDueTimers();
  int MsUntilNextDeadline();
};

extern TApplication* Application;

class TScreen {
 public:
  int Width() const;
  int Height() const;
};
extern TScreen* Screen;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };
using TMsgDlgButtons = unsigned;  // bits 1 << TMsgDlgBtn
constexpr TMsgDlgButtons MsgDlgButtons(TMsgDlgBtn b) { return 1u << b; }

// A modal box with the text, the error symbol and the buttons; returns when
// dismissed (the result of the OK button, 1).
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int help_ctx);
