/*
 * Checks how ThtmlLite turns a small HTML subset into positioned text runs, and how it paints and
 * selects them. LoadFromString takes the markup, Layout gives the runs with their text, face,
 * points, weight and position, and the tests measure those runs with the same font keys or compare
 * them with the host's pixels. Pixels are read after ProcessMessages has repainted, while the
 * layout can be read straight after loading. The fixture's bounds, margins and default font are
 * the source of the numbers expected below.
 */
#include <sstream>
#include <string>
#include <vector>

#include "vcl/fixture.h"

namespace {
// The shape of the game's help text: a small bold centred title, a small
// paragraph and one in the default font, each opening with &nbsp; and a space.
const std::string kHelp =
    "<p align=\"center\"><font face=\"MS Sans Serif\" size=\"1\"><b>Tavra PUZZLE version 1.0</b></font></p>"
    "<p><font face=\"MS Sans Serif\" size=\"1\">&nbsp; Slide the tiles until every row reads in order, as in "
    "the old <b>Fifteens</b>. Boards come in three sizes and three sets of faces, and in the <b>modern</b> style "
    "whole rows and columns turn round by one cell at a time, in the direction of the mouse button's release, "
    "so that a board can be solved by rotations alone with a little patience and some planning ahead.</font></p>"
    "<p>&nbsp; A paused game waits for as long as you like; the options are kept between runs, and each "
    "style and level keeps its own best score, computed as 10000 less the seconds and the moves. Enjoy!</p>\r\n";
// These are TColor values; a comparison with host.Pixel must pass them through ColorToRGB first.
constexpr TColor kBack = 0x573302, kText = 0xF7CE66;

// Stream extraction splits at spaces and line ends, but in the default C locale \xA0 is no white
// space, so a non-breaking space between two ordinary spaces comes out as a word of its own.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

// The text of a layout, run after run, a space between lines.
std::string Joined(const std::vector<ThtmlLite::Run>& runs) {
  // Runs on one line are joined with nothing between them, because a style change can fall inside
  // a word: a bold "Fifteens" followed by a plain ". Boards" must give "Fifteens." again. A new y
  // stands for the space at which the line was wrapped.
  std::string out;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (i > 0 && runs[i].y != runs[i - 1].y) out += ' ';
    out += runs[i].text;
  }
  return out;
}
}  // namespace

class HtmlTest : public VclTest {
 protected:
  HtmlTest() {
    h = new ThtmlLite(form);
    h->SetParent(form);
    // With a margin of 10 on either side, 372 of the 392 pixels are left for text.
    h->SetBounds(0, 0, 392, 240);
    h->SetDefBackground(kBack);
    h->SetDefFontName("MS Sans Serif");
    h->SetDefFontSize(8);
    h->SetDefFontColor(kText);
    h->SetBorderStyle(htNone);
    h->SetScrollBars(ssNone);
    h->SetMarginWidth(10);
    h->SetMarginHeight(5);
  }
  // Rebuilds the font from what the run reports, so a run with the wrong face, points or weight
  // also fails the position checks that use this width.
  static int Width(const ThtmlLite::Run& r) {
    TFont f;
    f.SetName(r.face);
    f.SetSize(r.points);
    f.SetBold(r.bold);
    // The help text is all in the bitmap face, which is drawn 1-bit.
    return host::TextWidth(f.Key(false), r.text);
  }
  ThtmlLite* h;
};

