// The stored description of the main form: every component with the
// properties it is stored with, its pictures and sounds from the resources.
#include <string>

#include "Unit1.h"
#include "Unit1Palette.h"
#include "game/toplist.h"
#include "resources.h"

// Builds the main form and its components in code. The TForm1 constructor calls one small helper
// per kind of component, keeps the returned pointer in the member of the same name, then ties the
// events to the form's handlers. The helpers use the component's name as the resource key too, so
// a renamed picture or sound needs its resource renamed with it. Left and top are 0 throughout;
// the bounds given here settle sizes, and placing is left to the layout code. Form1 itself stays
// null until Project1Main passes it to Application->CreateForm.
TForm1* Form1 = nullptr;

namespace {

// A name without a resource leaves the bitmap as it was and reports nothing, so a mistyped name
// shows up as a blank picture, not as an error.
void LoadPicture(TBitmap* bmp, const std::string& name) {
  if (const Resource* r = FindResource(name)) bmp->LoadFromBmp(r->data, r->size);
}

// The size comes from the arguments, not from the loaded picture, so w and h have to be kept in
// step with the bitmap. The name "leda" loads "leda.bmp".
TImage* NewImage(TForm1* form, const std::string& name, int w, int h, bool transparent, bool visible) {
  TImage* img = new TImage(form);
  img->SetName(name);
  img->SetParent(form);
  img->SetBounds(0, 0, w, h);
  img->SetTransparent(transparent);
  LoadPicture(img->Picture()->Bitmap(), name + ".bmp");
  img->SetVisible(visible);
  return img;
}

// The picture is found by the name: "Button1" loads "Button1.bmp". The button starts hidden and
// has no handlers yet; the constructor adds them through bind.
TLbSpeedButton* NewButton(TForm1* form, const std::string& name, const std::string& hint) {
  TLbSpeedButton* b = new TLbSpeedButton(form);
  b->SetName(name);
  b->SetParent(form);
  b->SetBounds(0, 0, 25, 25);
  LoadPicture(b->Glyph(), name + ".bmp");
  // The bitmap is read as four images side by side, each a quarter of its width, so a replacement
  // picture must keep that form.
  b->SetNumGlyphs(4);
  b->SetFlat(true);
  b->SetTransparent(true);
  b->SetHint(hint);
  b->SetShowHint(true);
  b->Hide();
  return b;
}

// A value read-out in the windows of the info panels.
TAntiAliasLabel* NewReadout(TForm1* form, const std::string& name) {
  TAntiAliasLabel* l = new TAntiAliasLabel(form);
  l->SetName(name);
  l->SetParent(form);
  l->SetBounds(0, 0, 117, 21);
  l->Font()->SetName("Arial");
  l->Font()->SetBold(true);
  // A height in pixels, where NewLabel sets its font in points.
  l->Font()->SetHeight(16);
  l->Font()->SetColor(palette::Text);
  l->SetAlignment(taCenter);
  l->SetLayout(tlCenter);
  l->SetTransparent(true);
  l->SetAntialiased(true);
  l->Hide();
  return l;
}

// Sets no bounds. The caller has to follow with either SetBounds, as for Label11, or SetAutoSize,
// as for Label8.
TLabel* NewLabel(TForm1* form, const std::string& name, const std::string& caption, int points, bool bold,
                 TColor color) {
  TLabel* l = new TLabel(form);
  l->SetName(name);
  l->SetParent(form);
  l->Font()->SetName("MS Sans Serif");
  l->Font()->SetSize(points);
  l->Font()->SetBold(bold);
  l->Font()->SetColor(color);
  l->SetTransparent(true);
  l->SetCaption(caption);
  l->Hide();
  return l;
}

// A text on one of the bar's light strips.
TLabel* NewStripText(TForm1* form, const std::string& name, const std::string& caption, const std::string& hint) {
  TLabel* l = NewLabel(form, name, caption, 8, true, palette::Dark);
  l->SetBounds(0, 0, 100, 21);
  l->SetAlignment(taCenter);
  l->SetLayout(tlCenter);
  l->SetHint(hint);
  l->SetShowHint(true);
  return l;
}

// The player is made even when the resource is missing, so the s1 to s7 pointers are valid either
// way; such a player just has no sound set.
TWavePlayer* NewSound(TForm1* form, const std::string& name) {
  TWavePlayer* s = new TWavePlayer(form);
  s->SetName(name);
  if (const Resource* r = FindResource(name + ".wav")) s->SetSound(r->data, r->size);
  return s;
}

}  // namespace

