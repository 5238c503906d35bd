/*
 * Checks the single-line text box: its length limit, the characters it accepts, its editing keys,
 * its key handler and its painting. Text goes in as UTF-8 through Type and comes back from Text()
 * as Latin-1, while editing keys go through Key; both helpers process messages at once, so the
 * result can be read straight away. The fixture gives the box the focus first, since the tests
 * never click it.
 */
#include <string>
#include <vector>

#include "vcl/fixture.h"

namespace {
constexpr TColor kBack = 0x573302, kText = 0xF7CE66;
constexpr int kBackspace = 8, kTab = 9, kEnter = 13, kEnd = 35, kHome = 36, kLeft = 37, kRight = 39,
              kDelete = 46;
}  // namespace

class MemoTest : public VclTest {
 protected:
  MemoTest() {
    m = new TMemo(form);
    m->SetParent(form);
    m->SetBounds(20, 20, 125, 17);
    m->SetMaxLength(11);
    m->SetWantReturns(false);
    m->SetWantTabs(false);
    m->SetAlignment(taCenter);
    m->SetColor(kBack);
    m->Font()->SetColor(kText);
    // Each key is recorded before it may be swallowed, so a swallowed key still appears in keys.
    // Setting key to 0 is what stops the memo from acting on it.
    m->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
      keys.push_back(key);
      if (key == swallow) key = 0;
    };
    m->SetFocus();
    app->ProcessMessages();
  }
  void Type(const std::string& utf8) {
    host.PushText(utf8);
    app->ProcessMessages();
  }
  void Key(int k) {
    host.PushKey(k);
    app->ProcessMessages();
  }
  TMemo* m;
  std::vector<uint16_t> keys;
  // No uint16_t equals -1, so by default nothing is swallowed.
  int swallow = -1;
};

TEST_F(MemoTest, AtMostMaxLengthCharacters) {
  EXPECT_EQ(form->Focused(), m);
  for (char c : std::string("abcdefghijkl")) Type(std::string(1, c));
  EXPECT_EQ(m->Text(), "abcdefghijk");
  Key(kBackspace);
  // Backspace left 10 characters, so there is room for the X alone; the rest of the typed text is
  // cut off instead of the whole being refused.
  Type("XYZ");  // only what fits
  EXPECT_EQ(m->Text(), "abcdefghijX");
  // The selected text does not count against the limit, as typing replaces it: all 11 places are
  // free again and the first 11 of the 16 characters go in.
  m->SelectAll();
  Type("0123456789abcdef");
  EXPECT_EQ(m->Text(), "0123456789a");
}

TEST_F(MemoTest, NoTabOrLineBreakOrOtherControlCharacter) {
  // The case with \0 needs its explicit length of 6, as the literal would otherwise end at the
  // NUL. In the last case the stray lead byte \xc3 is dropped without taking the "a" after it
  // along.
  struct Case {
    std::string typed;
    std::string text;  // Latin-1
  } cases[] = {
      {"a\tb", "ab"},
      {"a\r\nb\rc\nd", "abcd"},
      {std::string("x\0y\x1b\x7fz", 6), "xyz"},
      {"\xc3\xa9t\xc3\xa9", "\xe9t\xe9"},       // é: Latin-1
      {"\xe2\x82\xac""5", "5"},                  // €: outside Latin-1
      {"\xc0\x89" "a\xc2\x85" "b", "ab"},       // an overlong TAB, a C1 line break
      {"\xff\xc3" "a", "a"},                     // broken sequences
  };
  for (const Case& c : cases) {
    m->SetText("");
    Type(c.typed);
    EXPECT_EQ(m->Text(), c.text) << c.typed;
  }
  m->SetText("ab");
  Key(kTab);
  Key(kEnter);
  EXPECT_EQ(m->Text(), "ab");
  EXPECT_EQ(form->Focused(), m) << "TAB leaves the focus where it is";
  // Text set by the program passes the same filter as typed text.
  m->SetText("a\tb\r\nc");
  EXPECT_EQ(m->Text(), "abc");
}

