// The clock and score of a game.
#pragma once

#include <cstdint>
#include <string>

namespace game {

constexpr int32_t MaxScore = 10000;

// 10000 - seconds - moves while their sum is below 10000, else 0.
int32_t ScoreFor(int32_t seconds, int32_t moves);
// A text of one character gets a "0" in front; any other comes back as is.
std::string Pad2(const std::string& s);
// "mm : ss" of the seconds, the hours dropped: 3661 gives "01 : 01".
std::string ClockText(int32_t seconds);
// Whole seconds between two points in days, rounded half to even; never
// below 0.
int32_t SecondsBetween(double start_days, double now_days);

}  // namespace game
