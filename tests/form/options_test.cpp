// The option buttons, the hints switch and the hover ticks.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace {

// Drives the option buttons of a real form and checks the state, labels, pictures and sounds that
// follow. Each test begins with StartWith, which builds the form from a settings file, then calls
// click handlers directly or, for the hover ticks, sends pointer moves through the host. The sound
// list is emptied after start-up, so what Played returns comes from the test's own actions.
class OptionsTest : public FormTest {
 protected:
  // The file has to be written before CreateForm, because start-up reads it. Byte 0 is the board
  // size, byte 5 the classic style, byte 6 the lights, byte 7 the sound and byte 8 the hints.
  TForm1* StartWith(std::vector<uint8_t> settings) {
    NewScreen();
    WriteFile("Tavra.ini", settings);
    Application->CreateForm(form_);
    host_->sounds_played.clear();
    return form_;
  }
};

// The size button walks 5, 6, 5, 4, 5, 6 with the piece count following;
// the level button cycles and changes only faces and its label.
TEST_F(OptionsTest, SizeAndLevelButtonsCycle) {
  using Labels = std::vector<std::string>;  // size, piece count, level after a click
  struct Case {
    const char* name;
    // A member pointer rather than a button, since every case builds a new form and the button
    // must be looked up in that one.
    TLbSpeedButton* TForm1::*button;
    uint8_t size;
    std::vector<Labels> after;
    bool keeps_grid;
  };
  const Case cases[] = {
      {"size",
       &TForm1::Button2,
       5,
       {{"6 x 6", "35", "01"}, {"5 x 5", "24", "01"}, {"4 x 4", "15", "01"}, {"5 x 5", "24", "01"},
        {"6 x 6", "35", "01"}},
       false},
      {"level", &TForm1::Button1, 4, {{"4 x 4", "15", "02"}, {"4 x 4", "15", "03"}, {"4 x 4", "15", "01"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1* f = StartWith({c.size, 0, 0, 0, 0, 1, 1, 1, 1});
    const auto grid = f->Grid;
    std::vector<Labels> seen;
    for (size_t i = 0; i < c.after.size(); ++i) {
      TLbSpeedButton* b = f->*c.button;
      b->OnClick(b);
      seen.push_back({f->AntiAliasLabel7->Caption(), f->AntiAliasLabel8->Caption(), f->AntiAliasLabel9->Caption()});
    }
    EXPECT_EQ(seen, c.after);
    EXPECT_EQ(Played(), std::vector<int>(c.after.size(), SoundId(3)));
    // A new size lays another board, so only the level case can ask for an unchanged grid.
    if (c.keeps_grid) {
      EXPECT_EQ(f->Grid, grid);
    }
  }
}

TEST_F(OptionsTest, StyleButtonLaysTheOtherStylesBoard) {
  TForm1* f = StartWith({5, 0, 0, 0, 0, 1, 1, 1, 1});
  f->Button3Click(f->Button3);
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "25");
  // Modern fills all 25 cells, so the last holds tile 4 x 5 + 4 = 24; classic leaves that cell
  // empty and hides the image.
  EXPECT_EQ(f->Grid[4][4], 24);
  EXPECT_TRUE(f->TileImage[24]->Visible());
  f->Button3Click(f->Button3);
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "24");
  EXPECT_EQ(f->Grid[4][4], game::EmptyCell);
  EXPECT_FALSE(f->TileImage[24]->Visible());
}

TEST_F(OptionsTest, LightsButtonHidesAllOrShowsThoseOfTheSizeWithPictures) {
  TForm1* f = StartWith({4, 0, 0, 0, 0, 1, 1, 1, 1});
  f->Button4Click(f->Button4);
  EXPECT_EQ(f->LightsOn, 0);
  for (int i = 1; i <= 24; ++i) EXPECT_FALSE(f->Led[i]->Visible());
  f->Button4Click(f->Button4);
  // The lights form four runs of six, and size 4 uses the first four of each: light 4 gives 3 and
  // shows, 5 gives 4 and stays hidden, 7 starts the next run at 0.
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(f->Led[i]->Visible(), (i - 1) % 6 < 4) << i;
  // Solved board: every light in use shows its lit picture's one pixel.
  EXPECT_EQ(f->Led[1]->Picture()->Bitmap()->PixelRGB(2, 1), 0x4D9AD0u);
  EXPECT_EQ(f->Led[13]->Picture()->Bitmap()->PixelRGB(1, 2), 0x4D9AD0u);
  // Reads the screen itself, so the picture must have been drawn and not merely assigned.
  EXPECT_EQ(host_->Pixel(f->Led[1]->Left() + 2, f->Led[1]->Top() + 1), 0x4D9AD0u);
}

TEST_F(OptionsTest, SoundButtonClicksOnlyWhenTurningSoundOff) {
  TForm1* f = StartWith({4, 0, 0, 0, 0, 1, 1, 1, 1});
  f->Button9Click(f->Button9);
  EXPECT_EQ(f->SoundOn, 0);
  f->Button9Click(f->Button9);
  EXPECT_EQ(f->SoundOn, 1);
  EXPECT_EQ(Played(), std::vector<int>{SoundId(3)});
}

TEST_F(OptionsTest, HintsSwitchGovernsFourteenControlsButNotItself) {
  TForm1* f = StartWith({4, 0, 0, 0, 0, 1, 1, 1, 2});  // a stored 2 counts as on
  EXPECT_TRUE(f->Button5->ShowHint());
  f->LbSpeedButton4Click(f->LbSpeedButton4);
  EXPECT_EQ(f->HintsOn, 0);
  for (TControl* c : std::initializer_list<TControl*>{f->Button1, f->Button6, f->Button11, f->inch, f->mesaj,
                                                      f->mesaj2})
    EXPECT_FALSE(c->ShowHint()) << c->Name();
  EXPECT_TRUE(f->LbSpeedButton4->ShowHint());
  EXPECT_TRUE(Played().empty());
  f->LbSpeedButton4Click(f->LbSpeedButton4);
  // The stored 2 does not come back: switching on again gives 1.
  EXPECT_EQ(f->HintsOn, 1);
}

TEST_F(OptionsTest, EnteringAButtonTicksWhileSoundIsOn) {
  TForm1* f = StartWith({4, 0, 0, 0, 0, 1, 1, 1, 1});
  auto [x5, y5] = Centre(f->Button5);
  auto [x8, y8] = Centre(f->Button8);
  host_->PushMouseMove(x5, y5);
  host_->PushMouseMove(x5 + 1, y5);  // still inside: no second tick
  host_->PushMouseMove(x8, y8);
  Application->ProcessMessages();
  EXPECT_EQ(Played(), (std::vector<int>{SoundId(7), SoundId(7)}));
  f->SoundOn = 0;
  host_->PushMouseMove(x5, y5);
  Application->ProcessMessages();
  EXPECT_EQ(Played().size(), 2u);
}

}  // namespace
