// A small HTML viewer loaded from a string: paragraphs (left or centred),
// font face and size, bold, and &nbsp;, word-wrapped inside its margins.
#pragma once

#include <string>
#include <vector>

#include "control.h"
#include "font.h"

enum THtmlBorderStyle { htNone, htSingle };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class ThtmlLite : public TControl {
 public:
  explicit ThtmlLite(TComponent* owner);

  void LoadFromString(const std::string& html, const std::string& base_name = "");
  const std::string& DocumentSource() const { return source_; }

  TColor DefBackground() const { return background_; }
  void SetDefBackground(TColor c);
  const std::string& DefFontName() const { return font_name_; }
  void SetDefFontName(const std::string& n);
  int DefFontSize() const { return font_size_; }  // points
  void SetDefFontSize(int points);
  TColor DefFontColor() const { return font_color_; }
  void SetDefFontColor(TColor c);
  THtmlBorderStyle BorderStyle() const { return border_; }
  void SetBorderStyle(THtmlBorderStyle b) { border_ = b; Invalidate(); }
  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle s) { scroll_bars_ = s; Invalidate(); }
  int MarginWidth() const { return margin_width_; }
  int MarginHeight() const { return margin_height_; }
  void SetMarginWidth(int m);
  void SetMarginHeight(int m);

  // The laid-out text, line by line, for tests: each run's text, font and
  // position inside the control.
  struct Run {
    std::string text;
    int x = 0, y = 0;
    int points = 8;
    bool bold = false;
    std::string face;
  };
  const std::vector<Run>& Layout();

  void SetBounds(int left, int top, int width, int height) override;
  void Paint(TCanvas& canvas) override;

 private:
  void Relayout();
  int Points(int html_size) const;  // of an HTML font size 1 to 7
  bool Smooth(int points) const;
  host::FontSpec Spec(const Run& r) const;
  std::string source_;
  TColor background_ = 0xFFFFFF, font_color_ = 0x000000;
  std::string font_name_ = "MS Sans Serif";
  int font_size_ = 8;
  THtmlBorderStyle border_ = htSingle;
  TScrollStyle scroll_bars_ = ssBoth;
  int margin_width_ = 10, margin_height_ = 5;
  std::vector<Run> runs_;
  bool laid_out_ = false;
  std::vector<host::TextMask> masks_;  // one per run, drawn from the layout
};
