/*
 * Shows a small subset of HTML as text that can be selected with the mouse. Parser turns the
 * source into paragraphs of styled pieces, Layout breaks these into lines of positioned runs, and
 * Paint draws one mask per run. Layout is lazy: changes that affect geometry only mark it stale,
 * and code that needs positions calls it first. Selection ends are character offsets across all
 * runs joined together; run_start_ maps them to runs for PositionAt, SelText and Paint alike. A
 * character is one byte throughout.
 */
#include "vcl/html.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace {
// IsSpace leaves it out, so it neither collapses with other spaces nor lets a line break.
constexpr char kNbsp = '\xA0';  // Latin-1 non-breaking space
constexpr TColor kBorderColor = 0x808080;

struct Style {
  std::string face;
  int size = 3;  // HTML font size, 1 to 7
  int bold = 0;  // depth of open <b>
};

// A piece of a paragraph's text in one style: a word fragment, or one
// collapsible space (where a line may break).
struct Piece {
  std::string text;
  Style style;
  bool space = false;
};

struct Paragraph {
  bool centred = false;
  std::vector<Piece> pieces;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// A tag's name and attributes (names lower-case), from the text between < and >.
struct Tag {
  std::string name;
  bool closing = false;
  std::map<std::string, std::string> attrs;
};

// From "FONT Size='2' noshade" come the name font and the attributes size with value 2 and noshade
// with an empty value. An unquoted value ends only at white space, so a slash stays part of it.
Tag ParseTag(const std::string& s) {
  Tag t;
  size_t i = 0;
  if (i < s.size() && s[i] == '/') {
    t.closing = true;
    ++i;
  }
  size_t start = i;
  while (i < s.size() && !IsSpace(s[i]) && s[i] != '/') ++i;
  t.name = Lower(s.substr(start, i - start));
  while (i < s.size()) {
    while (i < s.size() && (IsSpace(s[i]) || s[i] == '/')) ++i;
    start = i;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != '=') ++i;
    std::string name = Lower(s.substr(start, i - start));
    while (i < s.size() && IsSpace(s[i])) ++i;
    std::string value;
    if (i < s.size() && s[i] == '=') {
      ++i;
      while (i < s.size() && IsSpace(s[i])) ++i;
      if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        const char q = s[i++];
        start = i;
        while (i < s.size() && s[i] != q) ++i;
        value = s.substr(start, i - start);
        if (i < s.size()) ++i;
      } else {
        start = i;
        while (i < s.size() && !IsSpace(s[i])) ++i;
        value = s.substr(start, i - start);
      }
    }
    // A repeated attribute keeps its last value, and a value with no name before its equals sign
    // is dropped.
    if (!name.empty()) t.attrs[name] = value;
  }
  return t;
}

// The character of an entity at s[i] ('&'), and how long the entity is; an
// unknown one stands for itself.
char Entity(const std::string& s, size_t i, size_t& len) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&nbsp;", kNbsp}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
  for (const auto& [name, ch] : kEntities) {
    const size_t n = std::char_traits<char>::length(name);
    if (s.compare(i, n, name) == 0) {
      len = n;
      return ch;
    }
  }
  // Only the ampersand is consumed, so the rest of an unknown entity follows as ordinary text and
  // the whole shows as written.
  len = 1;
  return '&';
}

class Parser {
 public:
  // The bottom style is the default one and is never popped, so stack_.back() is valid at any
  // time.
  explicit Parser(const std::string& default_face) { stack_.push_back({default_face, 3, 0}); }

