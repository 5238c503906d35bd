// The cycles of the option buttons.
#pragma once

#include <cstdint>

namespace game {

struct SizeStep {
  int32_t size = 5;
  uint8_t step_up = 1;
  bool operator==(const SizeStep&) const = default;
};
// The size button: 4 -> 5 (up), 5 -> 6 or 4 by the direction, 6 -> 5 (down).
SizeStep NextSize(int32_t size, uint8_t step_up);
// The level button: 0, 1, 2, 0, ...
uint8_t NextLevel(uint8_t level);

}  // namespace game
