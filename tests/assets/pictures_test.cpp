/*
 * Checks the game's committed pictures pixel by pixel against fixed sizes, colours and positions.
 * One table lists each picture with its size and transparent colour; the size test walks it whole
 * and the glyph strip test picks its entries by size, while the other tests name their files
 * themselves. Pixels are read through Bmp with y counted from the top, and colours are mostly
 * compared as hex text. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "assets/asset_files.h"

namespace {

// Turns a colour into six hex digits so that a failed comparison prints it readably. The buffer
// holds the six digits and the terminator, which is enough because Bmp::At yields 24-bit values.
std::string Hex(uint32_t c) {
  char s[8];
  std::snprintf(s, sizeof s, "%06X", c);
  return s;
}

struct PictureCase {
  std::string name;
  int w, h;
  // Signed and wider than a colour, because black (0) is a real transparent colour and cannot also
  // mean none.
  int64_t key;  // bottom-left colour, or -1 for a picture drawn whole
};

// The expected values, written by hand rather than read from the files. A 100 x 25 entry is also
// taken by GlyphStripFrames as a strip of four frames, so a picture of that size must follow that
// layout.
std::vector<PictureCase> AllPictures() {
  std::vector<PictureCase> all;
  for (int i = 0; i < 98; ++i) all.push_back({"Image" + std::to_string(i) + ".bmp", 51, 51, 0x000000});
  for (const char* n : {"leda", "leds"}) all.push_back({std::string(n) + ".bmp", 5, 3, 0x093562});
  for (const char* n : {"ledav", "ledsv"}) all.push_back({std::string(n) + ".bmp", 3, 5, 0x093562});
  all.push_back({"st.bmp", 135, 277, 0x002541});
  all.push_back({"dr.bmp", 135, 277, 0x002541});
  all.push_back({"bara.bmp", 800, 90, 0x000000});
  all.push_back({"Image99.bmp", 800, 390, -1});
  all.push_back({"splash.bmp", 300, 190, 0x000000});
  all.push_back({"Image100.bmp", 38, 41, -1});
  for (const char* n : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button8", "Button9", "Button11",
                        "LbSpeedButton4", "inch"})
    all.push_back({std::string(n) + ".bmp", 100, 25, 0x234970});
  for (const char* n : {"Button6", "Button7", "Button10"}) all.push_back({std::string(n) + ".bmp", 100, 25, 0x143454});
  all.push_back({"icon.bmp", 32, 32, 0xFF00FF});
  return all;
}

TEST(Pictures, SizeFormatAndTransparentColour) {
  for (const PictureCase& c : AllPictures()) {
    SCOPED_TRACE(c.name);
    Bmp b(c.name);
    // Pixel access checks no bounds, so the test stops here when a picture did not load. The
    // pictures after it then go unchecked too.
    ASSERT_TRUE(b.ok) << "not an uncompressed 24-bit bottom-up BMP";
    EXPECT_EQ(b.w, c.w);
    EXPECT_EQ(b.h, c.h);
    if (c.key >= 0) {
      EXPECT_EQ(Hex(b.Key()), Hex(static_cast<uint32_t>(c.key)));
    }
  }
}

// The outline, the bevel and the face of every tile, at points clear of
// the character or dots.
TEST(Pictures, TileBase) {
  // Points along the middle of each side, plus corners. The two bevel rings are lighter at the top
  // and left (0x215D99, 0x205992) than at the bottom and right (0x163E65, 0x1A4877), with the face
  // colour inside them.
  const std::vector<std::pair<std::pair<int, int>, uint32_t>> points = {
      {{25, 0}, 0x000000},  {{0, 25}, 0x000000},  {{25, 50}, 0x000000}, {{50, 25}, 0x000000},
      {{0, 0}, 0x000000},   {{50, 50}, 0x000000}, {{25, 1}, 0x215D99},  {{1, 25}, 0x215D99},
      {{25, 2}, 0x205992},  {{2, 25}, 0x205992},  {{25, 48}, 0x1A4877}, {{48, 25}, 0x1A4877},
      {{25, 49}, 0x163E65}, {{49, 25}, 0x163E65}, {{4, 4}, 0x1D5287},   {{46, 46}, 0x1D5287},
      {{25, 6}, 0x1D5287},  {{6, 44}, 0x1D5287},
  };
  for (int i = 0; i < 98; ++i) {
    const std::string name = "Image" + std::to_string(i) + ".bmp";
    SCOPED_TRACE(name);
    Bmp b(name);
    ASSERT_TRUE(b.ok);
    for (auto [p, colour] : points) EXPECT_EQ(Hex(b.At(p.first, p.second)), Hex(colour)) << p.first << "," << p.second;
    // Only the outline is transparent: the tile shows 49 x 49 pixels.
    for (int y = 1; y < 50; ++y)
      for (int x = 1; x < 50; ++x) ASSERT_NE(b.At(x, y), 0x000000u) << x << "," << y;
  }
}

// Characters are drawn in their own colour across rows 16 to 33 only.
TEST(Pictures, CharactersStayInTheirRows) {
  // Images 0 to 61 carry characters; the dots start at 62.
  for (int i = 0; i < 62; ++i) {
    const std::string name = "Image" + std::to_string(i) + ".bmp";
    SCOPED_TRACE(name);
    Bmp b(name);
    bool full_colour = false;
    // Starts at 3 and ends at 47 to leave out the outline and both bevel rings, whose colours
    // would fail the face check.
    for (int y = 3; y < 48; ++y)
      for (int x = 3; x < 48; ++x) {
        // One pixel of the pure colour is enough; other shades are allowed within the character's
        // rows.
        if (b.At(x, y) == 0xD3DDF9) full_colour = true;
        if ((y < 16 || y > 33) && !(name == "Image52.bmp" && y <= 38)) {  // Q's tail
          ASSERT_EQ(Hex(b.At(x, y)), Hex(0x1D5287)) << x << "," << y;
        }
      }
    EXPECT_TRUE(full_colour);
  }
}

TEST(Pictures, DotCentresCarryTheirColour) {
  const uint32_t colours[6] = {0xFF4040, 0x40C640, 0x4040FF, 0xE2E21C, 0xD300D3, 0xE8E8E8};
  const std::vector<std::vector<std::pair<int, int>>> centres = {
      {{25, 25}},
      {{18, 18}, {32, 32}},
      {{16, 34}, {25, 25}, {34, 16}},
      {{16, 16}, {34, 16}, {16, 34}, {34, 34}},
      {{16, 16}, {34, 16}, {16, 34}, {34, 34}, {25, 25}},
      {{12, 15}, {25, 15}, {38, 15}, {12, 35}, {25, 35}, {38, 35}},
  };
  // Dot tiles run through six colours for each layout. For k = 20 the file is Image82, the layout
  // is 20 / 6 = 3 (four dots) and the colour is 20 % 6 = 2 (0x4040FF).
  for (int k = 0; k < 36; ++k) {
    const std::string name = "Image" + std::to_string(62 + k) + ".bmp";
    SCOPED_TRACE(name);
    Bmp b(name);
    for (auto [x, y] : centres[k / 6]) {
      EXPECT_EQ(Hex(b.At(x, y)), Hex(colours[k % 6]));
      EXPECT_EQ(Hex(b.At(x + 4, y)), Hex(colours[k % 6]));  // the solid core, 9 across
    }
    // A corner of the face stays clear of every layout's dots.
    EXPECT_EQ(Hex(b.At(8, 42)), Hex(0x1D5287));
  }
}

TEST(Pictures, LightsShowOneLitPixel) {
  const struct {
    const char* name;
    // A position of -1 matches no pixel, so those two pictures must be unlit throughout.
    int lit_x, lit_y;
  } cases[] = {{"leda.bmp", 2, 1}, {"ledav.bmp", 1, 2}, {"leds.bmp", -1, -1}, {"ledsv.bmp", -1, -1}};
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    Bmp b(c.name);
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x)
        EXPECT_EQ(Hex(b.At(x, y)), Hex(x == c.lit_x && y == c.lit_y ? 0x4D9AD0 : 0x093562)) << x << "," << y;
  }
}

// Counts the pixels that equal the bottom-left one. That pixel counts itself, so a picture without
// transparency still gives at least 1.
int CountKey(const Bmp& b) {
  int n = 0;
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) n += b.At(x, y) == b.Key();
  return n;
}

TEST(Pictures, InfoPanels) {
  for (const char* name : {"st.bmp", "dr.bmp"}) {
    SCOPED_TRACE(name);
    Bmp b(name);
    EXPECT_EQ(CountKey(b), 26);  // only the rounded corners are left out
    // Three boxes of the same build, 90 rows apart. For top = 110 the frame fills rows 110 to 164,
    // with a light row at 109 and a dark one at 165; the field inside takes rows 134 to 157,
    // between edge rows 133 and 158.
    for (int top : {20, 110, 200}) {
      for (auto [x, y] : std::vector<std::pair<int, int>>{{19, top}, {115, top + 54}, {19, top + 54}, {115, top + 30}})
        EXPECT_EQ(Hex(b.At(x, y)), Hex(0x4F9DD2)) << x << "," << y;
      EXPECT_EQ(Hex(b.At(60, top - 1)), Hex(0x5BB5F2));
      EXPECT_EQ(Hex(b.At(60, top + 55)), Hex(0x4487B4));
      for (auto [x, y] : std::vector<std::pair<int, int>>{{30, top + 24}, {104, top + 24}, {30, top + 47}, {104, top + 47}})
        EXPECT_EQ(Hex(b.At(x, y)), Hex(0x06396B)) << x << "," << y;
      EXPECT_EQ(Hex(b.At(60, top + 23)), Hex(0x24609A));
      EXPECT_EQ(Hex(b.At(60, top + 48)), Hex(0x84BBF2));
    }
  }
}

TEST(Pictures, ControlBar) {
  Bmp b("bara.bmp");
  EXPECT_EQ(CountKey(b), 12);
  // Each strip is probed at its middle and on its four sides: columns x0 to x0 + 105, rows 33 to
  // 53, light at the top and left, dark at the bottom and right.
  for (int x0 : {201, 496}) {
    EXPECT_EQ(Hex(b.At(x0 + 50, 43)), Hex(0x4F9DD2));
    EXPECT_EQ(Hex(b.At(x0 + 50, 33)), Hex(0x7CCAFF));
    EXPECT_EQ(Hex(b.At(x0, 43)), Hex(0x7CCAFF));
    EXPECT_EQ(Hex(b.At(x0 + 50, 53)), Hex(0x2371A6));
    EXPECT_EQ(Hex(b.At(x0 + 105, 43)), Hex(0x2371A6));
  }
  // Pinstripes away from strips and shadows.
  EXPECT_EQ(Hex(b.At(400, 4)), Hex(0x1C5186));
  EXPECT_EQ(Hex(b.At(400, 5)), Hex(0x24609A));
}

TEST(Pictures, GlyphStripFrames) {
  // Pairs of a normal colour and its hover colour. A symbol pixel of another colour is not held to
  // any hover value.
  const std::pair<uint32_t, uint32_t> brighter[] = {
      {0x4F9DD2, 0x56ACE7}, {0x7CCAFF, 0x88DEFF}, {0x2371A6, 0x267CB6}, {0x16487A, 0x1F5A94}};
  for (const PictureCase& c : AllPictures()) {
    if (c.w != 100 || c.h != 25) continue;
    SCOPED_TRACE(c.name);
    Bmp b(c.name);
    int symbol = 0;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 25; ++x) {
        // The frames lie side by side, 25 columns each. Pixel (10, 5) is compared at columns 10,
        // 35, 60 and 85: the third frame must repeat the hover one and the fourth the normal one.
        const uint32_t normal = b.At(x, y), hover = b.At(25 + x, y);
        ASSERT_EQ(b.At(75 + x, y), normal) << x << "," << y;
        ASSERT_EQ(b.At(50 + x, y), hover) << x << "," << y;
        // Transparent pixels must stay transparent on hover, so the symbol keeps its shape, and
        // they do not count towards its size.
        if (normal == b.Key()) {
          ASSERT_EQ(hover, normal);
          continue;
        }
        ++symbol;
        for (auto [from, to] : brighter)
          if (normal == from) {
            EXPECT_EQ(Hex(hover), Hex(to)) << x << "," << y;
          }
      }
    // Without this an empty strip, all in the key colour, would pass.
    EXPECT_GT(symbol, 40);
  }
}

TEST(Pictures, TitleCardAndTile) {
  Bmp card("splash.bmp"), tile("Image100.bmp");
  EXPECT_EQ(Hex(card.At(5, 5)), Hex(0x000000));
  // Nothing on the panel is left out by the transparency rule.
  for (int y = 26 + 6; y <= 162 - 6; ++y)
    for (int x = 10 + 6; x <= 289 - 6; ++x) ASSERT_NE(card.At(x, y), 0x000000u) << x << "," << y;
  // Comparing sets accepts the two stripe colours in either order but demands both.
  EXPECT_EQ(std::set<uint32_t>({card.At(150, 30), card.At(150, 31)}), std::set<uint32_t>({0x042448, 0x030303}));
  // The middle place is empty panel, and the tile's corner pieces of panel
  // match the card where it lands.
  for (int y = 69; y <= 99; ++y) EXPECT_NE(card.At(89, y), 0x1D558Cu);
  EXPECT_EQ(Hex(tile.At(3, 3)), Hex(0x1D558C));
  // The tile lands on the card with its top-left at (72, 67), so its pixel (0, 40) must match card
  // pixel (72, 107).
  EXPECT_EQ(Hex(tile.At(0, 40)), Hex(card.At(72, 67 + 40)));
  EXPECT_EQ(Hex(tile.At(37, 0)), Hex(card.At(72 + 37, 67)));
}

TEST(Pictures, IconUsesAFewColoursAndMasksItsLowerHalf) {
  Bmp b("icon.bmp");
  std::set<uint32_t> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      colours.insert(b.At(x, y));
      if (y >= 16) {
        EXPECT_EQ(Hex(b.At(x, y)), Hex(0xFF00FF)) << x << "," << y;
      }
    }
  // Few enough colours for an 8-bit palette.
  EXPECT_LE(colours.size(), 256u);
}

TEST(Pictures, BackgroundGrain) {
  Bmp b("Image99.bmp");
  std::map<uint32_t, int> counts;
  double g_sum = 0, b_sum = 0;
  int inner = 0;
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      uint32_t c = b.At(x, y);
      int r = c >> 16, g = (c >> 8) & 0xFF, bl = c & 0xFF;
      ASSERT_LE(r, 10);
      ASSERT_TRUE(g >= 20 && g <= 44 && bl >= 35 && bl <= 77) << Hex(c);
      ++counts[c];
      // The four outermost columns on each side and the top four rows are shaded, so they are kept
      // out of the averages and the tighter range. The bottom rows stay in.
      if (x >= 4 && x < b.w - 4 && y >= 4) {
        ASSERT_TRUE(g >= 28 && bl >= 49 && bl <= 76) << Hex(c);
        g_sum += g, b_sum += bl, ++inner;
      }
    }
  EXPECT_NEAR(g_sum / inner, 38, 1.5);
  EXPECT_NEAR(b_sum / inner, 65, 2.5);
  // On a tie the lowest colour value wins, since the map is sorted and max_element keeps the first
  // maximum.
  auto commonest = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& c) { return a.second < c.second; });
  EXPECT_EQ(Hex(commonest->first), Hex(0x002641));
  // The top and side margins darken to the border; the bottom row does not.
  EXPECT_LT(b.At(400, 0) & 0xFF, 50u);
  EXPECT_LT(b.At(0, 200) & 0xFF, 50u);
  EXPECT_GE(b.At(400, 389) & 0xFF, 49u);
}

}  // namespace
