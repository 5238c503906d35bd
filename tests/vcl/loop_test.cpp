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
