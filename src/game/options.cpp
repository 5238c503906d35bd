#include "game/options.h"

namespace game {

SizeStep NextSize(int32_t size, uint8_t step_up) {
  switch (size) {
    case 4: return {5, 1};
    case 5: return step_up ? SizeStep{6, 0} : SizeStep{4, 1};
    case 6: return {5, 0};
    default: return {size, step_up};  // the settings reader never lets one through
  }
}

uint8_t NextLevel(uint8_t level) { return level >= 2 ? 0 : uint8_t(level + 1); }

}  // namespace game
