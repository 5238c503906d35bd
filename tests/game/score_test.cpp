/*
 * Checks the score and time helpers with tables of inputs and expected results, mostly at the
 * edges where a value is clamped, wrapped or rounded.
 */
#include "game/score.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Score, Formula) {
  struct Case { int32_t seconds, moves, score; };
  // The score is 10000 less seconds and moves, but not below 0: 120 and 30 give 9850. The last
  // case would overflow if the two were added in 32 bits.
  const Case cases[] = {
      {0, 0, 10000},  {120, 30, 9850}, {9989, 10, 1}, {9990, 10, 0},
      {10000, 0, 0},  {20000, 5, 0},   {INT32_MAX, INT32_MAX, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreFor(c.seconds, c.moves), c.score) << c.seconds << " s, " << c.moves << " moves";
}

TEST(Score, Pad2) {
  EXPECT_EQ(Pad2("7"), "07");
  EXPECT_EQ(Pad2("12"), "12");
  EXPECT_EQ(Pad2(""), "");
  EXPECT_EQ(Pad2("123"), "123");
}

TEST(Score, ClockText) {
  struct Case { int32_t seconds; const char* text; };
  // Whole hours are dropped: 10000 seconds are 2 h 46 min 40 s and show as "46 : 40".
  const Case cases[] = {
      {0, "00 : 00"},    {65, "01 : 05"},    {425, "07 : 05"},    {3599, "59 : 59"},
      {3600, "00 : 00"}, {3661, "01 : 01"},  {10000, "46 : 40"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(Score, SecondsBetweenRoundsHalfToEvenAndNeverGoesBack) {
  struct Case { double start, now; int32_t seconds; };
  // Times are in days. The first four land on halves: 337.5 goes up to 338, but 1012.5 down to
  // 1012.
  const Case cases[] = {
      // k/256 of a day is exact in binary and k times 337.5 seconds.
      {0, 1.0 / 256, 338},
      {0, 3.0 / 256, 1012},
      {0, 5.0 / 256, 1688},
      {0, 7.0 / 256, 2362},
      {45000.25, 45000.25, 0},
      {45000.25, 45000.25 + 65.0 / 86400, 65},
      {45000.25, 45000.25 + 65.4 / 86400, 65},
      {45000.25, 45000.25 + 65.6 / 86400, 66},
      {45000.25, 45000.25 - 3600.0 / 86400, 0},  // clock set back an hour
      {0, 1e9, INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsBetween(c.start, c.now), c.seconds) << c.start << " -> " << c.now;
}

}  // namespace
}  // namespace game
