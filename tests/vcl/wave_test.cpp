/*
 * Wave players are checked through what the headless host records: SetSound loads the bytes, and
 * SetActive(true) plays them under the id that load received.
 */
#include "vcl/fixture.h"

namespace {
const uint8_t kWaveA[] = {'R', 'I', 'F', 'F', 1};
const uint8_t kWaveB[] = {'R', 'I', 'F', 'F', 2};
}  // namespace

TEST_F(VclTest, EachPlayCutsTheSoundAndStartsFromTheBeginning) {
  auto* a = new TWavePlayer(form);
  auto* b = new TWavePlayer(form);
  a->SetSound(kWaveA, sizeof kWaveA);
  // Read before b loads, which would replace the last id.
  int id_a = host.LastLoadedId();
  b->SetSound(kWaveB, sizeof kWaveB);
  int id_b = host.LastLoadedId();
  a->SetActive(true);
  a->SetActive(true);  // the same sound again restarts it
  b->SetActive(true);
  EXPECT_EQ(host.sounds_played, (std::vector<int>{id_a, id_a, id_b}));
  EXPECT_EQ(host.stop_calls, 3);
  // Only the final byte tells the two waves apart.
  EXPECT_EQ(host.SoundBytes(id_b).back(), 2);
}

TEST_F(VclTest, SilentWithoutDataOrDevice) {
  auto* empty = new TWavePlayer(form);
  empty->SetActive(true);
  // Must precede SetSound, where loading happens.
  host.fail_sound_load = true;
  auto* s = new TWavePlayer(form);
  s->SetSound(kWaveA, sizeof kWaveA);
  s->SetActive(true);
  EXPECT_TRUE(host.sounds_played.empty());
}
