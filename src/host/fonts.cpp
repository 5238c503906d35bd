/*
 * Turns a line of Latin-1 text into an alpha mask with FreeType, on faces that fontconfig picks.
 * RenderText and TextWidth share one cache and hold its mutex for the whole call, because even
 * measuring may open a font or render glyphs into it. A key is resolved once: fontconfig names a
 * file, the face of that file is opened or shared, and a size object of its own is set up on it.
 * Both functions use the same layout pass, so for a font that opens the measured width is the
 * mask's width.
 */
#include "host/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace host {
namespace {

// Families the desktop names that Linux has no file for, with the closest
// free face. Arial needs no entry: fontconfig maps it to Liberation Sans.
std::string MappedFamily(const std::string& family) {
  if (family == "MS Sans Serif") return "Liberation Sans";
  return family;
}

// Sizes are in pixels and top counts upwards from the baseline. A glyph that could not be loaded
// or rendered keeps these zeros: no ink and no advance.
struct Glyph {
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline
  int width = 0, rows = 0;
  int advance = 0;
  std::vector<uint8_t> alpha;
};

// One face at one pixel size and rendering mode, with its glyphs of the
// 256 Latin-1 characters rendered on first use.
struct SizedFont {
  // Borrowed from the cache, which may share it between several sizes and modes; hence the size
  // must be activated before the face is used.
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  bool embolden = false;
  bool smooth = true;
  bool bold = false;
  int ascent = 0, descent = 0;
  std::array<std::optional<Glyph>, 256> glyphs;
};

struct FaceFile {
  std::string path;
  int index = 0;
  bool embolden = false;
  // The embolden flag is left out of the order, so plain and thickened uses of one file share a
  // face; the flag travels on in SizedFont.
  bool operator<(const FaceFile& o) const {
    return std::tie(path, index) < std::tie(o.path, o.index);
  }
};

// Its methods take no lock: the caller locks the mutex before Get and keeps it while using the
// font returned.
class FontCache {
 public:
  // FT_Done_Face also frees the size objects made on a face, so the fonts do not free theirs. The
  // library goes last, as the faces belong to it.
  ~FontCache() {
    sized_.clear();
    for (auto& [file, face] : faces_) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
  }

  // The font for a key, or null when no face can be opened at all.
  SizedFont* Get(const FontKey& key) {
    auto it = sized_.find(key);
    if (it != sized_.end()) return it->second.get();
    std::unique_ptr<SizedFont> font = Open(key);
    // A null result is stored too, so a key that failed once is not tried again. The pointer stays
    // valid as long as the cache, since no entry is removed earlier.
    return sized_.emplace(key, std::move(font)).first->second.get();
  }

  std::mutex mutex;

 private:
  std::unique_ptr<SizedFont> Open(const FontKey& key) {
    if (key.pixel_height <= 0) return nullptr;
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return nullptr;
    }
    FT_Face face = nullptr;
    bool embolden = false;
    // The second family is tried when the first gives no match, or a file that FreeType cannot
    // open or that has no Unicode charmap.
    for (const std::string& family : {MappedFamily(key.family), std::string("sans-serif")}) {
      std::optional<FaceFile> file = Match(family, key.bold);
      if (!file) continue;
      face = FaceFor(*file);
      if (face) {
        embolden = file->embolden;
        break;
      }
    }
    if (!face) return nullptr;

    auto font = std::make_unique<SizedFont>();
    font->face = face;
    font->embolden = embolden;
    font->smooth = key.smooth;
    font->bold = key.bold;
    if (FT_New_Size(face, &font->size) != 0) return nullptr;
    // FT_Set_Pixel_Sizes changes the face's active size, so without this call it would resize
    // another font on the same face.
    FT_Activate_Size(font->size);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixel_height)) != 0) {
      FT_Done_Size(font->size);
      return nullptr;
    }
    const FT_Size_Metrics& m = font->size->metrics;
    // Metrics are in 1/64 pixel and are rounded up so that no part of a row is lost: 784 (12.25
    // pixels) gives 847 >> 6 = 13. The descender is negative below the baseline, hence the sign
    // change.
    font->ascent = static_cast<int>((m.ascender + 63) >> 6);
    font->descent = static_cast<int>((-m.descender + 63) >> 6);
    return font;
  }

  static std::optional<FaceFile> Match(const std::string& family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FaceFile> file;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
      // The path belongs to the match pattern, so it is copied before that pattern is destroyed.
      file = FaceFile{reinterpret_cast<const char*>(path), 0, false};
      int index = 0;
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) file->index = index;
      FcBool embolden = FcFalse;
      if (FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
        file->embolden = embolden == FcTrue;
    }
    FcPatternDestroy(match);
    return file;
  }

  FT_Face FaceFor(const FaceFile& file) {
    auto it = faces_.find(file);
    if (it != faces_.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file.path.c_str(), file.index, &face) != 0) return nullptr;
    // GlyphOf looks characters up by code point, which needs this charmap; a face without one is
    // closed and not cached.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
      FT_Done_Face(face);
      return nullptr;
    }
    faces_.emplace(file, face);
    return face;
  }

  FT_Library library_ = nullptr;
  std::map<FaceFile, FT_Face> faces_;
  std::map<FontKey, std::unique_ptr<SizedFont>> sized_;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

