#include "vcl/timer.h"

#include "vcl/application.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  if (Application) {
    Application->AddTimer(this);
    due_at_ms_ = Application->NowMs() + interval_;
  }
}

TTimer::~TTimer() {
  if (Application) Application->RemoveTimer(this);
}

// Each start or change of interval counts the interval from now.
void TTimer::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (e && Application) due_at_ms_ = Application->NowMs() + interval_;
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (Application) due_at_ms_ = Application->NowMs() + interval_;
}

// One tick however late it is: the next is due a whole interval from now.
void TTimer::Fire(uint64_t now_ms) {
  if (!enabled_ || interval_ == 0 || now_ms < due_at_ms_) return;
  due_at_ms_ = now_ms + interval_;
  if (OnTimer) OnTimer(this);
}
