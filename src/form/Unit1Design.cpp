// The stored description of the main form: every component with the
// properties it is stored with, its pictures and sounds from the resources.
#include <string>
#include <type_traits>

#include "Unit1.h"
#include "Unit1Palette.h"
#include "game/toplist.h"
#include "resources.h"

// Builds the main form from a table. Each row of Design describes one component; the constructor
// passes it to Create, which makes the object for the row's kind, and the row's store function
// puts the pointer into the matching TForm1 member. The 98 tile faces share the single row Face
// and go into the Image array instead. Events are tied last, since they need the pointers the
// table has filled in. To add a component, declare its member in Unit1.h and add a row here, plus
// a handler binding if it reacts to input.
TForm1* Form1 = nullptr;

namespace {

// Selects the case in Create that builds the row, and with it which of the row's fields are read.
// A new kind needs its own case there; otherwise Create returns null and the constructor stores
// that null in the member.
enum Kind {
  Picture,      // TImage with the picture of its name
  GlyphButton,  // TLbSpeedButton with a strip of four glyphs, flat, hint shown
  TextButton,   // TLbSpeedButton with a caption, flat, hand pointer
  Readout,      // TAntiAliasLabel, smoothed, centred across and down
  Label,        // TLabel
  Grid,         // TStringAlignGrid
  TextField,    // TMemo
  HtmlView,     // ThtmlLite
  Timer,        // TTimer
  Sound,        // TWavePlayer with the sound of its name
  HintLook,     // TdcHintEx
};

// Each value is a separate bit, so flags combine with |: the splash has Transparent | Shown, which
// is 3. A further flag would take 16. Shown is read for every control, Transparent for pictures,
// AutoSize and Centred for labels.
enum Flags : unsigned {
  Transparent = 1,  // pictures: the bottom-left colour is left out
  Shown = 2,        // visible when the window first shows; the rest are hidden
  AutoSize = 4,     // labels sized to their text
  Centred = 8,      // labels centred across and down
};

// Give either points or pixels. If both are set, SetFont takes the points and ignores the pixels.
struct Typeface {
  const char* name = nullptr;
  int points = 0;  // or, when 0, a character height of
  int pixels = 0;
  bool bold = false;
};
// For kinds that have no text. Its name is null, so a row whose kind calls SetFont must name a
// real typeface.
constexpr Typeface None{};
constexpr Typeface Arial16Bold{"Arial", 0, 16, true};
constexpr Typeface Sans8{"MS Sans Serif", 8, 0, false};
constexpr Typeface Sans8Bold{"MS Sans Serif", 8, 0, true};
constexpr Typeface Sans10Bold{"MS Sans Serif", 10, 0, true};

// No background of its own: the label is transparent.
constexpr TColor NoBack = 0xFF000000;

using Store = void (*)(TForm1&, TComponent*);
// Each member gets its own instance, yet all instances have the plain type Store, so one table
// column can serve members of different pointer types. The cast is unchecked: the row's kind must
// create the class the member points to. For example, leda is a TImage*, so its row must be a
// Picture.
template <auto Member>
void StoreIn(TForm1& form, TComponent* c) {
  form.*Member = static_cast<std::remove_reference_t<decltype(form.*Member)>>(c);
}
// The design name and the member that holds the component.
#define C(member) #member, &StoreIn<&TForm1::member>

// The rows below are filled by position, so a field added or moved here shifts the values in each
// of them. Fields that a kind does not read are left at 0, None, NoBack or an empty string.
struct Row {
  const char* name;
  Store store;
  Kind kind;
  int left, top, width, height;
  Typeface font;
  TColor color;      // of the text
  TColor back;       // of the background
  const char* text;  // the caption
  const char* hint;
  unsigned flags;
};

// In the order of creation, which is the order from bottom to top.
using namespace palette;
// C(leda) supplies the first two fields, "leda" and the function that stores into TForm1::leda, so
// the design name cannot drift from the member. That name is also the resource key: "leda" loads
// "leda.bmp" and "s1" loads "s1.wav". Moving a row changes which control covers which, for
// instance Image98 over its source Image99.
const Row Design[] = {
  // name                kind         bounds          font         color     back      text         hint            flags
    {C(leda),            Picture,     0, 0, 5, 3,     None,        0,        NoBack,   "",          "",             0},
    {C(leds),            Picture,     0, 0, 5, 3,     None,        0,        NoBack,   "",          "",             0},
    {C(ledav),           Picture,     0, 0, 3, 5,     None,        0,        NoBack,   "",          "",             0},
    {C(ledsv),           Picture,     0, 0, 3, 5,     None,        0,        NoBack,   "",          "",             0},
    {C(Image99),         Picture,     0, 0, 800, 390, None,        0,        NoBack,   "",          "",             0},
    {C(Image98),         Picture,     0, 0, 800, 390, None,        0,        NoBack,   "",          "",             0},
    {C(st),              Picture,     0, 0, 135, 277, None,        0,        NoBack,   "",          "",             Transparent},
    {C(dr),              Picture,     0, 0, 135, 277, None,        0,        NoBack,   "",          "",             Transparent},
    {C(bara),            Picture,     0, 0, 800, 90,  None,        0,        NoBack,   "",          "",             Transparent},
    {C(splash),          Picture,     0, 0, 300, 190, None,        0,        NoBack,   "",          "",             Transparent | Shown},
    {C(Image100),        Picture,     0, 0, 38, 41,   None,        0,        NoBack,   "",          "",             Shown},
    {C(Button1),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "change level", 0},
    {C(Button2),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "board size",   0},
    {C(Button3),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "game style",   0},
    {C(Button4),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "board lights", 0},
    {C(Button5),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "start game",   0},
    {C(Button6),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "exit",         0},
    {C(Button7),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "help",         0},
    {C(Button8),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "pause game",   0},
    {C(Button9),         GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "fx on/off",    0},
    {C(Button10),        GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "game top",     0},
    {C(Button11),        GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "end game",     0},
    {C(LbSpeedButton4),  GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "hints on/off", 0},
    {C(inch),            GlyphButton, 0, 0, 25, 25,   None,        0,        NoBack,   "",          "close",        0},
    {C(LbSpeedButton1),  TextButton,  0, 0, 55, 23,   Sans8Bold,   Link,     NoBack,   "website",   "",             0},
    {C(LbSpeedButton2),  TextButton,  0, 0, 55, 23,   Sans8Bold,   Link,     NoBack,   "email",     "",             0},
    {C(AntiAliasLabel7), Readout,     0, 0, 117, 21,  Arial16Bold, Text,     NoBack,   "",          "",             0},
    {C(AntiAliasLabel8), Readout,     0, 0, 117, 21,  Arial16Bold, Text,     NoBack,   "",          "",             0},
    {C(AntiAliasLabel9), Readout,     0, 0, 117, 21,  Arial16Bold, Text,     NoBack,   "",          "",             0},
    {C(Label_score),     Readout,     0, 0, 117, 21,  Arial16Bold, Text,     NoBack,   "",          "",             0},
    {C(label1),          Readout,     0, 0, 117, 21,  Arial16Bold, Text,     NoBack,   "",          "",             0},
    {C(label2),          Readout,     0, 0, 117, 21,  Arial16Bold, Text,     NoBack,   "00 : 00",   "",             0},
    {C(mesaj),           Label,       0, 0, 100, 21,  Sans8Bold,   Dark,     NoBack,   "",          "Tavra puzzle", Centred},
    {C(mesaj2),          Label,       0, 0, 100, 21,  Sans8Bold,   Dark,     NoBack,   "testing",   "game status",  Centred},
    {C(Label8),          Label,       0, 0, 0, 0,     Sans10Bold,  Text,     NoBack,   "TOP Tavra", "",             AutoSize},
    {C(Label9),          Label,       0, 0, 0, 0,     Sans8,       Text,     NoBack,   "name",      "",             AutoSize},
    {C(Label11),         Label,       0, 0, 392, 23,  Sans8,       Text,     Dark,     "",          "",             0},
    {C(sag),             Grid,        0, 0, 392, 247, Sans8,       Text,     Dark,     "",          "",             0},
    {C(Memo1),           TextField,   0, 0, 125, 17,  Sans8,       Text,     Dark,     "",          "",             0},
    {C(htmlLite1),       HtmlView,    0, 0, 392, 240, Sans8,       Text,     Dark,     "",          "",             0},
    {C(Timer1),          Timer,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(s1),              Sound,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(s2),              Sound,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(s3),              Sound,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(s4),              Sound,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(s5),              Sound,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(s6),              Sound,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(s7),              Sound,       0, 0, 0, 0,     None,        0,        NoBack,   "",          "",             0},
    {C(dcHintEx1),       HintLook,    0, 0, 0, 0,     Sans8,       HintText, HintTint, "",          "",             0},
};
#undef C

// Image0 to Image97: the tile faces, hidden sources of the tile images.
constexpr int FaceCount = 98;
// The name is a prefix here: for k = 7 the constructor makes "Image7", which loads "Image7.bmp".
// There is no store function because the pointer goes into an array element, so this row must not
// be run through the Design loop.
const Row Face = {"Image", nullptr, Picture, 0, 0, 51, 51, None, 0, NoBack, "", "", 0};

// A missing resource is passed over in silence and the bitmap stays as it was, so a wrong name
// appears as an empty picture.
void LoadPicture(TBitmap* bmp, const std::string& name) {
  if (const Resource* r = FindResource(name)) bmp->LoadFromBmp(r->data, r->size);
}

// Sans8 has 8 points and so goes to SetSize(8); Arial16Bold has 0 points and goes to
// SetHeight(16), in pixels.
void SetFont(TFont* f, const Typeface& face, TColor color) {
  f->SetName(face.name);
  if (face.points) f->SetSize(face.points);
  else f->SetHeight(face.pixels);
  f->SetBold(face.bold);
  f->SetColor(color);
}

// The form becomes the owner and with that responsible for freeing the component. No parent is
// set, which suits the timer, the sounds and the hint look; controls get theirs in NewControl.
template <class T>
T* NewComponent(TForm1* form, const std::string& name) {
  T* c = new T(form);
  c->SetName(name);
  return c;
}

// A control on the form with the bounds and visibility of its row; a label
// sized to its text has no bounds.
template <class T>
T* NewControl(TForm1* form, const Row& r, const std::string& name) {
  T* c = NewComponent<T>(form, name);
  c->SetParent(form);
  // A width of 0 means no bounds, whatever the height says. Label8 and Label9 rely on this and
  // take their size from AutoSize.
  if (r.width) c->SetBounds(r.left, r.top, r.width, r.height);
  // Rows without Shown are hidden explicitly. Only the splash and Image100 carry the flag, so the
  // rest stays out of sight until other code shows it.
  c->SetVisible(r.flags & Shown);
  return c;
}

// Both kinds of button are flat: they draw no edge of their own.
TLbSpeedButton* NewFlatButton(TForm1* form, const Row& r, const std::string& name) {
  TLbSpeedButton* b = NewControl<TLbSpeedButton>(form, r, name);
  b->SetFlat(true);
  b->SetTransparent(true);
  return b;
}

// The name is passed apart from the row because the faces share one row under 98 names. The result
// is a plain TComponent*, which the caller casts back to the class that the kind stands for. No
// events are set here.
TComponent* Create(TForm1* form, const Row& r, const std::string& name) {
  const bool transparent = r.flags & Transparent;
  switch (r.kind) {
    case Picture: {
      TImage* img = NewControl<TImage>(form, r, name);
      img->SetTransparent(transparent);
      LoadPicture(img->Picture()->Bitmap(), name + ".bmp");
      return img;
    }
    case GlyphButton: {
      TLbSpeedButton* b = NewFlatButton(form, r, name);
      LoadPicture(b->Glyph(), name + ".bmp");
      // Splits the loaded bitmap into four equal parts from left to right, so the picture must be
      // four glyphs wide.
      b->SetNumGlyphs(4);
      b->SetHint(r.hint);
      b->SetShowHint(true);
      return b;
    }
    case TextButton: {
      TLbSpeedButton* b = NewFlatButton(form, r, name);
      b->SetCaption(r.text);
      SetFont(b->Font(), r.font, r.color);
      b->SetCursor(crHandPoint);
      return b;
    }
    case Readout: {
      TAntiAliasLabel* l = NewControl<TAntiAliasLabel>(form, r, name);
      SetFont(l->Font(), r.font, r.color);
      l->SetAlignment(taCenter);
      l->SetLayout(tlCenter);
      l->SetTransparent(true);
      l->SetAntialiased(true);
      // An empty text is set as well; label2 is the one read-out that starts with a text, "00 :
      // 00".
      l->SetCaption(r.text);
      return l;
    }
    case Label: {
      TLabel* l = NewControl<TLabel>(form, r, name);
      SetFont(l->Font(), r.font, r.color);
      // NoBack is a marker and must not reach SetColor. Label11 has Dark as its back, so it
      // becomes opaque and gets that colour; the other labels let the form show through.
      l->SetTransparent(r.back == NoBack);
      if (r.back != NoBack) l->SetColor(r.back);
      l->SetCaption(r.text);
      if (r.flags & AutoSize) l->SetAutoSize(true);
      if (r.flags & Centred) {
        l->SetAlignment(taCenter);
        l->SetLayout(tlCenter);
      }
      // Tests the first character, so a row without a hint needs "" and not a null pointer. Among
      // the labels, mesaj and mesaj2 have one.
      if (*r.hint) {
        l->SetHint(r.hint);
        l->SetShowHint(true);
      }
      return l;
    }
    case Grid: {
      TStringAlignGrid* g = NewControl<TStringAlignGrid>(form, r, name);
      g->SetColCount(game::TopColumns);
      g->SetRowCount(game::TopRows);
      g->SetFixedCols(1);
      g->SetFixedRows(1);
      // Must agree with the bounds in the row: without grid lines, 392 by 247 is exactly 4 columns
      // of 98 by 13 rows of 19. TopColumns and TopRows do not alter those bounds.
      g->SetDefaultColWidth(98);
      g->SetDefaultRowHeight(19);
      g->SetGridLineWidth(0);
      g->SetColor(r.back);
      g->SetFixedColor(palette::GridFixed);
      SetFont(g->Font(), r.font, r.color);
      // The table is for display: disabled, it takes neither clicks nor keys.
      g->SetEnabled(false);
      return g;
    }
    case TextField: {
      TMemo* m = NewControl<TMemo>(form, r, name);
      m->SetColor(r.back);
      SetFont(m->Font(), r.font, r.color);
      m->SetAlignment(taCenter);
      m->SetMaxLength(11);
      // A plain Enter puts no line break into the name but still arrives at Memo1KeyDown, and Tab
      // is not typed into the text.
      m->SetWantReturns(false);
      m->SetWantTabs(false);
      return m;
    }
    case HtmlView: {
      ThtmlLite* h = NewControl<ThtmlLite>(form, r, name);
      h->SetDefBackground(r.back);
      h->SetDefFontName(r.font.name);
      // Reads the points directly instead of going through SetFont, so this kind needs a typeface
      // given in points. Arial16Bold would pass a size of 0 here.
      h->SetDefFontSize(r.font.points);
      h->SetDefFontColor(r.color);
      h->SetBorderStyle(htNone);
      h->SetScrollBars(ssNone);
      h->SetMarginWidth(10);
      h->SetMarginHeight(5);
      return h;
    }
    case Timer: {
      TTimer* t = NewComponent<TTimer>(form, name);
      t->SetInterval(100);
      // Stays stopped until a handler enables it, so no tick can arrive while the form is being
      // built. The interval is in milliseconds.
      t->SetEnabled(false);
      return t;
    }
    case Sound: {
      TWavePlayer* s = NewComponent<TWavePlayer>(form, name);
      // Without the resource the player still exists, so code that plays it has a valid pointer.
      if (const Resource* res = FindResource(name + ".wav")) s->SetSound(res->data, res->size);
      return s;
    }
    case HintLook: {
      TdcHintEx* h = NewComponent<TdcHintEx>(form, name);
      h->SetEnabled(true);
      // The back column serves as the tint of the hint window for this kind.
      h->SetTranspColor(r.back);
      h->SetTransparency(40);
      SetFont(h->Font(), r.font, r.color);
      return h;
    }
  }
  // Reached only by a kind without a case; each present kind returns from the switch.
  return nullptr;
}

}  // namespace

