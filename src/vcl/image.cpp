#include "vcl/image.h"

TImage::TImage(TComponent* owner) : TControl(owner) {
  picture_.OnChange = [this] { Invalidate(); };
}

void TImage::SetTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  Invalidate();
}

// The picture at the control's top-left, cut to its bounds.
void TImage::Paint(TCanvas& canvas) {
  canvas.DrawBitmap(Left(), Top(), *picture_.Bitmap(), transparent_);
}