TEST_F(HtmlTest, HelpTextLaysOutCentredTitleAndWrappedParagraphs) {
  h->LoadFromString(kHelp, "");
  const auto& runs = h->Layout();
  ASSERT_FALSE(runs.empty());

  // Size 1 of the bitmap face shows at its smallest size, 8 points.
  const ThtmlLite::Run& title = runs[0];
  EXPECT_EQ(title.text, "Tavra PUZZLE version 1.0");
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.points, 8);
  EXPECT_EQ(title.face, "MS Sans Serif");
  // The side margins are equal, so centring between them is the same as centring in the full width
  // of 392. Two pixels of slack allow for rounding.
  EXPECT_NEAR(title.x, (392 - Width(title)) / 2, 2) << "centred";
  EXPECT_GE(title.y, 5);
  EXPECT_LE(title.y, 8);

  // The second paragraph opens with a kept non-breaking space and a space, at the left margin.
  const ThtmlLite::Run& game = runs[1];
  EXPECT_EQ(game.text.rfind("\xA0 Slide the", 0), 0u) << game.text;
  EXPECT_EQ(game.x, 10);
  EXPECT_EQ(game.points, 8);
  EXPECT_FALSE(game.bold);

  int lines = 1, game_end = -1, play_start = -1;
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& r = runs[i];
    SCOPED_TRACE(r.text);
    EXPECT_GE(r.x, 10);
    EXPECT_LE(r.x + Width(r), 392 - 10 + 1) << "inside the right margin";
    // Runs come in reading order: y either stays the same or grows, and each growth is one more
    // line.
    if (i > 0 && r.y != runs[i - 1].y) {
      EXPECT_GT(r.y, runs[i - 1].y);
      ++lines;
    }
    if (r.text.find("ahead.") != std::string::npos) game_end = r.y;
    if (r.text.rfind("\xA0 A paused", 0) == 0) play_start = r.y;
    if (r.text == "Fifteens" || r.text == "modern") {
      EXPECT_TRUE(r.bold);
    }
  }
  EXPECT_GE(lines, 7);
  ASSERT_GE(game_end, 0);
  // Neighbouring lines would be about one line height apart; more than 22 pixels, two heights of
  // 11, means that a whole line was left empty between the paragraphs.
  EXPECT_GT(play_start - game_end, 2 * 11) << "a blank line between paragraphs";
  EXPECT_LT(runs.back().y, 240) << "the help text fits";

  // Every word is there once, in order: wrapping broke no word.
  std::vector<std::string> words = Words(Joined(runs));
  EXPECT_EQ(words.front(), "Tavra");
  EXPECT_EQ(words.back(), "Enjoy!");
  EXPECT_NE(std::find(words.begin(), words.end(), "Fifteens."), words.end()) << "bold and plain in one word";
  EXPECT_NE(std::find(words.begin(), words.end(), "patience"), words.end());
  // The second and third paragraphs each open with &nbsp; and a space, which gives two words made
  // of \xA0 alone. Fewer would mean that the opening indent was collapsed or stuck to the next
  // word.
  EXPECT_EQ(std::count(words.begin(), words.end(), "\xA0"), 2);
}

TEST_F(HtmlTest, TheBitmapFaceShowsOnlyItsOwnSizes) {
  // Requested points -> shown: below 8 at 8, above 24 at 24, otherwise the
  // nearest size, the smaller one halfway between two.
  struct Case {
    // The sizes that exist are 8, 10, 12, 14, 18 and 24. Asking for 17 gives 18, the nearest; 16
    // lies 2 from both 14 and 18 and gives 14, and 21 lies 3 from both 18 and 24 and gives 18.
    int asked, shown;
  } cases[] = {{1, 8},   {5, 8},   {7, 8},   {8, 8},   {9, 8},   {10, 10}, {11, 10}, {12, 12}, {13, 12},
               {14, 14}, {15, 14}, {16, 14}, {17, 18}, {18, 18}, {20, 18}, {21, 18}, {22, 24}, {24, 24},
               {36, 24}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShownPoints("MS Sans Serif", c.asked), c.shown) << c.asked;
    EXPECT_EQ(ShownPoints("Arial", c.asked), c.asked) << "a scalable face, " << c.asked;
  }
  // A label's font shows the same size: 5 points draw as 8.
  TFont five, eight;
  five.SetSize(5);
  eight.SetSize(8);
  // The keys compare equal as a whole, so both sizes lead to the same drawn font; with Arial the
  // pixel heights must differ again.
  EXPECT_EQ(five.Key(false), eight.Key(false));
  five.SetName("Arial");
  eight.SetName("Arial");
  EXPECT_LT(five.Key(false).pixel_height, eight.Key(false).pixel_height);
}

