/*
 * Turns text into coverage masks and blends them onto pictures. Fontconfig picks the font file and
 * FreeType renders the characters; TextInk then trims the result to its visible ink, so callers
 * can centre by the mask's size. PixelSizeForInkHeight calls TextInk repeatedly to find a size,
 * and all calls share one face, whose pixel size each TextInk call sets anew.
 */
#include "text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// The face is opened on the first call and kept for the rest of the run. Failure ends the program,
// so callers need no null check.
FT_Face Face() {
  static FT_Face face = [] {
    FcInit();
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans:bold"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
      std::fprintf(stderr, "paint: no font for Liberation Sans:bold\n");
      std::exit(1);
    }
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FT_Library lib;
    FT_Face f;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, reinterpret_cast<const char*>(file), index, &f)) {
      std::fprintf(stderr, "paint: cannot open %s\n", file);
      std::exit(1);
    }
    // The file string belongs to match, so match may go only after FT_New_Face has used the path.
    FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return f;
  }();
  return face;
}

}  // namespace

Mask TextInk(const std::string& text, int pixel_size, int tracking, int* above_baseline) {
  FT_Face face = Face();
  FT_Set_Pixel_Sizes(face, 0, pixel_size);
  // Lay the characters out on a canvas large enough for any of them.
  const int pad = pixel_size * 2;
  // At size 10 the pad is 20, the height 70 and the baseline row 40, leaving room for ink beyond
  // the usual character box.
  Mask canvas(static_cast<int>(text.size()) * (pixel_size + tracking + 2) + 2 * pad, 3 * pixel_size + 2 * pad);
  const int baseline = pad + 2 * pixel_size;
  int pen = pad;
  for (unsigned char ch : text) {
    // A character that fails to load is skipped without moving the pen.
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot g = face->glyph;
    for (unsigned r = 0; r < g->bitmap.rows; ++r)
      for (unsigned c = 0; c < g->bitmap.width; ++c) {
        int x = pen + g->bitmap_left + static_cast<int>(c), y = baseline - g->bitmap_top + static_cast<int>(r);
        double v = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0;
        // Where neighbouring characters overlap, the stronger coverage stays.
        if (x >= 0 && y >= 0 && x < canvas.w && y < canvas.h) canvas.At(x, y) = std::max(canvas.At(x, y), v);
      }
    // FreeType gives the advance in 1/64 pixel; the shift makes whole pixels.
    pen += static_cast<int>(g->advance.x >> 6) + tracking;
  }
  // The box starts inverted, so x1 stays -1 if no ink is found. Coverage must exceed 0.02, that is
  // a grey level of at least 6 of 255.
  int x0 = canvas.w, y0 = canvas.h, x1 = -1, y1 = -1;
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x)
      if (canvas.Get(x, y) > 0.02) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  // Blank text gives an empty mask and leaves above_baseline unset.
  if (x1 < 0) return Mask(0, 0);
  if (above_baseline) *above_baseline = baseline - y0;
  Mask out(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.At(x, y) = canvas.Get(x0 + x, y0 + y);
  return out;
}

// Tries sizes upwards and stops at the first whose ink is too tall. The result lies between 4 and
// 199; 4 comes back even if its ink already exceeds height.
int PixelSizeForInkHeight(const std::string& sample, int height) {
  int best = 4;
  for (int px = 4; px < 200; ++px) {
    if (TextInk(sample, px).h > height) break;
    best = px;
  }
  return best;
}

// The colour function gets coordinates within the ink, not the picture, so a gradient follows the
// text wherever it is placed. Blend skips pixels outside the picture.
void Paint(Image& img, const Mask& ink, int x, int y, const std::function<Rgb(int, int)>& colour) {
  for (int yy = 0; yy < ink.h; ++yy)
    for (int xx = 0; xx < ink.w; ++xx) img.Blend(x + xx, y + yy, colour(xx, yy), ink.Get(xx, yy));
}

void Paint(Image& img, const Mask& ink, int x, int y, Rgb colour) {
  Paint(img, ink, x, y, [colour](int, int) { return colour; });
}
