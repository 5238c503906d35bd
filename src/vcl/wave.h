// A sound held in memory as a RIFF WAVE image; setting Active to true plays
// it once without waiting, cutting any sound that still plays.
#pragma once

#include <cstddef>
#include <cstdint>

#include "types.h"

class TWavePlayer : public TComponent {
 public:
  explicit TWavePlayer(TComponent* owner);
  // The sound data; converted for the device once, here.
  void SetSound(const uint8_t* wav, size_t len);
  // Only true does anything. No sound loops, so a play never stays active
  // and there is no state to read back.
  void SetActive(bool a);

 private:
  int sound_id_ = -1;
  bool has_data_ = false;
};