  std::vector<Paragraph> Parse(const std::string& html) {
    for (size_t i = 0; i < html.size();) {
      const char c = html[i];
      if (c == '<') {
        size_t end = html.find('>', i);
        if (end == std::string::npos) break;  // an unfinished tag shows nothing
        OnTag(ParseTag(html.substr(i + 1, end - i - 1)));
        i = end + 1;
      } else if (IsSpace(c)) {
        AddSpace();
        ++i;
      } else if (c == '&') {
        size_t len;
        // The decoded character goes straight into the text, so an escaped less-than sign cannot
        // open a tag.
        AddChar(Entity(html, i, len));
        i += len;
      } else {
        AddChar(c);
        ++i;
      }
    }
    EndParagraph();
    // Gives the result away, so a parser serves for one call only.
    return std::move(out_);
  }

 private:
  void OnTag(const Tag& t) {
    if (t.name == "p") {
      // Opening and closing tags both end the paragraph, so text after a closing one starts a new,
      // uncentred paragraph. This must come before the alignment is read, because it resets
      // current_.
      EndParagraph();
      if (!t.closing) {
        auto it = t.attrs.find("align");
        current_.centred = it != t.attrs.end() && Lower(it->second) == "center";
      }
    } else if (t.name == "font") {
      if (t.closing) {
        if (stack_.size() > 1) stack_.pop_back();
        return;
      }
      // Starts from the enclosing style and changes only what is given validly; a size such as +1
      // or 10 keeps the inherited one. It is pushed even when nothing changed, so that the closing
      // tag pops the right entry.
      Style s = stack_.back();
      if (auto it = t.attrs.find("face"); it != t.attrs.end() && !it->second.empty()) s.face = it->second;
      if (auto it = t.attrs.find("size"); it != t.attrs.end()) {
        const std::string& v = it->second;
        if (v.size() == 1 && v[0] >= '1' && v[0] <= '7') s.size = v[0] - '0';
      }
      stack_.push_back(s);
    } else if (t.name == "b") {
      // Counted in the innermost font's style, so bold opened inside a font tag and left open ends
      // with that tag.
      int& bold = stack_.back().bold;
      bold = t.closing ? std::max(bold - 1, 0) : bold + 1;
    }
  }
  void AddSpace() {
    // White space collapses, and none opens a paragraph.
    if (current_.pieces.empty() || current_.pieces.back().space) return;
    current_.pieces.push_back({" ", stack_.back(), true});
  }
  // A new piece starts after a space or where the look changes; bold depths 1 and 2 look alike and
  // share one. A word that is half bold becomes two pieces with no space between them, which
  // Layout keeps together.
  void AddChar(char c) {
    const Style& s = stack_.back();
    auto& ps = current_.pieces;
    if (ps.empty() || ps.back().space || ps.back().style.face != s.face || ps.back().style.size != s.size ||
        (ps.back().style.bold > 0) != (s.bold > 0))
      ps.push_back({"", s, false});
    ps.back().text += c;
  }
  // Trailing space is dropped and a paragraph without text vanishes, so repeated paragraph tags
  // add no extra gaps.
  void EndParagraph() {
    while (!current_.pieces.empty() && current_.pieces.back().space) current_.pieces.pop_back();
    if (!current_.pieces.empty()) out_.push_back(std::move(current_));
    current_ = Paragraph{};
  }

  std::vector<Style> stack_;
  Paragraph current_;
  std::vector<Paragraph> out_;
};
}  // namespace

ThtmlLite::ThtmlLite(TComponent* owner) : TControl(owner) {}

void ThtmlLite::Relayout() {
  laid_out_ = false;
  anchor_ = focus_ = 0;  // positions of the old layout mean nothing in the new
  Invalidate();
}

void ThtmlLite::LoadFromString(const std::string& html, const std::string&) {
  source_ = html;
  Relayout();
}

void ThtmlLite::SetDefBackground(TColor c) {
  background_ = c;
  Invalidate();
}

void ThtmlLite::SetDefFontName(const std::string& n) {
  font_name_ = n;
  Relayout();
}

void ThtmlLite::SetDefFontSize(int points) {
  font_size_ = points;
  Relayout();
}

// Colour is applied when the masks are drawn, so the layout and the masks stay valid.
void ThtmlLite::SetDefFontColor(TColor c) {
  font_color_ = c;
  Invalidate();
}

