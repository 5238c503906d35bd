// Text rasterised with FreeType, faces found through fontconfig. Shared by
// both hosts, so that the headless screen shows the same text as the window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct FontKey {
  std::string family;     // e.g. "Arial", "MS Sans Serif"; mapped by fontconfig
  int pixel_height = 11;  // character height in pixels (the em size)
  bool bold = false;
  bool smooth = true;     // anti-aliased; false gives 1-bit glyphs
  auto operator<=>(const FontKey&) const = default;
};

// One line of text as a coverage mask: alpha 0..255 per pixel, row-major.
// `baseline` is the row of the baseline from the top of the mask; `ascent`
// and `descent` are the face's line metrics at this size, so that lines of
// different texts line up.
struct TextMask {
  int width = 0, height = 0;
  int baseline = 0;
  int ascent = 0, descent = 0;
  std::vector<uint8_t> alpha;
};

// Renders one line of 8-bit text (Latin-1 bytes). Never fails: a missing
// face falls back to any sans face, and with no face at all the mask is empty.
TextMask RenderText(const FontKey& key, const std::string& text);

// Width in pixels that RenderText would give, without drawing.
int TextWidth(const FontKey& key, const std::string& text);

}  // namespace host
