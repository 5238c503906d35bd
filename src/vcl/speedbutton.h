// A flat, windowless picture button: one frame of a glyph strip by state
// (normal, pointer over, held down), or a caption alone (a text link).
#pragma once

#include <string>

#include "bitmap.h"
#include "control.h"
#include "font.h"

class TLbSpeedButton : public TControl {
 public:
  explicit TLbSpeedButton(TComponent* owner);
  TBitmap* Glyph() { return &glyph_; }
  int NumGlyphs() const { return num_glyphs_; }
  void SetNumGlyphs(int n);
  bool Flat() const { return flat_; }
  void SetFlat(bool f) { flat_ = f; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t) { transparent_ = t; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  TFont* Font() { return &font_; }

  // The state that picks the frame.
  bool MouseInControl() const { return mouse_in_; }
  bool Down() const { return down_; }
  // Frame number 1..NumGlyphs drawn now, and the one-pixel offset while held.
  int CurrentFrame() const;

  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override;
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseCaptureLost() override;
  void Paint(TCanvas& canvas) override;

 private:
  TTextCache cache_;
  TBitmap glyph_;
  int num_glyphs_ = 1;
  bool flat_ = true;
  bool transparent_ = true;
  std::string caption_;
  TFont font_;
  bool mouse_in_ = false;
  bool down_ = false;
};