void ThtmlLite::SetMarginWidth(int m) {
  margin_width_ = m;
  Relayout();
}

void ThtmlLite::SetMarginHeight(int m) {
  margin_height_ = m;
  Relayout();
}

void ThtmlLite::SetBounds(int left, int top, int width, int height) {
  // Line breaks depend on the width alone; a new height or position keeps the layout.
  if (width != Width()) laid_out_ = false;
  TControl::SetBounds(left, top, width, height);
}

int ThtmlLite::Points(int html_size) const {
  // Sizes in twelfths of the default, which is HTML size 3. With a default of 10 points, size 2
  // gives 8.33, rounded to 8, and size 5 gives 15.
  static constexpr int kTwelfths[] = {8, 10, 12, 14, 18, 24, 36};
  return static_cast<int>(std::lround(font_size_ * kTwelfths[std::clamp(html_size, 1, 7) - 1] / 12.0));
}

// Small sizes of a scalable face read better smoothed; from the default size
// up the text is 1-bit, as the plain labels are. A bitmap face has no
// smoothing at any size.
bool ThtmlLite::Smooth(const Run& r) const { return !IsBitmapFace(r.face) && r.points < font_size_; }

// Measuring, rendering and hit-testing of runs all take their key from here, so widths and drawn
// glyphs agree.
host::FontKey ThtmlLite::Key(const Run& r) const {
  TFont f;
  f.SetName(r.face);
  f.SetSize(r.points);
  f.SetBold(r.bold);
  return f.Key(Smooth(r));
}

