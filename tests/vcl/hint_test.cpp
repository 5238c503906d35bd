/*
 * Checks when the hint window appears, where it sits, what it paints and when it goes. The fixture
 * lays a black and a white backdrop side by side and puts one small hinted image on each, so
 * blending is measured against both extremes. Tests queue mouse input and advance the host's
 * clock, and ProcessMessages then acts on both.
 */
#include "vcl/fixture.h"

class HintTest : public VclTest {
 protected:
  HintTest() {
    look = new TdcHintEx(form);
    AddImage(0, 0, 100, 100, 0x000000);
    AddImage(100, 0, 100, 100, 0xFFFFFF);
    left = AddImage(0, 0, 20, 10, 0);
    right = AddImage(100, 0, 20, 10, 0xFFFFFF);
    for (TImage* im : {left, right}) {
      im->SetHint("fx");
      im->SetShowHint(true);
    }
    app->ProcessMessages();
  }
  // The first ProcessMessages delivers the move, so the rest period counts from there; the second,
  // 500 ms later, lets the hint appear.
  void RestOn(int x, int y) {
    host.PushMouseMove(x, y);
    app->ProcessMessages();
    host.AdvanceMs(500);
    app->ProcessMessages();
  }
  TdcHintEx* look;
  TImage *left, *right;
};

TEST_F(HintTest, BlendsTheScreenBeneathWithTheTint) {
  // The two results differ by 0x66 (102) in each channel, two fifths of the 255 between black and
  // white, so the screen beneath makes up 40% of the blend.
  struct Case { int x; uint32_t background; } cases[] = {{5, 0x011834}, {105, 0x677E9A}};
  for (const Case& c : cases) {
    RestOn(c.x, 5);
    ASSERT_TRUE(form->HintShowing());
    TRect r = form->HintRect();
    EXPECT_EQ(r.Top, 25) << "about 20 px below the pointer";
    EXPECT_EQ(host.Pixel(r.Left, r.Top), c.background);
    EXPECT_EQ(host.Pixel(r.Right - 1, r.Bottom - 1), c.background);
    bool text = false;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) text |= host.Pixel(x, y) == ColorToRGB(0xEEB872);
    EXPECT_TRUE(text);
    host.PushMouseMove(60, 60);  // off the control
    app->ProcessMessages();
    EXPECT_FALSE(form->HintShowing());
    EXPECT_EQ(host.Pixel(r.Left, r.Top), c.background == 0x011834 ? 0u : 0xFFFFFFu);
  }
}

TEST_F(HintTest, WaitsForRestAndHidesOnPressOrAfterAWhile) {
  host.PushMouseMove(5, 5);
  app->ProcessMessages();
  host.AdvanceMs(400);
  app->ProcessMessages();
  EXPECT_FALSE(form->HintShowing());
  host.AdvanceMs(100);
  app->ProcessMessages();
  EXPECT_TRUE(form->HintShowing());
  host.AdvanceMs(2500);
  app->ProcessMessages();
  EXPECT_FALSE(form->HintShowing());
  host.AdvanceMs(5000);
  app->ProcessMessages();
  EXPECT_FALSE(form->HintShowing()) << "once per visit";

  RestOn(105, 5);
  EXPECT_TRUE(form->HintShowing());
  host.PushMouseDown(105, 5);
  app->ProcessMessages();
  EXPECT_FALSE(form->HintShowing());
}

TEST_F(HintTest, NoHintWhenSwitchedOffOrEmptyAndKeptOnScreen) {
  left->SetShowHint(false);
  RestOn(5, 5);
  EXPECT_FALSE(form->HintShowing());
  // The right image still has its own ShowHint set, so this shows that the application's switch
  // overrides it.
  app->SetShowHint(false);
  RestOn(105, 5);
  EXPECT_FALSE(form->HintShowing());
  app->SetShowHint(true);
  TImage* corner = AddImage(190, 90, 10, 10, 0);
  corner->SetHint("a long hint text");
  corner->SetShowHint(true);
  RestOn(195, 95);
  ASSERT_TRUE(form->HintShowing());
  TRect r = form->HintRect();
  EXPECT_LE(r.Right, 200);
  EXPECT_LE(r.Bottom, 95) << "no room below: above the pointer";
}
