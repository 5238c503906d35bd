// The main program, apart from the choice of host: the screen-size check,
// the one window, the message loop. Returns the exit status.
#pragma once

int Project1Main();
