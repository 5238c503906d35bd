// The look of every tool-tip window: the screen beneath blended with a tint,
// text in a given font and colour inside margins.
#pragma once

#include "control.h"
#include "font.h"

class TdcHintEx : public TComponent {
 public:
  explicit TdcHintEx(TComponent* owner);
  ~TdcHintEx() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  TColor TranspColor() const { return transp_color_; }
  void SetTranspColor(TColor c) { transp_color_ = c; }
  int Transparency() const { return transparency_; }
  void SetTransparency(int t) { transparency_ = t; }
  int LeftMargin = 5, TopMargin = 2, RightMargin = 3, BottomMargin = 2;
  TFont* Font() { return &font_; }
  const TFont& HintFont() const { return font_; }

  // The one enabled hint look of the program, or null.
  static TdcHintEx* Active();

 private:
  bool enabled_ = true;
  TColor transp_color_ = 0x572802;
  int transparency_ = 40;
  TFont font_;
};
