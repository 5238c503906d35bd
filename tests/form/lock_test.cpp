// The board lock: input that arrives at a processing point of a handler that
// resets, deals or closes a screen onto the board finds the board whole.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "form_fixture.h"

namespace {

class LockTest : public FormTest {
 public:
  using FormTest::PushClick;
  // Settings record: size, level, classic, lights, sound, hints.
  TForm1* StartWith(int n, bool classic, bool lights = true) {
    NewScreen();
    WriteFile("Tavra.ini", {static_cast<uint8_t>(n), 0, 0, 0, 0, static_cast<uint8_t>(classic),
                            static_cast<uint8_t>(lights), 1, 1});
    Application->CreateForm(form_);
    top_at_start_ = ReadFile("Tavra.top");
    host_->sounds_played.clear();
    return form_;
  }
  // A press on what stands in cell (x, y) of the grid as it is now, and a
  // release (dx, dy) away.
  void QueueDrag(int x, int y, int dx, int dy) {
    const int32_t t = form_->Grid[x][y];
    int px = form_->BoardLeft + 51 * x + 25, py = form_->BoardTop + 51 * y + 25;
    if (t >= 0 && t < game::TileCount) {
      px = form_->TileImage[t]->Left() + 25;
      py = form_->TileImage[t]->Top() + 25;
    }
    host_->PushMouseDown(px, py);
    host_->PushMouseMove(px + dx, py + dy);
    host_->PushMouseUp(px + dx, py + dy);
  }

  // Every tile once on the board, each at its cell and shown, the rest
  // hidden; labels and origin of the size; flags 0 or 1; no record.
  void ExpectWholeAndNoRecord() {
    TForm1* f = form_;
    const int n = f->BoardSize;
    ASSERT_TRUE(n >= 4 && n <= 6) << n;
    const bool classic = f->ClassicStyle != 0;
    const int shown = classic ? n * n - 1 : n * n;
    std::multiset<int32_t> cells, want;
    for (int t = 0; t < shown; ++t) want.insert(t);
    if (classic) want.insert(game::EmptyCell);
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        const int32_t t = f->Grid[x][y];
        cells.insert(t);
        if (t < 0 || t >= shown) continue;
        EXPECT_EQ(f->TilePos[t], (game::TTilePos{51 * x, 51 * y})) << t;
        EXPECT_EQ(At(f->TileImage[t]), std::make_pair(f->BoardLeft + 51 * x, f->BoardTop + 51 * y)) << t;
      }
    EXPECT_EQ(cells, want);
    if (!Application->Terminated()) {
      for (int t = 0; t < game::TileCount; ++t)
        EXPECT_EQ(f->TileImage[t]->Visible(), !f->PanelOpen && t < shown) << t;
    }
    EXPECT_EQ((game::Point{f->BoardLeft, f->BoardTop}), game::BoardOrigin(n, f->AreaLeft, f->AreaTop));
    EXPECT_EQ(f->AntiAliasLabel7->Caption(), game::SizeText(n));
    EXPECT_EQ(f->AntiAliasLabel8->Caption(), game::PieceCountText(n, classic));
    for (int t = 0; t < game::TileCount; ++t) EXPECT_EQ(f->TileDown[t], 0) << t;
    for (uint8_t flag : {f->Playing, f->Paused, f->PanelOpen, f->MoveBusy, f->SolvedShow, f->TopEntryPending,
                         f->SizeStepUp, f->ClassicStyle, f->LightsOn, f->SoundOn, f->HintsOn})
      EXPECT_LE(flag, 1);
    EXPECT_EQ(f->MoveBusy | f->SolvedShow | f->ShiftDir, 0);
    // A game runs on a dealt board with its clock, or no game runs.
    if (f->Playing) {
      EXPECT_FALSE(game::IsSolved(f->Grid, n, classic));
    }
    EXPECT_EQ(f->Timer1->Enabled(), f->Playing && !f->Paused);
    EXPECT_EQ(f->TopEntryPending, 0);
    EXPECT_EQ(ReadFile("Tavra.top"), top_at_start_);
    for (int s : Played()) EXPECT_NE(s, SoundId(5));
  }

  std::vector<uint8_t> top_at_start_;
};

