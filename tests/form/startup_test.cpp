// Start-up, the layout on several screens, the two refusals, and the exit.
#include <gtest/gtest.h>

#include <map>

#include "form/Project1.h"
#include "form_fixture.h"

namespace {

TEST_F(FormTest, StartupEndsWithSolvedBoardAndNoGame) {
  TForm1* f = Start();
  // No settings file: the modern 5 x 5 board at level 01.
  EXPECT_EQ(f->BoardSize, 5);
  EXPECT_EQ(f->ClassicStyle, 0);
  EXPECT_EQ(f->Level, 0);
  // One check covers all six flags by OR-ing them; on a failure the printed value is the combined
  // bits, not the flag that was set.
  EXPECT_EQ(f->Playing | f->Paused | f->PanelOpen | f->MoveBusy | f->SolvedShow | f->TopEntryPending, 0);
  EXPECT_EQ(f->SizeStepUp, 1);
  EXPECT_EQ(f->MoveCount, 0);
  EXPECT_EQ(f->Score, 10000);
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->mesaj2->Caption(), "testing");
  EXPECT_EQ(f->mesaj->Caption(), "Tavra v1.0");
  EXPECT_EQ(f->label1->Caption(), "0");
  EXPECT_EQ(f->label2->Caption(), "00 : 00");
  EXPECT_EQ(f->Label_score->Caption(), "10000");
  EXPECT_EQ(f->AntiAliasLabel7->Caption(), "5 x 5");
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "25");
  EXPECT_EQ(f->AntiAliasLabel9->Caption(), "01");
  // Grid is indexed column first: Grid[2][1] holds 1 * 5 + 2 = 7. The modern board has no gap, so
  // its last corner, Grid[4][4], holds tile 24.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(f->Grid[x][y], y * 5 + x);
  // There are 36 tile images whatever the size, enough for 6 x 6, and a smaller board hides the
  // rest. Tile 7 is in column 2 of row 1, so it lies 102 pixels right of the board's corner and 51
  // below it.
  for (int t = 0; t < 36; ++t) {
    EXPECT_EQ(f->TileImage[t]->Visible(), t < 25) << t;
    if (t < 25) {
      EXPECT_EQ(At(f->TileImage[t]), std::make_pair(f->BoardLeft + 51 * (t % 5), f->BoardTop + 51 * (t / 5)));
    }
  }
  // Each side of the board owns six light numbers: 1 to 6, 7 to 12, 13 to 18 and 19 to 24. With
  // five tiles to a side, the last of each six stays hidden.
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(f->Led[i]->Visible(), i % 6 != 0) << i;
  // The start-up sound alone, and no file written.
  EXPECT_EQ(Played(), std::vector<int>{SoundId(4)});
  EXPECT_FALSE(Exists("Tavra.ini"));
  EXPECT_TRUE(host_->window_shown);
  EXPECT_TRUE(host_->stay_on_top);
  EXPECT_TRUE(host_->icon_set);
  EXPECT_EQ(host_->icon_width, 32);
  EXPECT_FALSE(Application->Terminated());
}

// A screen size with the corners expected for the play area and the title card, in screen pixels.
// The card keeps the same offset from the play area on each screen: 112 + 250 = 362 and 144 + 145
// = 289.
struct Placement {
  int w, h;
  int area_left, area_top;
  int splash_left, splash_top;
};

