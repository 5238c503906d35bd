// A text field: one line of at most MaxLength 8-bit characters, edited with
// the keyboard; it never holds a TAB or a line break.
#pragma once

#include <string>

#include "control.h"
#include "font.h"
#include "label.h"

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner);

  const std::string& Text() const { return text_; }  // Latin-1 bytes
  void SetText(const std::string& t);
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int n);  // 0: no limit
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool w) { want_returns_ = w; }
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool w) { want_tabs_ = w; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TFont* Font() { return &font_; }

  // Gives the field the keyboard focus; selects all of its text.
  void SetFocus();
  void SelectAll();
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_length_; }

  // Key-down events reach OnKeyDown first; a key it sets to 0 is not edited.
  TKeyEvent OnKeyDown;

  void KeyDown(uint16_t& key, TShiftState s) override;
  void TextInput(const std::string& utf8) override;
  bool CanFocus() const override { return true; }
  void Paint(TCanvas& canvas) override;

 private:
  std::string text_;
  int max_length_ = 0;
  bool want_returns_ = true, want_tabs_ = false;
  TAlignment alignment_ = taLeftJustify;
  TColor color_ = 0xFFFFFF;
  TFont font_;
  int caret_ = 0, sel_start_ = 0, sel_length_ = 0;
  TTextCache cache_;
  void MoveCaret(int to);  // and drops the selection
  void ReplaceSelection(const std::string& latin1);
};