TEST_F(LockTest, ADragQueuedBehindAStyleOrSizeClickIsRefused) {
  struct Case {
    const char* name;
    int n;
    bool classic;
    std::function<void(TForm1*)> before;
    TLbSpeedButton* TForm1::*button;
    int x, y, dx, dy;  // the cell dragged and the drag
  };
  const Case cases[] = {
      // The modern release would rotate the bottom row through its empty
      // cell, or a whole column of the classic board that is then reset.
      {"style", 4, true, nullptr, &TForm1::Button3, 2, 3, 30, 0},
      {"style, full column", 4, true, nullptr, &TForm1::Button3, 1, 0, 0, 30},
      // A 4 x 4 board left by a classic 5 x 5 one: the size is 5 before the
      // grid is, and tile 4 is found in the old fifth column.
      {"size", 5, true,
       [](TForm1* f) {
         f->SizeStepUp = 0;
         f->Button2Click(f->Button2);
         f->Button3Click(f->Button3);
       },
       &TForm1::Button2, 0, 1, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1* f = StartWith(c.n, c.classic);
    if (c.before) c.before(f);
    host_->sounds_played.clear();
    PushClick(f->*c.button);
    QueueDrag(c.x, c.y, c.dx, c.dy);
    Application->ProcessMessages();
    Application->ProcessMessages();
    ExpectWholeAndNoRecord();
    // The drag moved nothing: the new board is in solved order.
    EXPECT_TRUE(game::IsSolved(f->Grid, f->BoardSize, f->ClassicStyle != 0));
    // Only the click of the button: no slide, no rotation.
    for (int s : Played()) EXPECT_TRUE(s == SoundId(3) || s == SoundId(7)) << s;
  }
}

// The end of a paused game brings the faces back before its reset: a slide
// there that solves the board would open the top list under the reset.
TEST_F(LockTest, ASlideInsideTheEndOfAPausedGameIsRefused) {
  TForm1* f = StartWith(4, true);
  QueueDrag(2, 3, 0, 0);
  Application->ProcessMessages();  // tile 14 into the corner: one slide from solved
  ASSERT_EQ(f->Grid[3][3], 14);
  f->Playing = 1;
  f->StartTime = Application->NowMs() / 86400000.0;
  f->Timer1->SetEnabled(true);
  f->Button8Click(f->Button8);
  ASSERT_EQ(f->Paused, 1);
  PushClick(f->Button11);
  QueueDrag(3, 3, 0, 0);
  Application->ProcessMessages();
  Application->ProcessMessages();
  EXPECT_EQ(f->mesaj2->Caption(), "finished");
  EXPECT_EQ(f->PanelOpen, 0);
  EXPECT_TRUE(game::IsSolved(f->Grid, 4, true));
  ExpectWholeAndNoRecord();
}

// The lights switched on during the slide that solves a game check the board
// only after the slide: the solved sequence, its record screen and a close
// of that screen come after the slide's tile has reached its cell.
TEST_F(LockTest, LightsSwitchedOnDuringASolvingSlideCheckTheBoardAfterIt) {
  TForm1* f = StartWith(4, true, false);
  QueueDrag(2, 3, 0, 0);
  Application->ProcessMessages();  // tile 14 into the corner: one slide from solved
  f->Playing = 1;
  f->StartTime = Application->NowMs() / 86400000.0;
  f->Timer1->SetEnabled(true);
  bool closed = false;
  host_->on_poll = [&] {
    if (closed || !f->inch->Visible()) return;
    closed = true;
    PushClick(f->inch);
  };
  QueueDrag(3, 3, 0, 0);
  PushClick(f->Button4);
  Application->ProcessMessages();
  host_->on_poll = nullptr;
  ASSERT_TRUE(closed);
  EXPECT_EQ(f->LightsOn, 1);
  EXPECT_EQ(f->PanelOpen | f->Playing | f->MoveBusy, 0);
  EXPECT_TRUE(game::IsSolved(f->Grid, 4, true));
  for (int t = 0; t < 15; ++t) {
    EXPECT_EQ(f->TilePos[t], (game::TTilePos{51 * (t % 4), 51 * (t / 4)})) << t;
    EXPECT_EQ(At(f->TileImage[t]), std::make_pair(f->BoardLeft + f->TilePos[t].X, f->BoardTop + f->TilePos[t].Y));
  }
}

// A cell that holds no tile (the empty cell, or a value past the tiles) is
// never read as a tile image: the move it would take part in does nothing.
TEST_F(LockTest, AMoveThroughACellThatHoldsNoTileDoesNothing) {
  struct Case {
    const char* name;
    bool classic;
    int x, y;  // the cell given no tile
    int32_t value;
    std::function<void(TForm1*)> move;
  };
  const Case cases[] = {
      {"row", false, 3, 1, game::EmptyCell,
       [](TForm1* f) {
         f->TileDown[5] = 1;
         f->TileReleased(30, 0);
       }},
      {"column", false, 1, 3, 36,
       [](TForm1* f) {
         f->TileDown[5] = 1;
         f->TileReleased(0, 30);
       }},
      // The empty cell slid into a second empty cell above it.
      {"slide", true, 3, 2, game::EmptyCell, [](TForm1* f) { f->SlideTile(3, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1* f = StartWith(4, c.classic);
    f->Grid[c.x][c.y] = c.value;
    const game::Grid grid = f->Grid;
    const game::TilePosTable pos = f->TilePos;
    c.move(f);
    f->TileDown.fill(0);
    EXPECT_EQ(f->Grid, grid);
    EXPECT_EQ(f->TilePos, pos);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(f->MoveBusy | f->ShiftDir, 0);
  }
}

// What a handler does before its first processing point, and the handler.
struct Trigger {
  const char* name;
  int n;
  bool classic, lights;
  std::function<void(TForm1*)> before;
  std::function<void(TForm1*)> run;
};

const Trigger kTriggers[] = {
    {"size", 5, true, true,
     [](TForm1* f) {
       f->SizeStepUp = 0;
       f->Button2Click(f->Button2);
       f->Button3Click(f->Button3);
     },
     [](TForm1* f) { f->Button2Click(f->Button2); }},
    {"style_classic", 4, true, true, nullptr, [](TForm1* f) { f->Button3Click(f->Button3); }},
    {"style_modern", 5, false, true, nullptr, [](TForm1* f) { f->Button3Click(f->Button3); }},
    {"start", 4, true, true, nullptr, [](TForm1* f) { f->Button5Click(f->Button5); }},
    // The lights switched on check the board: not the solved one of a game.
    {"start_lights_off", 5, false, false, nullptr, [](TForm1* f) { f->Button5Click(f->Button5); }},
    {"end", 5, false, true, [](TForm1* f) { f->Button5Click(f->Button5); },
     [](TForm1* f) { f->Button11Click(f->Button11); }},
    {"end_paused", 4, true, true,
     [](TForm1* f) {
       f->Button5Click(f->Button5);
       f->Button8Click(f->Button8);
     },
     [](TForm1* f) { f->Button11Click(f->Button11); }},
    {"close_top_list", 6, false, true, [](TForm1* f) { f->Button10Click(f->Button10); },
     [](TForm1* f) { f->inchClick(f->inch); }},
    {"close_help", 4, true, false, [](TForm1* f) { f->Button7Click(f->Button7); },
     [](TForm1* f) { f->inchClick(f->inch); }},
};

void PrintTo(const Trigger& t, std::ostream* os) { *os << t.name; }

class LockTableTest : public LockTest, public ::testing::WithParamInterface<Trigger> {};

// Every bar action and two tile drags, each queued at every processing
// point of the handler in turn, to its last, however many it has.
TEST_P(LockTableTest, InputAtEveryProcessingPointFindsTheBoardWhole) {
  const Trigger& trig = GetParam();
  using Action = std::function<void(LockTest&, TForm1*)>;
  auto click = [](TLbSpeedButton* TForm1::*b) -> Action {
    return [b](LockTest& t, TForm1* f) { t.PushClick(f->*b); };
  };
  const std::pair<const char*, Action> actions[] = {
      {"start", click(&TForm1::Button5)},
      {"pause", click(&TForm1::Button8)},
      {"end", click(&TForm1::Button11)},
      {"size", click(&TForm1::Button2)},
      {"style", click(&TForm1::Button3)},
      {"level", click(&TForm1::Button1)},
      {"lights", click(&TForm1::Button4)},
      {"sound", click(&TForm1::Button9)},
      {"hints", click(&TForm1::LbSpeedButton4)},
      {"top list", click(&TForm1::Button10)},
      {"help", click(&TForm1::Button7)},
      {"exit", click(&TForm1::Button6)},
      {"drag right", [](LockTest& t, TForm1* f) { t.QueueDrag(f->BoardSize - 2, f->BoardSize - 1, 30, 0); }},
      {"drag down", [](LockTest& t, TForm1*) { t.QueueDrag(0, 1, 0, 30); }},
  };
  for (const auto& entry : actions) {
    // Named, not bound: clang 14 cannot capture a structured binding.
    const char* action_name = entry.first;
    const Action& action = entry.second;
    for (int point = 1;; ++point) {
      SCOPED_TRACE(testing::Message() << action_name << " at point " << point);
      TForm1* f = StartWith(trig.n, trig.classic, trig.lights);
      if (trig.before) trig.before(f);
      int polls = 0;
      bool injected = false;
      host_->on_poll = [&] {
        if (injected || ++polls < point) return;
        injected = true;
        action(*this, f);
      };
      trig.run(f);
      host_->on_poll = nullptr;
      Application->ProcessMessages();
      Application->ProcessMessages();
      ExpectWholeAndNoRecord();
      if (!injected) break;  // the handler ended before this point
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, LockTableTest, ::testing::ValuesIn(kTriggers),
                         [](const testing::TestParamInfo<Trigger>& i) { return std::string(i.param.name); });

}  // namespace
