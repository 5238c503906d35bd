/*
 * Draws a caption aligned within the control's bounds, smoothed or not as the virtual Smooth()
 * says. Setters that change only the look store the value and call Invalidate; caption and font
 * changes go through TextChanged, which first refits the bounds if auto-size is on.
 */
#include "vcl/label.h"

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  font_.OnChange = [this] { TextChanged(); };
}

void TLabel::TextChanged() {
  if (auto_size_) Resize();
  Invalidate();
}

void TLabel::SetCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  TextChanged();
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout l) {
  layout_ = l;
  Invalidate();
}

void TLabel::SetTransparent(bool t) {
  transparent_ = t;
  Invalidate();
}

void TLabel::SetColor(TColor c) {
  color_ = c;
  Invalidate();
}

void TLabel::SetAutoSize(bool a) {
  auto_size_ = a;
  if (a) Resize();
}

// Keeps the top-left corner and takes the size from the rendered caption, so only the right and
// bottom edges move.
void TLabel::Resize() {
  const host::TextMask& m = cache_.Get(font_, Smooth(), caption_);
  SetBounds(Left(), Top(), m.width, TTextCache::LineHeight(m, font_));
}

void TLabel::Paint(TCanvas& canvas) {
  if (!transparent_) canvas.FillRect(BoundsRect(), color_);
  const host::TextMask& m = cache_.Get(font_, Smooth(), caption_);
  // AlignText takes -1, 0 or 1 per axis: taRightJustify gives h = 1, tlCenter gives v = 0.
  int h = alignment_ == taLeftJustify ? -1 : alignment_ == taCenter ? 0 : 1;
  int v = layout_ == tlTop ? -1 : layout_ == tlCenter ? 0 : 1;
  int x, y;
  TCanvas::AlignText(BoundsRect(), m, font_, h, v, x, y);
  canvas.DrawTextMask(x, y, m, font_.Color(), Smooth());
}

TAntiAliasLabel::TAntiAliasLabel(TComponent* owner) : TLabel(owner) {}

void TAntiAliasLabel::SetAntialiased(bool a) {
  if (a == antialiased_) return;
  antialiased_ = a;
  Invalidate();
}
