// The help screen, its text, and the two links to the maker.
#include "Unit1.h"
#include "Unit1Palette.h"

namespace {
// The maker's addresses: the website is "www." and the domain, the e-mail
// address the mailbox, "@" and the domain.
const char* const WebDomain = "tavra-puzzle.example";
const char* const MailboxName = "play";
}  // namespace

void TForm1::BuildHelpText() {
  HelpText =
      "<p align=\"center\"><font face=\"MS Sans Serif\" size=\"1\"><b>Tavra PUZZLE version 1.0</b></font></p>"
      "<p><font face=\"MS Sans Serif\" size=\"1\">&nbsp; This puzzle game is an advanced version of the classic "
      "<b>Fifteens</b>. The game objective is the same, but now you have bigger board sizes and several pieces "
      "designs. We added a <b>modern</b> game style, where the shuffled pieces can be rearranged by moving entire "
      "rows or columns. All game buttons are self explanatory and pieces can be moved with a single mouse click. "
      "When you choose the modern style, the moves direction is given by releasing the mouse button in an "
      "appropriate position.</font></p>"
      "<p>&nbsp; The game can be paused and resumed at any moment, and the options you have selected are saved in "
      "a file. A game top is available for each level and style. The score is computed through a simple formula "
      "by subtracting game time and number of moves from 10000. Enjoy!</p>\r\n";
  // Loaded once during start-up, so Button7Click only has to place the filled control.
  htmlLite1->LoadFromString(HelpText, "");
}

// Closing the help goes through inchClick, which resets the board, so the screen is refused while
// a game runs or a move, reset or solved sequence is under way.
void TForm1::Button7Click(TObject* /*Sender*/) {
  if (Playing || PanelOpen || Paused || BoardBusy() || SolvedShow) return;
  PlayEffect(s3);
  // Set before messages are processed below: Button5Click and the option buttons that change the
  // board refuse while it is 1. inchClick sets it back to 0.
  PanelOpen = 1;
  HideBoard();
  const int W = Screen->Width();
  // The play area is 800 wide and centred, so both kinds of offset share one origin: on a screen
  // 1024 wide AreaLeft is 112, the text starts at 316 and the close button at 500.
  Place(htmlLite1, AreaLeft + 204, AreaTop + 37);
  Place(inch, W / 2 - 12, AreaTop + 350);
  Place(Label11, AreaLeft + 204, AreaTop + 290);
  Place(LbSpeedButton1, W / 2 - 130, AreaTop + 290);
  Place(LbSpeedButton2, W / 2 - 27, AreaTop + 290);
  ProcessMessages();
}

void TForm1::LbSpeedButton1Click(TObject* /*Sender*/) {
  // The form covers the whole screen, so it takes the normal window style before another program's
  // window opens.
  SetFormStyle(fsNormal);
  ProcessMessages();
  const std::string domain = WebDomain;
  // ShellExecute reports success with a value above 32. At 32 or below the named browser did not
  // start, and the full http address goes to whichever program the system has registered for it.
  if (ShellExecuteA(Handle(), nullptr, "iexplore.exe", ("www." + domain).c_str(), nullptr, SW_SHOWMAXIMIZED) <= 32)
    ShellExecuteA(Handle(), nullptr, ("http://www." + domain).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::LbSpeedButton2Click(TObject* /*Sender*/) {
  SetFormStyle(fsNormal);
  ProcessMessages();
  const std::string address = std::string("mailto:") + MailboxName + "@" + WebDomain;
  // The mailto: scheme lets the system pick the registered mail program.
  ShellExecuteA(Handle(), nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::LbSpeedButton1MouseEnter(TObject* /*Sender*/) { LbSpeedButton1->Font()->SetColor(palette::LinkHover); }
void TForm1::LbSpeedButton2MouseEnter(TObject* /*Sender*/) { LbSpeedButton2->Font()->SetColor(palette::LinkHover); }
void TForm1::LbSpeedButton1MouseExit(TObject* /*Sender*/) { LbSpeedButton1->Font()->SetColor(palette::Link); }
void TForm1::LbSpeedButton2MouseExit(TObject* /*Sender*/) { LbSpeedButton2->Font()->SetColor(palette::Link); }
