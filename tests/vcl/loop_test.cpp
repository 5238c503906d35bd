#include <functional>
#include <string>
#include <vector>

#include "vcl/fixture.h"

class LoopTest : public VclTest {
 protected:
  LoopTest() {
    target = AddImage(0, 0, 200, 100, 0x111111);
    target->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int) {
      log.push_back("down " + std::to_string(x));
      if (on_down) on_down(x);
    };
    form->SetMessageHandler(WM_CLOSE, [this](TMessage&) { log.push_back("close"); });
  }
  std::vector<std::string> log;
  std::function<void(int)> on_down;
  TImage* target;
};

TEST_F(LoopTest, InputAndCloseRequestsInArrivalOrder) {
  host.PushMouseDown(1, 1);
  host.PushCloseRequest();
  host.PushMouseDown(2, 2);
  app->ProcessMessages();
  EXPECT_EQ(log, (Log{"down 1", "close", "down 2"}));
  EXPECT_EQ(host.PendingEvents(), 0u);
}

TEST_F(LoopTest, NestedCallHandlesWhatArrivedSinceAndOuterDoesNotRepeatIt) {
  on_down = [&](int x) {
    if (x != 1) return;
    host.PushMouseDown(3, 3);  // arrives while the handler runs
    app->ProcessMessages();
    log.push_back("back in 1");
  };
  host.PushMouseDown(1, 1);
  host.PushMouseDown(2, 2);
  app->ProcessMessages();
  EXPECT_EQ(log, (Log{"down 1", "down 2", "down 3", "back in 1"}));
}

// Each press arrives while the one before it is being handled, as under a
// fast stream of input: one processing takes only what was waiting when it
// began, so the due tick and the repaint still come after it.
TEST_F(LoopTest, InputArrivingWhileHandledWaitsForTheNextProcessing) {
  auto* t = new TTimer(form);
  t->SetInterval(100);
  int ticks = 0;
  t->OnTimer = [&](TObject*) { ++ticks; };
  on_down = [&](int x) {
    if (x < 50) host.PushMouseDown(x + 1, 1);
  };
  host.PushMouseDown(1, 1);
  host.AdvanceMs(100);
  target->Invalidate();
  const int presents = host.present_calls;
  app->ProcessMessages();
  EXPECT_EQ(log, (Log{"down 1"}));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(host.present_calls, presents + 1);
  app->ProcessMessages();
  EXPECT_EQ(log, (Log{"down 1", "down 2"}));
}

TEST_F(LoopTest, SleepHandlesNothingAndPaintsNothing) {
  app->ProcessMessages();
  host.PushMouseDown(60, 1);
  target->SetLeft(50);
  Sleep(300);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(host.Pixel(10, 10), 0x111111u);
  EXPECT_EQ(host.ElapsedMs(), 300u);
  app->ProcessMessages();
  EXPECT_EQ(log, (Log{"down 10"}));
  EXPECT_EQ(host.Pixel(10, 10), 0u);
}

TEST_F(LoopTest, LateTimerTicksCoalesce) {
  auto* t = new TTimer(form);
  int ticks = 0;
  t->SetInterval(100);
  t->OnTimer = [&](TObject*) { ++ticks; };
  app->ProcessMessages();
  EXPECT_EQ(ticks, 0);
  host.AdvanceMs(1000);  // ten intervals late
  app->ProcessMessages();
  app->ProcessMessages();
  EXPECT_EQ(ticks, 1);
  host.AdvanceMs(100);
  app->ProcessMessages();
  EXPECT_EQ(ticks, 2);
  t->SetEnabled(false);
  host.AdvanceMs(500);
  app->ProcessMessages();
  EXPECT_EQ(ticks, 2);
}

TEST_F(LoopTest, TerminateEndsRunOnlyWhenControlIsBackInTheLoop) {
  auto* t = new TTimer(form);
  t->SetInterval(1000);
  int ticks = 0;
  t->OnTimer = [&](TObject*) {
    if (++ticks < 3) return;
    app->Terminate();
    log.push_back("after terminate");
    host.PushMouseDown(4, 4);
    app->ProcessMessages();  // still handled: the handler runs to its end
    log.push_back("handler done");
  };
  app->Run();  // the idle waits jump the virtual clock to each tick
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(host.ElapsedMs(), 3000u);
  EXPECT_EQ(log, (Log{"after terminate", "down 4", "handler done"}));
}

