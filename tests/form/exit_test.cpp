// The exit action runs once: exit requests and bar clicks that reach its own
// processing points do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "form_fixture.h"

namespace {

std::vector<int> Without(std::vector<int> sounds, int id) {
  sounds.erase(std::remove(sounds.begin(), sounds.end(), id), sounds.end());
  return sounds;
}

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
    EXPECT_EQ(Without(Played(), SoundId(7)), (std::vector<int>{SoundId(3), SoundId(6)}));  // hover ticks aside
    EXPECT_TRUE(f->splash->Visible());
    EXPECT_FALSE(f->bara->Visible());
  }
}

// A click queued right behind the exit's reaches the exit's own processing
// points, while the bar still shows: it neither opens a screen nor starts a
// game under the title card.
TEST_F(FormTest, BarClicksQueuedBehindTheExitDoNothing) {
  const struct {
    const char* name;
    TLbSpeedButton* TForm1::*button;
  } cases[] = {{"help", &TForm1::Button7}, {"top list", &TForm1::Button10}, {"start", &TForm1::Button5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1* f = Start();
    host_->sounds_played.clear();
    PushClick(f->Button6);
    PushClick(f->*c.button);
    RunLoop();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(f->PanelOpen, 0);
    EXPECT_EQ(f->Playing, 0);
    EXPECT_FALSE(f->htmlLite1->Visible());
    EXPECT_FALSE(f->sag->Visible());
    EXPECT_EQ(f->mesaj2->Caption(), "testing");
    EXPECT_EQ(Without(Played(), SoundId(7)), (std::vector<int>{SoundId(3), SoundId(6)}));  // hover ticks aside
  }
}

}  // namespace
