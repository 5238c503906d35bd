/*
 * Keeps one line of Latin-1 text with a caret and a selection, edits it from keys and typed UTF-8,
 * and paints it clipped to the bounds. Typing and deleting both end in ReplaceSelection, which
 * filters and shortens the new text, then places the caret through MoveCaret. Positions are byte
 * indexes, one byte per character, and the selection must stay inside text_, since the replacement
 * uses it unchecked.
 */
#include "vcl/memo.h"

#include <algorithm>

#include "host/keys.h"
#include "vcl/form.h"

namespace {
// Latin-1 characters that can stand in one line of text: no control
// characters (TAB, CR and LF among them).
bool Printable(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c >= 0xA0; }

std::string PrintableOnly(const std::string& latin1) {
  std::string out;
  for (char ch : latin1)
    if (Printable(static_cast<unsigned char>(ch))) out += ch;
  return out;
}

// The Latin-1 text of UTF-8 input; characters outside Latin-1 and broken
// sequences are dropped.
std::string Latin1FromUtf8(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    // The number of continuation bytes the lead byte announces; -1 marks a byte that cannot start
    // a sequence, which is skipped alone.
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. C3 A9 has extra = 1: C3 & 1F gives 3, then (3
    // << 6) | 29 gives E9.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    size_t j = i + 1;
    for (; j < utf8.size() && j <= i + extra && (static_cast<unsigned char>(utf8[j]) & 0xC0) == 0x80; ++j)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    const bool complete = j == i + 1 + extra;
    // Resumes at the byte that stopped the loop, so a character following a broken sequence is
    // still read.
    i = j;
    // Overlong forms of one byte would smuggle in control characters.
    if (complete && cp <= 0xFF && (extra == 0 || cp >= 0x80)) out += static_cast<char>(cp);
  }
  return out;
}
}  // namespace

TMemo::TMemo(TComponent* owner) : TControl(owner) {
  font_.OnChange = [this] { Invalidate(); };
}

void TMemo::SetText(const std::string& t) {
  // Filtering comes before the cut, so dropped characters do not count towards the limit.
  std::string text = PrintableOnly(t);
  if (max_length_ > 0 && static_cast<int>(text.size()) > max_length_) text.resize(max_length_);
  text_ = std::move(text);
  caret_ = static_cast<int>(text_.size());
  sel_start_ = caret_;
  sel_length_ = 0;
  Invalidate();
}

void TMemo::SetMaxLength(int n) { max_length_ = std::max(n, 0); }

void TMemo::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}

void TMemo::SetColor(TColor c) {
  color_ = c;
  Invalidate();
}

void TMemo::SetFocus() {
  if (Parent()) Parent()->SetFocus(this);
  Invalidate();
}

void TMemo::SelectAll() {
  sel_start_ = 0;
  sel_length_ = static_cast<int>(text_.size());
  caret_ = sel_length_;
  Invalidate();
}

void TMemo::MoveCaret(int to) {
  caret_ = std::clamp(to, 0, static_cast<int>(text_.size()));
  sel_start_ = caret_;
  sel_length_ = 0;
  Invalidate();
}

void TMemo::ReplaceSelection(const std::string& latin1) {
  std::string ins = PrintableOnly(latin1);
  if (max_length_ > 0) {
    // The selected characters are about to go, so they count as free: limit 10, text 8, selection
    // 3 leaves room for 5. Room is negative if the limit was lowered below the text already held;
    // it then counts as 0.
    const int room = max_length_ - (static_cast<int>(text_.size()) - sel_length_);
    ins.resize(std::clamp(static_cast<int>(ins.size()), 0, std::max(room, 0)));
  }
  if (ins.empty() && sel_length_ == 0) return;
  text_.replace(sel_start_, sel_length_, ins);
  MoveCaret(sel_start_ + static_cast<int>(ins.size()));
}

void TMemo::KeyDown(uint16_t& key, TShiftState s) {
  if (OnKeyDown) OnKeyDown(this, key, s);
  if (key == 0) return;
  // Taken after the handler has run, since the handler may have changed the text.
  const int len = static_cast<int>(text_.size());
  switch (key) {
    case host::keys::Backspace:
      // With nothing selected, the character before the caret becomes the selection, so one path
      // does both kinds of deletion.
      if (sel_length_ == 0 && caret_ > 0) {
        sel_start_ = caret_ - 1;
        sel_length_ = 1;
      }
      ReplaceSelection("");
      break;
    case host::keys::Delete:
      if (sel_length_ == 0 && caret_ < len) {
        sel_start_ = caret_;
        sel_length_ = 1;
      }
      ReplaceSelection("");
      break;
    case host::keys::Left:
      // A selection collapses to its near edge instead of moving one further; MoveCaret clamps the
      // -1 that arises at the start.
      MoveCaret(sel_length_ ? sel_start_ : caret_ - 1);
      break;
    case host::keys::Right:
      MoveCaret(sel_length_ ? sel_start_ + sel_length_ : caret_ + 1);
      break;
    case host::keys::Home:
      MoveCaret(0);
      break;
    case host::keys::End:
      MoveCaret(len);
      break;
    default:
      // Enter and TAB never enter the one line; characters come as text input.
      break;
  }
}

void TMemo::TextInput(const std::string& utf8) { ReplaceSelection(Latin1FromUtf8(utf8)); }

void TMemo::Paint(TCanvas& canvas) {
  const TRect box = BoundsRect();
  canvas.FillRect(box, color_);
  const host::TextMask& m = cache_.Get(font_, false, text_);
  const int halign = alignment_ == taLeftJustify ? -1 : alignment_ == taCenter ? 0 : 1;
  int x, y;
  TCanvas::AlignText(box, m, font_, halign, 0, x, y);
  const int line = TTextCache::LineHeight(m, font_);
  // Text wider than the field is cut at its edges by this narrower clip.
  TCanvas inside(canvas.Pixels(), canvas.Width(), canvas.Height(), Intersect(box, canvas.Clip()));
  inside.DrawTextMask(x, y, m, font_.Color(), false);

  const host::FontKey key = font_.Key(false);
  // The x of a position is the text's left edge plus the width of the characters before it.
  auto x_at = [&](int i) { return x + host::TextWidth(key, text_.substr(0, i)); };
  if (sel_length_ > 0) {
    const TRect sel{x_at(sel_start_), y, x_at(sel_start_ + sel_length_), y + line};
    // Draws the whole text again at the same place, clipped to the selection, so the highlighted
    // letters fall exactly on the plain ones.
    TCanvas selected(canvas.Pixels(), canvas.Width(), canvas.Height(), Intersect(sel, inside.Clip()));
    selected.FillRect(sel, clHighlight);
    selected.DrawTextMask(x, y, m, clHighlightText, false);
  }
  if (Parent() && Parent()->Focused() == this) {
    // Keeps the caret visible in the last pixel column when the text reaches past the right edge.
    const int cx = std::min(x_at(caret_), box.Right - 1);
    inside.FillRect({cx, y, cx + 1, y + line}, font_.Color());
  }
}
