// Operations that start-up, the exit and the moves run at fixed points, whose
// work belongs to the board check, the top list, the help screen and the
// option buttons. Until those are built they do nothing.
#include "Unit1.h"

void TForm1::CheckBoard() {}
void TForm1::LoadTopList() {}
void TForm1::BuildHelpText() {}
void TForm1::ApplyHints() {}
