// A timer whose ticks arrive as messages on the one thread. Late ticks
// coalesce: one is never queued twice.
#pragma once

#include <cstdint>

#include "types.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  TNotifyEvent OnTimer;

  // Used by the application's loop.
  uint64_t DueAtMs() const { return due_at_ms_; }
  void Fire(uint64_t now_ms);

 private:
  bool enabled_ = true;
  unsigned interval_ = 1000;
  uint64_t due_at_ms_ = 0;
};
