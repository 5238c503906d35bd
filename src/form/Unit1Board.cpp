// The board reset for a size, its tinted background, and the piece count.
#include "Unit1.h"

// Rebuilds the board for 4, 5 or 6 cells a side; with another BoardSize nothing happens.
// ResetBoardFor redraws the background, then puts the grid, tiles and lights in their solved
// places. ResetBusy stays set meanwhile, because ProcessMessages lets other handlers run before
// the board is whole.
void TForm1::ResetBoard() {
  if (BoardSize == 4) set44();
  else if (BoardSize == 5) set55();
  else if (BoardSize == 6) set66();
}

void TForm1::set44() { ResetBoardFor(4); }
void TForm1::set55() { ResetBoardFor(5); }
void TForm1::set66() { ResetBoardFor(6); }

void TForm1::ResetBoardFor(int n) {
  const game::Point origin = game::BoardOrigin(n, AreaLeft, AreaTop);
  ResetBusy = 1;
  BoardLeft = origin.x;
  BoardTop = origin.y;

  // Starts from the untouched Image99, so tints of earlier resets do not add up.
  BackgroundBmp->Assign(*Image99->Picture()->Bitmap());
  TintBackground(BackgroundBmp, n);
  Image98->Picture()->Assign(BackgroundBmp);
  ProcessMessages();

  AntiAliasLabel7->SetCaption(game::SizeText(n));
  ProcessMessages();

  // From here to the last processing the board is rebuilt in one piece.
  BoardSize = n;
  game::FillSolved(Grid, n, false);
  game::FillHomeOffsets(TilePos, n, n * n);
  for (int t = 0; t < n * n; ++t) TileImage[t]->SetLeft(BoardLeft + TilePos[t].X);
  for (int t = 0; t < n * n; ++t) TileImage[t]->SetTop(BoardTop + TilePos[t].Y);

  // Each side has six lights reserved, of which the first n are used: for n = 4 these are 1-4,
  // 7-10, 13-16 and 19-22.
  for (int base : {1, 7, 13, 19}) {
    for (int i = 0; i < n; ++i) {
      TImage* led = Led[base + i];
      const game::Point p = game::LedPosition(base + i, n, origin);
      led->SetTop(p.y);
      led->SetLeft(p.x);
      led->Show();
      led->BringToFront();
    }
  }
  for (int i = 1; i <= game::LedCount; ++i)
    if (!game::LedInUse(i, n)) Led[i]->Hide();
  if (!LightsOn)
    for (int i = 1; i <= game::LedCount; ++i) Led[i]->Hide();

  TileDown.fill(0);

  // The classic style leaves the last cell empty: 15 tiles for n = 4.
  const int shown = ClassicStyle ? n * n - 1 : n * n;
  for (int t = 0; t < shown; ++t) TileImage[t]->Show();
  for (int t = shown; t < game::TileCount; ++t) TileImage[t]->Hide();
  for (int t = 0; t < shown; ++t) TileImage[t]->BringToFront();
  if (ClassicStyle) Grid[n - 1][n - 1] = game::EmptyCell;

  ResetBusy = 0;
  ProcessMessages();
}

// The tint of a board of n x n cells.
void TForm1::TintBackground(TBitmap* bmp, int n) {
  for (int row = 0; row < bmp->Height(); ++row) game::TintRow(bmp->ScanLine(row), bmp->Width(), n);
  bmp->Changed();
}

void TForm1::ShowPieceCount() {
  const std::string text = game::PieceCountText(BoardSize, ClassicStyle != 0);
  // An empty text keeps the old caption.
  if (!text.empty()) AntiAliasLabel8->SetCaption(text);
}
