/*
 * Draws a table of texts stored row by row, with colours, alignments and fonts in sparse maps
 * keyed by row, column or cell. For each cell that meets the dirty area, Paint asks CellColor,
 * CellAlignment and CellFont, which try the most specific setting first and end at a default.
 * Settings for rows and columns outside the grid are accepted and take effect once it grows to
 * include them. cells_ and text_cache_ share one index and must keep the same length, so Resize
 * rebuilds both.
 */
#include "vcl/grid.h"

#include <algorithm>
#include <string>

namespace {
constexpr TColor kGridLineColor = 0xC0C0C0;
constexpr int kCellPadding = 2;  // text sits this far inside the cell's edges

// Looks up without inserting, which operator[] would do, so const methods can use it and a missing
// setting stays missing.
template <typename Map, typename Key>
const typename Map::mapped_type* Find(const Map& m, const Key& k) {
  auto it = m.find(k);
  return it == m.end() ? nullptr : &it->second;
}

// The start of a text that reaches past the cell's width: the rest could
// never show, so a huge text costs no more than one that fills the cell.
// A byte per pixel covers the width unless glyphs are empty; a few
// doublings allow for those.
std::string ShownPart(const TFont& font, const std::string& text, int width) {
  const int reach = std::max(width, 0) + font.Height();  // a glyph's ink may hang back before its pen
  // For a cell 60 pixels wide inside and a font 11 high, the first try is 71 bytes, then 142, 284
  // and 568; at 1136 the cut is taken without measuring.
  size_t n = static_cast<size_t>(reach);
  for (int tries = 0; n < text.size(); ++tries, n *= 2)
    if (tries == 4 || host::TextWidth(font.Key(false), text.substr(0, n)) > reach) return text.substr(0, n);
  return text;
}

// The copy is made once, so later changes to the model do not reach it. It also copies the model's
// OnChange, which is replaced here. Entries are never erased, so the returned pointer lasts as
// long as the grid.
TFont* OwnFont(std::map<int, std::unique_ptr<TFont>>& fonts, int key, const TFont& model, TControl* owner) {
  auto& f = fonts[key];
  if (!f) {
    f = std::make_unique<TFont>(model);
    f->OnChange = [owner] { owner->Invalidate(); };
  }
  return f.get();
}
}  // namespace

TStringAlignGrid::TStringAlignGrid(TComponent* owner) : TControl(owner) {
  // Paint indexes both vectors unchecked, so they must match the default column and row counts
  // from the start.
  cells_.resize(static_cast<size_t>(cols_) * rows_);
  text_cache_.resize(cells_.size());
  font_.OnChange = [this] { Invalidate(); };
}

void TStringAlignGrid::Resize(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  // Texts move by column and row because the index depends on the column count: going from 5
  // columns to 3, column 1 of row 2 moves from index 11 to 7. cols_ and rows_ change only after
  // the copying, which still needs the old ones. Texts beyond the new size are dropped.
  std::vector<std::string> cells(static_cast<size_t>(cols) * rows);
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<size_t>(r) * cols + c] = std::move(cells_[static_cast<size_t>(r) * cols_ + c]);
  cells_ = std::move(cells);
  text_cache_.assign(cells_.size(), TTextCache());
  cols_ = cols;
  rows_ = rows;
  Invalidate();
}

void TStringAlignGrid::SetColCount(int n) { Resize(n, rows_); }
void TStringAlignGrid::SetRowCount(int n) { Resize(cols_, n); }

void TStringAlignGrid::SetFixedCols(int n) {
  fixed_cols_ = std::max(n, 0);
  Invalidate();
}

void TStringAlignGrid::SetFixedRows(int n) {
  fixed_rows_ = std::max(n, 0);
  Invalidate();
}

void TStringAlignGrid::SetDefaultColWidth(int w) {
  col_width_ = std::max(w, 0);
  Invalidate();
}

void TStringAlignGrid::SetDefaultRowHeight(int h) {
  row_height_ = std::max(h, 0);
  Invalidate();
}

void TStringAlignGrid::SetGridLineWidth(int w) {
  line_width_ = std::max(w, 0);
  Invalidate();
}

bool TStringAlignGrid::Inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

std::string TStringAlignGrid::Cells(int col, int row) const {
  return Inside(col, row) ? cells_[static_cast<size_t>(row) * cols_ + col] : std::string();
}

void TStringAlignGrid::SetCells(int col, int row, const std::string& text) {
  if (!Inside(col, row)) return;
  std::string& cell = cells_[static_cast<size_t>(row) * cols_ + col];
  if (cell == text) return;
  // The cell's cached mask needs no reset: Paint passes the new text to the cache, which compares.
  cell = text;
  Invalidate();
}

void TStringAlignGrid::SetColor(TColor c) {
  color_ = c;
  Invalidate();
}

void TStringAlignGrid::SetFixedColor(TColor c) {
  fixed_color_ = c;
  Invalidate();
}

