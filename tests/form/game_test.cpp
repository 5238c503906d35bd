// A game's life through the real handlers: start, clock, pause, end, the
// deal, the solved sequence with a record, and the refusals of the bar.
#include <gtest/gtest.h>

#include <set>

#include "form_fixture.h"

namespace {

class GameTest : public FormTest {
 protected:
  TForm1* StartClassic4() {
    NewScreen();
    WriteFile("Tavra.ini", {4, 0, 0, 0, 0, 1, 1, 1, 1});
    Application->CreateForm(form_);
    host_->sounds_played.clear();
    return form_;
  }
  // Lets the clock timer tick after `ms` of play.
  void Play(uint64_t ms) {
    host_->AdvanceMs(ms);
    Application->ProcessMessages();
  }
  bool SameFace(int tile, int source) {
    const TBitmap* a = form_->TileImage[tile]->Picture()->Bitmap();
    const TBitmap* b = form_->Image[source]->Picture()->Bitmap();
    for (int row = 0; row < a->Height(); ++row)
      if (memcmp(a->ScanLine(row), b->ScanLine(row), a->Width() * 3) != 0) return false;
    return a->Width() == b->Width();
  }
  // Every tile of the 4 x 4 board has its image on its cell.
  void ExpectImagesOnTheirCells() {
    TForm1* f = form_;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const int32_t t = f->Grid[x][y];
        if (t == game::EmptyCell) continue;
        EXPECT_EQ(At(f->TileImage[t]), std::make_pair(f->BoardLeft + 51 * x, f->BoardTop + 51 * y)) << t;
      }
  }
};

TEST_F(GameTest, StartDealsAFreshBoardAndRunsTheClock) {
  TForm1* f = StartClassic4();
  f->Button5Click(f->Button5);
  EXPECT_EQ(f->Playing, 1);
  EXPECT_EQ(f->mesaj2->Caption(), "playing");
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_EQ(Played(), std::vector<int>{SoundId(3)});
  ExpectImagesOnTheirCells();
  std::multiset<int32_t> cells;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) cells.insert(f->Grid[x][y]);
  std::multiset<int32_t> expected{game::EmptyCell};
  for (int t = 0; t < 15; ++t) expected.insert(t);
  EXPECT_EQ(cells, expected);

  Play(65000);
  EXPECT_EQ(f->GameSeconds, 65);
  EXPECT_EQ(f->label2->Caption(), "01 : 05");
  EXPECT_EQ(f->Label_score->Caption(), "9935");
  // Running, not paused: the start button has nothing to do.
  host_->sounds_played.clear();
  f->Button5Click(f->Button5);
  EXPECT_TRUE(Played().empty());
}

TEST_F(GameTest, APauseIsNotCountedAndCoversTheTiles) {
  TForm1* f = StartClassic4();
  f->Button5Click(f->Button5);
  Play(10000);
  EXPECT_EQ(f->label2->Caption(), "00 : 10");
  f->Button8Click(f->Button8);
  EXPECT_EQ(f->mesaj2->Caption(), "paused");
  for (int t = 0; t < 36; ++t) EXPECT_TRUE(SameFace(t, 62)) << t;
  const auto grid = f->Grid;
  Play(5 * 60 * 1000);
  EXPECT_EQ(f->label2->Caption(), "00 : 10");
  f->Button5Click(f->Button5);  // the start button resumes, without a new deal
  EXPECT_EQ(f->Grid, grid);
  EXPECT_EQ(f->mesaj2->Caption(), "playing");
  EXPECT_TRUE(SameFace(3, 3));
  Play(1000);
  EXPECT_EQ(f->label2->Caption(), "00 : 11");
}

TEST_F(GameTest, EndingAPausedGameBringsFacesBackAndResetsTheBoard) {
  TForm1* f = StartClassic4();
  f->Button5Click(f->Button5);
  Play(3000);
  f->Button8Click(f->Button8);
  f->Button11Click(f->Button11);
  EXPECT_EQ(f->Playing | f->Paused, 0);
  EXPECT_EQ(f->mesaj2->Caption(), "finished");
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_TRUE(SameFace(5, 5));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(f->Grid[x][y], x == 3 && y == 3 ? game::EmptyCell : 4 * y + x);
  EXPECT_EQ(f->label2->Caption(), "00 : 03");

  // The next game keeps the last time shown until its first tick.
  f->Button5Click(f->Button5);
  EXPECT_EQ(f->label1->Caption(), "0");
  EXPECT_EQ(f->Label_score->Caption(), "10000");
  EXPECT_EQ(f->label2->Caption(), "00 : 03");
  Play(100);
  EXPECT_EQ(f->label2->Caption(), "00 : 00");
}

