// The life of a game: start, pause and resume, end, the clock and the deal.
#include "Unit1.h"
#include "game/score.h"
#include "game/shuffle.h"

TDateTime TForm1::GameClock() const { return Application->NowMs() / 86400000.0; }

void TForm1::Button5Click(TObject* /*Sender*/) {
  if (PanelOpen || BoardBusy() || SolvedShow) return;
  if (Playing && Paused) {
    StartTime = GameClock() - PauseTime + StartTime;
    Timer1->SetEnabled(true);
    mesaj2->SetCaption("playing");
    Paused = 0;
    PlayEffect(s3);
    ShowLevelFaces();
    ProcessMessages();
    return;
  }
  if (Playing) return;  // a game runs: nothing to do
  PlayEffect(s3);
  Playing = 1;
  StartTime = GameClock();
  GameSeconds = 0;
  MoveCount = 0;
  Score = game::MaxScore;
  Timer1->SetEnabled(true);
  label1->SetCaption(IntToStr(MoveCount));
  Label_score->SetCaption(IntToStr(Score));
  mesaj2->SetCaption("playing");
  // The game runs on the solved board until the deal: locked until then.
  ResetBusy = 1;
  DealPending = true;
  ProcessMessages();
  Shuffle();
  CheckBoard();
}

void TForm1::Button8Click(TObject* /*Sender*/) {
  if (!Playing || (BoardBusy() && !DealPending) || SolvedShow) return;
  PlayEffect(s3);
  if (!Paused) {
    Timer1->SetEnabled(false);
    mesaj2->SetCaption("paused");
    PauseTime = GameClock();
    Paused = 1;
    CoverTiles();
  } else {
    StartTime = GameClock() - PauseTime + StartTime;
    Timer1->SetEnabled(true);
    mesaj2->SetCaption("playing");
    Paused = 0;
    ShowLevelFaces();
  }
  ProcessMessages();
}

void TForm1::Button11Click(TObject* /*Sender*/) {
  if (!Playing || BoardBusy() || SolvedShow) return;
  PlayEffect(s3);
  // The faces let messages through while the game still runs: the board is
  // locked from here to the end of the reset, so nothing pauses, moves or
  // ends the game in between.
  ResetBusy = 1;
  if (Paused) {
    Paused = 0;
    ShowLevelFaces();
  }
  mesaj2->SetCaption("finished");
  Playing = 0;
  Timer1->SetEnabled(false);
  ResetBoard();
  CheckBoard();
}

void TForm1::Timer1Timer(TObject* /*Sender*/) {
  if (!Playing) return;
  GameSeconds = game::SecondsBetween(StartTime, GameClock());
  Score = game::ScoreFor(GameSeconds, MoveCount);
  const std::string clock = game::ClockText(GameSeconds);
  if (label2->Caption() != clock) {
    const std::string score = IntToStr(Score);
    if (Label_score->Caption() != score) Label_score->SetCaption(score);
    label2->SetCaption(clock);
  }
}

void TForm1::Shuffle() {
  const int n = BoardSize;
  game::Random rng;
  rng.Seed(static_cast<uint64_t>(Now() * 86400000.0) ^ (Application->NowMs() << 20));
  game::Deal(Grid, n, ClassicStyle != 0, [&rng](int32_t bound) { return rng.Next(bound); });
  game::OffsetsFromGrid(Grid, n, TilePos);
  for (int t = 0; t < game::TileCount; ++t) TileImage[t]->SetLeft(BoardLeft + TilePos[t].X);
  for (int t = 0; t < game::TileCount; ++t) TileImage[t]->SetTop(BoardTop + TilePos[t].Y);
  ResetBusy = 0;
  DealPending = false;
  ProcessMessages();
}
