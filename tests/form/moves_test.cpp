// Tile input and the moves it starts, through the real handlers.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace {

class MovesTest : public FormTest {
 protected:
  // Starts on a board of size n in the given style, lights off, sound on.
  TForm1* StartBoard(int n, bool classic) {
    NewScreen();
    WriteFile("Tavra.ini", {static_cast<uint8_t>(n), 0, 0, 0, 0, static_cast<uint8_t>(classic), 0, 1, 1});
    Application->CreateForm(form_);
    host_->sounds_played.clear();
    return form_;
  }
  // Every tile image of the board stands where its offset says.
  void ExpectImagesAtOffsets() {
    const int n = form_->BoardSize;
    for (int t = 0; t < n * n; ++t)
      EXPECT_EQ(At(form_->TileImage[t]),
                std::make_pair(form_->BoardLeft + form_->TilePos[t].X, form_->BoardTop + form_->TilePos[t].Y))
          << t;
  }
  std::vector<int32_t> Cells() const {
    std::vector<int32_t> v;
    for (int y = 0; y < form_->BoardSize; ++y)
      for (int x = 0; x < form_->BoardSize; ++x) v.push_back(form_->Grid[x][y]);
    return v;
  }
};

constexpr int32_t E = game::EmptyCell;

TEST_F(MovesTest, ClassicClickSlidesOnlyATileBesideTheEmptyCell) {
  // 4 x 4 classic: the empty cell is at (3, 3); 14 is left of it, 11 above.
  struct Case {
    int tile;
    bool moves;
  };
  for (Case c : {Case{14, true}, Case{11, true}, Case{10, false} /* diagonal */, Case{13, false} /* two away */,
                 Case{12, false} /* far end of the row: no wrap-around */}) {
    TForm1* f = StartBoard(4, true);
    const auto before = Cells();
    const game::TTilePos pos = f->TilePos[c.tile];
    ClickTile(c.tile);
    if (c.moves) {
      EXPECT_EQ(f->Grid[3][3], c.tile);
      EXPECT_EQ(Played(), std::vector<int>{SoundId(1)});
      EXPECT_EQ(f->TilePos[c.tile], (game::TTilePos{153, 153}));
    } else {
      EXPECT_EQ(Cells(), before) << c.tile;
      EXPECT_TRUE(Played().empty()) << c.tile;
      EXPECT_EQ(f->TilePos[c.tile], pos);
    }
    ExpectImagesAtOffsets();
    EXPECT_EQ(f->MoveCount, 0);  // no game runs
    EXPECT_EQ(f->label1->Caption(), "0");
    EXPECT_EQ(f->TileDown[c.tile], 0);
    EXPECT_EQ(f->MoveBusy, 0);
  }
}

TEST_F(MovesTest, ClassicSlidesCountInAGameAndIgnoreWhereTheReleaseIs) {
  TForm1* f = StartBoard(4, true);
  f->Playing = 1;
  f->SoundOn = 0;
  DragTile(14, 300, -200);  // dragged anywhere: still a slide
  EXPECT_EQ(f->Grid[3][3], 14);
  ClickTile(14);  // and back
  EXPECT_EQ(f->Grid[2][3], 14);
  EXPECT_EQ(f->Grid[3][3], E);
  EXPECT_EQ(f->MoveCount, 2);
  EXPECT_EQ(f->label1->Caption(), "2");
  EXPECT_TRUE(Played().empty());
  ExpectImagesAtOffsets();
}

