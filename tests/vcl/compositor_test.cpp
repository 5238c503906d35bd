/*
 * Checks what reaches the screen: when areas are repainted, which control covers which, and how
 * images and labels draw. The tests change controls, let ProcessMessages paint, and then read
 * pixels from the headless host. The form is black, so a pixel of 0 means that nothing was drawn
 * there.
 */
#include "vcl/fixture.h"

TEST_F(VclTest, NothingIsDrawnBeforeMessagesAreProcessed) {
  TImage* im = AddImage(10, 10, 5, 5, 0xFF0000);
  EXPECT_EQ(host.Pixel(12, 12), 0u);
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(12, 12), 0xFF0000u);
  im->SetLeft(50);
  im->SetVisible(true);
  EXPECT_EQ(host.Pixel(12, 12), 0xFF0000u);
  EXPECT_EQ(host.Pixel(52, 12), 0u);
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(12, 12), 0u);
  EXPECT_EQ(host.Pixel(52, 12), 0xFF0000u);
  im->Hide();
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(52, 12), 0u);
}

TEST_F(VclTest, OnlyTheOldAndNewAreasAreRepaintedAndPresented) {
  TImage* im = AddImage(10, 10, 5, 5, 0xFF0000);
  app->ProcessMessages();
  int presents = host.present_calls;
  app->ProcessMessages();
  EXPECT_EQ(host.present_calls, presents);  // nothing dirty, nothing presented
  im->SetLeft(100);
  app->ProcessMessages();
  // The move leaves two separate areas, the old one at 10 and the new one at 100. The next move,
  // from 100..105 to 103..108, overlaps itself and is presented as one area of width 8.
  ASSERT_EQ(host.last_presented.size(), 2u);
  EXPECT_EQ(host.last_presented[0].x, 10);
  EXPECT_EQ(host.last_presented[0].w, 5);
  EXPECT_EQ(host.last_presented[1].x, 100);
  im->SetLeft(103);  // overlapping areas merge into one
  app->ProcessMessages();
  ASSERT_EQ(host.last_presented.size(), 1u);
  EXPECT_EQ(host.last_presented[0].x, 100);
  EXPECT_EQ(host.last_presented[0].w, 8);
}

TEST_F(VclTest, TransparencyLeavesOutTheBottomLeftColourOfTheCopy) {
  AddImage(0, 0, 50, 50, 0x0000FF);
  TImage* src = AddImage(0, 60, 3, 3, 0x00FF00);
  src->Hide();
  SetPixel(*src->Picture()->Bitmap(), 1, 1, 0xFF0000);
  SetPixel(*src->Picture()->Bitmap(), 0, 0, 0x123456);
  src->Picture()->Bitmap()->Changed();
  TImage* tile = AddImage(10, 10, 3, 3, 0);
  tile->SetTransparent(true);
  tile->Picture()->Assign(src->Picture());
  app->ProcessMessages();
  // The tile's bottom-left pixel (0, 2) is green, so its green pixels, (2, 0) among them, let the
  // blue image show through. Once that corner is painted red below, the red centre vanishes
  // instead and the green returns.
  EXPECT_EQ(host.Pixel(10, 12), 0x0000FFu);  // bottom-left colour: what lies beneath
  EXPECT_EQ(host.Pixel(12, 10), 0x0000FFu);
  EXPECT_EQ(host.Pixel(11, 11), 0xFF0000u);
  EXPECT_EQ(host.Pixel(10, 10), 0x123456u);
  // The copy's own bottom-left colour counts, not the source's.
  SetPixel(*tile->Picture()->Bitmap(), 0, 2, 0xFF0000);
  tile->Picture()->Bitmap()->Changed();
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(11, 11), 0x0000FFu);
  EXPECT_EQ(host.Pixel(12, 10), 0x00FF00u);
  tile->SetTransparent(false);
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(11, 11), 0xFF0000u);
}

TEST_F(VclTest, ZOrderFollowsPlacementAndBringToFront) {
  TImage* a = AddImage(0, 0, 10, 10, 0x111111);
  TImage* b = AddImage(5, 5, 10, 10, 0x222222);
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(7, 7), 0x222222u);
  a->BringToFront();
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(7, 7), 0x111111u);
  EXPECT_EQ(form->Controls().back(), a);
  // A hidden control covers nothing even when it is in front, so a shows at (7, 7) again.
  b->BringToFront();
  b->Hide();
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(7, 7), 0x111111u);
  EXPECT_EQ(host.Pixel(12, 12), 0u);  // the form's colour
}

TEST_F(VclTest, LabelDrawsItsTextInTheFontColourInsideItsBounds) {
  auto* l = new TLabel(form);
  l->SetParent(form);
  l->SetBounds(20, 20, 100, 21);
  l->SetTransparent(true);
  l->Font()->SetColor(0x00573302);
  l->SetAlignment(taCenter);
  l->SetLayout(tlCenter);
  l->SetCaption("testing");
  app->ProcessMessages();
  int ink = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      // The label is transparent on a black form, so any other pixel value is ink of the text.
      uint32_t p = host.Pixel(x, y);
      if (p == 0) continue;
      EXPECT_TRUE(l->BoundsRect().Contains(x, y)) << x << "," << y;
      EXPECT_EQ(p, ColorToRGB(0x00573302)) << "a plain label has no smoothed edges";
      ++ink;
    }
  EXPECT_GT(ink, 20);
  l->SetTransparent(false);
  l->SetColor(0x00FFFFFF);
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(20, 20), 0xFFFFFFu);

  auto* a = new TLabel(form);
  a->SetParent(form);
  a->SetAutoSize(true);
  a->SetCaption("TOP Tavra");
  int w = a->Width();
  EXPECT_GT(w, 0);
  EXPECT_GT(a->Height(), 0);
  // The width must follow the caption at once, since no messages are processed in between.
  a->SetCaption("TOP Tavra TOP Tavra");
  EXPECT_GT(a->Width(), w);
}

TEST(Font, PointsAndPixelsAt96Dpi) {
  // Pixels are points * 96 / 72, rounded to the nearest: 8 gives 10.67, so 11, and 11 turns back
  // into 8.25, so 8. Cutting off instead would give 10 pixels, and 13 pixels would come back as 9
  // points.
  const struct { int pt, px; } cases[] = {{8, 11}, {10, 13}, {12, 16}};
  for (auto c : cases) {
    TFont f;
    f.SetSize(c.pt);
    EXPECT_EQ(f.Height(), c.px);
    f.SetHeight(c.px);
    EXPECT_EQ(f.Size(), c.pt);
  }
  TFont f;
  int changes = 0;
  f.OnChange = [&] { ++changes; };
  f.SetBold(true);
  f.SetColor(0x123);
  EXPECT_EQ(changes, 2);
}