const Glyph& GlyphOf(SizedFont& font, unsigned char c) {
  std::optional<Glyph>& slot = font.glyphs[c];
  if (slot) return *slot;
  // Filled before loading, so a glyph that fails stays stored as an empty one and is not tried
  // again at each use.
  slot.emplace();
  Glyph& g = *slot;
  // Another font may have used this shared face last and left its own size active.
  FT_Activate_Size(font.size);
  FT_Face face = font.face;
  // Latin-1 bytes are the first 256 code points.
  FT_UInt index = FT_Get_Char_Index(face, c);
  // The face's own hinting thins 1-bit bold stems to one pixel at small
  // sizes; the auto-hinter keeps them two pixels wide, as a bold should be.
  FT_Int32 load = font.smooth ? FT_LOAD_DEFAULT : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
  if (!font.smooth) load |= FT_LOAD_FORCE_AUTOHINT;
  if (FT_Load_Glyph(face, index, load) != 0) return g;
  // Thickened before rendering so that the bitmap shows it; the call also widens the advance read
  // below.
  if (font.embolden) FT_GlyphSlot_Embolden(face->glyph);
  if (FT_Render_Glyph(face->glyph, font.smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
    return g;
  const FT_GlyphSlot slot_ = face->glyph;
  const FT_Bitmap& bm = slot_->bitmap;
  // Rounded to the nearest pixel from 1/64 units: 480 (7.5 pixels) gives 512 >> 6 = 8.
  g.advance = static_cast<int>((slot_->advance.x + 32) >> 6);
  g.left = slot_->bitmap_left;
  g.top = slot_->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.alpha.assign(static_cast<size_t>(g.width) * g.rows, 0);
  for (int y = 0; y < g.rows; ++y) {
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < g.width; ++x) {
      uint8_t a = 0;
      // A mono row packs eight pixels into a byte, the leftmost in the high bit: x = 10 tests byte
      // 1 against 0x20. Both modes end as 0 to 255 coverage, and any other pixel mode stays 0.
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
        a = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
        a = row[x];
      g.alpha[static_cast<size_t>(y) * g.width + x] = a;
    }
  }
  return g;
}

// Where a line's glyphs go: the pen starts at `origin` so that no ink lies
// left of column 0, and the line is as wide as its advances or its ink.
struct Layout {
  int origin = 0;
  int width = 0;
};

Layout LayOut(SizedFont& font, const std::string& text) {
  Layout l;
  if (text.empty()) return l;
  const Glyph& first = GlyphOf(font, static_cast<unsigned char>(text[0]));
  // Only the first glyph shifts the origin: with left = -2 the pen starts at 2 and its ink at
  // column 0.
  if (first.width > 0 && first.left < 0) l.origin = -first.left;
  int pen = l.origin;
  int right = 0;
  for (char ch : text) {
    const Glyph& g = GlyphOf(font, static_cast<unsigned char>(ch));
    // Ink may reach past the advance: a last glyph at pen 20 with left 0, width 9 and advance 7
    // ends its ink at 29 but the pen at 27, so the line is 29 wide.
    if (g.width > 0) right = std::max(right, pen + g.left + g.width);
    pen += g.advance;
  }
  l.width = std::max(pen, right);
  return l;
}

}  // namespace

TextMask RenderText(const FontKey& key, const std::string& text) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  TextMask mask;
  SizedFont* font = cache.Get(key);
  if (!font) return mask;
  Layout layout = LayOut(*font, text);
  mask.ascent = font->ascent;
  mask.descent = font->descent;
  mask.baseline = font->ascent;
  mask.height = font->ascent + font->descent;
  mask.width = layout.width;
  mask.alpha.assign(static_cast<size_t>(mask.width) * mask.height, 0);
  int pen = layout.origin;
  for (char ch : text) {
    const Glyph& g = GlyphOf(*font, static_cast<unsigned char>(ch));
    for (int y = 0; y < g.rows; ++y) {
      // With a baseline of 13 and a top of 9, the glyph's first row lands on mask row 4. Ink can
      // rise above the ascent or fall below the descent, so rows outside the mask are skipped.
      int my = mask.baseline - g.top + y;
      if (my < 0 || my >= mask.height) continue;
      for (int x = 0; x < g.width; ++x) {
        int mx = pen + g.left + x;
        if (mx < 0 || mx >= mask.width) continue;
        uint8_t& dst = mask.alpha[static_cast<size_t>(my) * mask.width + mx];
        // Where neighbouring glyphs overlap the stronger coverage stays; a plain store would let
        // the empty corner of one erase the other.
        dst = std::max(dst, g.alpha[static_cast<size_t>(y) * g.width + x]);
      }
    }
    pen += g.advance;
  }
  return mask;
}

int TextWidth(const FontKey& key, const std::string& text) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  SizedFont* font = cache.Get(key);
  // Measuring renders and caches the glyphs, so drawing the same text afterwards finds them ready.
  // Without a font the width is 0.
  return font ? LayOut(*font, text).width : 0;
}

}  // namespace host
