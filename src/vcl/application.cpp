#include "vcl/application.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

#include "vcl/timer.h"

namespace {
TScreen the_screen;

TMouseButton ToButton(host::MouseButton b) {
  switch (b) {
    case host::MouseButton::Right: return mbRight;
    case host::MouseButton::Middle: return mbMiddle;
    default: return mbLeft;
  }
}

TShiftState ButtonFlag(TMouseButton b) { return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle; }

TShiftState Modifiers(unsigned host_shift) {
  TShiftState s = 0;
  if (host_shift & 1) s |= ssShift;
  if (host_shift & 2) s |= ssCtrl;
  if (host_shift & 4) s |= ssAlt;
  return s;
}
}  // namespace

// The program's application lives as long as the process: it is never
// destroyed, so nothing it owns is torn down while other statics go.
TApplication* Application = new TApplication();
TScreen* Screen = &the_screen;

// A test builds its own application; it stands in for the default while it lives.
TApplication::TApplication() : TComponent(nullptr) {
  if (Application != this) {
    previous_ = Application;
    Application = this;
  }
}

TApplication::~TApplication() {
  DestroyComponents();  // forms and timers go while our lists still exist
  if (Application == this) Application = previous_;
}

void TApplication::Initialize() {}

std::string TApplication::ExeName() const {
  if (!exe_name_.empty()) return exe_name_;
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

void TApplication::AddTimer(TTimer* t) { timers_.push_back(t); }

void TApplication::RemoveTimer(TTimer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

uint64_t TApplication::NowMs() { return host::Current().MonotonicMs(); }

void TApplication::Pump() {
  host::Host& h = host::Current();
  host::Event ev;
  while (h.PollEvent(ev)) Enqueue(std::move(ev));
}

void TApplication::Enqueue(host::Event ev) {
  queue_.push_back(std::move(ev));
  ++arrived_;
}

void TApplication::Handle(const host::Event& ev) {
  TForm* f = main_form_;
  if (!f) return;
  TShiftState mods = Modifiers(ev.shift);
  switch (ev.kind) {
    case host::EventKind::MouseDown: {
      TMouseButton b = ToButton(ev.button);
      buttons_ |= ButtonFlag(b);
      f->HandleMouseDown(b, mods | buttons_, ev.x, ev.y);
      break;
    }
    case host::EventKind::MouseUp: {
      TMouseButton b = ToButton(ev.button);
      buttons_ &= ~ButtonFlag(b);
      f->HandleMouseUp(b, mods | buttons_, ev.x, ev.y);
      break;
    }
    case host::EventKind::MouseMove: f->HandleMouseMove(mods | buttons_, ev.x, ev.y); break;
    case host::EventKind::MouseLeave: f->HandleMouseLeave(); break;
    case host::EventKind::KeyDown: f->HandleKeyDown(static_cast<uint16_t>(ev.key), mods); break;
    case host::EventKind::Text: f->HandleText(ev.text); break;
    case host::EventKind::CloseRequest: f->HandleCloseRequest(); break;
  }
}

// Each due timer ticks once. A handler may create, stop or destroy timers,
// so the list is walked by copy and each entry checked again.
void TApplication::FireDueTimers() {
  std::vector<TTimer*> timers = timers_;
  for (TTimer* t : timers) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    t->Fire(NowMs());
  }
}

void TApplication::ProcessMessages() {
  // Input and close requests waiting now, in arrival order. What arrives
  // while they are handled is the next processing's, so a stream of input
  // cannot hold back the ticks and the repaint. A handler that calls us
  // again takes over the rest of the queue, and what has arrived since.
  // Nested too deep, we take nothing: the innermost input loop takes up the
  // queue where it left off once its handler returns, and what arrived here
  // waits behind it, so the order holds. The ticks go on; the repaint waits
  // while input does, since that input changes the picture again and
  // painting each click of a flood would only hold the game back.
  Pump();
  const bool takes_input = input_nesting_ < kMaxInputNesting;
  if (takes_input) {
    ++input_nesting_;
    const uint64_t waiting_until = arrived_;
    while (handled_ < waiting_until && !queue_.empty()) {
      host::Event ev = std::move(queue_.front());
      queue_.pop_front();
      ++handled_;
      Handle(ev);
    }
    --input_nesting_;
  }
  FireDueTimers();
  if (main_form_) {
    main_form_->UpdateHint(NowMs());
    if (main_form_->HasDirty() && (takes_input || queue_.empty())) main_form_->Repaint();
  }
}

int TApplication::MsUntilNextDeadline() {
  uint64_t now = NowMs();
  uint64_t next = UINT64_MAX;
  for (TTimer* t : timers_)
    if (t->Enabled() && t->Interval() > 0) next = std::min(next, t->DueAtMs());
  uint64_t hint_at;
  if (main_form_ && main_form_->NextHintDeadline(hint_at)) next = std::min(next, hint_at);
  if (next == UINT64_MAX) return -1;
  return next <= now ? 0 : static_cast<int>(std::min<uint64_t>(next - now, INT_MAX));
}

void TApplication::Run() {
  if (main_form_ && !terminated_ && !main_form_->Showing()) main_form_->Show();
  while (!terminated_) {
    ProcessMessages();
    if (terminated_) break;
    if (!queue_.empty()) continue;  // left by a processing nested too deep
    int timeout = MsUntilNextDeadline();
    host::Event ev;
    if (host::Current().WaitEvent(ev, timeout)) {
      Enqueue(std::move(ev));
    } else if (timeout < 0 && queue_.empty()) {
      break;  // no timer, no event source: nothing can ever arrive
    }
  }
}

int TScreen::Width() const { return host::Current().ScreenWidth(); }
int TScreen::Height() const { return host::Current().ScreenHeight(); }

// The box's own loop repaints the window beneath it, so what was drawn
// before it shows behind it.
int MessageDlg(const std::string& msg, TMsgDlgType, TMsgDlgButtons, int) {
  std::string title;
  if (Application) {
    title = Application->Title();
    if (TForm* f = Application->MainForm(); f && f->HasDirty()) f->Repaint();
  }
  host::Current().ErrorBox(title, msg);
  return 1;
}
