// The board check after every change of the board: the lights, the solved
// test, and the solved sequence of a game with its record test.
#include "Unit1.h"
#include "Unit1Palette.h"
#include "game/score.h"

// Lights 1..12 lie above and below the columns, 13..24 beside the rows.
void TForm1::SetLight(int i, bool lit) {
  TImage* source = i <= 12 ? (lit ? leda : leds) : (lit ? ledav : ledsv);
  Led[i]->Picture()->Assign(source->Picture());
}

void TForm1::CheckBoard() {
  const int n = BoardSize;
  const bool classic = ClassicStyle != 0;
  if (LightsOn) {
    for (int x = 0; x < n; ++x) {
      const bool ok = game::ColumnInOrder(Grid, n, classic, x);
      SetLight(x + 1, ok);
      SetLight(x + 7, ok);
    }
    for (int y = 0; y < n; ++y) {
      const bool ok = game::RowInOrder(Grid, n, classic, y);
      SetLight(y + 13, ok);
      SetLight(y + 19, ok);
    }
    ProcessMessages();
  }
  if (!game::IsSolved(Grid, n, classic) || !Playing) return;

  Playing = 0;
  Timer1->SetEnabled(false);
  mesaj2->SetCaption("solved");
  SolvedShow = 1;
  Score = game::ScoreFor(GameSeconds, MoveCount);
  Label_score->SetCaption(IntToStr(Score));
  label1->SetCaption(IntToStr(MoveCount));
  ProcessMessages();
  PlayEffect(s5);
  for (int cycle = 0; cycle < 10; ++cycle) {
    for (bool lit : {false, true}) {
      mesaj2->Font()->SetColor(lit ? palette::Dark : palette::BlinkText);
      for (int i = 1; i <= game::LedCount; ++i) SetLight(i, lit);
      ProcessMessages();
      Sleep(50);
    }
  }
  SolvedShow = 0;

  if (IsTopRecord()) {
    TopEntryPending = 1;
    Button10Click(nullptr);
  }
}
