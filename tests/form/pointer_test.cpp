// The pointer on the real form: where a press's release goes when buttons
// overlap, the hover after a click, and the hand over the help links.
#include <gtest/gtest.h>

#include <algorithm>

#include "form_fixture.h"

namespace {
using host::MouseButton;

class PointerTest : public FormTest {
 protected:
  // The first run's settings: a modern board, laid solved, sound on.
  TForm1* StartModern() {
    TForm1* f = Start();
    EXPECT_EQ(f->ClassicStyle, 0);
    EXPECT_EQ(f->SoundOn, 1);
    host_->sounds_played.clear();
    return f;
  }
  void MoveTo(TControl* c) {
    auto [x, y] = Centre(c);
    host_->PushMouseMove(x, y);
  }
  int Marks() const { return static_cast<int>(std::count(std::begin(form_->TileDown), std::end(form_->TileDown), 1)); }
};

TEST_F(PointerTest, ARightClickDuringADragLeavesTheDragWhole) {
  TForm1* f = StartModern();
  const int n = f->BoardSize;
  auto [x, y] = Centre(f->TileImage[0]);
  host_->PushMouseDown(x, y);
  host_->PushMouseDown(x, y, MouseButton::Right);
  host_->PushMouseUp(x, y, MouseButton::Right);
  host_->PushMouseMove(x + 30, y);  // over tile 1
  host_->PushMouseUp(x + 30, y);
  Application->ProcessMessages();
  // The top row turned right by one, as a drag of tile 0 to the right does.
  EXPECT_EQ(f->Grid[1][0], 0);
  EXPECT_EQ(f->Grid[0][0], n - 1);
  EXPECT_EQ(Marks(), 0);

  // And the next drag of another tile is heard.
  auto [xn, yn] = Centre(f->TileImage[n]);  // the first of the second row
  host_->PushMouseDown(xn, yn);
  host_->PushMouseUp(xn, yn + 30);
  Application->ProcessMessages();
  EXPECT_EQ(f->Grid[0][2], n);
}

TEST_F(PointerTest, ALeftPressThatATileHoldsNeverClicksABarButton) {
  TForm1* f = StartModern();
  auto [x, y] = Centre(f->TileImage[5]);
  host_->PushMouseDown(x, y, MouseButton::Right);
  host_->PushMouseDown(x, y);
  host_->PushMouseUp(x, y, MouseButton::Right);
  MoveTo(f->Button9);
  auto [bx, by] = Centre(f->Button9);
  host_->PushMouseUp(bx, by);
  Application->ProcessMessages();
  EXPECT_EQ(f->SoundOn, 1);
  EXPECT_EQ(Marks(), 0);
}

TEST_F(PointerTest, HoverAfterAClickIsWhereLaterInputLeftThePointer) {
  TForm1* f = StartModern();
  f->SoundOn = 0;
  MoveTo(f->Button9);
  Application->ProcessMessages();
  // The sound switch lets the move to the lights button through.
  auto [bx, by] = Centre(f->Button9);
  host_->PushMouseDown(bx, by);
  host_->PushMouseUp(bx, by);
  MoveTo(f->Button4);
  Application->ProcessMessages();
  EXPECT_EQ(f->SoundOn, 1);
  EXPECT_TRUE(f->Button4->MouseInControl());
  EXPECT_FALSE(f->Button9->MouseInControl());
  EXPECT_EQ(Played(), std::vector<int>{SoundId(7)});  // one tick: the lights button's
}

TEST_F(PointerTest, TheHelpLinksShowTheHand) {
  TForm1* f = Start();
  using host::Cursor;
  f->Button7Click(f->Button7);
  struct Step {
    const char* name;
    std::pair<int, int> at;
    Cursor shape;
  };
  const TControl* strip = f->Label11;
  for (const Step& s : {Step{"website", Centre(f->LbSpeedButton1), Cursor::Hand},
                        Step{"the strip beside the links", {strip->Left() + 5, strip->Top() + 5}, Cursor::Arrow},
                        Step{"email", Centre(f->LbSpeedButton2), Cursor::Hand},
                        Step{"the help text", Centre(f->htmlLite1), Cursor::Arrow},
                        Step{"website again", Centre(f->LbSpeedButton1), Cursor::Hand},
                        Step{"the close button", Centre(f->inch), Cursor::Arrow}}) {
    host_->PushMouseMove(s.at.first, s.at.second);
    Application->ProcessMessages();
    EXPECT_EQ(host_->cursor, s.shape) << s.name;
  }
  Click(f->inch);
  EXPECT_EQ(f->PanelOpen, 0);
  EXPECT_EQ(host_->cursor, Cursor::Arrow);

  // Hidden, the links no longer ask for it, even with the pointer where they were.
  MoveTo(f->LbSpeedButton2);
  Application->ProcessMessages();
  EXPECT_EQ(host_->cursor, Cursor::Arrow);
  // Closed with the pointer still over a link.
  f->Button7Click(f->Button7);
  MoveTo(f->LbSpeedButton2);
  Application->ProcessMessages();
  EXPECT_EQ(host_->cursor, Cursor::Hand);
  f->inchClick(f->inch);
  EXPECT_EQ(host_->cursor, Cursor::Arrow);
}

}  // namespace