// Order matters: the single component pointers have no initial value in Unit1.h and become usable
// only when the Design loop has stored them, so the bindings must come after it.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  SetName("Form1");
  SetCaption("Tavra puzzle");
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  SetColor(palette::Window);
  LoadPicture(Icon(), "icon.bmp");
  SetIconMaskColor(palette::IconMask);
  SetMessageHandler(WM_CLOSE, [this](TMessage& m) { WMclose(m); });
  // Registers FormCreate without calling it; it relies on the components made below.
  OnCreate = [this](TObject* s) { FormCreate(s); };

  // The faces come first and so lie beneath everything from the table. FaceCount has to equal the
  // size of the Image array in Unit1.h, or the loop would leave elements null or write past the
  // end.
  for (int k = 0; k < FaceCount; ++k)
    Image[k] = static_cast<TImage*>(Create(this, Face, Face.name + std::to_string(k)));
  for (const Row& r : Design) r.store(*this, Create(this, r, r.name));

  // Click handlers differ per button, while the pointer entering any of these buttons leads to
  // HoverTick. The click pointer is captured by value, as the stored lambda lives on after bind
  // returns.
  auto bind = [this](TLbSpeedButton* b, void (TForm1::*click)(TObject*)) {
    b->OnClick = [this, click](TObject* s) { (this->*click)(s); };
    b->OnMouseEnter = [this](TObject* s) { HoverTick(s); };
  };
  bind(Button1, &TForm1::Button1Click);
  bind(Button2, &TForm1::Button2Click);
  bind(Button3, &TForm1::Button3Click);
  bind(Button4, &TForm1::Button4Click);
  bind(Button5, &TForm1::Button5Click);
  bind(Button6, &TForm1::Button6Click);
  bind(Button7, &TForm1::Button7Click);
  bind(Button8, &TForm1::Button8Click);
  bind(Button9, &TForm1::Button9Click);
  bind(Button10, &TForm1::Button10Click);
  bind(Button11, &TForm1::Button11Click);
  bind(LbSpeedButton4, &TForm1::LbSpeedButton4Click);
  bind(inch, &TForm1::inchClick);
  // The two links are bound by hand because they need an exit handler and their own enter handler.
  LbSpeedButton1->OnClick = [this](TObject* s) { LbSpeedButton1Click(s); };
  LbSpeedButton1->OnMouseEnter = [this](TObject* s) { LbSpeedButton1MouseEnter(s); };
  LbSpeedButton1->OnMouseExit = [this](TObject* s) { LbSpeedButton1MouseExit(s); };
  LbSpeedButton2->OnClick = [this](TObject* s) { LbSpeedButton2Click(s); };
  LbSpeedButton2->OnMouseEnter = [this](TObject* s) { LbSpeedButton2MouseEnter(s); };
  LbSpeedButton2->OnMouseExit = [this](TObject* s) { LbSpeedButton2MouseExit(s); };
  // The key is handed on by reference, so Memo1KeyDown can change or cancel it before the memo
  // acts on it.
  Memo1->OnKeyDown = [this](TObject* s, uint16_t& key, TShiftState sh) { Memo1KeyDown(s, key, sh); };
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}
