// A control's font: face name, size, style and colour.
#pragma once

#include <functional>
#include <string>

#include "host/fonts.h"
#include "types.h"

// "MS Sans Serif" is a bitmap face: it has the sizes 8, 10, 12, 14, 18 and 24
// points only and shows any other request at the nearest of them (below 8 at
// 8, above 24 at 24, halfway at the smaller). Other faces scale to any size.
bool IsBitmapFace(const std::string& name);
int ShownPoints(const std::string& name, int points);

class TFont {
 public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& n);
  // Points at 96 dots per inch; setting one sets the other (Height in pixels).
  int Size() const { return size_; }
  void SetSize(int points);
  int Height() const { return height_; }  // character height in pixels
  void SetHeight(int pixels);
  bool Bold() const { return bold_; }
  void SetBold(bool b);
  TColor Color() const { return color_; }
  void SetColor(TColor c);

  std::function<void()> OnChange;

  // What the text rasteriser needs to draw this font, at the size the face
  // shows it.
  host::FontKey Key(bool smooth) const;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  std::string name_ = "MS Sans Serif";
  int size_ = 8;
  int height_ = 11;
  bool bold_ = false;
  TColor color_ = clBlack;
};

// One rendered line of text, kept until its text or font changes, so that a
// repaint does not rasterise again.
class TTextCache {
 public:
  const host::TextMask& Get(const TFont& font, bool smooth, const std::string& text);
  // Height of a line in this font: ascent plus descent.
  static int LineHeight(const host::TextMask& m, const TFont& font);

 private:
  bool valid_ = false;
  host::FontKey key_;
  std::string text_;
  host::TextMask mask_;
};
