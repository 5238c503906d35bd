// Start-up, the window's layout, and the exit action.
#include "Unit1.h"
#include "game/files.h"
#include "game/toplist.h"

void TForm1::Place(TControl* c, int left, int top) {
  c->SetLeft(left);
  c->SetTop(top);
  c->Show();
  c->BringToFront();
}

void TForm1::FormCreate(TObject* /*Sender*/) {
  LoadStoredFiles();
  if (!ShowTitleCard()) return;
  BuildHelpText();
  TitleText = "Tavra";
  mesaj->SetCaption(TitleText + " v1.0");
  MakeBoardImages();
  LayOutPlayArea();
  FinishStartup();
}

void TForm1::LoadStoredFiles() {
  AppDir = ExtractFilePath(Application->ExeName());
  game::RemoveLeftoverTemporaries(AppDir, {game::SettingsFileName, game::TopFileName});
  if (!LoadSettings()) SetOptions(game::SettingsDefaults());
  LoadTopList();
}

// The window covers the screen, the title card shows in its middle and its
// tile slides into place. False when the display's colour depth is refused:
// the program then ends.
bool TForm1::ShowTitleCard() {
  const int W = Screen->Width();
  const int H = Screen->Height();
  SetLeft(0);
  SetTop(0);
  SetWidth(W);
  SetHeight(H);

  splash->SetTop(H / 2 - splash->Height() / 2);
  splash->SetLeft(W / 2 - splash->Width() / 2);
  Image100->SetLeft(splash->Left() + 72);
  Image100->SetTop(splash->Top() + 43);

  ProcessMessages();
  Show();
  splash->Show();
  Image100->Show();
  Image100->BringToFront();
  ProcessMessages();

  if (HDC dc = GetDC(Handle())) {
    const int bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(Handle(), dc);
    if (bits < 16) {
      MessageDlg("Minimum color quality is 16 bits per pixel!", mtError, MsgDlgButtons(mbOK), 0);
      Application->Terminate();
      return false;
    }
  }

  PlaySound(s4);
  SetDoubleBuffered(true);
  ProcessMessages();
  Sleep(600);

  for (int i = 1; i <= 12; ++i) {
    Image100->SetTop(splash->Top() + 43 + 2 * i);
    ProcessMessages();
    Sleep(50);
  }

  ProcessMessages();
  Sleep(1500);
  ProcessMessages();
  return true;
}

// The lights, the tile images with their mouse handlers, and the work bitmap
// of the background: all hidden until the board reset places them.
void TForm1::MakeBoardImages() {
  // Created first, then set up, one group at a time.
  auto make_leds = [this](int first, int last, int w, int h) {
    for (int i = first; i <= last; ++i) Led[i] = new TImage(this);
    for (int i = first; i <= last; ++i) {
      Led[i]->SetParent(this);
      Led[i]->SetTransparent(true);
      Led[i]->SetBounds(0, 0, w, h);
      Led[i]->SetEnabled(true);
      Led[i]->Hide();
    }
  };
  make_leds(1, 12, 5, 3);
  make_leds(13, 24, 3, 5);

  for (int t = 0; t < game::TileCount; ++t) TilePos[t].X = (t % BoardSize) * game::CellSize;
  for (int t = 0; t < game::TileCount; ++t) TilePos[t].Y = (t / BoardSize) * game::CellSize;

  for (int k = 0; k < game::TileCount; ++k) TileImage[k] = new TImage(this);
  for (int k = 0; k < game::TileCount; ++k) {
    TileImage[k]->SetParent(this);
    TileImage[k]->SetTransparent(true);
    TileImage[k]->SetBounds(0, 0, 51, 51);
    TileImage[k]->SetEnabled(true);
    TileImage[k]->Hide();
  }
  for (int k = 0; k < game::TileCount; ++k) {
    TileImage[k]->OnMouseDown = [this, k](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      apas(k, s, b, sh, x, y);
    };
    TileImage[k]->OnMouseUp = [this, k](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      ridic(k, s, b, sh, x, y);
    };
  }

  MoveBusy = 0;
  ShiftDir = 0;

  BackgroundBmp = new TBitmap();
  BackgroundBmp->SetPixelFormat(pf24bit);
  BackgroundBmp->SetSize(800, 390);
}