// The component pointers in TForm1, apart from the arrays, have no initial value, so nothing may
// use one before its line here has run. The form is passed as owner to each component, which ties
// their lifetime to it.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  SetName("Form1");
  SetCaption("Tavra puzzle");
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  SetColor(palette::Window);
  LoadPicture(Icon(), "icon.bmp");
  SetIconMaskColor(palette::IconMask);
  SetMessageHandler(WM_CLOSE, [this](TMessage& m) { WMclose(m); });
  // FormCreate is only registered here, not called, so the components exist by the time the event
  // brings it in.
  OnCreate = [this](TObject* s) { FormCreate(s); };

  // Makes Image0 to Image97. The bound must match the size of the Image array in Unit1.h; one step
  // more would write past it and repeat the name Image98, which belongs to the board background.
  for (int k = 0; k < 98; ++k) Image[k] = NewImage(this, "Image" + std::to_string(k), 51, 51, false, false);
  leda = NewImage(this, "leda", 5, 3, false, false);
  leds = NewImage(this, "leds", 5, 3, false, false);
  ledav = NewImage(this, "ledav", 3, 5, false, false);
  ledsv = NewImage(this, "ledsv", 3, 5, false, false);
  // Image99 is created first and so lies beneath Image98. It is the untouched source from which
  // the board reset copies the background before tinting it.
  Image99 = NewImage(this, "Image99", 800, 390, false, false);
  Image98 = NewImage(this, "Image98", 800, 390, false, false);
  st = NewImage(this, "st", 135, 277, true, false);
  dr = NewImage(this, "dr", 135, 277, true, false);
  bara = NewImage(this, "bara", 800, 90, true, false);
  // The splash and the title tile are the two controls that start visible; the others wait for the
  // code that lays them out.
  splash = NewImage(this, "splash", 300, 190, true, true);
  Image100 = NewImage(this, "Image100", 38, 41, false, true);

  Button1 = NewButton(this, "Button1", "change level");
  Button2 = NewButton(this, "Button2", "board size");
  Button3 = NewButton(this, "Button3", "game style");
  Button4 = NewButton(this, "Button4", "board lights");
  Button5 = NewButton(this, "Button5", "start game");
  Button6 = NewButton(this, "Button6", "exit");
  Button7 = NewButton(this, "Button7", "help");
  Button8 = NewButton(this, "Button8", "pause game");
  Button9 = NewButton(this, "Button9", "fx on/off");
  Button10 = NewButton(this, "Button10", "game top");
  Button11 = NewButton(this, "Button11", "end game");
  LbSpeedButton4 = NewButton(this, "LbSpeedButton4", "hints on/off");
  inch = NewButton(this, "inch", "close");
  // Gives a button its own click handler and the shared HoverTick. The inner lambdas copy the
  // member pointer because they outlive this call.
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

  // The two links of the help screen: captions, no glyph, no hint.
  auto link = [this](const std::string& name, const std::string& caption) {
    TLbSpeedButton* b = new TLbSpeedButton(this);
    b->SetName(name);
    b->SetParent(this);
    b->SetBounds(0, 0, 55, 23);
    b->SetCaption(caption);
    b->Font()->SetName("MS Sans Serif");
    b->Font()->SetSize(8);
    b->Font()->SetBold(true);
    b->Font()->SetColor(palette::Link);
    b->SetFlat(true);
    b->SetTransparent(true);
    b->SetCursor(crHandPoint);
    b->Hide();
    return b;
  };
  LbSpeedButton1 = link("LbSpeedButton1", "website");
  LbSpeedButton1->OnClick = [this](TObject* s) { LbSpeedButton1Click(s); };
  // The links have enter and exit handlers of their own in place of HoverTick.
  LbSpeedButton1->OnMouseEnter = [this](TObject* s) { LbSpeedButton1MouseEnter(s); };
  LbSpeedButton1->OnMouseExit = [this](TObject* s) { LbSpeedButton1MouseExit(s); };
  LbSpeedButton2 = link("LbSpeedButton2", "email");
  LbSpeedButton2->OnClick = [this](TObject* s) { LbSpeedButton2Click(s); };
  LbSpeedButton2->OnMouseEnter = [this](TObject* s) { LbSpeedButton2MouseEnter(s); };
  LbSpeedButton2->OnMouseExit = [this](TObject* s) { LbSpeedButton2MouseExit(s); };

  AntiAliasLabel7 = NewReadout(this, "AntiAliasLabel7");
  AntiAliasLabel8 = NewReadout(this, "AntiAliasLabel8");
  AntiAliasLabel9 = NewReadout(this, "AntiAliasLabel9");
  Label_score = NewReadout(this, "Label_score");
  label1 = NewReadout(this, "label1");
  label2 = NewReadout(this, "label2");
  label2->SetCaption("00 : 00");

  mesaj = NewStripText(this, "mesaj", "", "Tavra puzzle");
  mesaj2 = NewStripText(this, "mesaj2", "testing", "game status");
  Label8 = NewLabel(this, "Label8", "TOP Tavra", 10, true, palette::Text);
  Label8->SetAutoSize(true);
  Label9 = NewLabel(this, "Label9", "name", 8, false, palette::Text);
  Label9->SetAutoSize(true);
  Label11 = NewLabel(this, "Label11", "", 8, false, palette::Text);
  // Undoes the transparency set by NewLabel; without this the Dark background of the next line
  // would not be painted.
  Label11->SetTransparent(false);
  Label11->SetColor(palette::Dark);
  Label11->SetBounds(0, 0, 392, 23);

  sag = new TStringAlignGrid(this);
  sag->SetName("sag");
  sag->SetParent(this);
  sag->SetColCount(game::TopColumns);
  sag->SetRowCount(game::TopRows);
  sag->SetFixedCols(1);
  sag->SetFixedRows(1);
  // With no grid lines, the 392 by 247 bounds hold exactly 4 columns of 98 and 13 rows of 19. A
  // change of TopColumns or TopRows does not resize the grid, so the bounds must follow by hand.
  sag->SetDefaultColWidth(98);
  sag->SetDefaultRowHeight(19);
  sag->SetGridLineWidth(0);
  sag->SetBounds(0, 0, 392, 247);
  sag->SetColor(palette::Dark);
  sag->SetFixedColor(palette::GridFixed);
  sag->Font()->SetName("MS Sans Serif");
  sag->Font()->SetSize(8);
  sag->Font()->SetColor(palette::Text);
  // Disabled, the table takes no mouse or keyboard input and serves for display.
  sag->SetEnabled(false);
  sag->Hide();

  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetBounds(0, 0, 125, 17);
  Memo1->SetColor(palette::Dark);
  Memo1->Font()->SetName("MS Sans Serif");
  Memo1->Font()->SetSize(8);
  Memo1->Font()->SetColor(palette::Text);
  Memo1->SetAlignment(taCenter);
  Memo1->SetMaxLength(11);
  // A plain Enter adds no line break, which keeps the name on one line; the key still reaches
  // OnKeyDown.
  Memo1->SetWantReturns(false);
  Memo1->SetWantTabs(false);
  Memo1->OnKeyDown = [this](TObject* s, uint16_t& key, TShiftState sh) { Memo1KeyDown(s, key, sh); };
  Memo1->Hide();

  htmlLite1 = new ThtmlLite(this);
  htmlLite1->SetName("htmlLite1");
  htmlLite1->SetParent(this);
  htmlLite1->SetBounds(0, 0, 392, 240);
  htmlLite1->SetDefBackground(palette::Dark);
  htmlLite1->SetDefFontName("MS Sans Serif");
  htmlLite1->SetDefFontSize(8);
  htmlLite1->SetDefFontColor(palette::Text);
  htmlLite1->SetBorderStyle(htNone);
  htmlLite1->SetScrollBars(ssNone);
  htmlLite1->SetMarginWidth(10);
  htmlLite1->SetMarginHeight(5);
  htmlLite1->Hide();

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(100);
  // Created stopped, so no tick arrives before some handler enables it. From then on it ticks
  // about every 100 milliseconds.
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

  s1 = NewSound(this, "s1");
  s2 = NewSound(this, "s2");
  s3 = NewSound(this, "s3");
  s4 = NewSound(this, "s4");
  s5 = NewSound(this, "s5");
  s6 = NewSound(this, "s6");
  s7 = NewSound(this, "s7");

  // Like the timer and the sounds, this has an owner but no parent, as it is not a control placed
  // on the form.
  dcHintEx1 = new TdcHintEx(this);
  dcHintEx1->SetName("dcHintEx1");
  dcHintEx1->SetEnabled(true);
  dcHintEx1->SetTranspColor(palette::HintTint);
  dcHintEx1->SetTransparency(40);
  dcHintEx1->Font()->SetName("MS Sans Serif");
  dcHintEx1->Font()->SetSize(8);
  dcHintEx1->Font()->SetColor(palette::HintText);
}