class PlacementTest : public FormTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, EverythingIsPlacedFromThePlayArea) {
  const Placement p = GetParam();
  TForm1* f = Start(p.w, p.h);
  const int L = p.area_left, T = p.area_top;
  EXPECT_EQ(f->AreaLeft, L);
  EXPECT_EQ(f->AreaTop, T);
  EXPECT_EQ(host_->window_bounds.w, p.w);
  EXPECT_EQ(host_->window_bounds.h, p.h);
  EXPECT_EQ(At(f->splash), std::make_pair(p.splash_left, p.splash_top));
  EXPECT_EQ(At(f->Image100), std::make_pair(p.splash_left + 72, p.splash_top + 67));
  // Offsets from the play area's corner. The order of the rows is checked as well, lowest control
  // first, so a new control must be entered at its place in the stack.
  const std::vector<std::pair<TControl*, std::pair<int, int>>> table = {
      {f->Image98, {0, 0}},       {f->st, {33, 51}},          {f->dr, {632, 51}},
      {f->bara, {0, 390}},        {f->mesaj2, {204, 423}},    {f->mesaj, {499, 423}},
      {f->label1, {641, 187}},    {f->label2, {641, 277}},    {f->Label_score, {641, 97}},
      {f->Button5, {342, 422}},   {f->Button8, {387, 422}},   {f->Button11, {432, 422}},
      {f->Button4, {38, 440}},    {f->Button9, {88, 440}},    {f->LbSpeedButton4, {138, 440}},
      {f->Button7, {638, 422}},   {f->Button10, {688, 422}},  {f->Button6, {738, 422}},
      {f->Button2, {38, 405}},    {f->Button3, {88, 405}},    {f->Button1, {138, 405}},
      {f->AntiAliasLabel7, {42, 97}}, {f->AntiAliasLabel8, {42, 187}}, {f->AntiAliasLabel9, {42, 277}},
  };
  for (const auto& [c, pos] : table) {
    EXPECT_EQ(At(c), std::make_pair(L + pos.first, T + pos.second)) << c->Name();
    EXPECT_TRUE(c->Visible()) << c->Name();
  }
  // Later rows lie above earlier ones; the board's tiles above them all.
  const auto& z = f->Controls();
  auto index = [&](TControl* c) { return std::find(z.begin(), z.end(), c) - z.begin(); };
  // Comparing neighbours is enough: if each row lies above the one before it, the whole table is
  // in order.
  for (size_t k = 1; k < table.size(); ++k) EXPECT_LT(index(table[k - 1].first), index(table[k].first));
  EXPECT_GT(index(f->TileImage[0]), index(f->AntiAliasLabel9));
  EXPECT_GT(index(f->Image98), index(f->splash));
}

// The smallest screen accepted, a larger one, and that one with a pixel more each way. The margins
// are those of a centred 800 x 480 area: (1024 - 800) / 2 = 112 and (768 - 480) / 2 = 144. The odd
// pixel of 1025 x 769 is dropped.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(Placement{800, 600, 0, 60, 250, 205},
                                           Placement{1024, 768, 112, 144, 362, 289},
                                           Placement{1025, 769, 112, 144, 362, 289}));

TEST_F(FormTest, TitleTileSlidesIntoItsGapInTwelveSteps) {
  NewScreen();
  std::vector<int> tops;
  // Start-up runs inside CreateForm, so the hook must be set before it, and may fire before the
  // form or its title image exists. Only a changed position is kept, so the number of polls
  // between two steps does not matter.
  host_->on_poll = [&] {
    if (form_ && form_->Image100 && (tops.empty() || tops.back() != form_->Image100->Top()))
      tops.push_back(form_->Image100->Top());
  };
  Application->CreateForm(form_);
  const int top0 = form_->splash->Top() + 43;
  // Twelve steps give thirteen positions, counting the first. This is an ASSERT because the loop
  // below reads tops[12], which is 43 + 24 = 67 below the card's top, the resting place checked in
  // the placement test.
  ASSERT_GE(tops.size(), 13u);
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(tops[i], top0 + 2 * i);
}

TEST_F(FormTest, SavedOptionsShapeTheFirstBoard) {
  // The record has nine bytes: the size in four, low byte first, the level counted from 0, then
  // the flags for classic style, lights, sound and hints. Level byte 2 therefore shows as "03".
  // The file must be there before CreateForm, which reads it.
  NewScreen();
  // Size 6, level 03, classic, lights off, sound off, hints on.
  WriteFile("Tavra.ini", {0x06, 0, 0, 0, 0x02, 0x01, 0x00, 0x00, 0x01});
  Application->CreateForm(form_);
  TForm1* f = form_;
  EXPECT_EQ(f->AntiAliasLabel7->Caption(), "6 x 6");
  // Classic play keeps one cell empty, so 36 cells hold 35 pieces, tiles 0 to 34. Image 35 belongs
  // to the gap in the corner and is hidden.
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "35");
  EXPECT_EQ(f->AntiAliasLabel9->Caption(), "03");
  EXPECT_EQ(f->Grid[5][5], game::EmptyCell);
  EXPECT_FALSE(f->TileImage[35]->Visible());
  EXPECT_TRUE(f->TileImage[34]->Visible());
  for (int i = 1; i <= 24; ++i) EXPECT_FALSE(f->Led[i]->Visible());
  // Colour faces on every tile, hidden ones too.
  for (int t = 0; t < 36; ++t) {
    // Tile t takes its face from Image[62 + t], tile 35 from Image[97]. The pixels are compared
    // row by row, three bytes each, once the widths are known to agree, since memcmp reads the
    // face's width from both.
    const TBitmap* face = f->TileImage[t]->Picture()->Bitmap();
    const TBitmap* source = f->Image[62 + t]->Picture()->Bitmap();
    ASSERT_EQ(face->Width(), source->Width());
    for (int row = 0; row < face->Height(); ++row)
      ASSERT_EQ(0, memcmp(face->ScanLine(row), source->ScanLine(row), face->Width() * 3)) << t;
  }
  // Sound off: the start-up sound plays all the same.
  EXPECT_EQ(Played(), std::vector<int>{SoundId(4)});
}

