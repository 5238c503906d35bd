/*
 * Checks how queued host input reaches controls: which one is hit, in whose coordinates, and in
 * what order enter, press, release, click and exit follow. A Recorder attached to the images logs
 * each event as a line of text, and the tests compare that log after ProcessMessages has emptied
 * the queue. Close requests and the stay-on-top style are checked at the form itself.
 */
#include "vcl/fixture.h"

TEST_F(VclTest, ReleaseGoesToThePressedControlInItsOwnCoordinates) {
  Recorder r;
  TImage* a = AddImage(50, 50, 51, 51, 0x111111);
  r.Attach(a, "a");
  host.PushMouseDown(60, 55);
  host.PushMouseUp(20, 190);  // far off, to the left of it
  app->ProcessMessages();
  // The image starts at 50,50, so the press at 60,55 becomes 10,5 and the release at 20,190
  // becomes -30,140. The exit waits until the release has ended the capture, and no click follows
  // a release outside.
  EXPECT_EQ(r.log, (Log{"a enter", "a down 10,5", "a up -30,140", "a exit"}));
}

TEST_F(VclTest, TopmostVisibleEnabledControlTakesThePress) {
  Recorder r;
  TImage* under = AddImage(0, 0, 20, 20, 0x111111);
  TImage* over = AddImage(0, 0, 20, 20, 0x222222);
  r.Attach(under, "under");
  r.Attach(over, "over");
  host.PushMouseDown(5, 5);
  host.PushMouseUp(5, 5);
  // The press is already queued here, yet it goes to the lower image: the target is chosen when
  // the event is handled, not when it arrives.
  over->SetEnabled(false);
  app->ProcessMessages();
  EXPECT_EQ(r.log, (Log{"under enter", "under down 5,5", "under up 5,5", "under click"}));
  r.log.clear();
  over->SetEnabled(true);
  host.PushMouseDown(5, 5);
  host.PushMouseUp(5, 5);
  app->ProcessMessages();
  EXPECT_EQ(r.log.front(), "under exit");
  EXPECT_EQ(r.log.back(), "over click");
}

TEST_F(VclTest, HiddenControlsGetNoEventsAndHidingDropsCapture) {
  Recorder r;
  TImage* a = AddImage(0, 0, 20, 20, 0x111111);
  r.Attach(a, "a");
  a->Hide();
  host.PushMouseMove(5, 5);
  host.PushMouseDown(5, 5);
  host.PushMouseUp(5, 5);
  app->ProcessMessages();
  EXPECT_TRUE(r.log.empty());

  a->Show();
  // This replaces the Recorder's own press handler, which is why the log below has no "a down"
  // line.
  a->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { a->Hide(); };
  host.PushMouseMove(6, 6);
  host.PushMouseDown(6, 6);
  host.PushMouseUp(6, 6);
  app->ProcessMessages();
  EXPECT_EQ(r.log, (Log{"a enter", "a exit"}));  // hidden while held: no release comes
  EXPECT_EQ(form->Captured(), nullptr);
  EXPECT_EQ(form->Hovered(), nullptr);
}

TEST_F(VclTest, EnterAndExitFollowThePointer) {
  Recorder r;
  r.Attach(AddImage(0, 0, 10, 10, 1), "a");
  r.Attach(AddImage(10, 0, 10, 10, 2), "b");
  // The images meet at x = 10: 2 enters a, 3 changes nothing, 12 crosses to b, 50 is over neither,
  // and 5 enters a again, so that leaving the window has something to exit.
  for (int x : {2, 3, 12, 50, 5}) host.PushMouseMove(x, 5);
  host.PushMouseLeave();
  app->ProcessMessages();
  EXPECT_EQ(r.log, (Log{"a enter", "a exit", "b enter", "b exit", "a enter", "a exit"}));
}

TEST_F(VclTest, CloseRequestGoesThroughTheMessageMapOrIsDropped) {
  host.PushCloseRequest();
  app->ProcessMessages();  // no handler: nothing happens, the window stays
  EXPECT_FALSE(app->Terminated());
  int closes = 0;
  form->SetMessageHandler(WM_CLOSE, [&](TMessage& m) {
    EXPECT_EQ(m.Msg, WM_CLOSE);
    ++closes;
  });
  host.PushCloseRequest();
  app->ProcessMessages();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(form->Showing());
}

TEST_F(VclTest, StayOnTopReachesTheHost) {
  form->SetFormStyle(fsStayOnTop);
  EXPECT_TRUE(host.stay_on_top);
  form->SetFormStyle(fsNormal);
  EXPECT_FALSE(host.stay_on_top);
}
