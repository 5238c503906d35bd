// The painters of the window's design pictures, one a picture.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "image.h"

// Image0..Image97: numerals 0-35, letters A-Z, then the coloured dots.
Image TileFace(int index);
// leda, leds, ledav, ledsv.
Image Light(bool lit, bool vertical);
// st and dr: the three box titles from top to bottom.
Image InfoPanel(const char* const titles[3]);
Image ControlBar();
Image Background();
Image TitleCard();
Image TitleTile();
Image Icon();

// The thirteen picture buttons, by the name of their glyph strip.
enum class Symbol { Square, Grid, Stairs, Bulb, Speaker, LetterH, Play, Pause, Stop, Help, Top, Exit, Return };
struct ButtonInfo {
  const char* name;
  Symbol symbol;
  int x, y;  // place on the control bar; the close button has none (-1)
};
const std::vector<ButtonInfo>& Buttons();
Image GlyphStrip(Symbol s);
// The symbol's shape in a 25 x 25 frame, for the bar's shadows.
Mask SymbolShape(Symbol s);

// Every picture with its file name.
std::vector<std::pair<std::string, Image>> AllPictures();
// The 800 x 480 play area as the player sees it with a 5 x 5 classic board,
// and the title card with its tile in place below it.
Image Preview();
