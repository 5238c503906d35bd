// A picture control: draws its picture, whole or by the transparency rule.
#pragma once

#include "bitmap.h"
#include "control.h"

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  TPicture* Picture() { return &picture_; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  void Paint(TCanvas& canvas) override;

 private:
  TPicture picture_;
  bool transparent_ = false;
};
