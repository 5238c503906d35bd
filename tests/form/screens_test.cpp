// The top-list file at start-up, the top-list and help screens, the links.
#include <gtest/gtest.h>

#include <algorithm>

#include "form_fixture.h"
#include "game/toplist.h"

namespace {

// Adds nothing to FormTest but a suite name. The tests mostly call click handlers such as
// Button10Click directly, so they check what a handler does and not whether the pointer reaches
// its button.
class ScreensTest : public FormTest {};

TEST_F(ScreensTest, MissingTopListIsWrittenAsTheDefaultTable) {
  TForm1* f = Start();
  const auto bytes = ReadFile("Tavra.top");
  EXPECT_EQ(bytes.size(), 177u);
  // 29 and 9 are the lengths of the first two lines. Each cell is followed by a tab, the last one
  // too, and each line ends in CR LF: 14 + 3 x 3 characters, 4 tabs and 2 end bytes make 29.
  const std::string head(bytes.begin(), bytes.begin() + 29 + 9);
  EXPECT_EQ(head, "classic/modern\t4x4\t5x5\t6x6\t\r\n\t0\t0\t0\t\r\n");
  EXPECT_EQ(f->sag->Cells(0, 12), "colors");
}

TEST_F(ScreensTest, TopListIsReadAsStoredEvenWhenShort) {
  NewScreen();
  // Three lines ended by a bare line feed, the last by the end of the file, with fewer cells than
  // the table has. What the file lacks must read as empty cells, not as default text.
  WriteFile("Tavra.top", {'h', '\n', '\t', '7', '\n', 'n', 'u', 'm', '\t', 'a', 'b', 'c'});
  Application->CreateForm(form_);
  EXPECT_EQ(form_->sag->Cells(0, 0), "h");
  EXPECT_EQ(form_->sag->Cells(1, 1), "7");
  EXPECT_EQ(form_->sag->Cells(1, 2), "abc");
  EXPECT_EQ(form_->sag->Cells(2, 2), "");
  EXPECT_EQ(form_->sag->Cells(0, 12), "");
  EXPECT_EQ(ReadFile("Tavra.top").size(), 12u);  // not rewritten
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(ScreensTest, ALargerTableInTheFileGrowsTheGridAndIsWrittenBackWhole) {
  NewScreen();
  std::string file;
  // The fifth column holds the row number, so a lost or shifted row shows up in the checks below.
  for (int r = 0; r < 14; ++r) file += "a\tb\tc\td\t" + std::to_string(r) + "\t\r\n";
  WriteFile("Tavra.top", Bytes(file));
  Application->CreateForm(form_);
  EXPECT_EQ(form_->sag->ColCount(), 5);
  EXPECT_EQ(form_->sag->RowCount(), 14);
  EXPECT_EQ(form_->sag->Cells(4, 13), "13");
  // Cells are addressed column first. Classic at level 0 on a 4 x 4 board means column 1, with the
  // score in row 1 and the name in row 2. The name field was given no text, so the old "b" in row
  // 2 becomes an empty cell.
  form_->ClassicStyle = 1;
  form_->Level = 0;
  form_->BoardSize = 4;
  form_->Score = 77;
  form_->StoreTopEntry();
  const std::string row1 = "a\t77\tc\td\t1\t\r\n", row2 = "a\t\tc\td\t2\t\r\n";
  const auto bytes = ReadFile("Tavra.top");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
  // The leading line end pins row 1 to the start of a line, and joining the two strings requires
  // row 2 to follow it directly.
  EXPECT_NE(text.find("\r\n" + row1 + row2), std::string::npos) << text;
  EXPECT_NE(text.find("\r\na\tb\tc\td\t13\t\r\n"), std::string::npos) << text;
}

// A damaged file past the byte bound or the cell cap: the game starts with
// the records that lie within them, and the next record keeps them.
TEST_F(ScreensTest, AFilePastTheBoundsKeepsItsRecordsThroughTheNextRecord) {
  // Indexed row first, the reverse of the grid: table[12][3] is read back below as Cells(3, 12).
  std::vector<std::vector<std::string>> table(game::TopRows, std::vector<std::string>(game::TopColumns));
  for (const game::TopCell& c : game::DefaultTopCells()) table[size_t(c.row)][size_t(c.col)] = c.text;
  table[1][1] = "9865", table[2][1] = "abc";
  table[11][3] = "9001", table[12][3] = "zed";
  const std::string stored = game::EncodeTopFile(table);
  // Both files begin with the complete table and carry the damage behind it: one a single cell as
  // long as the whole byte bound, the other a line of 200000 empty cells.
  const std::string files[] = {
      stored + "tail\t" + std::string(game::MaxTopFileBytes, 'x') + "\r\n",
      stored + std::string(200000, '\t') + "\r\n",
  };
  for (const std::string& file : files) {
    NewScreen();
    WriteFile("Tavra.top", Bytes(file));
    Application->CreateForm(form_);
    EXPECT_EQ(form_->sag->Cells(1, 1), "9865");
    EXPECT_EQ(form_->sag->Cells(3, 12), "zed");
    form_->ClassicStyle = 1;
    form_->Level = 1;
    form_->BoardSize = 5;
    form_->Score = 77;
    form_->Memo1->SetText("new");
    form_->StoreTopEntry();

    // Level 1 on a 5 x 5 board lands in column 2, rows 3 and 4, two rows below level 0. The
    // records set above must come through unchanged.
    auto want = table;
    want[3][2] = "77", want[4][2] = "new";
    const auto bytes = ReadFile("Tavra.top");
    auto got = game::SplitTopFile(std::string(bytes.begin(), bytes.end()));
    // Checked before the resize, which would otherwise pad missing rows. The resizes cut off
    // whatever remains of the damaged tail, so only the table itself is compared.
    ASSERT_GE(got.size(), size_t(game::TopRows)) << file.size();
    got.resize(game::TopRows);
    for (auto& row : got) row.resize(game::TopColumns);
    EXPECT_EQ(got, want) << file.size();
  }
}

TEST_F(ScreensTest, TopListScreenShowsTheTableAndClosesToTheBoard) {
  TForm1* f = Start();
  f->Button10Click(f->Button10);
  EXPECT_EQ(f->PanelOpen, 1);
  EXPECT_EQ(At(f->sag), std::make_pair(316, 205));
  EXPECT_EQ(At(f->Label8), std::make_pair(482, 175));
  EXPECT_EQ(At(f->inch), std::make_pair(500, 494));
  EXPECT_FALSE(f->Memo1->Visible());
  // Covers the images of a 6 x 6 board, whatever size is in play.
  for (int t = 0; t < 36; ++t) EXPECT_FALSE(f->TileImage[t]->Visible());
  // Rows 1 and 2 differ in shade, and column 0 has its own shade in each. Below, only the heading
  // row is bold, and the first column is aligned left where column 2 is centred.
  EXPECT_EQ(f->sag->CellColor(1, 1), 0x603704u);
  EXPECT_EQ(f->sag->CellColor(0, 1), 0x804E09u);
  EXPECT_EQ(f->sag->CellColor(2, 2), 0x573302u);
  EXPECT_EQ(f->sag->CellColor(0, 2), 0x865410u);
  EXPECT_TRUE(f->sag->CellFont(1, 0)->Bold());
  EXPECT_FALSE(f->sag->CellFont(1, 1)->Bold());
  EXPECT_EQ(f->sag->CellAlignment(0, 0), taLeftJustify);
  EXPECT_EQ(f->sag->CellAlignment(2, 0), taCenter);
  // While it is open the exit and the board buttons are refused.
  host_->sounds_played.clear();
  f->Button6Click(nullptr);
  f->Button2Click(nullptr);
  // Silence is the sign of refusal here, which works because the sound is on after a first start.
  EXPECT_TRUE(Played().empty());
  f->inchClick(f->inch);
  EXPECT_EQ(f->PanelOpen, 0);
  EXPECT_FALSE(f->sag->Visible());
  EXPECT_TRUE(f->TileImage[0]->Visible());
  EXPECT_EQ(ReadFile("Tavra.top").size(), 177u);  // nothing stored
}

// The opening after a record comes from inside the move that solved the
// board: it passes while that move still holds the board.
TEST_F(ScreensTest, ALaterRecordFindsTheLastNameSelectedSoTypingReplacesIt) {
  TForm1* f = Start();
  f->Memo1->SetText("abc");
  f->MoveBusy = 1;
  // This flag brings up the name field and its label; in the test above, opened without it, the
  // field stays hidden.
  f->TopEntryPending = 1;
  f->Button10Click(nullptr);
  EXPECT_EQ(f->PanelOpen, 1);
  EXPECT_EQ(At(f->Memo1), std::make_pair(452, 470));
  EXPECT_EQ(At(f->Label9), std::make_pair(422, 470));
  EXPECT_TRUE(f->Label9->Visible());
  EXPECT_EQ(f->Focused(), f->Memo1);
  // All three letters of "abc" are selected. With no selection the typed letter would join the old
  // name instead of replacing it.
  EXPECT_EQ(f->Memo1->SelLength(), 3);
  Type("z");
  EXPECT_EQ(f->Memo1->Text(), "z");
}

TEST_F(ScreensTest, WithSoundsOffBothScreensOpenAndCloseInSilence) {
  TForm1* f = Start();
  // Switched off only after the start, which leaves the sound on; the list is then cleared so that
  // start-up sounds do not count.
  f->SoundOn = 0;
  host_->sounds_played.clear();
  f->Button10Click(f->Button10);
  f->inchClick(f->inch);
  f->Button7Click(f->Button7);
  EXPECT_EQ(f->PanelOpen, 1);
  f->inchClick(f->inch);
  EXPECT_EQ(f->PanelOpen, 0);
  EXPECT_TRUE(Played().empty());
}

TEST_F(ScreensTest, HelpScreenAndItsLinks) {
  TForm1* f = Start();
  f->Button7Click(f->Button7);
  EXPECT_EQ(f->PanelOpen, 1);
  // The help text and the strip share the left edge 316, and the strip and both links share the
  // top 434.
  EXPECT_EQ(At(f->htmlLite1), std::make_pair(112 + 204, 144 + 37));
  EXPECT_EQ(At(f->Label11), std::make_pair(112 + 204, 144 + 290));
  EXPECT_EQ(At(f->LbSpeedButton1), std::make_pair(512 - 130, 144 + 290));
  EXPECT_EQ(At(f->LbSpeedButton2), std::make_pair(512 - 27, 144 + 290));
  EXPECT_TRUE(f->htmlLite1->Visible());
  EXPECT_EQ(f->HelpText.substr(f->HelpText.size() - 2), "\r\n");

  // No such browser program here: the address goes to the desktop's handler.
  host_->start_program_result = false;
  // The host reports that the program did not start, so the same site must also turn up in
  // addresses_opened, now with its http prefix.
  f->LbSpeedButton1Click(f->LbSpeedButton1);
  // A window held on top would cover the browser that the link opens.
  EXPECT_FALSE(host_->stay_on_top);
  ASSERT_EQ(host_->programs_started.size(), 1u);
  EXPECT_EQ(host_->programs_started[0], (std::vector<std::string>{"iexplore.exe", "www.tavra-puzzle.example"}));
  f->LbSpeedButton2Click(f->LbSpeedButton2);
  // The order matters: the website's fallback comes first, then the mail address from the second
  // link.
  EXPECT_EQ(host_->addresses_opened,
            (std::vector<std::string>{"http://www.tavra-puzzle.example", "mailto:play@tavra-puzzle.example"}));
  EXPECT_EQ(f->PanelOpen, 1);

  f->inchClick(f->inch);
  EXPECT_EQ(ReadFile("Tavra.top").size(), 177u);  // nothing stored
  EXPECT_FALSE(f->htmlLite1->Visible());
  EXPECT_FALSE(f->LbSpeedButton1->Visible());
  EXPECT_TRUE(f->TileImage[0]->Visible());
}

}  // namespace
