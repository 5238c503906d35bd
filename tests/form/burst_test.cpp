// A burst of clicks queued while the game could not take them (a stopped
// process, an auto-clicker): each click's handler lets the next one through,
// so they nest; the game works through the whole burst and lives.
#include <gtest/gtest.h>

#include <algorithm>

#include "form_fixture.h"

namespace {

TEST_F(FormTest, AQueuedBurstOfClicksIsWorkedThroughInFull) {
  constexpr int kClicks = 30000;
  struct Case {
    const char* name;
    TLbSpeedButton* TForm1::*button;
    bool in_game;
  };
  const Case cases[] = {
      {"level", &TForm1::Button1, false},
      {"pause", &TForm1::Button8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1* f = Start();
    if (c.in_game) f->Button5Click(f->Button5);
    const uint8_t level = f->Level;
    host_->sounds_played.clear();
    for (int i = 0; i < kClicks; ++i) PushClick(f->*c.button);
    Application->ProcessMessages();

    EXPECT_EQ(host_->PendingEvents(), 0u);
    EXPECT_FALSE(f->HasDirty());  // the screen shows where the burst ended
    // Every click was handled once: each one's click sound was heard.
    const std::vector<int> heard = Played();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), SoundId(3)), kClicks);
    if (c.in_game) {
      EXPECT_EQ(f->Paused, kClicks % 2);
      EXPECT_EQ(f->mesaj2->Caption(), kClicks % 2 ? "paused" : "playing");
      EXPECT_EQ(f->Timer1->Enabled(), kClicks % 2 == 0);
    } else {
      EXPECT_EQ(f->Level, (level + kClicks) % 3);
      EXPECT_EQ(f->AntiAliasLabel9->Caption(), game::LevelText(f->Level));
    }
  }
}

}  // namespace
