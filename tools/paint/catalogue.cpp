// Every design picture with its file name.
#include <string>

#include "pictures.h"

// Paints everything anew on each call and returns it in memory: 98 tiles, 13 button strips and 11
// other pictures, 122 in all. The names become file names under the output folder, so they must
// stay unique or a later picture overwrites an earlier one.
std::vector<std::pair<std::string, Image>> AllPictures() {
  std::vector<std::pair<std::string, Image>> all;
  for (int i = 0; i < 98; ++i) all.emplace_back("Image" + std::to_string(i) + ".bmp", TileFace(i));
  all.emplace_back("leda.bmp", Light(true, false));
  all.emplace_back("leds.bmp", Light(false, false));
  all.emplace_back("ledav.bmp", Light(true, true));
  all.emplace_back("ledsv.bmp", Light(false, true));
  static const char* const left[3] = {"SIZE", "STYLE", "LEVEL"};
  static const char* const right[3] = {"SCORE", "MOVES", "TIME"};
  // InfoPanel takes exactly three titles, ordered from top to bottom.
  all.emplace_back("st.bmp", InfoPanel(left));
  all.emplace_back("dr.bmp", InfoPanel(right));
  all.emplace_back("bara.bmp", ControlBar());
  all.emplace_back("Image99.bmp", Background());
  all.emplace_back("splash.bmp", TitleCard());
  all.emplace_back("Image100.bmp", TitleTile());
  for (const ButtonInfo& b : Buttons()) all.emplace_back(std::string(b.name) + ".bmp", GlyphStrip(b.symbol));
  all.emplace_back("icon.bmp", Icon());
  return all;
}