TEST_F(MovesTest, ASlideShowsItsTileInTheNewCellBeforeItsOffsetFollows) {
  TForm1* f = StartBoard(4, true);
  f->Playing = 1;
  struct Seen {
    int left;
    int32_t pos_x, cell, moves;
    size_t sounds;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  host_->on_poll = [&] {
    if (f->MoveBusy)
      seen.push_back({f->TileImage[14]->Left() - f->BoardLeft, f->TilePos[14].X, f->Grid[3][3], f->MoveCount,
                      Played().size()});
  };
  ClickTile(14);
  host_->on_poll = nullptr;
  // One processing, lights off: the grid, the sound, the count and all
  // three steps come before it, the offset after it.
  EXPECT_EQ(seen, (std::vector<Seen>{{153, 102, 14, 1, 1}}));
  EXPECT_EQ(f->TilePos[14].X, 153);
}

TEST_F(MovesTest, ModernColumnUpAndRowLeftOnTheSolvedBoard) {
  TForm1* f = StartBoard(4, false);
  DragTile(5, 0, -30);
  EXPECT_EQ((std::vector<int32_t>{f->Grid[1][0], f->Grid[1][1], f->Grid[1][2], f->Grid[1][3]}),
            (std::vector<int32_t>{5, 9, 13, 1}));
  EXPECT_EQ(f->TilePos[1].Y, 153);
  EXPECT_EQ(f->TilePos[5].Y, 0);
  EXPECT_TRUE(f->TileImage[1]->Visible());
  EXPECT_EQ(Played(), std::vector<int>{SoundId(2)});
  ExpectImagesAtOffsets();

  TForm1* g = StartBoard(4, false);
  DragTile(2, -1, 0);  // one pixel is a move
  EXPECT_EQ((std::vector<int32_t>{g->Grid[0][0], g->Grid[1][0], g->Grid[2][0], g->Grid[3][0]}),
            (std::vector<int32_t>{1, 2, 3, 0}));
  EXPECT_EQ(At(g->TileImage[0]).first, g->BoardLeft + 153);
  ExpectImagesAtOffsets();
  // Nothing outside the line moved.
  for (int y = 1; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(g->Grid[x][y], y * 4 + x);
}

TEST_F(MovesTest, ModernRotationsUndoAndRepeatExactly) {
  TForm1* f = StartBoard(5, false);
  const auto cells = Cells();
  const auto pos = f->TilePos;
  DragTile(7, 40, 3);  // row 1 right
  EXPECT_NE(Cells(), cells);
  DragTile(8, -40, 3);  // tile 7 now stands at column 3: the same row back left
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(f->TilePos, pos);
  for (int i = 0; i < 5; ++i) DragTile(f->Grid[2][0], 0, 10);  // column 2 down, five times
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(f->TilePos, pos);
  ExpectImagesAtOffsets();
  // Back in order with no game running: no solved sequence.
  EXPECT_EQ(f->mesaj2->Caption(), "testing");
  EXPECT_EQ(Played(), std::vector<int>(7, SoundId(2)));
}

TEST_F(MovesTest, ModernDirectionComesFromTheDragVectorAlone) {
  struct Case {
    int dx, dy;
    int moved_line;  // 0 none, 1 row right, 2 column up
  };
  for (Case c : {Case{0, 0, 0}, Case{20, -20, 0}, Case{21, -20, 1}, Case{0, -225, 2}}) {
    TForm1* f = StartBoard(4, false);
    f->Playing = 1;
    const auto cells = Cells();
    DragTile(5, c.dx, c.dy);
    if (c.moved_line == 0) {
      EXPECT_EQ(Cells(), cells);
      EXPECT_TRUE(Played().empty());
      EXPECT_EQ(f->MoveCount, 0);
    } else {
      EXPECT_EQ(f->MoveCount, 1);
      EXPECT_EQ(f->label1->Caption(), "1");
      EXPECT_EQ(c.moved_line == 1 ? f->Grid[2][1] : f->Grid[1][0], 5);
    }
    EXPECT_EQ(f->ShiftDir, 0);
    EXPECT_EQ(f->MoveBusy, 0);
  }
}

TEST_F(MovesTest, ReleasesAreRefusedWhilePausedBlinkingOrWithTwoMarks) {
  struct Case {
    const char* state;
    uint8_t paused, solved_show, stale_mark;  // a mark on tile 3 whose release never came
  };
  for (Case c : {Case{"paused", 1, 0, 0}, Case{"blinking", 0, 1, 0}, Case{"two marks", 0, 0, 1}}) {
    TForm1* f = StartBoard(4, true);
    f->Paused = c.paused;
    f->SolvedShow = c.solved_show;
    f->TileDown[3] = c.stale_mark;
    const auto cells = Cells();
    ClickTile(14);
    EXPECT_EQ(Cells(), cells) << c.state;
    EXPECT_TRUE(Played().empty()) << c.state;
    EXPECT_EQ(f->TileDown[14], 0) << c.state;
  }
}

TEST_F(MovesTest, OtherButtonsNeitherMarkNorClear) {
  TForm1* f = StartBoard(4, true);
  ClickTile(14, host::MouseButton::Right);
  ClickTile(14, host::MouseButton::Middle);
  EXPECT_EQ(f->Grid[2][3], 14);
  EXPECT_EQ(f->TileDown[14], 0);
  auto [x, y] = Centre(f->TileImage[14]);
  host_->PushMouseDown(x, y);
  host_->PushMouseUp(x, y, host::MouseButton::Right);
  Application->ProcessMessages();
  EXPECT_EQ(f->TileDown[14], 1);  // the right release left the left press's mark
  host_->PushMouseUp(x, y);
  Application->ProcessMessages();
  EXPECT_EQ(f->Grid[3][3], 14);
  EXPECT_EQ(f->TileDown[14], 0);
}

TEST_F(MovesTest, InputDuringAMoveIsRefusedAndTheMoveCountsOnce) {
  for (bool classic : {true, false}) {
    TForm1* f = StartBoard(4, classic);
    f->Playing = 1;
    const int other = 0;
    bool injected = false;
    // A press and a release on another tile while the move runs.
    host_->on_poll = [&] {
      if (f->MoveBusy && !injected) {
        injected = true;
        PushDrag(f->TileImage[other], 60, 0);
      }
    };
    if (classic) ClickTile(14);
    else DragTile(5, 0, -30);
    Application->ProcessMessages();
    EXPECT_TRUE(injected) << classic;
    EXPECT_EQ(f->MoveCount, 1) << classic;
    EXPECT_EQ(f->TileDown[other], 0) << classic;
    EXPECT_EQ(f->Grid[0][0], 0) << classic;  // the row of tile 0 stayed
    EXPECT_EQ(f->MoveBusy, 0);
    ExpectImagesAtOffsets();

    // A press alone during the move leaves no mark for a later release.
    injected = false;
    host_->on_poll = [&] {
      if (f->MoveBusy && !injected) {
        injected = true;
        auto [x, y] = Centre(f->TileImage[other]);
        host_->PushMouseDown(x, y);
      }
    };
    if (classic) ClickTile(14);
    else DragTile(9, 0, -30);
    host_->on_poll = nullptr;
    ASSERT_TRUE(injected) << classic;
    EXPECT_EQ(f->TileDown[other], 0) << classic;
    const auto cells = Cells();
    auto [x, y] = Centre(f->TileImage[other]);
    host_->PushMouseUp(x + 60, y);
    Application->ProcessMessages();
    EXPECT_EQ(Cells(), cells) << classic;
    EXPECT_EQ(f->MoveCount, 2) << classic;
  }
}

TEST_F(MovesTest, AClickAsSoonAsTheBoardShowsSlides) {
  NewScreen();
  WriteFile("Tavra.ini", {4, 0, 0, 0, 0, 1, 0, 0, 1});
  bool clicked = false;
  host_->on_poll = [&] {
    TImage* t = form_ ? form_->TileImage[14] : nullptr;
    if (clicked || !t || !t->Visible() || t->Left() == 0) return;
    clicked = true;
    PushClick(t);
  };
  Application->CreateForm(form_);
  ASSERT_TRUE(clicked);
  EXPECT_EQ(form_->Grid[3][3], 14);
  ExpectImagesAtOffsets();
}

TEST_F(MovesTest, AMarkedTileMissingFromTheBoardMovesNothing) {
  TForm1* f = StartBoard(4, false);
  f->Playing = 1;
  f->Grid[1][1] = 0;  // tile 5 is nowhere
  const auto cells = Cells();
  f->TileDown[5] = 1;
  f->TileReleased(30, 0);
  EXPECT_EQ(Cells(), cells);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(f->MoveCount, 0);
  EXPECT_EQ(f->ShiftDir | f->MoveBusy, 0);
}

TEST_F(MovesTest, ARotationHidesItsWrappingTileAndShowsThreeFrames) {
  struct Dir {
    int dx, dy;  // the drag, and the way the line moves
  };
  for (int n : {4, 5, 6})
    for (Dir d : {Dir{0, -1}, Dir{1, 0}, Dir{0, 1}, Dir{-1, 0}}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " drag=" << d.dx << "," << d.dy);
      TForm1* f = StartBoard(n, false);
      const auto home = f->TilePos;
      const auto cells = Cells();
      const int pressed = n + 1;  // cell (1, 1)
      const bool column = d.dx == 0;
      const bool toward_start = d.dx + d.dy < 0;
      const int wrap = column ? (toward_start ? 1 : (n - 1) * n + 1) : (toward_start ? n : 2 * n - 1);
      struct Seen {
        bool visible;
        int x, y;  // from the tile's place before the move
        bool operator==(const Seen&) const = default;
      };
      std::vector<std::vector<Seen>> frames;
      std::vector<bool> board_kept;
      host_->on_poll = [&] {
        if (!f->MoveBusy) return;
        std::vector<Seen> v;
        for (int t = 0; t < n * n; ++t)
          v.push_back({f->TileImage[t]->Visible(), f->TileImage[t]->Left() - f->BoardLeft - home[t].X,
                       f->TileImage[t]->Top() - f->BoardTop - home[t].Y});
        frames.push_back(v);
        board_kept.push_back(Cells() == cells && f->TilePos == home);
      };
      DragTile(pressed, 5 * d.dx, 5 * d.dy);
      host_->on_poll = nullptr;
      // Messages are processed after frames 1 and 2 and at the end, and the
      // board is rewritten only after frame 3.
      ASSERT_EQ(frames.size(), 3u);
      EXPECT_EQ(board_kept, (std::vector<bool>{true, true, false}));
      for (int k = 0; k < 3; ++k)
        for (int t = 0; t < n * n; ++t) {
          const bool on_line = column ? t % n == 1 : t / n == 1;
          Seen want{true, 0, 0};
          if (on_line && t != wrap) want = {true, 17 * (k + 1) * d.dx, 17 * (k + 1) * d.dy};
          if (t == wrap) want = k < 2 ? Seen{false, 0, 0} : Seen{true, -51 * (n - 1) * d.dx, -51 * (n - 1) * d.dy};
          EXPECT_EQ(frames[k][t], want) << "frame " << k + 1 << " tile " << t;
        }
      ExpectImagesAtOffsets();
    }
}

// A classic 4 x 4 game one slide away from solved: tile 14 in the corner.
class SolvedTest : public MovesTest {
 protected:
  TForm1* OneSlideFromSolved() {
    TForm1* f = StartBoard(4, true);
    f->LightsOn = 1;
    ClickTile(14);
    f->Playing = 1;
    // Start-up waits 600 + 12 x 50 + 1500 ms and the slide none: the game
    // starts 2.7 s into the host's clock, counted in days.
    EXPECT_EQ(host_->ElapsedMs(), 2700u);
    f->StartTime = 2.7 / 86400;
    f->Timer1->SetEnabled(true);
    host_->AdvanceMs(7000);
    Application->ProcessMessages();
    host_->sounds_played.clear();
    return f;
  }
  // Whether the lights that have a picture all show their lit one (1), all
  // their unlit one (0), or a mixture (-1).
  int AllLit() const {
    int lit = 0, set = 0;
    for (int i = 1; i <= 24; ++i) {
      const TBitmap* b = form_->Led[i]->Picture()->Bitmap();
      if (b->Width() == 0) continue;  // never given a picture
      ++set;
      const TBitmap* on = (i <= 12 ? form_->leda : form_->ledav)->Picture()->Bitmap();
      const int px = i <= 12 ? 2 : 1, py = i <= 12 ? 1 : 2;
      lit += b->PixelRGB(px, py) == on->PixelRGB(px, py);
    }
    return lit == set ? 1 : lit == 0 ? 0 : -1;
  }
  bool EveryLightHasAPicture() const {
    for (int i = 1; i <= 24; ++i)
      if (form_->Led[i]->Picture()->Bitmap()->Width() == 0) return false;
    return true;
  }
};

TEST_F(SolvedTest, TheClockStopsFirstThenStatusAndAllLightsBlinkTenTimes) {
  TForm1* f = OneSlideFromSolved();
  ASSERT_EQ(f->GameSeconds, 7);
  struct Seen {
    TColor colour;
    int lit;
    bool ticking;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  host_->on_poll = [&] {
    if (!f->SolvedShow) return;
    seen.push_back({f->mesaj2->Font()->Color(), AllLit(), f->Timer1->Enabled()});
    host_->AdvanceMs(1000);  // a clock still running would count these
  };
  ClickTile(14);
  host_->on_poll = nullptr;
  // The processing before the sound, then the 20 halves of the blink.
  std::vector<Seen> expected{{0x573302, 1, false}};
  for (int i = 0; i < 10; ++i) {
    expected.push_back({0xF8F0A0, 0, false});
    expected.push_back({0x573302, 1, false});
  }
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(EveryLightHasAPicture());  // the blink sets all 24, used or not
  EXPECT_EQ(f->GameSeconds, 7);
  EXPECT_EQ(f->Score, 10000 - 7 - 1);
  EXPECT_EQ(f->label1->Caption(), "1");
  ASSERT_GE(Played().size(), 2u);
  EXPECT_EQ(Played()[0], SoundId(1));
  EXPECT_EQ(Played()[1], SoundId(5));
  EXPECT_EQ(f->PanelOpen, 1);  // a record: the top list opens after the blink
  EXPECT_EQ(f->MoveBusy | f->SolvedShow, 0);
}

TEST_F(SolvedTest, ACloseRequestDuringTheBlinkEndsTheProgramAfterIt) {
  TForm1* f = OneSlideFromSolved();
  bool asked = false;
  host_->on_poll = [&] {
    if (f->SolvedShow && !asked) {
      asked = true;
      host_->PushCloseRequest();
    }
  };
  ClickTile(14);
  host_->on_poll = nullptr;
  ASSERT_TRUE(asked);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Exists("Tavra.ini"));
  // The blink ran out and the record test followed it.
  EXPECT_EQ(f->SolvedShow | f->Playing | f->MoveBusy, 0);
  EXPECT_EQ(f->mesaj2->Font()->Color(), 0x573302u);
  EXPECT_EQ(AllLit(), 1);
  EXPECT_EQ(f->Score, 10000 - 7 - 1);
  EXPECT_EQ(f->TopEntryPending, 1);
}

}  // namespace
