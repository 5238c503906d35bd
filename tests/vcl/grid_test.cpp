/*
 * Checks the string grid: which colour, font and alignment a cell ends up with, how resizing
 * treats its texts, and where the text is drawn. SetTopListLooks gives the grid its looks through
 * row, column and cell settings. Some tests then ask the grid for the result, others paint it and
 * search the host's pixels with Ink. Cells are addressed by column first, then row.
 */
#include <string>

#include "vcl/fixture.h"

namespace {
constexpr TColor kFixed = 0x865410, kOdd0 = 0x804E09, kScore = 0x603704, kName = 0x573302;
constexpr TColor kText = 0xF7CE66;
}  // namespace

class GridTest : public VclTest {
 protected:
  GridTest() {
    g = new TStringAlignGrid(form);
    g->SetParent(form);
    g->SetEnabled(false);
  }
  // The top list's looks, set as the top-list screen sets them.
  void SetTopListLooks() {
    g->SetColCount(4);
    g->SetRowCount(13);
    g->SetColor(kName);
    g->SetFixedColor(kFixed);
    g->Font()->SetColor(kText);
    for (int r = 2; r <= 12; r += 2) g->ColorRow(r, kName);
    for (int r = 1; r <= 11; r += 2) g->ColorRow(r, kScore);
    // Column 0 is fixed, so the row colours set above do not reach it; only a colour set for the
    // cell itself does. That is why cell (0, 1) ends up as kOdd0 while (0, 2) keeps kFixed. The
    // row alignment below passes column 0 by in the same way.
    for (int r = 1; r <= 11; r += 2) g->ColorCell(0, r, kOdd0);
    for (int r = 1; r <= 12; ++r) g->AlignRow(r, alCenter);
    g->FontFixedRow(0)->SetBold(true);
    g->FontFixedRow(0)->SetColor(kText);
    g->FixedAlignRow(0, alCenter);
    g->FixedAlignCol(0, alLeft);
    g->FontFixedCol(0)->SetBold(true);
    g->FontFixedCol(0)->SetColor(kText);
  }
  // Bounding box of the pixels of colour rgb inside r; Empty() when none.
  TRect Ink(const TRect& r, uint32_t rgb) {
    // The box starts inside out, with its left at r.Right and its right at r.Left, so the first
    // hit sets all four sides. Without a hit it stays that way and counts as empty. Right and
    // bottom are exclusive, hence the + 1.
    TRect box{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (host.Pixel(x, y) == rgb) box = {std::min(box.Left, x), std::min(box.Top, y),
                                            std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box;
  }
  TStringAlignGrid* g;
};

TEST_F(GridTest, TopListLooksFollowTheAttributeRule) {
  SetTopListLooks();
  struct Case {
    int col, row;
    TColor fill;
    bool bold;
    TAlignment align;
  } cases[] = {
      {0, 0, kFixed, true, taLeftJustify},   {1, 0, kFixed, true, taCenter},
      {3, 0, kFixed, true, taCenter},        {0, 1, kOdd0, true, taLeftJustify},
      {0, 11, kOdd0, true, taLeftJustify},   {0, 2, kFixed, true, taLeftJustify},
      {0, 12, kFixed, true, taLeftJustify},  {1, 1, kScore, false, taCenter},
      {3, 11, kScore, false, taCenter},      {2, 2, kName, false, taCenter},
      {1, 12, kName, false, taCenter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "col " << c.col << " row " << c.row);
    EXPECT_EQ(g->CellColor(c.col, c.row), c.fill);
    EXPECT_EQ(g->CellFont(c.col, c.row)->Bold(), c.bold);
    EXPECT_EQ(g->CellFont(c.col, c.row)->Color(), kText);
    EXPECT_EQ(g->CellFont(c.col, c.row)->Name(), "MS Sans Serif");
    EXPECT_EQ(g->CellFont(c.col, c.row)->Size(), 8);
    EXPECT_EQ(g->CellAlignment(c.col, c.row), c.align);
  }
  // Setting the looks again (every opening does) changes nothing.
  SetTopListLooks();
  EXPECT_EQ(g->CellColor(0, 1), kOdd0);
  EXPECT_TRUE(g->CellFont(1, 0)->Bold());
  EXPECT_FALSE(g->CellFont(1, 1)->Bold());
}

TEST_F(GridTest, GrowingAndShrinkingKeepTheCellsThatRemain) {
  g->SetColCount(2);
  g->SetRowCount(2);
  g->SetCells(0, 0, "a");
  g->SetCells(1, 1, "d");
  // Column 2 does not exist yet, so the text is dropped, not kept for later: after the growth the
  // cell reads as empty.
  g->SetCells(2, 0, "outside");
  g->SetCells(-1, 0, "outside");
  g->SetColCount(4);
  g->SetRowCount(13);
  EXPECT_EQ(g->Cells(0, 0), "a");
  EXPECT_EQ(g->Cells(1, 1), "d");
  EXPECT_EQ(g->Cells(2, 0), "");
  EXPECT_EQ(g->Cells(3, 12), "");
  g->SetCells(3, 12, "z");
  EXPECT_EQ(g->Cells(3, 12), "z");
  g->SetColCount(2);
  EXPECT_EQ(g->Cells(1, 1), "d");
  EXPECT_EQ(g->Cells(3, 12), "");
  EXPECT_EQ(g->Cells(100, 100), "");
}

// Text 2 px inside its cell, at the top, left or centred, cut at the cell's edge.
TEST_F(GridTest, CellTextIsPlacedInsideItsCellAndClipped) {
  SetTopListLooks();
  g->SetColCount(2);
  g->SetRowCount(3);
  g->SetDefaultColWidth(60);
  g->SetDefaultRowHeight(19);
  g->SetGridLineWidth(0);
  g->SetBounds(10, 10, 120, 57);
  g->SetCells(0, 1, "Wi");                      // left, fill kOdd0
  g->SetCells(1, 1, "Wi");                      // centred, fill kScore
  g->SetCells(1, 2, "WWWWWWWWWWWWWWWWWWWW");    // too long: stops at the cell's edge
  app->ProcessMessages();
  const uint32_t text = ColorToRGB(kText);

  // The grid starts at (10, 10) with cells of 60 x 19 and no lines between them, so row 1 spans y
  // 29 to 48 and column 1 spans x 70 to 130.
  const TRect left_cell{10, 29, 70, 48}, right_cell{70, 29, 130, 48};
  TRect ink = Ink(left_cell, text);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.Left, left_cell.Left + 2);
  EXPECT_LE(ink.Left, left_cell.Left + 3);
  EXPECT_GE(ink.Top, left_cell.Top + 2);
  EXPECT_LE(ink.Top, left_cell.Top + 5);
  EXPECT_EQ(host.Pixel(left_cell.Left, left_cell.Top), ColorToRGB(kOdd0));

  TRect ink2 = Ink(right_cell, text);
  ASSERT_FALSE(ink2.Empty());
  // Centring moves the text sideways only; its top stays level with that of the left-aligned cell.
  EXPECT_NEAR((ink2.Left + ink2.Right) / 2.0, (right_cell.Left + right_cell.Right) / 2.0, 1.5);
  EXPECT_EQ(ink2.Top, ink.Top);
  EXPECT_EQ(host.Pixel(right_cell.Right - 1, right_cell.Bottom - 1), ColorToRGB(kScore));
  // 1-bit text: only the fill and the text colour in the cell.
  for (int y = right_cell.Top; y < right_cell.Bottom; ++y)
    for (int x = right_cell.Left; x < right_cell.Right; ++x) {
      uint32_t p = host.Pixel(x, y);
      ASSERT_TRUE(p == text || p == ColorToRGB(kScore)) << x << "," << y;
    }

  // The second area begins at the grid's right edge, so text that ran on would show up on the bare
  // form.
  const TRect long_cell{70, 48, 130, 67}, beside{130, 48, 200, 67};
  EXPECT_FALSE(Ink(long_cell, text).Empty());
  EXPECT_TRUE(Ink(beside, text).Empty()) << "text ran out of its cell";
}

TEST_F(GridTest, AHugeCellShowsItsStartWhateverItsAlignment) {
  g->SetColCount(2);
  g->SetRowCount(1);
  g->SetFixedRows(0);  // column 0 stays fixed: left-aligned, beside a centred cell
  g->SetDefaultColWidth(60);
  g->SetDefaultRowHeight(19);
  g->SetGridLineWidth(0);
  g->SetColor(kName);
  g->SetFixedColor(kName);
  g->Font()->SetColor(kText);
  g->SetBounds(10, 10, 120, 19);
  g->AlignRow(0, alCenter);
  // The comparison below means something only if the two cells really differ in alignment.
  ASSERT_EQ(g->CellAlignment(0, 0), taLeftJustify);
  ASSERT_EQ(g->CellAlignment(1, 0), taCenter);
  // Only the start differs from the rest, so the middle of the text shows
  // none of it. A cell this size once cost seconds per paint.
  const std::string start = "iIl1il|Ii";
  // Both texts are wider than the 60 px cell. Plain centring would show the middle of the long
  // one, all W, so equal pixels prove that the centred cell falls back to its start. 16 << 20 is
  // about 16.8 million characters, which the paint must not measure or draw in full to stay quick.
  g->SetCells(0, 0, start + std::string(40, 'W'));
  g->SetCells(1, 0, start + std::string(16 << 20, 'W'));
  app->ProcessMessages();
  const uint32_t text = ColorToRGB(kText);
  for (int y = 10; y < 29; ++y)
    for (int x = 0; x < 60; ++x)
      ASSERT_EQ(host.Pixel(10 + x, y) == text, host.Pixel(70 + x, y) == text) << x << "," << y;
  // Two blank cells would also match, so some text must be there.
  EXPECT_FALSE(Ink({10, 10, 70, 29}, text).Empty());
}
