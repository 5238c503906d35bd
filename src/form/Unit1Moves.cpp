// Tile input: the press and release of the 36 tile images, and the moves
// they start: the classic slide and the modern row and column rotations.
#include "Unit1.h"

namespace {
// A tile crosses its cell in three frames of 17 pixels.
constexpr int MoveFrames = 3;
constexpr int FrameStep = game::CellSize / MoveFrames;

constexpr int Sign(int v) { return (v > 0) - (v < 0); }

// Whether every cell of the line through (x, y) holds a tile: a rotation
// reads each of them as a tile image.
bool LineHoldsTiles(const game::Grid& grid, int n, bool column, int x, int y) {
  for (int i = 0; i < n; ++i)
    if (!game::IsTile(column ? grid[x][i] : grid[i][y])) return false;
  return true;
}
}  // namespace

void TForm1::apas(int k, TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/, int X, int Y) {
  if (Button != mbLeft) return;
  if (BoardBusy()) return;
  TileDown[k] = 1;
  DownX = X;
  DownY = Y;
}

void TForm1::ridic(int k, TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/, int X, int Y) {
  if (Button != mbLeft) return;
  TileReleased(X, Y);
  TileDown[k] = 0;
}

void TForm1::TileReleased(int X, int Y) {
  const int n = BoardSize;
  if (Paused || SolvedShow || BoardBusy()) return;
  int marks = 0;
  int32_t tile = -1;
  for (int t = 0; t < n * n; ++t)
    if (TileDown[t]) {
      ++marks;
      tile = t;
    }
  if (marks != 1) return;

  int x = 0, y = 0;
  if (ClassicStyle) {
    MoveBusy = 1;
    if (game::FindTile(Grid, n, tile, x, y)) SlideTile(x, y);
    CheckBoard();
    MoveBusy = 0;
    return;
  }

  MoveBusy = 1;
  ShiftDir = game::DragDirection(X - DownX, Y - DownY);
  if (ShiftDir == game::DirNone) {
    MoveBusy = 0;
    return;
  }
  // A marked tile missing from the board, or a line with a cell that is no
  // tile, moves nothing, so it neither sounds nor counts: the same as a
  // release without direction.
  const bool column = ShiftDir == game::DirUp || ShiftDir == game::DirDown;
  if (!game::FindTile(Grid, n, tile, x, y) || !LineHoldsTiles(Grid, n, column, x, y)) {
    ShiftDir = 0;
    MoveBusy = 0;
    return;
  }
  switch (ShiftDir) {
    case game::DirUp: ShiftColumnUp(x, y); break;
    case game::DirDown: ShiftColumnDown(x, y); break;
    case game::DirRight: ShiftRowRight(x, y); break;
    case game::DirLeft: ShiftRowLeft(x, y); break;
  }
  PlayEffect(s2);
  if (Playing) {
    ++MoveCount;
    label1->SetCaption(IntToStr(MoveCount));
  }
  ShiftDir = 0;
  CheckBoard();
  MoveBusy = 0;
}

void TForm1::SlideTile(int x, int y) {
  const int32_t t = Grid[x][y];
  if (!game::IsTile(t)) return;
  const int32_t d = game::SlideInGrid(Grid, BoardSize, x, y);
  if (d == game::DirNone) return;
  PlayEffect(s1);
  if (Playing) {
    ++MoveCount;
    label1->SetCaption(IntToStr(MoveCount));
  }
  const game::Point step = game::SlideStep(d);
  TImage* img = TileImage[t];
  for (int i = 0; i < MoveFrames; ++i) {
    img->SetLeft(img->Left() + Sign(step.x) * FrameStep);
    img->SetTop(img->Top() + Sign(step.y) * FrameStep);
  }
  ProcessMessages();
  TilePos[t].X += step.x;
  TilePos[t].Y += step.y;
}

void TForm1::ShiftColumnUp(int x, int y) { ShiftLine(game::DirUp, x, y); }
void TForm1::ShiftColumnDown(int x, int y) { ShiftLine(game::DirDown, x, y); }
void TForm1::ShiftRowRight(int x, int y) { ShiftLine(game::DirRight, x, y); }
void TForm1::ShiftRowLeft(int x, int y) { ShiftLine(game::DirLeft, x, y); }

// One rotation: the wrapping tile hides, the others cross a cell in their
// frames, then the grid and offsets follow and the wrapping tile reappears
// at the far end.
void TForm1::ShiftLine(int32_t dir, int x, int y) {
  const int n = BoardSize;
  const bool column = dir == game::DirUp || dir == game::DirDown;
  const bool toward_start = dir == game::DirUp || dir == game::DirLeft;
  const int wrap_index = toward_start ? 0 : n - 1;
  auto cell = [&](int i) -> int32_t { return column ? Grid[x][i] : Grid[i][y]; };

  const int32_t w = cell(wrap_index);
  TileImage[w]->Hide();
  const int step = toward_start ? -FrameStep : FrameStep;
  for (int frame = 1; frame <= MoveFrames; ++frame) {
    for (int i = 0; i < n; ++i) {
      if (i == wrap_index) continue;
      TImage* img = TileImage[cell(i)];
      if (column) img->SetTop(img->Top() + step);
      else img->SetLeft(img->Left() + step);
    }
    if (frame < MoveFrames) ProcessMessages();
  }

  game::RotateLine(Grid, TilePos, n, dir, x, y);
  if (column) TileImage[w]->SetTop(BoardTop + TilePos[w].Y);
  else TileImage[w]->SetLeft(BoardLeft + TilePos[w].X);
  TileImage[w]->Show();
  ProcessMessages();
}
