// The pointer's shape follows the control under it.
#include <functional>

#include "vcl/fixture.h"

using host::Cursor;

// Each step starts from the state the one before it left, so the order matters: the button pressed
// in one step is still held when the next begins. The shape follows the control under the pointer,
// not the one holding the press, so dragging off the link shows the arrow. Changing the cursor or
// hiding the link must take effect without a mouse move.
TEST_F(VclTest, PointerShapeIsTheHoveredControlsOwn) {
  TImage* link = AddImage(0, 0, 20, 20, 0x111111);
  link->SetCursor(crHandPoint);
  TImage* plain = AddImage(40, 0, 20, 20, 0x222222);
  plain->SetCursor(crArrow);
  struct Step {
    const char* name;
    std::function<void()> act;
    Cursor shape;
  };
  const Step steps[] = {
      {"over the link", [&] { host.PushMouseMove(5, 5); }, Cursor::Hand},
      {"over a plain control", [&] { host.PushMouseMove(45, 5); }, Cursor::Arrow},
      {"back over the link", [&] { host.PushMouseMove(6, 6); }, Cursor::Hand},
      {"off every control", [&] { host.PushMouseMove(100, 50); }, Cursor::Arrow},
      {"pressed on the link, dragged off", [&] {
         host.PushMouseDown(5, 5);
         host.PushMouseMove(100, 50);
       }, Cursor::Arrow},
      {"released off it", [&] { host.PushMouseUp(100, 50); }, Cursor::Arrow},
      {"over the link again", [&] { host.PushMouseMove(5, 5); }, Cursor::Hand},
      {"out of the window", [&] { host.PushMouseLeave(); }, Cursor::Arrow},
      {"back in over the link", [&] { host.PushMouseMove(5, 5); }, Cursor::Hand},
      {"the link no longer asks for it", [&] { link->SetCursor(crDefault); }, Cursor::Arrow},
      {"asks again", [&] { link->SetCursor(crHandPoint); }, Cursor::Hand},
      {"the link hidden under the pointer", [&] { link->Hide(); }, Cursor::Arrow},
      {"shown again, then the pointer moves", [&] {
         link->Show();
         host.PushMouseMove(6, 5);
       }, Cursor::Hand},
      {"a plain control on top of it", [&] {
         // The plain image was added after the link and so lies in front of it; moved to 0 it
         // covers the link at (5, 5).
         plain->SetLeft(0);
         host.PushMouseMove(5, 5);
       }, Cursor::Arrow},
  };
  for (const Step& s : steps) {
    s.act();
    app->ProcessMessages();
    EXPECT_EQ(host.cursor, s.shape) << s.name;
  }
}
