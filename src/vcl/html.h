// A small HTML viewer loaded from a string: paragraphs (left or centred),
// font face and size, bold, and &nbsp;, word-wrapped inside its margins.
// A press and drag with the left button selects text; a new press clears it.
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
    int points = 8;  // as shown: a bitmap face's nearest size
    bool bold = false;
    std::string face;
  };
  const std::vector<Run>& Layout();

  // The selected text as laid out, a space between lines.
  std::string SelText();

  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override;
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override;
  void MouseMove(TShiftState s, int x, int y) override;
  void MouseCaptureLost() override { selecting_ = false; }

  void SetBounds(int left, int top, int width, int height) override;
  void Paint(TCanvas& canvas) override;

 private:
  void Relayout();
  int Points(int html_size) const;  // of an HTML font size 1 to 7
  bool Smooth(const Run& r) const;
  host::FontKey Key(const Run& r) const;
  // The text position nearest to a point inside the control, counted in
  // characters over all runs.
  size_t PositionAt(int x, int y);
  int PrefixWidth(size_t run, size_t chars) const;
  std::string source_;
  TColor background_ = 0xFFFFFF, font_color_ = 0x000000;
  std::string font_name_ = "MS Sans Serif";
  int font_size_ = 8;
  THtmlBorderStyle border_ = htSingle;
  TScrollStyle scroll_bars_ = ssBoth;
  int margin_width_ = 10, margin_height_ = 5;
  std::vector<Run> runs_;
  struct Line {
    int top = 0, bottom = 0;
    size_t first = 0, end = 0;  // its runs
  };
  std::vector<Line> lines_;
  std::vector<size_t> run_start_;  // each run's first position
  size_t anchor_ = 0, focus_ = 0;  // the selection runs between them
  bool selecting_ = false;
  bool laid_out_ = false;
  std::vector<host::TextMask> masks_;  // one per run, drawn from the layout
};