TEST_F(FormTest, SmallScreenIsRefusedBeforeAnything) {
  // Each size misses the minimum by one pixel in one direction only, so the width and the height
  // are tested apart.
  for (auto [w, h] : {std::pair{799, 600}, std::pair{800, 599}}) {
    NewScreen(w, h);
    EXPECT_EQ(Project1Main(), 0);
    EXPECT_EQ(host_->error_boxes, std::vector<std::string>{"Minimum video mode required is 800x600!"});
    EXPECT_FALSE(host_->window_created);
    EXPECT_TRUE(host_->sounds_played.empty());
    EXPECT_FALSE(Exists("Tavra.ini"));
    EXPECT_EQ(Form1, nullptr);
  }
}

// 15 bits, and a display whose depth cannot be read (an 8-bit X screen).
TEST_F(FormTest, ShallowColourDepthIsRefusedOverTheTitleCard) {
  for (int bpp : {15, host::Host::kDepthUnreadable}) {
    SCOPED_TRACE(bpp);
    NewScreen(1024, 768, bpp);
    bool card_visible = false;
    // The state is taken while the box is up, because afterwards the application is already
    // ending. A visible card is not enough: something must also have been presented to the screen.
    host_->on_error_box = [&](const std::string&) {
      card_visible = form_ && form_->splash->Visible() && host_->present_calls > 0;
    };
    Application->CreateForm(form_);
    EXPECT_EQ(host_->error_boxes, std::vector<std::string>{"Minimum color quality is 16 bits per pixel!"});
    EXPECT_TRUE(card_visible);
    EXPECT_TRUE(host_->sounds_played.empty());
    EXPECT_TRUE(Application->Terminated());
    // The application has already ended here. Running the loop shows that a refusal does not go on
    // to save settings as an ordinary exit does.
    RunLoop();
    EXPECT_FALSE(Exists("Tavra.ini"));
  }
}

TEST_F(FormTest, SixteenBitsPerPixelStarts) {
  TForm1* f = Start(1024, 768, 16);
  EXPECT_TRUE(host_->error_boxes.empty());
  EXPECT_TRUE(f->TileImage[0]->Visible());
}

