// The seven sounds of the game, as samples in [-1, 1] at 11,025 a second.
#pragma once

#include <vector>

struct Sound {
  const char* name;  // file name, e.g. "s1.wav"
  int bits;          // 8 or 16
  std::vector<double> samples;
};

std::vector<Sound> AllSounds();
