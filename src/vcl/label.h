// Text controls: the plain label and the smoothed label.
#pragma once

#include <string>

#include "control.h"
#include "font.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  TFont* Font() { return &font_; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  // Transparent: only the text is drawn; otherwise the bounds are filled with Color.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  // AutoSize: the bounds follow the caption's size.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool a);
  void Paint(TCanvas& canvas) override;

 protected:
  virtual bool Smooth() const { return false; }
  void Resize();

 private:
  std::string caption_;
  TFont font_;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool transparent_ = false;
  TColor color_ = 0xF0F0F0;
  bool auto_size_ = false;
  TTextCache cache_;
  void TextChanged();
};

// A label whose text has smoothed edges while Antialiased is set.
class TAntiAliasLabel : public TLabel {
 public:
  explicit TAntiAliasLabel(TComponent* owner);
  bool Antialiased() const { return antialiased_; }
  void SetAntialiased(bool a);

 protected:
  bool Smooth() const override { return antialiased_; }

 private:
  bool antialiased_ = true;
};
