// Starting other programs (the browser, the mail program) from the game.
#pragma once

#include <string>
#include <vector>

namespace host {

// Starts a program from an argument vector (never through a shell), found on
// PATH, that owns nothing of ours: only standard input, output and error stay
// open, signals are at their defaults, and it is nobody's child here (no
// zombie, no waiting thread). False when it could not be started.
bool StartDetached(const std::vector<std::string>& argv);

}  // namespace host