void TStringAlignGrid::ColorRow(int row, TColor c) {
  row_color_[row] = c;
  Invalidate();
}

void TStringAlignGrid::ColorCell(int col, int row, TColor c) {
  cell_color_[{col, row}] = c;
  Invalidate();
}

void TStringAlignGrid::AlignRow(int row, TAlignment a) {
  row_align_[row] = a;
  Invalidate();
}

void TStringAlignGrid::FixedAlignRow(int row, TAlignment a) {
  fixed_row_align_[row] = a;
  Invalidate();
}

void TStringAlignGrid::FixedAlignCol(int col, TAlignment a) {
  fixed_col_align_[col] = a;
  Invalidate();
}

TFont* TStringAlignGrid::FontFixedRow(int row) {
  Invalidate();
  return OwnFont(fixed_row_font_, row, font_, this);
}

TFont* TStringAlignGrid::FontFixedCol(int col) {
  Invalidate();
  return OwnFont(fixed_col_font_, col, font_, this);
}

// Own setting, else the column's, else the row's, else the default. The grid
// has per-column settings for the fixed cells only, and per-row colours for
// the ordinary cells only.
TColor TStringAlignGrid::CellColor(int col, int row) const {
  if (const TColor* c = Find(cell_color_, std::pair{col, row})) return *c;
  if (Fixed(col, row)) return fixed_color_;
  if (const TColor* c = Find(row_color_, row)) return *c;
  return color_;
}

TAlignment TStringAlignGrid::CellAlignment(int col, int row) const {
  // A cell in both a fixed column and a fixed row takes the column's alignment if one is set,
  // otherwise the row's.
  if (Fixed(col, row)) {
    if (const TAlignment* a = Find(fixed_col_align_, col)) return *a;
    if (const TAlignment* a = Find(fixed_row_align_, row)) return *a;
  } else if (const TAlignment* a = Find(row_align_, row)) {
    return *a;
  }
  return taLeftJustify;
}

const TFont* TStringAlignGrid::CellFont(int col, int row) const {
  if (Fixed(col, row)) {
    if (auto* f = Find(fixed_col_font_, col)) return f->get();
    if (auto* f = Find(fixed_row_font_, row)) return f->get();
  }
  return &font_;
}

// Cells repeat at their size plus one line width: by default column 2 starts 130 pixels from the
// left edge and ends at 194, leaving one pixel for the line. An index one past the last is valid
// and gives the end of the grid.
TRect TStringAlignGrid::CellRect(int col, int row) const {
  int x = Left() + col * (col_width_ + line_width_);
  int y = Top() + row * (row_height_ + line_width_);
  return {x, y, x + col_width_, y + row_height_};
}

void TStringAlignGrid::Paint(TCanvas& canvas) {
  const TRect bounds = BoundsRect();
  // What the cells leave uncovered: the lines between them and the area past the last.
  canvas.FillRect(bounds, line_width_ > 0 ? kGridLineColor : color_);
  if (line_width_ > 0) {
    // Includes the line after the last cell: 5 by 5 default cells use 325 by 125 pixels. The strip
    // below stops at the used width, as the strip on the right already covers the corner.
    TRect used{bounds.Left, bounds.Top, CellRect(cols_, 0).Left, CellRect(0, rows_).Top};
    TRect past_right{used.Right, bounds.Top, bounds.Right, bounds.Bottom};
    TRect past_bottom{bounds.Left, used.Bottom, used.Right, bounds.Bottom};
    canvas.FillRect(past_right, color_);
    canvas.FillRect(past_bottom, color_);
  }
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) {
      const TRect cell = Intersect(CellRect(col, row), bounds);
      // Cells outside the dirty area are skipped before any text is measured or rendered.
      const TRect clip = Intersect(cell, canvas.Clip());
      if (clip.Empty()) continue;
      canvas.FillRect(cell, CellColor(col, row));
      const size_t i = static_cast<size_t>(row) * cols_ + col;
      if (cells_[i].empty()) continue;
      const TFont& font = *CellFont(col, row);
      // The text is placed by the full cell, not its clipped part, or it would shift whenever only
      // a piece of the cell is repainted.
      const TRect box = CellRect(col, row);
      const TRect inner{box.Left + kCellPadding, box.Top + kCellPadding, box.Right - kCellPadding,
                        box.Bottom - kCellPadding};
      const host::TextMask& m = text_cache_[i].Get(font, false, ShownPart(font, cells_[i], inner.Width()));
      // A text wider than its cell shows its start, whatever the alignment.
      const bool centred = CellAlignment(col, row) == taCenter && m.width <= inner.Width();
      int x, y;
      TCanvas::AlignText(inner, m, font, centred ? 0 : -1, -1, x, y);
      // A canvas of its own stops a long text at the cell's edge.
      TCanvas cell_canvas(canvas.Pixels(), canvas.Width(), canvas.Height(), clip);
      cell_canvas.DrawTextMask(x, y, m, font.Color(), false);
    }
  }
}