TEST_F(FormTest, CloseRequestRunsTheExitAndWritesTheSettings) {
  TForm1* f = Start();
  host_->PushCloseRequest();
  const uint64_t before = host_->ElapsedMs();
  RunLoop();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ReadFile("Tavra.ini"), (std::vector<uint8_t>{5, 0, 0, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(Played(), (std::vector<int>{SoundId(4), SoundId(3), SoundId(6)}));
  // Measured on the host's clock from before the loop, so the whole exit has to last at least a
  // second and a half.
  EXPECT_GE(host_->ElapsedMs() - before, 1500u);
  for (TControl* c : std::initializer_list<TControl*>{f->Image98, f->st, f->dr, f->bara, f->Button6, f->mesaj,
                                                      f->label2, f->TileImage[0], f->Led[1]})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_TRUE(f->splash->Visible());
  EXPECT_TRUE(f->Image100->Visible());
  EXPECT_EQ(At(f->Image100), std::make_pair(f->splash->Left() + 72, f->splash->Top() + 67));
}

TEST_F(FormTest, ExitWithSoundsOffPlaysOnlyTheExitSound) {
  TForm1* f = Start();
  // Switched off after start-up, so the exit must go by the current option. It silences sound 3,
  // while sounds 4 and 6 play regardless, and the option is saved as 0 in byte 7 of the record.
  f->SoundOn = 0;
  f->Button6Click(nullptr);
  EXPECT_EQ(Played(), (std::vector<int>{SoundId(4), SoundId(6)}));
  EXPECT_EQ(ReadFile("Tavra.ini")[7], 0);
}

TEST_F(FormTest, ExitIsRefusedDuringAGameOrWithAScreenOpen) {
  struct Case {
    const char* state;
    uint8_t playing, paused, panel_open;
  };
  for (Case c : {Case{"running", 1, 0, 0}, Case{"paused", 1, 1, 0}, Case{"screen open", 0, 0, 1}}) {
    TForm1* f = Start();
    f->Playing = c.playing;
    f->Paused = c.paused;
    f->PanelOpen = c.panel_open;
    // Both ways out are tried in each state, the window's close request and then the exit button.
    // ProcessMessages handles the queued request and returns, so the test goes on although the
    // close is refused.
    host_->PushCloseRequest();
    Application->ProcessMessages();
    f->Button6Click(nullptr);
    EXPECT_FALSE(Application->Terminated()) << c.state;
    EXPECT_EQ(Played(), std::vector<int>{SoundId(4)}) << c.state;
    EXPECT_FALSE(Exists("Tavra.ini")) << c.state;
    EXPECT_TRUE(f->bara->Visible()) << c.state;
  }
}

TEST_F(FormTest, CloseRequestDuringTheTitleWaitsForTheEndOfStartup) {
  NewScreen();
  bool sent = false;
  host_->on_poll = [&] {
    // The request is sent once, while the title card is showing. CreateForm must then finish
    // start-up and carry out the exit itself, as no message loop is run afterwards; the check on
    // sent keeps the test from passing without a request.
    if (!sent && form_ && form_->splash->Visible() && host_->window_shown) {
      sent = true;
      host_->PushCloseRequest();
    }
  };
  Application->CreateForm(form_);
  EXPECT_TRUE(sent);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Exists("Tavra.ini"));
  // Start-up ran to its end before the exit took the play area away.
  EXPECT_EQ(form_->AntiAliasLabel7->Caption(), "5 x 5");
  EXPECT_FALSE(form_->TileImage[0]->Visible());
  EXPECT_EQ(Played(), (std::vector<int>{SoundId(4), SoundId(3), SoundId(6)}));
}

TEST_F(FormTest, BarClicksDuringTheBuildWaitForTheEndOfStartup) {
  NewScreen();
  // The bar is up, the board not yet: a click on start, then a close request.
  bool sent = false;
  host_->on_poll = [&] {
    if (!sent && form_ && form_->Button5->Visible() && !form_->TileImage[0]->Visible()) {
      sent = true;
      // The order matters: the click comes first, so that a game is running by the time the close
      // request is handled and refuses it.
      PushClick(form_->Button5);
      host_->PushCloseRequest();
    }
  };
  Application->CreateForm(form_);
  host_->on_poll = nullptr;
  ASSERT_TRUE(sent);
  TForm1* f = form_;
  // The start ran on the finished board; the close found a game running.
  EXPECT_EQ(f->Playing, 1);
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_EQ(f->mesaj2->Caption(), "playing");
  // An unsolved board shows that the start came after the build; had the build run later, it would
  // have put the tiles back in order.
  EXPECT_FALSE(game::IsSolved(f->Grid, 5, false));
  EXPECT_FALSE(Application->Terminated());
  EXPECT_FALSE(Exists("Tavra.ini"));
}

// Copies the three bytes of each pixel row by row, without any padding between rows. The copy
// keeps its values when the bitmap is drawn again, so backgrounds from different moments can be
// compared.
std::vector<uint8_t> Pixels(const TBitmap* b) {
  std::vector<uint8_t> out;
  for (int row = 0; row < b->Height(); ++row) {
    const uint8_t* p = b->ScanLine(row);
    out.insert(out.end(), p, p + b->Width() * 3);
  }
  return out;
}

TEST_F(FormTest, AResetToAnotherSizeRebuildsOnlyTheBoard) {
  NewScreen();
  WriteFile("Tavra.ini", {6, 0, 0, 0, 0, 0, 1, 1, 1});  // 6 x 6 modern, lights on
  Application->CreateForm(form_);
  TForm1* f = form_;
  const game::Grid six = f->Grid;
  const game::TTilePos pos20 = f->TilePos[20];
  const auto background6 = Pixels(f->Image98->Picture()->Bitmap());
  // A mark left on purpose, which the reset has to clear; it is checked near the end.
  f->TileDown[3] = 1;

  // What a handler sees at each processing point of the reset: the new
  // origin and background at once, the board only at the last point.
  std::vector<std::pair<std::string, int>> seen;
  host_->on_poll = [&] {
    // The caption stands for the new origin and background, Grid[3][3] for the board. That cell
    // holds 3 * 6 + 3 = 21 on a solved 6 x 6 board and 3 * 4 + 3 = 15 on a 4 x 4 one, so the pair
    // tells which half of the reset is done.
    const std::pair<std::string, int> now{f->AntiAliasLabel7->Caption(), f->Grid[3][3]};
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  };
  f->BoardSize = 4;
  f->ResetBoard();
  host_->on_poll = nullptr;
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"6 x 6", 21}, {"4 x 4", 21}, {"4 x 4", 15}}));

  // The play area at (112, 144); the 4 x 4 board 298 and 88 into it.
  EXPECT_EQ(f->BoardLeft, 410);
  EXPECT_EQ(f->BoardTop, 232);
  // Cells outside the new size keep their old values: Grid[3][3] becomes 15, but Grid[5][5] still
  // holds what the 6 x 6 board had. Code reading Grid must therefore stop at BoardSize.
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) EXPECT_EQ(f->Grid[x][y], x < 4 && y < 4 ? y * 4 + x : six[x][y]) << x << "," << y;
  EXPECT_EQ(f->TilePos[20], pos20);
  for (int t = 0; t < 36; ++t) {
    EXPECT_EQ(f->TileImage[t]->Visible(), t < 16) << t;
    if (t < 16) {
      EXPECT_EQ(At(f->TileImage[t]), std::make_pair(f->BoardLeft + 51 * (t % 4), f->BoardTop + 51 * (t / 4)));
    }
  }
  // The lights in use, 2 pixels off the board's edges, centred on their
  // column (410 + 23 + 51 x) or row (232 + 23 + 51 y).
  const std::map<int, std::pair<int, int>> lights4 = {
      {1, {433, 227}},  {2, {484, 227}},  {3, {535, 227}},  {4, {586, 227}},   // above
      {7, {433, 438}},  {8, {484, 438}},  {9, {535, 438}},  {10, {586, 438}},  // below
      {13, {405, 255}}, {14, {405, 306}}, {15, {405, 357}}, {16, {405, 408}},  // left
      {19, {616, 255}}, {20, {616, 306}}, {21, {616, 357}}, {22, {616, 408}},  // right
  };
  // Light x + 1 is above column x and light y + 13 left of row y; the other two sides start at 7
  // and 19. The last two numbers of each six go unused at this size. Below the board, 232 + 4 * 51
  // + 2 = 438.
  for (int i = 1; i <= 24; ++i) {
    const auto it = lights4.find(i);
    EXPECT_EQ(f->Led[i]->Visible(), it != lights4.end()) << i;
    if (it != lights4.end()) {
      EXPECT_EQ(At(f->Led[i]), it->second) << i;
    }
  }
  EXPECT_EQ(f->TileDown[3], 0);
  EXPECT_EQ(f->AntiAliasLabel8->Caption(), "36");  // the reset leaves the piece count

  // Tints never add up: 4, then 5, then 4 again gives the first background.
  const auto background4 = Pixels(f->Image98->Picture()->Bitmap());
  EXPECT_NE(background4, background6);
  f->BoardSize = 5;
  f->LightsOn = 0;
  f->ResetBoard();
  // Lights off: all hidden, those of the size placed all the same.
  for (int i = 1; i <= 24; ++i) EXPECT_FALSE(f->Led[i]->Visible()) << i;
  // Above the last column of the 5 x 5 board at (385, 206).
  EXPECT_EQ(At(f->Led[5]), std::make_pair(612, 201));
  f->BoardSize = 4;
  f->ResetBoard();
  // Equal only if each reset tints a fresh background. A tint laid over the previous one would
  // still carry the 5 x 5 board's.
  EXPECT_EQ(Pixels(f->Image98->Picture()->Bitmap()), background4);
}

TEST_F(FormTest, SettingsThatCannotBeWrittenLeaveTheExitGoingOn) {
  NewScreen();
  // A folder under the file's name makes the write fail for any user, root included, which a
  // permission bit would not.
  std::filesystem::create_directory(Dir() + "Tavra.ini");
  Application->CreateForm(form_);
  // A folder of that name counts as no file: the modern defaults.
  EXPECT_EQ(form_->ClassicStyle, 0);
  form_->Button6Click(nullptr);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(std::filesystem::is_directory(Dir() + "Tavra.ini"));
  EXPECT_EQ(Played().back(), SoundId(6));
}

}  // namespace