TEST_F(LoopTest, RunHandlesInputThatArrivesWhileWaiting) {
  int polls = 0;
  host.on_poll = [&] {
    if (++polls == 2) host.PushCloseRequest();  // during the idle wait
  };
  form->SetMessageHandler(WM_CLOSE, [&](TMessage&) { app->Terminate(); });
  app->Run();
  EXPECT_TRUE(app->Terminated());
}

// A flood of queued presses, each handler letting messages through, as an
// auto-clicker's clicks behind a stopped process. Press n is pushed at
// (n % 200, n / 200).
class FloodTest : public LoopTest {
 protected:
  static constexpr int kDeepest = TApplication::kMaxInputNesting;
  FloodTest() {
    target->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      const int n = x + 200 * y;
      log.push_back("down " + std::to_string(n));
      if (on_press) on_press(n);
    };
  }
  void PushPress(int n) { host.PushMouseDown(n % 200, n / 200); }
  // A timer of the given interval whose ticks are counted.
  void AddTicker(unsigned ms) {
    auto* t = new TTimer(form);
    t->SetInterval(ms);
    t->OnTimer = [this](TObject*) { ++ticks; };
  }
  std::function<void(int)> on_press;
  int ticks = 0;
};

// Up to the deepest nesting each press is handled inside the one before, as
// ever; past it a processing leaves input and close requests waiting, and
// the deepest level takes them up in order once its handler returns.
TEST_F(FloodTest, PastTheDeepestNestingInputWaitsForTheOuterLevel) {
  on_press = [&](int n) {
    app->ProcessMessages();
    log.push_back("back " + std::to_string(n));
  };
  for (int n = 1; n <= kDeepest; ++n) PushPress(n);
  host.PushCloseRequest();
  PushPress(kDeepest + 1);
  PushPress(kDeepest + 2);
  app->ProcessMessages();

  Log expected;
  for (int n = 1; n <= kDeepest; ++n) expected.push_back("down " + std::to_string(n));
  expected.push_back("back " + std::to_string(kDeepest));
  expected.push_back("close");
  for (int n = kDeepest + 1; n <= kDeepest + 2; ++n) {
    expected.push_back("down " + std::to_string(n));
    expected.push_back("back " + std::to_string(n));
  }
  for (int n = kDeepest - 1; n >= 1; --n) expected.push_back("back " + std::to_string(n));
  EXPECT_EQ(log, expected);
}

// Too deep for input, a processing still ticks; it repaints once no input
// is waiting, not for each click of the flood.
TEST_F(FloodTest, PastTheDeepestNestingTicksGoOnAndTheLastPressRepaints) {
  AddTicker(100);
  on_press = [&](int n) {
    if (n < kDeepest) {
      app->ProcessMessages();
      return;
    }
    host.AdvanceMs(100);
    target->Invalidate();
    const int presents = host.present_calls;
    app->ProcessMessages();
    EXPECT_EQ(ticks, n - kDeepest + 1) << n;
    EXPECT_EQ(host.present_calls, presents + (n > kDeepest)) << n;
    log.push_back("deep " + std::to_string(n));
  };
  for (int n = 1; n <= kDeepest + 1; ++n) PushPress(n);
  app->ProcessMessages();

  Log expected;
  for (int n = 1; n <= kDeepest; ++n) expected.push_back("down " + std::to_string(n));
  for (int n = kDeepest; n <= kDeepest + 1; ++n) {
    if (n > kDeepest) expected.push_back("down " + std::to_string(n));
    expected.push_back("deep " + std::to_string(n));
  }
  EXPECT_EQ(log, expected);
}

// A press that arrives at a processing nested too deep waits behind those
// queued before it, and the message loop takes it up without waiting for
// more input.
TEST_F(FloodTest, InputArrivingTooDeepIsHandledNextByTheLoop) {
  AddTicker(1000);  // the loop's idle wait would jump the clock to its tick
  on_press = [&](int n) {
    if (n < kDeepest) app->ProcessMessages();
    if (n == kDeepest) {
      PushPress(kDeepest + 2);
      app->ProcessMessages();
      log.push_back("deepest done");
    }
    if (n == kDeepest + 2) {
      log.push_back("at " + std::to_string(host.ElapsedMs()));
      app->Terminate();
    }
  };
  for (int n = 1; n <= kDeepest + 1; ++n) PushPress(n);
  app->Run();

  Log expected;
  for (int n = 1; n <= kDeepest; ++n) expected.push_back("down " + std::to_string(n));
  expected.push_back("deepest done");
  expected.push_back("down " + std::to_string(kDeepest + 1));
  expected.push_back("down " + std::to_string(kDeepest + 2));
  expected.push_back("at 0");
  EXPECT_EQ(log, expected);
}