TEST_F(GameTest, TheScoreLabelMovesOnlyWithTheClockLabel) {
  TForm1* f = StartClassic4();
  f->Button5Click(f->Button5);
  Play(1000);
  EXPECT_EQ(f->label2->Caption(), "00 : 01");
  EXPECT_EQ(f->Label_score->Caption(), "9999");
  int ex = 0, ey = 0;
  ASSERT_TRUE(game::FindTile(f->Grid, 4, game::EmptyCell, ex, ey));
  ClickTile(f->Grid[ex][ey > 0 ? ey - 1 : ey + 1]);
  EXPECT_EQ(f->MoveCount, 1);
  EXPECT_EQ(f->label1->Caption(), "1");  // the move writes its label at once
  Play(100);
  ASSERT_EQ(f->label2->Caption(), "00 : 01");
  EXPECT_EQ(f->Score, 9998);
  EXPECT_EQ(f->Label_score->Caption(), "9999");
  Play(1000);
  EXPECT_EQ(f->label2->Caption(), "00 : 02");
  EXPECT_EQ(f->Label_score->Caption(), "9997");
}

// A pause clicked while the start action lets messages through, before its
// deal: the game is paused over a fresh deal, and resumes from there.
TEST_F(GameTest, APauseInsideTheStartCoversTheFreshDeal) {
  TForm1* f = StartClassic4();
  PushClick(f->Button5);
  Click(f->Button8);
  EXPECT_EQ(f->Playing & f->Paused, 1);
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->mesaj2->Caption(), "paused");
  for (int t = 0; t < 36; ++t) EXPECT_TRUE(SameFace(t, 62)) << t;
  game::Grid solved{};
  game::FillSolved(solved, 4, true);
  EXPECT_NE(f->Grid, solved);
  ExpectImagesOnTheirCells();
  const auto grid = f->Grid;
  f->Button8Click(f->Button8);
  EXPECT_EQ(f->Grid, grid);
  EXPECT_TRUE(SameFace(3, 3));
  EXPECT_EQ(f->mesaj2->Caption(), "playing");
}

// A pause clicked while the end of a paused game brings the faces back must
// not leave a pause behind: the next game would start covered.
TEST_F(GameTest, APauseInsideTheEndOfAPausedGameIsUndone) {
  TForm1* f = StartClassic4();
  f->Button5Click(f->Button5);
  f->Button8Click(f->Button8);
  PushClick(f->Button11);
  Click(f->Button8);
  EXPECT_EQ(f->Playing | f->Paused, 0);
  EXPECT_EQ(f->mesaj2->Caption(), "finished");
  for (int t = 0; t < 36; ++t) EXPECT_TRUE(SameFace(t, t)) << t;
  f->Button5Click(f->Button5);
  EXPECT_EQ(f->Paused, 0);
  EXPECT_TRUE(SameFace(7, 7));
}

// A click that arrives while a board reset lets messages through, before
// its board is whole, would deal a board that the reset then puts back in
// order: a false "solved" and a false record. It is refused.
TEST_F(GameTest, AStartInsideTheEndsResetIsRefused) {
  TForm1* f = StartClassic4();
  f->Button5Click(f->Button5);
  PushClick(f->Button11);
  PushClick(f->Button5);
  PushClick(f->Button2);
  Application->ProcessMessages();
  Application->ProcessMessages();
  EXPECT_EQ(f->Playing, 0);
  EXPECT_EQ(f->mesaj2->Caption(), "finished");
  EXPECT_EQ(f->TopEntryPending | f->PanelOpen, 0);
  EXPECT_EQ(f->BoardSize, 4);
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "15");
}

TEST_F(GameTest, SolvingAGameBlinksAndAsksForTheRecordsName) {
  TForm1* f = StartClassic4();
  // A game on the solved board: two slides bring it back into order.
  f->Playing = 1;
  f->Timer1->SetEnabled(true);
  Play(120000);
  ClickTile(14);
  EXPECT_EQ(f->Playing, 1);
  ClickTile(14);
  EXPECT_EQ(f->Playing, 0);
  EXPECT_EQ(f->SolvedShow, 0);
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->mesaj2->Caption(), "solved");
  EXPECT_EQ(f->mesaj2->Font()->Color(), 0x573302u);
  // StartTime is still 0, the start of the host's clock: 2.7 s of start-up
  // and 2 minutes of play, rounded to 123 s; 2 moves.
  EXPECT_EQ(f->GameSeconds, 123);
  EXPECT_EQ(f->Score, 9875);
  const std::string score = "9875";
  EXPECT_EQ(f->Label_score->Caption(), score);
  EXPECT_EQ(Played(), (std::vector<int>{SoundId(1), SoundId(1), SoundId(5), SoundId(3)}));
  // The record opens the top list with the name field.
  EXPECT_EQ(f->TopEntryPending, 1);
  EXPECT_EQ(f->PanelOpen, 1);
  EXPECT_TRUE(f->sag->Visible());
  EXPECT_TRUE(f->Memo1->Visible());
  EXPECT_EQ(f->Focused(), f->Memo1);
  EXPECT_FALSE(f->TileImage[0]->Visible());

  Type("abc");
  PressKey(13);  // Enter
  EXPECT_EQ(f->sag->Cells(1, 1), score);
  EXPECT_EQ(f->sag->Cells(1, 2), "abc");
  const auto file = ReadFile("Tavra.top");
  const std::string text(file.begin(), file.end());
  EXPECT_NE(text.find("\t" + score + "\t0\t0\t\r\nnumbers\tabc\t-\t-\t\r\n"), std::string::npos);
  EXPECT_EQ(f->TopEntryPending, 1);

  Type("d");
  f->inchClick(f->inch);
  EXPECT_EQ(f->sag->Cells(1, 2), "abcd");
  EXPECT_EQ(f->TopEntryPending | f->PanelOpen, 0);
  EXPECT_FALSE(f->sag->Visible());
  EXPECT_TRUE(f->TileImage[0]->Visible());
  EXPECT_EQ(f->mesaj2->Caption(), "solved");
}

