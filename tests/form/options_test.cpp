// The option buttons, the hints switch and the hover ticks.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace {

class OptionsTest : public FormTest {
 protected:
  TForm1* StartWith(std::vector<uint8_t> settings) {
    NewScreen();
    WriteFile("Tavra.ini", settings);
    Application->CreateForm(form_);
    host_->sounds_played.clear();
    return form_;
  }
};

TEST_F(OptionsTest, SizeButtonCyclesAndThePieceCountFollows) {
  TForm1* f = StartWith({5, 0, 0, 0, 0, 1, 1, 1, 1});
  std::vector<std::string> sizes, counts;
  for (int i = 0; i < 5; ++i) {
    f->Button2Click(f->Button2);
    sizes.push_back(f->AntiAliasLabel7->Caption());
    counts.push_back(f->AntiAliasLabel8->Caption());
  }
  EXPECT_EQ(sizes, (std::vector<std::string>{"6 x 6", "5 x 5", "4 x 4", "5 x 5", "6 x 6"}));
  EXPECT_EQ(counts, (std::vector<std::string>{"35", "24", "15", "24", "35"}));
  EXPECT_EQ(Played(), std::vector<int>(5, SoundId(3)));
}

TEST_F(OptionsTest, StyleButtonLaysTheOtherStylesBoard) {
  TForm1* f = StartWith({5, 0, 0, 0, 0, 1, 1, 1, 1});
  f->Button3Click(f->Button3);
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "25");
  EXPECT_EQ(f->Grid[4][4], 24);
  EXPECT_TRUE(f->TileImage[24]->Visible());
  f->Button3Click(f->Button3);
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "24");
  EXPECT_EQ(f->Grid[4][4], game::EmptyCell);
  EXPECT_FALSE(f->TileImage[24]->Visible());
}

TEST_F(OptionsTest, LevelButtonChangesFacesAndLabelOnly) {
  TForm1* f = StartWith({4, 0, 0, 0, 0, 1, 1, 1, 1});
  const auto grid = f->Grid;
  std::vector<std::string> labels;
  for (int i = 0; i < 3; ++i) {
    f->Button1Click(f->Button1);
    labels.push_back(f->AntiAliasLabel9->Caption());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"02", "03", "01"}));
  EXPECT_EQ(f->Grid, grid);
}

TEST_F(OptionsTest, LightsButtonHidesAllOrShowsThoseOfTheSizeWithPictures) {
  TForm1* f = StartWith({4, 0, 0, 0, 0, 1, 1, 1, 1});
  f->Button4Click(f->Button4);
  EXPECT_EQ(f->LightsOn, 0);
  for (int i = 1; i <= 24; ++i) EXPECT_FALSE(f->Led[i]->Visible());
  f->Button4Click(f->Button4);
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(f->Led[i]->Visible(), (i - 1) % 6 < 4) << i;
  // Solved board: every light in use shows its lit picture's one pixel.
  EXPECT_EQ(f->Led[1]->Picture()->Bitmap()->PixelRGB(2, 1), 0x4D9AD0u);
  EXPECT_EQ(f->Led[13]->Picture()->Bitmap()->PixelRGB(1, 2), 0x4D9AD0u);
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
  EXPECT_EQ(f->HintsOn, 1);
}

TEST_F(OptionsTest, EnteringAButtonTicksWhileSoundIsOn) {
  TForm1* f = StartWith({4, 0, 0, 0, 0, 1, 1, 1, 1});
  auto centre = [](TControl* c) { return std::make_pair(c->Left() + 12, c->Top() + 12); };
  auto [x5, y5] = centre(f->Button5);
  auto [x8, y8] = centre(f->Button8);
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
