// The exit action runs once: exit requests that reach its own processing
// points do nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "form_fixture.h"

namespace {

TEST_F(FormTest, ExitRequestsDuringTheExitDoNothing) {
  for (int more : {1, 2, 10}) {
    SCOPED_TRACE(more);
    TForm1* f = Start();
    host_->sounds_played.clear();
    // Each settings write is counted and taken away; once the exit has
    // written, close requests and exit clicks keep coming.
    int writes = 0, asked = 0;
    host_->on_poll = [&] {
      if (Exists("Tavra.ini")) {
        ++writes;
        std::filesystem::remove(Dir() + "Tavra.ini");
      }
      if (!writes || asked >= more) return;
      if (asked++ % 2) {
        host_->PushCloseRequest();
      } else {
        PushClick(f->Button6);
      }
    };
    host_->PushCloseRequest();
    RunLoop();
    host_->on_poll = nullptr;
    EXPECT_EQ(asked, more);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(writes, 1);
    std::vector<int> heard;
    for (int s : Played())
      if (s != SoundId(7)) heard.push_back(s);  // hover ticks aside
    EXPECT_EQ(heard, (std::vector<int>{SoundId(3), SoundId(6)}));
    EXPECT_TRUE(f->splash->Visible());
    EXPECT_FALSE(f->bara->Visible());
  }
}

}  // namespace