const std::vector<ThtmlLite::Run>& ThtmlLite::Layout() {
  if (laid_out_) return runs_;
  runs_.clear();
  // Paint rebuilds the masks when their number differs from the runs'. Emptying them here makes it
  // do so even if the new layout has as many runs as the old.
  masks_.clear();
  lines_.clear();
  const int right = Width() - margin_width_;
  // With no room between the margins the width is 0, and each word goes on a line of its own.
  const int width = std::max(right - margin_width_, 0);
  int y = margin_height_;
  const Run def_run{"", 0, 0, font_size_, false, font_name_};
  // Empty text is rendered only for the ascent and descent of the default font, which set the gap
  // between paragraphs.
  const host::TextMask def_mask = host::RenderText(Key(def_run), "");
  const int blank_line = TTextCache::LineHeight(def_mask, TFont());

  std::vector<Paragraph> paragraphs = Parser(font_name_).Parse(source_);
  for (size_t p = 0; p < paragraphs.size(); ++p) {
    if (p > 0) y += blank_line;
    const Paragraph& para = paragraphs[p];
    struct Item {
      Run run;
      int width = 0;
      int ascent = 0, descent = 0;
    };
    auto make = [&](const Piece& piece) {
      Item it;
      // Rounded to a size the face has before anything is measured: 15 points in the bitmap face
      // becomes 14, and the run records 14.
      const int points = ShownPoints(piece.style.face, Points(piece.style.size));
      it.run = {piece.text, 0, 0, points, piece.style.bold > 0, piece.style.face};
      host::FontKey key = Key(it.run);
      host::TextMask m = host::RenderText(key, "");
      it.width = host::TextWidth(key, piece.text);
      it.ascent = m.ascent;
      it.descent = m.descent;
      return it;
    };
    std::vector<Item> line;  // placed pieces of the line being filled
    int line_w = 0;
    auto flush = [&] {
      // Spaces at the end of a line are removed first, or they would push centred text to the
      // left.
      while (!line.empty() && line.back().run.text == " ") {
        line_w -= line.back().width;
        line.pop_back();
      }
      int ascent = 0, descent = 0;
      for (const Item& it : line) {
        ascent = std::max(ascent, it.ascent);
        descent = std::max(descent, it.descent);
      }
      // With a margin of 10, a width of 200 and a line of 150, a centred line starts at 10 + 25 =
      // 35.
      int x = margin_width_ + (para.centred ? std::max(width - line_w, 0) / 2 : 0);
      // Merging looks back no further than this index, so a run never spans two lines.
      const size_t first = runs_.size();
      for (Item& it : line) {
        it.run.x = x;
        // Puts all pieces on one baseline: beside an ascent of 15, a piece with ascent 11 starts 4
        // pixels lower.
        it.run.y = y + ascent - it.ascent;
        x += it.width;
        // Neighbours in one style draw as one run.
        Run* last = runs_.size() > first ? &runs_.back() : nullptr;
        if (last && last->face == it.run.face && last->points == it.run.points && last->bold == it.run.bold)
          last->text += it.run.text;
        else
          runs_.push_back(it.run);
      }
      lines_.push_back({y, y + ascent + descent, first, runs_.size()});
      y += ascent + descent;
      line.clear();
      line_w = 0;
    };
    // Words: the fragments between two spaces, kept on one line together.
    for (size_t i = 0; i < para.pieces.size();) {
      if (para.pieces[i].space) {
        if (!line.empty()) {
          line.push_back(make(para.pieces[i]));
          line_w += line.back().width;
        }
        ++i;
        continue;
      }
      std::vector<Item> word;
      int word_w = 0;
      for (; i < para.pieces.size() && !para.pieces[i].space; ++i) {
        word.push_back(make(para.pieces[i]));
        word_w += word.back().width;
      }
      // line_w includes the space before the word. At a width of 100, a line of 70 and a word of
      // 35 make 105, so the line is flushed and the word opens the next. A word wider than the
      // whole width is not split; it stands on its own line and runs past the margin.
      if (!line.empty() && line_w + word_w > width) flush();
      for (Item& it : word) {
        line_w += it.width;
        line.push_back(std::move(it));
      }
    }
    if (!line.empty()) flush();
  }
  // One entry more than there are runs: lengths 5, 3 and 4 give 0, 5, 8 and 12. The extra entry
  // makes run_start_[line.end] valid for the last line too.
  run_start_.assign(runs_.size() + 1, 0);
  for (size_t i = 0; i < runs_.size(); ++i) run_start_[i + 1] = run_start_[i] + runs_[i].text.size();
  laid_out_ = true;
  return runs_;
}

int ThtmlLite::PrefixWidth(size_t run, size_t chars) const {
  return host::TextWidth(Key(runs_[run]), runs_[run].text.substr(0, chars));
}

// Above the text: its start; below it: its end; beside a line: that line's
// first or last position; between paragraphs: the end of the line above.
size_t ThtmlLite::PositionAt(int x, int y) {
  // x and y are relative to the control, as are the stored run positions; Paint adds the control's
  // corner.
  Layout();
  if (lines_.empty() || y < lines_.front().top) return 0;
  size_t l = 0;
  while (l + 1 < lines_.size() && lines_[l + 1].top <= y) ++l;
  const Line& line = lines_[l];
  if (y >= line.bottom) return run_start_[line.end];
  for (size_t r = line.first; r < line.end; ++r) {
    const Run& run = runs_[r];
    if (x < run.x) return run_start_[r];
    // The character whose left half or right half the point is over.
    for (size_t k = 0; k < run.text.size(); ++k) {
      // For a character from 20 to 28 the middle is 24: x = 23 gives the position before it, x =
      // 24 moves on to the next.
      const int left = run.x + PrefixWidth(r, k), right = run.x + PrefixWidth(r, k + 1);
      if (x < (left + right) / 2) return run_start_[r] + k;
    }
  }
  // The end of a line and the start of the next one are the same number.
  return run_start_[line.end];
}

void ThtmlLite::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
  if (b == mbLeft) {
    // Both ends meet at the press, so a plain click clears an earlier selection.
    anchor_ = focus_ = PositionAt(x, y);
    selecting_ = true;
    Invalidate();
  }
  TControl::MouseDown(b, s, x, y);
}