// The play area in the middle of the screen: the background, the info
// panels, the bar with its strips and buttons, and the read-outs. The panels
// and the bar come into view around the title card.
void TForm1::LayOutPlayArea() {
  const int W = Screen->Width();
  const int H = Screen->Height();
  AreaTop = (H - 480) / 2;
  AreaLeft = (W - 800) / 2;

  HoldBarClicks();
  // The layout, in the order of its rows: each one lies above the earlier.
  Place(Image98, AreaLeft, AreaTop);
  ProcessMessages();
  st->SetLeft(AreaLeft + 33);
  st->SetTop(AreaTop + 51);
  dr->SetLeft(AreaLeft + 800 - 33 - 135);
  dr->SetTop(AreaTop + 51);
  st->Show();
  st->BringToFront();
  dr->Show();
  dr->BringToFront();
  Place(bara, W / 2 - 400, H / 2 + 150);
  Place(mesaj2, bara->Left() + 204, bara->Top() + 33);
  Place(mesaj, bara->Left() + 499, bara->Top() + 33);
  MoveCount = 0;
  Score = 10000;
  label1->SetCaption("0");
  Place(label1, dr->Left() + 9, dr->Top() + 136);
  Place(label2, dr->Left() + 9, dr->Top() + 226);
  Label_score->SetCaption(IntToStr(Score));

  // Each element at its offset from the panel or bar it lies on.
  const struct {
    TControl* control;
    TControl* on;
    int dx, dy;
  } rows[] = {
      {Label_score, dr, 9, 46},
      {Button5, bara, 342, 32},
      {Button8, bara, 387, 32},
      {Button11, bara, 432, 32},
      {Button4, bara, 38, 50},
      {Button9, bara, 88, 50},
      {LbSpeedButton4, bara, 138, 50},
      {Button7, bara, 638, 32},
      {Button10, bara, 688, 32},
      {Button6, bara, 738, 32},
      {Button2, bara, 38, 15},
      {Button3, bara, 88, 15},
      {Button1, bara, 138, 15},
      {AntiAliasLabel7, st, 9, 46},
      {AntiAliasLabel8, st, 9, 136},
      {AntiAliasLabel9, st, 9, 226},
  };
  for (const auto& r : rows) Place(r.control, r.on->Left() + r.dx, r.on->Top() + r.dy);
}

// The texts and faces of the options, the flags of a program with no game,
// the first board, and then the input that waited for it.
void TForm1::FinishStartup() {
  ShowPieceCount();
  ShowLevelLabel();
  ApplyHints();
  ShowLevelFaces();

  Playing = 0;
  TopEntryPending = 0;
  PanelOpen = 0;
  SolvedShow = 0;
  Paused = 0;
  SizeStepUp = 1;

  ResetBoard();
  CheckBoard();

  ProcessMessages();
  StartupComplete = true;
  RunHeldInput();
}

// The bar is shown before the flags are set and the board is first reset,
// and messages are processed in between: its clicks wait until then. Once
// the exit has begun, its clicks do nothing: the bar is on its way out.
void TForm1::HoldBarClicks() {
  for (TLbSpeedButton* b : BarButtons()) {
    b->OnClick = [this, click = b->OnClick](TObject* s) {
      if (ExitStarted) return;
      if (StartupComplete) click(s);
      else HeldInput.push_back([click, s] { click(s); });
    };
  }
}

// In the order they came; nothing more once one of them has ended the program.
void TForm1::RunHeldInput() {
  for (size_t i = 0; i < HeldInput.size() && !Application->Terminated(); ++i) HeldInput[i]();
  HeldInput.clear();
}

void TForm1::Button6Click(TObject* /*Sender*/) {
  // Before start-up is complete the elements the exit hides may not exist
  // yet: the request waits for the end of start-up.
  if (!StartupComplete) {
    HeldInput.push_back([this] { Button6Click(nullptr); });
    return;
  }
  if (ExitStarted || Playing || PanelOpen) return;
  ExitStarted = true;
  PlayEffect(s3);
  SaveSettings();

  ProcessMessages();
  Sleep(100);
  ProcessMessages();

  dr->Hide();
  st->Hide();
  bara->Hide();
  Image98->Hide();
  ProcessMessages();

  for (TLbSpeedButton* b : BarButtons()) b->Hide();
  for (TControl* c : std::initializer_list<TControl*>{inch, label1, label2, AntiAliasLabel7, AntiAliasLabel8,
                                                      AntiAliasLabel9, Label8, Label9, Label11, mesaj, mesaj2,
                                                      Label_score})
    c->Hide();
  for (TImage* t : TileImage) t->Hide();
  ProcessMessages();

  for (int i = 1; i <= game::LedCount; ++i) Led[i]->Hide();
  ProcessMessages();

  PlaySound(s6);
  splash->Show();
  splash->BringToFront();
  ProcessMessages();
  Image100->Show();
  Image100->BringToFront();
  ProcessMessages();

  Sleep(1400);
  Application->Terminate();
}

void TForm1::WMclose(TMessage& /*Msg*/) { Button6Click(nullptr); }
