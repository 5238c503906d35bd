#include "vcl/speedbutton.h"

#include <algorithm>

TLbSpeedButton::TLbSpeedButton(TComponent* owner) : TControl(owner) {
  glyph_.OnChange = [this] { Invalidate(); };
  font_.OnChange = [this] { Invalidate(); };
}

void TLbSpeedButton::SetNumGlyphs(int n) {
  num_glyphs_ = std::max(n, 1);
  Invalidate();
}

void TLbSpeedButton::SetCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  Invalidate();
}

// Held down wins over pointer-over; frame 4 is never chosen.
int TLbSpeedButton::CurrentFrame() const {
  if (down_ && num_glyphs_ >= 3) return 3;
  if (mouse_in_ && num_glyphs_ >= 2) return 2;
  return 1;
}

void TLbSpeedButton::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
  if (b == mbLeft) {
    down_ = true;
    Invalidate();
  }
  TControl::MouseDown(b, s, x, y);
}

void TLbSpeedButton::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (b == mbLeft && down_) {
    down_ = false;  // a click handler that repaints sees the button up
    Invalidate();
  }
  TControl::MouseUp(b, s, x, y);
}

void TLbSpeedButton::MouseEnter() {
  mouse_in_ = true;
  Invalidate();
  TControl::MouseEnter();
}

void TLbSpeedButton::MouseLeave() {
  mouse_in_ = false;
  Invalidate();
  TControl::MouseLeave();
}

void TLbSpeedButton::MouseCaptureLost() {
  down_ = false;
  Invalidate();
}

// Flat: no face and no edge, only the glyph frame by the transparency rule,
// or the caption alone; both one pixel right and down while held.
void TLbSpeedButton::Paint(TCanvas& canvas) {
  const int off = down_ ? 1 : 0;
  if (!glyph_.Empty()) {
    int fw = glyph_.Width() / num_glyphs_;
    int x = Left() + (Width() - fw) / 2 + off, y = Top() + (Height() - glyph_.Height()) / 2 + off;
    canvas.DrawBitmapPart(x, y, glyph_, (CurrentFrame() - 1) * fw, 0, fw, glyph_.Height(), true);
    return;
  }
  if (caption_.empty()) return;
  const host::TextMask& m = cache_.Get(font_, false, caption_);
  int x, y;
  TCanvas::AlignText(BoundsRect(), m, font_, 0, 0, x, y);
  canvas.DrawTextMask(x + off, y + off, m, font_.Color(), false);
}