void ThtmlLite::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (b == mbLeft && selecting_) {
    focus_ = PositionAt(x, y);
    selecting_ = false;
    Invalidate();
  }
  TControl::MouseUp(b, s, x, y);
}

// The selection follows the pointer while the button is held.
void ThtmlLite::MouseMove(TShiftState, int x, int y) {
  if (!selecting_) return;
  const size_t at = PositionAt(x, y);
  // Moves within the same character position cause no repaint.
  if (at == focus_) return;
  focus_ = at;
  Invalidate();
}

std::string ThtmlLite::SelText() {
  Layout();
  // Dragging backwards leaves the anchor after the focus, so the ends are put in order first.
  const size_t lo = std::min(anchor_, focus_), hi = std::max(anchor_, focus_);
  std::string out;
  for (const Line& line : lines_)
    for (size_t r = line.first; r < line.end; ++r) {
      const size_t from = std::max(lo, run_start_[r]), to = std::min(hi, run_start_[r + 1]);
      if (from >= to) continue;
      // Layout dropped the space at each line break, so one is put back between lines, and between
      // paragraphs as well: "one" above "two" gives "one two".
      if (r == line.first && !out.empty()) out += ' ';
      out += runs_[r].text.substr(from - run_start_[r], to - from);
    }
  return out;
}

void ThtmlLite::Paint(TCanvas& canvas) {
  const TRect box = BoundsRect();
  canvas.FillRect(box, background_);
  TRect inner = box;
  if (border_ == htSingle) {
    canvas.FillRect({box.Left, box.Top, box.Right, box.Top + 1}, kBorderColor);
    canvas.FillRect({box.Left, box.Bottom - 1, box.Right, box.Bottom}, kBorderColor);
    canvas.FillRect({box.Left, box.Top, box.Left + 1, box.Bottom}, kBorderColor);
    canvas.FillRect({box.Right - 1, box.Top, box.Right, box.Bottom}, kBorderColor);
    inner = {box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
  }
  // Text taller than the viewer is cut off at its edge; there is no scrolling.
  TCanvas inside(canvas.Pixels(), canvas.Width(), canvas.Height(), Intersect(inner, canvas.Clip()));
  const std::vector<Run>& runs = Layout();
  // Masks are rendered at the first paint after a new layout and then reused.
  if (masks_.size() != runs.size()) {
    masks_.clear();
    for (const Run& r : runs) masks_.push_back(host::RenderText(Key(r), r.text));
  }
  for (size_t i = 0; i < runs.size(); ++i)
    inside.DrawTextMask(box.Left + runs[i].x, box.Top + runs[i].y, masks_[i], font_color_, Smooth(runs[i]));

  // The selection: highlighted across the height of each line it covers.
  const size_t lo = std::min(anchor_, focus_), hi = std::max(anchor_, focus_);
  if (lo == hi) return;
  for (const Line& line : lines_)
    for (size_t r = line.first; r < line.end; ++r) {
      const size_t from = std::max(lo, run_start_[r]), to = std::min(hi, run_start_[r + 1]);
      if (from >= to) continue;
      const int x = box.Left + runs[r].x;
      const TRect sel{x + PrefixWidth(r, from - run_start_[r]), box.Top + line.top,
                      x + PrefixWidth(r, to - run_start_[r]), box.Top + line.bottom};
      // The whole run is drawn again from its own start, clipped to the highlight. The glyphs land
      // on the same pixels as before, and a run selected in part changes colour only inside the
      // highlight.
      TCanvas selected(canvas.Pixels(), canvas.Width(), canvas.Height(), Intersect(sel, inside.Clip()));
      selected.FillRect(sel, clHighlight);
      selected.DrawTextMask(x, box.Top + runs[r].y, masks_[r], clHighlightText, Smooth(runs[r]));
    }
}
