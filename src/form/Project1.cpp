// The main program: the screen-size check, the one window, the message loop.
#include "Project1.h"

#include "Unit1.h"

int Project1Main() {
  Application->Initialize();
  Application->SetTitle("Tavra puzzle");
  if (Screen->Width() < 800 || Screen->Height() < 600) {
    MessageDlg("Minimum video mode required is 800x600!", mtError, MsgDlgButtons(mbOK), 0);
    Application->Terminate();
    return 0;
  }
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
