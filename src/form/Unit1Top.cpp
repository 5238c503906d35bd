// The top list: its table in the grid, its file, the record rule, and the
// top-list screen with the name entry; the close button closes either screen.
#include <algorithm>

#include "Unit1.h"
#include "Unit1Palette.h"
#include "game/toplist.h"
#include "host/keys.h"

void TForm1::LoadTopList() {
  const std::string path = AppDir + game::TopFileName;
  const bool exists = FileExists(path);
  std::vector<std::vector<std::string>> lines;
  // A damaged file, however long or wide, gives what fits the bounds, the
  // table's own cells always; the grid grows once to that, and the next
  // record writes it back with the records it held.
  if (exists && game::ReadTopFile(path, lines)) {
    size_t cols = sag->ColCount(), rows = std::max<size_t>(sag->RowCount(), lines.size());
    for (const auto& line : lines) cols = std::max(cols, line.size());
    sag->SetColCount(static_cast<int>(cols));
    sag->SetRowCount(static_cast<int>(rows));
    for (size_t j = 0; j < lines.size(); ++j)
      for (size_t c = 0; c < lines[j].size(); ++c) sag->SetCells(int(c), int(j), lines[j][c]);
    return;
  }
  for (const game::TopCell& cell : game::DefaultTopCells()) sag->SetCells(cell.col, cell.row, cell.text);
  // A file that is there but cannot be read is not replaced: the game goes
  // on with the default table, and only a record writes the file.
  if (!exists) WriteTopList();
}

// The whole table, every row as wide as the grid; a failed write leaves the
// old file as it was and is not reported.
void TForm1::WriteTopList() {
  std::vector<std::vector<std::string>> rows(sag->RowCount());
  for (int r = 0; r < sag->RowCount(); ++r)
    for (int c = 0; c < sag->ColCount(); ++c) rows[r].push_back(sag->Cells(c, r));
  game::WriteTopFile(AppDir + game::TopFileName, game::EncodeTopFile(rows));
}

void TForm1::StoreTopEntry() {
  const game::TopEntry e = game::TopEntryLocation(ClassicStyle != 0, Level, BoardSize);
  sag->SetCells(e.col, e.name_row, Memo1->Text());
  sag->SetCells(e.col, e.score_row, IntToStr(Score));
  WriteTopList();
}

bool TForm1::IsTopRecord() {
  const game::TopEntry e = game::TopEntryLocation(ClassicStyle != 0, Level, BoardSize);
  return game::BeatsTopScore(sag->Cells(e.col, e.score_row), Score);
}

// The tiles and lights give way to a screen.
void TForm1::HideBoard() {
  for (TImage* t : TileImage) t->Hide();
  for (int i = 1; i <= game::LedCount; ++i) Led[i]->Hide();
}

void TForm1::Button10Click(TObject* Sender) {
  if (Playing || Paused || PanelOpen) return;
  // A click is also refused during a move or the solved sequence; the
  // opening after a record (no sender) comes from inside them.
  if (Sender && (BoardBusy() || SolvedShow)) return;
  PlayEffect(s3);
  PanelOpen = 1;
  HideBoard();
  const int M = Screen->Width() / 2;
  Place(sag, M - 196, AreaTop + 61);
  Place(inch, M - 12, AreaTop + 350);

  for (int row = 2; row <= 12; row += 2) sag->ColorRow(row, palette::Dark);
  for (int row = 1; row <= 11; row += 2) sag->ColorRow(row, palette::ScoreRow);
  for (int row = 1; row <= 11; row += 2) sag->ColorCell(0, row, palette::ScoreRowHead);
  for (int row = 1; row <= 12; ++row) sag->AlignRow(row, taCenter);
  sag->FontFixedRow(0)->SetBold(true);
  sag->FontFixedRow(0)->SetColor(palette::Text);
  sag->FixedAlignRow(0, taCenter);
  sag->FixedAlignCol(0, taLeftJustify);
  sag->FontFixedCol(0)->SetBold(true);
  sag->FontFixedCol(0)->SetColor(palette::Text);

  Place(Label8, M - 30, AreaTop + 31);
  if (TopEntryPending) {
    Place(Memo1, M - 60, AreaTop + 326);
    Memo1->SetFocus();
    Memo1->SelectAll();
    Place(Label9, M - 90, AreaTop + 326);
  }
  Place(inch, M - 12, AreaTop + 350);
  ProcessMessages();
}

void TForm1::Memo1KeyDown(TObject* /*Sender*/, uint16_t& Key, TShiftState /*Shift*/) {
  if (Key == host::keys::Enter) StoreTopEntry();
}

void TForm1::inchClick(TObject* /*Sender*/) {
  PlayEffect(s3);
  if (TopEntryPending) StoreTopEntry();
  TopEntryPending = 0;
  for (TControl* c : std::initializer_list<TControl*>{inch, sag, Label8, Memo1, Label9, Label11, LbSpeedButton1,
                                                      LbSpeedButton2})
    c->Hide();
  PanelOpen = 0;
  htmlLite1->Hide();
  // No screen and no board yet: locked until the reset.
  ResetBusy = 1;
  ProcessMessages();
  ResetBoard();
  CheckBoard();
}
