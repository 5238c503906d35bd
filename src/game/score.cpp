#include "game/score.h"

#include <cmath>

namespace game {

int32_t ScoreFor(int32_t seconds, int32_t moves) {
  const int64_t used = int64_t(seconds) + moves;
  return used < MaxScore ? int32_t(MaxScore - used) : 0;
}

std::string Pad2(const std::string& s) { return s.size() == 1 ? "0" + s : s; }

std::string ClockText(int32_t seconds) {
  const int32_t s = seconds % 3600;  // the hours are not shown
  return Pad2(std::to_string(s / 60)) + " : " + Pad2(std::to_string(s % 60));
}

int32_t SecondsBetween(double start_days, double now_days) {
  const double t = (now_days - start_days) * 86400.0;
  // A clock set back during a game gives no negative time (NaN fails too).
  if (!(t > 0)) return 0;
  if (t >= 2147483647.0) return INT32_MAX;
  double whole = std::floor(t);
  const double rest = t - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return int32_t(whole);
}

}  // namespace game
