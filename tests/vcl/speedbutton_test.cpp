/*
 * Drives speed buttons through a simulated host: each test queues mouse events, lets
 * ProcessMessages handle them, then reads the button's state and the pixels on the host's screen.
 * SpeedButtonTest gives the four glyph frames different colours, so one pixel tells which frame
 * was drawn. The events build on each other within a test, so their order matters.
 */
#include "vcl/fixture.h"

namespace {
constexpr uint32_t kBack = 0x234970;  // the strip's transparent colour
const uint32_t kFrame[4] = {0x100000, 0x200000, 0x300000, 0x400000};
}  // namespace

class SpeedButtonTest : public VclTest {
 protected:
  SpeedButtonTest() {
    AddImage(0, 0, 200, 100, 0x00FF00);  // the bar beneath
    b = new TLbSpeedButton(form);
    b->SetParent(form);
    b->SetBounds(50, 20, 25, 25);
    // Four 25 x 25 frames, each a 5 x 5 square at (10, 10) on the transparent colour.
    Fill(*b->Glyph(), 100, 25, kBack);
    for (int f = 0; f < 4; ++f)
      for (int y = 10; y < 15; ++y)
        for (int x = 10; x < 15; ++x) SetPixel(*b->Glyph(), f * 25 + x, y, kFrame[f]);
    b->Glyph()->Changed();
    b->SetNumGlyphs(4);
    b->OnClick = [this](TObject*) { ++clicks; };
    app->ProcessMessages();
  }
  // The colour at the square's place (and one pixel right and down of it).
  uint32_t At(int dx = 0) { return host.Pixel(50 + 10 + dx, 20 + 10 + dx); }
  TLbSpeedButton* b;
  int clicks = 0;
};

TEST_F(SpeedButtonTest, FrameByStateHeldWinsAndIsOffsetOnePixel) {
  EXPECT_EQ(At(), kFrame[0]);
  // Host pixel (51, 21) is glyph pixel (1, 1), which holds the transparent colour, so the green
  // bar must show there.
  EXPECT_EQ(host.Pixel(51, 21), 0x00FF00u) << "no background, no edge";
  host.PushMouseMove(55, 25);
  app->ProcessMessages();
  // CurrentFrame counts from 1 and kFrame from 0, so frame 2 shows kFrame[1].
  EXPECT_EQ(b->CurrentFrame(), 2);
  EXPECT_EQ(At(), kFrame[1]);
  host.PushMouseDown(55, 25);
  app->ProcessMessages();
  EXPECT_EQ(b->CurrentFrame(), 3);
  // At rest the square covers x 60 to 64; held, it covers 61 to 65. At(5) reads (65, 35), which
  // only the shifted square reaches.
  EXPECT_EQ(At(5), kFrame[2]);        // drawn one pixel right and down
  EXPECT_EQ(At(), 0x00FF00u);         // its old top-left now shows the bar
  host.PushMouseMove(150, 80);        // dragged off: still held
  app->ProcessMessages();
  EXPECT_EQ(b->CurrentFrame(), 3);
  EXPECT_EQ(At(5), kFrame[2]);
  host.PushMouseUp(150, 80);          // released off: no click
  app->ProcessMessages();
  EXPECT_EQ(b->CurrentFrame(), 1);
  EXPECT_EQ(At(), kFrame[0]);
  EXPECT_EQ(clicks, 0);
  host.PushMouseDown(55, 25);
  // Press and release are queued together and both lie on the button, so they make one click.
  host.PushMouseUp(56, 26);
  app->ProcessMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->CurrentFrame(), 2);
  // The fourth frame's colour must be nowhere within the button's bounds, x 50 to 74 and y 20 to
  // 44.
  for (int x = 50; x < 75; ++x)
    for (int y = 20; y < 45; ++y) EXPECT_NE(host.Pixel(x, y), kFrame[3]);
}

TEST_F(SpeedButtonTest, HiddenWhileHeldComesBackInItsNormalFrame) {
  host.PushMouseMove(55, 25);
  host.PushMouseDown(55, 25);
  app->ProcessMessages();
  b->Hide();
  // The release arrives while the button is hidden, so it must neither count as a click nor leave
  // the button held.
  host.PushMouseUp(55, 25);
  app->ProcessMessages();
  b->Show();
  app->ProcessMessages();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b->CurrentFrame(), 1);
}

TEST_F(VclTest, CaptionOnlyButtonCentresItsTextAndShiftsItWhileHeld) {
  auto* link = new TLbSpeedButton(form);
  link->SetParent(form);
  link->SetBounds(20, 20, 120, 30);
  link->Font()->SetColor(clWhite);
  link->SetCaption("www");
  app->ProcessMessages();
  // Bounds the pure white pixels, with right and bottom exclusive; blended edge pixels don't
  // count.
  auto ink_box = [&] {
    TRect r{1000, 1000, -1, -1};
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (host.Pixel(x, y) == 0xFFFFFFu) r = Union(r, {x, y, x + 1, y + 1});
    return r;
  };
  TRect up = ink_box();
  ASSERT_FALSE(up.Empty());
  // The button's middle is 20 + 120 / 2 = 80; two pixels of slack allow for uneven glyph edges.
  EXPECT_NEAR((up.Left + up.Right) / 2.0, 80, 2);
  host.PushMouseDown(80, 35);
  app->ProcessMessages();
  TRect held = ink_box();
  EXPECT_EQ(held.Left, up.Left + 1);
  EXPECT_EQ(held.Top, up.Top + 1);
}
