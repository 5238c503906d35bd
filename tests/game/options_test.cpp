/*
 * Checks the option cycles as pure functions. The size needs a direction beside it, since 5 can
 * lead to 6 or 4, so each call's result is fed into the next.
 */
#include "game/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(Options, SizeCycles) {
  struct Case { int32_t from; std::vector<int32_t> presses; };
  const Case cases[] = {
      {5, {6, 5, 4, 5, 6, 5, 4}},
      {4, {5, 6, 5, 4}},
      {6, {5, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    // From 5 stepping up: 6 turns the direction down, then 5 and 4 follow, and 4 turns it up
    // again.
    SizeStep s{c.from, 1};  // every run starts stepping up
    std::vector<int32_t> got;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      s = NextSize(s.size, s.step_up);
      got.push_back(s.size);
    }
    EXPECT_EQ(got, c.presses) << "from " << c.from;
  }
}

TEST(Options, SizeTable) {
  // At the ends the direction passed in makes no difference.
  EXPECT_EQ(NextSize(4, 0), (SizeStep{5, 1}));
  EXPECT_EQ(NextSize(4, 1), (SizeStep{5, 1}));
  EXPECT_EQ(NextSize(5, 1), (SizeStep{6, 0}));
  EXPECT_EQ(NextSize(5, 7), (SizeStep{6, 0}));  // any non-zero is on
  EXPECT_EQ(NextSize(5, 0), (SizeStep{4, 1}));
  EXPECT_EQ(NextSize(6, 0), (SizeStep{5, 0}));
  EXPECT_EQ(NextSize(6, 1), (SizeStep{5, 0}));
}

TEST(Options, LevelCycle) {
  EXPECT_EQ(NextLevel(0), 1);
  EXPECT_EQ(NextLevel(1), 2);
  EXPECT_EQ(NextLevel(2), 0);
}

}  // namespace
}  // namespace game
