// The main form: its components under their design names, the game's state,
// and every handler. The handlers live in the Unit1*.cpp files, by concern.
#pragma once

#include <array>
#include <initializer_list>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/settings.h"
#include "vcl/vcl.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);
  ~TForm1() override { delete BackgroundBmp; }

  // --- components of the stored description ---
  // Face sources: numerals 0-35, letters A-Z, coloured dots (hidden).
  std::array<TImage*, 98> Image{};
  TImage* leda;
  TImage* leds;
  TImage* ledav;
  TImage* ledsv;
  TImage* st;
  TImage* dr;
  TImage* bara;
  TImage* Image98;  // the visible board background
  TImage* Image99;  // its source, never changed
  TImage* splash;
  TImage* Image100;  // the title tile
  TLbSpeedButton* Button1;         // the next level
  TLbSpeedButton* Button2;         // the next board size
  TLbSpeedButton* Button3;         // the other game style
  TLbSpeedButton* Button4;         // the board lights on or off
  TLbSpeedButton* Button5;         // start a game, or resume a paused one
  TLbSpeedButton* Button6;         // exit
  TLbSpeedButton* Button7;         // the help screen
  TLbSpeedButton* Button8;         // pause or resume the game
  TLbSpeedButton* Button9;         // the sound effects on or off
  TLbSpeedButton* Button10;        // the top-list screen
  TLbSpeedButton* Button11;        // end the game
  TLbSpeedButton* LbSpeedButton4;  // the hints on or off
  TLbSpeedButton* inch;            // close the open screen
  TLbSpeedButton* LbSpeedButton1;  // the "website" link
  TLbSpeedButton* LbSpeedButton2;  // the "email" link
  TAntiAliasLabel* AntiAliasLabel7;
  TAntiAliasLabel* AntiAliasLabel8;
  TAntiAliasLabel* AntiAliasLabel9;
  TAntiAliasLabel* Label_score;
  TAntiAliasLabel* label1;
  TAntiAliasLabel* label2;
  TLabel* mesaj;
  TLabel* mesaj2;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label11;
  TStringAlignGrid* sag;  // the top list: its cells are the table
  TMemo* Memo1;           // the name of a record
  ThtmlLite* htmlLite1;   // the help text
  TTimer* Timer1;
  TWavePlayer* s1;
  TWavePlayer* s2;
  TWavePlayer* s3;
  TWavePlayer* s4;
  TWavePlayer* s5;
  TWavePlayer* s6;
  TWavePlayer* s7;
  TdcHintEx* dcHintEx1;

  // --- made at start-up ---
  std::array<TImage*, game::TileCount> TileImage{};
  std::array<TImage*, game::LedCount + 1> Led{};  // Led[1] .. Led[24]
  TBitmap* BackgroundBmp = nullptr;  // owned: no component owns a bitmap

  // --- options (stored in the settings file) ---
  int32_t BoardSize = 5;
  uint8_t Level = 0;
  uint8_t ClassicStyle = 1;
  uint8_t LightsOn = 1;
  uint8_t SoundOn = 1;
  uint8_t HintsOn = 1;

  // --- state flags ---
  uint8_t Playing = 0;
  uint8_t Paused = 0;
  uint8_t PanelOpen = 0;
  uint8_t MoveBusy = 0;
  uint8_t SolvedShow = 0;
  uint8_t TopEntryPending = 0;
  uint8_t SizeStepUp = 1;

  // --- the running game ---
  int32_t MoveCount = 0;
  int32_t GameSeconds = 0;
  int32_t Score = 0;
  TDateTime StartTime = 0;
  TDateTime PauseTime = 0;

  // --- the board ---
  game::Grid Grid{};
  game::TilePosTable TilePos{};
  int32_t BoardLeft = 0, BoardTop = 0;
  std::array<uint8_t, game::TileCount> TileDown{};
  int32_t DownX = 0, DownY = 0;
  int32_t ShiftDir = 0;

  // --- placement and files ---
  int32_t AreaLeft = 0, AreaTop = 0;
  std::string AppDir;
  std::string TitleText;

  // --- start-up and exit ---
  void FormCreate(TObject* Sender);
  void LoadStoredFiles();
  bool ShowTitleCard();
  void MakeBoardImages();
  void LayOutPlayArea();
  void FinishStartup();
  void Button6Click(TObject* Sender);
  void WMclose(TMessage& Msg);

  // --- board ---
  void ResetBoard();
  void set44();
  void set55();
  void set66();
  void TintBackground(TBitmap* bmp, int n);
  void ShowPieceCount();

  // --- faces ---
  void ShowLevelFaces();
  void cifre();
  void litere();
  void culori();
  void CoverTiles();
  void ShowLevelLabel();

  // --- settings ---
  bool LoadSettings();
  void SaveSettings();

  // --- tile input and moves ---
  void apas(int k, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ridic(int k, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void TileReleased(int X, int Y);
  void SlideTile(int x, int y);
  void ShiftColumnUp(int x, int y);
  void ShiftColumnDown(int x, int y);
  void ShiftRowRight(int x, int y);
  void ShiftRowLeft(int x, int y);

  // --- board check ---
  void CheckBoard();

  // --- game control, clock and shuffle ---
  void Button5Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button11Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Shuffle();

  // --- top list ---
  void LoadTopList();
  void StoreTopEntry();
  bool IsTopRecord();
  void Button10Click(TObject* Sender);
  void Memo1KeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void inchClick(TObject* Sender);

  // --- options and hints ---
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  void LbSpeedButton4Click(TObject* Sender);
  void ApplyHints();
  void HoverTick(TObject* Sender);

  // --- help ---
  std::string HelpText;
  void BuildHelpText();
  void Button7Click(TObject* Sender);
  void LbSpeedButton1Click(TObject* Sender);
  void LbSpeedButton2Click(TObject* Sender);
  void LbSpeedButton1MouseEnter(TObject* Sender);
  void LbSpeedButton2MouseEnter(TObject* Sender);
  void LbSpeedButton1MouseExit(TObject* Sender);
  void LbSpeedButton2MouseExit(TObject* Sender);

 private:
  void SetOptions(const game::Settings& s);
  // Place, show and bring to front: how every element of a layout appears.
  static void Place(TControl* c, int left, int top);
  void ResetBoardFor(int n);
  void PutFaces(int level);
  void ShiftLine(int32_t dir, int x, int y);
  void PlaySound(TWavePlayer* s) { s->SetActive(true); }
  // The sounds of play are heard only with the sound effects on; the
  // start-up and exit sounds always are.
  void PlayEffect(TWavePlayer* s) {
    if (SoundOn) PlaySound(s);
  }
  void ProcessMessages() { Application->ProcessMessages(); }
  // The game's clock in days: local time's rate, but it never jumps when the
  // local clock is changed during a game.
  TDateTime GameClock() const;
  void SetLight(int i, bool lit);
  void HideBoard();
  void WriteTopList();
  // A bar click or close request that arrives before start-up is complete
  // waits for it: the flags and the board are not yet set.
  bool StartupComplete = false;
  // The board lock: set from the first processing point of a handler that
  // goes on to reset or deal the board until that board is whole (the reset
  // and the deal clear it). Tile input and what would deal, reset or cover
  // the board, or open a screen over it, are refused as during a move.
  uint8_t ResetBusy = 0;
  // Set with the lock while the start action has yet to deal: a pause may
  // still cover the board there, since the deal moves tiles, not faces.
  bool DealPending = false;
  // Set once the exit has passed its guard: it runs only once.
  bool ExitStarted = false;
  bool BoardBusy() const { return MoveBusy || ResetBusy; }
  std::vector<std::function<void()>> HeldInput;
  // The buttons of the bar: Button1 to Button11, then the hints switch.
  std::array<TLbSpeedButton*, 12> BarButtons() const {
    return {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10, Button11,
            LbSpeedButton4};
  }
  void HoldBarClicks();
  void RunHeldInput();
};

extern TForm1* Form1;