TEST_F(HtmlTest, FontSizesAreTwelfthsOfTheDefaultSize) {
  // HTML size -> points: twelfths of the default size for a scalable face,
  // then the bitmap face's nearest size of its own.
  struct Case {
    // Sizes 1 to 7 stand for 8, 10, 12, 14, 18, 24 and 36 twelfths, rounded to the nearest point.
    // Size 4 at a default of 10 gives 10 * 14 / 12 = 11.67, so 12; size 6 at a default of 8 gives
    // 16, which the bitmap face then shows at 14.
    int def_size, html_size, scaled, bitmap;
  } cases[] = {{8, 1, 5, 8},   {8, 2, 7, 8},   {8, 3, 8, 8},    {8, 4, 9, 8},   {8, 5, 12, 12},
               {8, 6, 16, 14}, {8, 7, 24, 24}, {10, 1, 7, 8},   {10, 4, 12, 12}, {10, 5, 15, 14},
               {10, 6, 20, 18}, {10, 7, 30, 24}, {12, 3, 12, 12}, {13, 2, 11, 10}};
  for (const Case& c : cases) {
    h->SetDefFontSize(c.def_size);
    const std::string size = std::to_string(c.html_size);
    for (const auto& [face, points] : {std::pair{"Arial", c.scaled}, {"MS Sans Serif", c.bitmap}}) {
      h->LoadFromString("<p><font face=\"" + std::string(face) + "\" size=\"" + size + "\">x</font></p>");
      ASSERT_EQ(h->Layout().size(), 1u);
      EXPECT_EQ(h->Layout()[0].points, points) << face << " " << c.def_size << " " << c.html_size;
    }
  }
}

TEST_F(HtmlTest, TheBitmapFaceIsDrawnUnsmoothedAtEverySize) {
  // The viewer fills the whole area that draw scans. A pixel of the bare form would match neither
  // colour and be counted as blended.
  h->SetBounds(0, 0, 200, 100);
  // The pixels of one line of text, and whether any lies between the text
  // colour and the background.
  auto draw = [&](const std::string& face, int size, bool& blended) {
    h->LoadFromString("<p><font face=\"" + face + "\" size=\"" + std::to_string(size) +
                      "\">Help: objectives</font></p>");
    app->ProcessMessages();
    std::vector<uint32_t> pixels;
    blended = false;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        const uint32_t p = host.Pixel(x, y);
        pixels.push_back(p);
        blended |= p != ColorToRGB(kText) && p != ColorToRGB(kBack);
      }
    return pixels;
  };
  bool blended = false;
  const std::vector<uint32_t> small = draw("MS Sans Serif", 1, blended);
  EXPECT_FALSE(blended) << "size 1 of the bitmap face is 1-bit";
  // Size 1 works out at 5 points and size 3 at 8, yet the bitmap face shows both at 8, so the two
  // pictures must match pixel for pixel.
  EXPECT_EQ(small, draw("MS Sans Serif", 3, blended)) << "size 1 draws exactly as the default 8 points";
  EXPECT_FALSE(blended);
  draw("MS Sans Serif", 6, blended);
  EXPECT_FALSE(blended) << "at 14 points too";
  draw("Arial", 1, blended);
  EXPECT_TRUE(blended) << "a scalable face below the default size stays smoothed";
}

TEST_F(HtmlTest, EntitiesAndWhiteSpace) {
  // Runs of white space shrink to one space and vanish at a paragraph's ends, while each &nbsp; is
  // kept. An unknown entity, or one without its semicolon, stays as typed; a tag that is never
  // closed is dropped with the rest of the input. The literal before "b" is split because a hex
  // escape would otherwise take the b as another digit.
  struct Case {
    std::string html, text;
  } cases[] = {
      {"<p>a &amp; b &lt;p&gt; &quot;q&quot;</p>", "a & b <p> \"q\""},
      {"<p>  a \r\n\t b  </p>", "a b"},
      {"<p>a&nbsp;&nbsp;&nbsp;b</p>", "a\xA0\xA0\xA0" "b"},
      {"<p>&unknown; &amp</p>", "&unknown; &amp"},
      {"<P ALIGN=center>A<B>b</B>c</P>", "Abc"},
      {"<p>cut <font", "cut"},
  };
  for (const Case& c : cases) {
    h->LoadFromString(c.html);
    EXPECT_EQ(Joined(h->Layout()), c.text) << c.html;
  }
  // The style changes twice, so the word comes out as "Ab", "c" and "d", side by side on one line.
  h->LoadFromString("<p>Ab<b>c</b>d</p>");
  ASSERT_EQ(h->Layout().size(), 3u) << "one run per style";
  EXPECT_TRUE(h->Layout()[1].bold);
  EXPECT_EQ(h->Layout()[1].y, h->Layout()[0].y) << "one line";
}

