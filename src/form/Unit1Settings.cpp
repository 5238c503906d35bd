// The options carried from one run to the next in "Tavra.ini".
#include "Unit1.h"

bool TForm1::LoadSettings() {
  game::Settings s;
  const bool found = game::ReadSettingsFile(AppDir + game::SettingsFileName, s);
  // Applied even when the read fails; LoadStoredFiles then sets the defaults over it because of
  // the false result.
  SetOptions(s);
  return found;
}

void TForm1::SetOptions(const game::Settings& s) {
  BoardSize = s.BoardSize;
  Level = s.Level;
  ClassicStyle = s.ClassicStyle;
  LightsOn = s.LightsOn;
  SoundOn = s.SoundOn;
  HintsOn = s.HintsOn;
}

void TForm1::SaveSettings() {
  // The values are matched by position, so their order must follow that of game::Settings.
  game::WriteSettingsFile(AppDir + game::SettingsFileName,
                          {BoardSize, Level, ClassicStyle, LightsOn, SoundOn, HintsOn});
}