TEST_F(MemoTest, EditingKeysAndTypingOverTheSelection) {
  m->SetText("name");
  m->SelectAll();
  EXPECT_EQ(m->SelStart(), 0);
  EXPECT_EQ(m->SelLength(), 4);
  Type("j");
  EXPECT_EQ(m->Text(), "j");
  // Each step goes on from the caret the last one left. After "joe", Left puts the caret before
  // the e, Backspace takes the o and Delete the e, leaving "j". Backspace and Delete on an empty
  // text change nothing.
  struct Step {
    int key;  // 0: type `text`
    std::string text;
    std::string expect;
  } steps[] = {
      {0, "oe", "joe"},      {kLeft, "", "joe"},     {kBackspace, "", "je"},  {kDelete, "", "j"},
      {kHome, "", "j"},      {0, "A", "Aj"},         {kDelete, "", "A"},      {kBackspace, "", ""},
      {kBackspace, "", ""},  {kDelete, "", ""},      {0, "xyz", "xyz"},       {kHome, "", "xyz"},
      {kRight, "", "xyz"},   {0, "-", "x-yz"},       {kEnd, "", "x-yz"},      {0, "!", "x-yz!"},
  };
  for (const Step& s : steps) {
    if (s.key) Key(s.key); else Type(s.text);
    EXPECT_EQ(m->Text(), s.expect) << "after key " << s.key << " text " << s.text;
  }
  // Left and Right end a selection at its start and end.
  m->SelectAll();
  Key(kLeft);
  Type("<");
  m->SelectAll();
  Key(kRight);
  Type(">");
  EXPECT_EQ(m->Text(), "<x-yz!>");
  m->SelectAll();
  Key(kBackspace);
  EXPECT_EQ(m->Text(), "");
}

TEST_F(MemoTest, OnKeyDownSeesEveryKeyFirstAndCanSwallowIt) {
  Type("abc");
  Key(kEnter);
  Key(kEnter);
  // The three typed letters are missing here: text input does not pass through OnKeyDown, only
  // keys do.
  EXPECT_EQ(keys, (std::vector<uint16_t>{kEnter, kEnter}));
  EXPECT_EQ(m->Text(), "abc");
  swallow = kBackspace;
  Key(kBackspace);
  EXPECT_EQ(m->Text(), "abc");
  swallow = -1;
  Key(kBackspace);
  EXPECT_EQ(m->Text(), "ab");
  EXPECT_EQ(keys.size(), 4u);
}

TEST_F(MemoTest, PaintsCentredTextSelectionAndCaret) {
  const TRect box{20, 20, 145, 37};
  // Counts the pixels of one colour in the box and finds their left edge and the column after
  // their right edge. The bounds start out crossed, so with no match left stays greater than
  // right.
  auto count = [&](uint32_t rgb, int& left, int& right) {
    int n = 0;
    left = box.Right, right = box.Left;
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x)
        if (host.Pixel(x, y) == rgb) {
          ++n;
          left = std::min(left, x);
          right = std::max(right, x + 1);
        }
    return n;
  };
  int l, r;
  // Empty and focused: the caret alone, in the middle.
  EXPECT_GT(count(ColorToRGB(kText), l, r), 0);
  EXPECT_EQ(r - l, 1);
  EXPECT_NEAR(l, (box.Left + box.Right) / 2, 1);
  EXPECT_EQ(host.Pixel(box.Left, box.Top), ColorToRGB(kBack));
  Type("WWWW");
  count(ColorToRGB(kText), l, r);
  EXPECT_NEAR((l + r) / 2.0, (box.Left + box.Right) / 2.0, 1.5);
  m->SelectAll();
  app->ProcessMessages();
  int hl, hr;
  EXPECT_GT(count(ColorToRGB(0xD77800), hl, hr), 0) << "selection highlighted";
  EXPECT_LE(hl, l + 1);
  // The earlier right edge may include the caret, which shares the text's colour, so the highlight
  // may end slightly before it.
  EXPECT_GE(hr, r - 2);
  // The highlight covers the text and not the whole box, so the corner keeps the background.
  EXPECT_EQ(host.Pixel(box.Left, box.Top), ColorToRGB(kBack));
  EXPECT_EQ(host.Pixel(box.Right + 1, box.Top), 0u) << "nothing outside, no border";
}