TEST_F(HtmlTest, APressAndDragSelectsTextAndANewPressClearsIt) {
  h->SetBounds(0, 0, 200, 100);
  h->LoadFromString("<p>one two</p><p>three four</p>");
  app->ProcessMessages();
  // A copy, so the positions used for the pointer stay valid whatever the viewer does with its own
  // layout during the repaints.
  const std::vector<ThtmlLite::Run> runs = h->Layout();
  ASSERT_EQ(runs.size(), 2u);
  // The left edge of a run's character k, in the middle of its line.
  auto at = [&](const ThtmlLite::Run& r, size_t k) {
    TFont f;
    f.SetName(r.face);
    f.SetSize(r.points);
    return std::pair{r.x + host::TextWidth(f.Key(false), r.text.substr(0, k)), r.y + 5};
  };
  // The mouse events go straight to the form, without the host's queue. No move is sent between
  // press and release, so the release alone has to set the end of the selection.
  auto drag = [&](std::pair<int, int> from, std::pair<int, int> to) {
    form->HandleMouseDown(mbLeft, 0, from.first, from.second);
    form->HandleMouseUp(mbLeft, 0, to.first, to.second);
    app->ProcessMessages();
  };
  auto highlighted = [&] {
    int n = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) n += host.Pixel(x, y) == ColorToRGB(clHighlight);
    return n;
  };

  // Character 4 of "one two" is the t of "two", and 5 is the end of "three". The line break
  // between them counts as one space in SelText.
  drag(at(runs[0], 4), at(runs[1], 5));
  EXPECT_EQ(h->SelText(), "two three");
  EXPECT_GT(highlighted(), 0);
  EXPECT_NE(host.Pixel(at(runs[0], 4).first, runs[0].y + 5), ColorToRGB(kBack)) << "inside the selection";
  for (int x = 0; x < at(runs[0], 4).first; ++x)
    EXPECT_NE(host.Pixel(x, runs[0].y + 5), ColorToRGB(clHighlight)) << "before it, at " << x;

  drag(at(runs[1], 5), at(runs[0], 4));
  EXPECT_EQ(h->SelText(), "two three") << "dragged backwards";
  // The press at x = 150 lands after the last character of the first line, so nothing of that line
  // is taken, not even a space for the break.
  drag({150, runs[0].y + 5}, {199, 99});
  EXPECT_EQ(h->SelText(), "three four") << "from past a line's end to below the text";

  // Pressing and releasing at one point leaves an empty selection, which also removes the old
  // highlight from the screen.
  drag(at(runs[0], 2), at(runs[0], 2));
  EXPECT_EQ(h->SelText(), "");
  EXPECT_EQ(highlighted(), 0);

  // While the button is held the selection follows the pointer.
  form->HandleMouseDown(mbLeft, 0, at(runs[0], 0).first, at(runs[0], 0).second);
  // ssLeft tells the viewer that the button is still down; the selection must be up to date before
  // any release arrives.
  form->HandleMouseMove(ssLeft, at(runs[0], 3).first, at(runs[0], 3).second);
  app->ProcessMessages();
  EXPECT_EQ(h->SelText(), "one");
  EXPECT_GT(highlighted(), 0);
  form->HandleMouseUp(mbLeft, 0, at(runs[0], 3).first, at(runs[0], 3).second);
}

TEST_F(HtmlTest, PaintsOnlyInsideItsBoundsAndClipsTallText) {
  // The viewer covers x from 50 to 149 and y from 30 to 69. The scan below expects the bare form's
  // 0 at every pixel outside that.
  h->SetBounds(50, 30, 100, 40);
  std::string html = "<p>";
  for (int i = 0; i < 40; ++i) html += "word ";
  h->LoadFromString(html + "</p>");
  app->ProcessMessages();
  // Run positions are relative to the viewer, so a y above its height of 40 proves that some lines
  // lie wholly below its edge and have to be clipped.
  EXPECT_GT(h->Layout().back().y, 40) << "taller than the viewer";
  int ink = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const uint32_t p = host.Pixel(x, y);
      if (x >= 50 && x < 150 && y >= 30 && y < 70) {
        ink += p == ColorToRGB(kText);
      } else {
        ASSERT_EQ(p, 0u) << x << "," << y;
      }
    }
  // Clipping must not drop the visible lines too: some text still has to show inside the bounds.
  EXPECT_GT(ink, 20);
  EXPECT_EQ(host.Pixel(50, 30), ColorToRGB(kBack)) << "no border";
}