TEST_F(GameTest, AScoreEqualToTheBestIsNoRecord) {
  TForm1* f = StartClassic4();
  f->sag->SetCells(1, 1, "9998");
  f->Playing = 1;
  ClickTile(14);
  ClickTile(14);
  EXPECT_EQ(f->Score, 9998);
  EXPECT_EQ(f->TopEntryPending | f->PanelOpen, 0);
}

// The level button is not refused by a move: faces travel with their tiles.
TEST_F(GameTest, TheLevelButtonWorksWhileATileSlides) {
  TForm1* f = StartClassic4();
  bool clicked = false;
  host_->on_poll = [&] {
    if (f->MoveBusy && !clicked) {
      clicked = true;
      PushClick(f->Button1);
    }
  };
  ClickTile(14);
  host_->on_poll = nullptr;
  ASSERT_TRUE(clicked);
  EXPECT_EQ(f->Level, 1);
  EXPECT_EQ(f->AntiAliasLabel9->Caption(), "02");
  for (int t = 0; t < 36; ++t) EXPECT_TRUE(SameFace(t, game::FaceSource(1, t))) << t;
  EXPECT_EQ(f->Grid[3][3], 14);
  EXPECT_EQ(f->MoveBusy, 0);
  ExpectImagesOnTheirCells();
}

// Which bar buttons a state refuses: a refused click plays nothing and
// changes nothing.
TEST_F(GameTest, TheBarRefusesWhatTheStateForbids) {
  enum State { NoGame, Running, Paused, Screen, Moving, Blinking };
  struct Case {
    const char* button;
    std::vector<State> refused;
  };
  const std::vector<Case> cases = {
      {"Button5", {Running, Screen, Moving, Blinking}},
      {"Button8", {NoGame, Screen, Moving, Blinking}},
      {"Button11", {NoGame, Screen, Moving, Blinking}},
      {"Button2", {Running, Paused, Screen, Moving, Blinking}},
      {"Button3", {Running, Paused, Screen, Moving, Blinking}},
      {"Button1", {Running, Paused, Screen, Blinking}},
      {"Button10", {Running, Paused, Screen, Moving, Blinking}},
      {"Button7", {Running, Paused, Screen, Moving, Blinking}},
      {"Button4", {Screen}},
      {"Button9", {}},
  };
  for (const Case& c : cases)
    for (State s : {NoGame, Running, Paused, Screen, Moving, Blinking}) {
      TForm1* f = StartClassic4();
      f->Playing = s == Running || s == Paused;
      f->Paused = s == Paused;
      f->PanelOpen = s == Screen;
      f->MoveBusy = s == Moving;
      f->SolvedShow = s == Blinking;
      TLbSpeedButton* b = nullptr;
      for (TControl* ctl : f->Controls())
        if (ctl->Name() == c.button) b = static_cast<TLbSpeedButton*>(ctl);
      ASSERT_NE(b, nullptr);
      auto state = [f] {
        return std::vector<int>{f->BoardSize, f->ClassicStyle, f->Level,     f->LightsOn,   f->SoundOn,
                                f->Playing,   f->Paused,       f->PanelOpen, f->SolvedShow, f->Grid[3][3]};
      };
      const auto before = state();
      b->OnClick(b);
      const bool refused = std::find(c.refused.begin(), c.refused.end(), s) != c.refused.end();
      EXPECT_EQ(Played().empty(), refused) << c.button << " in state " << s;
      if (refused) {
        EXPECT_EQ(state(), before) << c.button << " in state " << s;
      }
    }
}

}  // namespace
