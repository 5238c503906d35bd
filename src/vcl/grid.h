// A string grid with fill colour, font and alignment per row, column and
// cell; it shows its cells and takes no input.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control.h"
#include "font.h"
#include "label.h"

// The alignments that the grid's attribute operations take.
constexpr TAlignment alLeft = taLeftJustify;
constexpr TAlignment alCenter = taCenter;

class TStringAlignGrid : public TControl {
 public:
  explicit TStringAlignGrid(TComponent* owner);

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  void SetColCount(int n);  // cells keep their text; new ones are empty
  void SetRowCount(int n);
  int FixedCols() const { return fixed_cols_; }
  int FixedRows() const { return fixed_rows_; }
  void SetFixedCols(int n);
  void SetFixedRows(int n);
  int DefaultColWidth() const { return col_width_; }
  int DefaultRowHeight() const { return row_height_; }
  void SetDefaultColWidth(int w);
  void SetDefaultRowHeight(int h);
  int GridLineWidth() const { return line_width_; }
  void SetGridLineWidth(int w);

  // Empty text for a cell outside the grid; writing one outside does nothing.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);

  // Defaults: the fill of ordinary cells, of fixed cells, and the font.
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TColor FixedColor() const { return fixed_color_; }
  void SetFixedColor(TColor c);
  TFont* Font() { return &font_; }

  // Attributes; a cell takes each from its own setting, else its column's,
  // else its row's, else the default. For a cell of the fixed row or column
  // the column and row settings are the fixed-column and fixed-row ones.
  void ColorRow(int row, TColor c);
  void ColorCell(int col, int row, TColor c);
  void AlignRow(int row, TAlignment a);
  void FixedAlignRow(int row, TAlignment a);
  void FixedAlignCol(int col, TAlignment a);
  // The row's or column's own font, a copy of the grid's font on first use.
  TFont* FontFixedRow(int row);
  TFont* FontFixedCol(int col);

  // What a cell is drawn with, after the rule above.
  TColor CellColor(int col, int row) const;
  TAlignment CellAlignment(int col, int row) const;
  const TFont* CellFont(int col, int row) const;

  void Paint(TCanvas& canvas) override;

 private:
  bool Fixed(int col, int row) const { return col < fixed_cols_ || row < fixed_rows_; }
  bool Inside(int col, int row) const;
  void Resize(int cols, int rows);
  TRect CellRect(int col, int row) const;  // in window pixels
  int cols_ = 5, rows_ = 5, fixed_cols_ = 1, fixed_rows_ = 1;
  int col_width_ = 64, row_height_ = 24, line_width_ = 1;
  std::vector<std::string> cells_;  // row-major, cols_ per row
  TColor color_ = 0xFFFFFF, fixed_color_ = 0xC0C0C0;
  TFont font_;
  std::map<int, TColor> row_color_;
  std::map<std::pair<int, int>, TColor> cell_color_;
  std::map<int, TAlignment> row_align_, fixed_row_align_, fixed_col_align_;
  std::map<int, std::unique_ptr<TFont>> fixed_row_font_, fixed_col_font_;
  std::vector<TTextCache> text_cache_;  // one per cell, as cells_
};
