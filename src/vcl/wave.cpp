#include "vcl/wave.h"

#include "host/host.h"

TWavePlayer::TWavePlayer(TComponent* owner) : TComponent(owner) {}

void TWavePlayer::SetSound(const uint8_t* wav, size_t len) {
  has_data_ = wav && len > 0;
  sound_id_ = has_data_ ? host::Current().LoadSound(wav, len) : -1;
}

// Cuts what plays and starts from the beginning without waiting, so the
// next play starts anew; with no data or no device it stays silent.
void TWavePlayer::SetActive(bool a) {
  if (!a) return;
  host::Host& h = host::Current();
  h.StopSound();
  if (!has_data_ || sound_id_ < 0) return;
  h.PlaySound(sound_id_);
}
