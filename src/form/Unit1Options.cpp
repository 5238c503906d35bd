// The option buttons of the bar, the hints switch, and the hover ticks.
#include "Unit1.h"
#include "game/options.h"

void TForm1::Button2Click(TObject* /*Sender*/) {
  if (Playing || PanelOpen || BoardBusy() || SolvedShow) return;
  PlayEffect(s3);
  const game::SizeStep next = game::NextSize(BoardSize, SizeStepUp);
  BoardSize = next.size;
  SizeStepUp = next.step_up;
  ShowPieceCount();
  ResetBoard();
  CheckBoard();
}

void TForm1::Button3Click(TObject* /*Sender*/) {
  if (Playing || PanelOpen || BoardBusy() || SolvedShow) return;
  PlayEffect(s3);
  ClassicStyle = ClassicStyle ? 0 : 1;
  ShowPieceCount();
  // The style has changed and the board not yet: locked until the reset.
  ResetBusy = 1;
  ProcessMessages();
  ResetBoard();
  CheckBoard();
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  // A move under way does not refuse it: faces travel with their tiles.
  if (Playing || PanelOpen || SolvedShow) return;
  PlayEffect(s3);
  Level = game::NextLevel(Level);
  ShowLevelFaces();
  ShowLevelLabel();
}

void TForm1::Button4Click(TObject* /*Sender*/) {
  if (PanelOpen) return;
  PlayEffect(s3);
  if (LightsOn) {
    LightsOn = 0;
    for (int i = 1; i <= game::LedCount; ++i) Led[i]->Hide();
  } else {
    LightsOn = 1;
    for (int i = 0; i < BoardSize; ++i)
      for (int base : {1, 7, 13, 19}) {
        Led[base + i]->Show();
        Led[base + i]->BringToFront();
      }
    // A board being moved, reset or dealt is checked when it is whole, by
    // the handler that changes it.
    if (!BoardBusy()) CheckBoard();
  }
  ProcessMessages();
}

void TForm1::Button9Click(TObject* /*Sender*/) {
  // The click is heard when the effects go off, not when they come on.
  PlayEffect(s3);
  SoundOn = SoundOn ? 0 : 1;
  ProcessMessages();
}

void TForm1::LbSpeedButton4Click(TObject* /*Sender*/) {
  HintsOn = HintsOn ? 0 : 1;
  ApplyHints();
}

// The hints switch keeps its own hint whatever the option.
void TForm1::ApplyHints() {
  for (TLbSpeedButton* b : BarButtons())
    if (b != LbSpeedButton4) b->SetShowHint(HintsOn != 0);
  for (TControl* c : std::initializer_list<TControl*>{inch, mesaj, mesaj2}) c->SetShowHint(HintsOn != 0);
}

void TForm1::HoverTick(TObject* /*Sender*/) {
  PlayEffect(s7);
}
