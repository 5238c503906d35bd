// The mouse capture: which control hears a press and its release when
// buttons overlap, and where the hover stands after a click.
#include <algorithm>
#include <functional>

#include "vcl/fixture.h"

namespace {
using host::MouseButton;

class CaptureTest : public VclTest {
 protected:
  // Two images side by side, two buttons to their right.
  CaptureTest() {
    a = AddImage(0, 0, 20, 20, 0x111111);
    b = AddImage(20, 0, 20, 20, 0x222222);
    button = AddButton(50);
    other = AddButton(80);
    r.Attach(a, "a");
    r.Attach(b, "b");
    r.Attach(button, "button");
    r.Attach(other, "other");
  }
  TLbSpeedButton* AddButton(int x) {
    auto* s = new TLbSpeedButton(form);
    s->SetParent(form);
    s->SetBounds(x, 0, 25, 25);
    return s;
  }
  Recorder r;
  TImage *a, *b;
  TLbSpeedButton *button, *other;
};

TEST_F(CaptureTest, EveryReleaseGoesToTheControlThatHeldTheFirstPress) {
  // A right click during a left drag of a: both releases are a's.
  host.PushMouseDown(5, 5);
  host.PushMouseDown(6, 6, MouseButton::Right);
  host.PushMouseUp(7, 7, MouseButton::Right);
  host.PushMouseMove(25, 5);
  host.PushMouseUp(25, 5);
  app->ProcessMessages();
  EXPECT_EQ(r.log, (Log{"a enter", "a down 5,5", "a down R 6,6", "a up R 7,7", "a exit", "b enter", "a up 25,5"}));
  EXPECT_EQ(form->Captured(), nullptr);

  // A right press on a, a left press, the right release, then the left
  // release over a button: a hears it and the button does not click.
  r.log.clear();
  host.PushMouseMove(5, 5);
  host.PushMouseDown(5, 5, MouseButton::Right);
  host.PushMouseDown(5, 5);
  host.PushMouseUp(5, 5, MouseButton::Right);
  host.PushMouseMove(60, 5);
  host.PushMouseUp(60, 5);
  app->ProcessMessages();
  EXPECT_EQ(r.log, (Log{"b exit", "a enter", "a down R 5,5", "a down 5,5", "a up R 5,5", "a exit", "button enter",
                        "a up 60,5"}));
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(form->Captured(), nullptr);
}

TEST_F(CaptureTest, AReleaseWithoutItsPressClicksNothing) {
  struct Case {
    const char* name;
    std::function<void()> press;  // before the left release over the button
  };
  const Case cases[] = {
      {"press on the background", [&] { host.PushMouseDown(150, 80); }},
      {"no press at all", [] {}},
      {"only a right press on the button", [&] { host.PushMouseDown(60, 5, MouseButton::Right); }},
      {"pressed control hidden meanwhile", [&] {
         host.PushMouseDown(5, 5);
         app->ProcessMessages();
         a->Hide();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a->Show();
    c.press();
    host.PushMouseMove(60, 5);
    host.PushMouseUp(60, 5);
    host.PushMouseUp(60, 5, MouseButton::Right);
    app->ProcessMessages();
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "button click"), 0);
    EXPECT_EQ(form->Captured(), nullptr);
    r.log.clear();
  }
  // After all that, a plain click still clicks.
  host.PushMouseDown(60, 5);
  host.PushMouseUp(60, 5);
  app->ProcessMessages();
  EXPECT_EQ(r.log, (Log{"button down 10,5", "button up 10,5", "button click"}));
}

// A press of a button already held means its release was lost: that press
// is over, so the capture cannot outlive it.
TEST_F(CaptureTest, APressAfterALostReleaseStartsAfresh) {
  host.PushMouseDown(60, 5);
  host.PushMouseDown(5, 5);  // the release of the first never came
  host.PushMouseUp(5, 5);
  app->ProcessMessages();
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(r.log, (Log{"button enter", "button down 10,5", "button exit", "a enter", "a down 5,5", "a up 5,5",
                        "a click"}));
  EXPECT_EQ(form->Captured(), nullptr);
}

// The click's handler lets later input through; the hover is where that
// input left the pointer, not where the click was.
TEST_F(CaptureTest, HoverAfterAClickFollowsTheNewestPointer) {
  struct Case {
    const char* name;
    std::function<void()> later;
    TControl* hovered;
    Log log;
  };
  const Case cases[] = {
      {"moved to the other button", [&] { host.PushMouseMove(90, 5); }, other,
       {"button enter", "button down 10,5", "button up 10,5", "button click", "button exit", "other enter"}},
      {"left the window", [&] { host.PushMouseLeave(); }, nullptr,
       {"button enter", "button down 10,5", "button up 10,5", "button click", "button exit"}},
      {"nothing", [] {}, button, {"button enter", "button down 10,5", "button up 10,5", "button click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.PushMouseMove(150, 80);
    app->ProcessMessages();
    r.log.clear();
    button->OnClick = [&](TObject*) {
      r.log.push_back("button click");
      app->ProcessMessages();
    };
    host.PushMouseMove(60, 5);
    host.PushMouseDown(60, 5);
    host.PushMouseUp(60, 5);
    c.later();
    app->ProcessMessages();
    EXPECT_EQ(r.log, c.log);
    EXPECT_EQ(form->Hovered(), c.hovered);
    EXPECT_EQ(button->MouseInControl(), c.hovered == button);
  }
}

}  // namespace
