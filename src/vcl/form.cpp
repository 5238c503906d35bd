/*
 * Turns host input into control callbacks, and changes to controls into dirty rectangles that
 * Repaint later draws bottom to top and presents. Hover, capture, focus and hint are raw pointers
 * into the control list, so RemoveControl clears them through ForgetControl before a control
 * leaves it. The tool-tip is a small clock-driven state machine shared by SetHovered, UpdateHint
 * and NextHintDeadline: waiting, shown, then spent until another control is hovered. The host
 * window is created at the first Show or Handle, so style and bounds set earlier are only stored,
 * and EnsureWindow applies them.
 */
#include "vcl/form.h"

#include <algorithm>

#include "host/host.h"
#include "vcl/application.h"
#include "vcl/hint.h"

namespace {
constexpr uint64_t kHintDelayMs = 500;     // pointer at rest before a tool-tip shows
constexpr uint64_t kHintShowMs = 2500;     // how long it stays
constexpr int kHintBelowPointer = 20;      // as desktop tool-tips sit under the cursor
constexpr size_t kMaxDirtyRects = 32;      // beyond this, one union is cheaper

uint64_t NowMs() { return host::Current().MonotonicMs(); }

// The tool-tip look: the placed one, or the same defaults when none is.
const TdcHintEx& Look() {
  if (TdcHintEx* h = TdcHintEx::Active()) return *h;
  // Built at first need and kept until the program ends. Its constructor enters it in the list
  // that Active searches, so it has to be disabled or it would pass for a placed one.
  static const TdcHintEx* fallback = [] {
    auto* f = new TdcHintEx(nullptr);
    f->SetEnabled(false);  // never the active one
    return f;
  }();
  return *fallback;
}

bool Overlaps(const TRect& a, const TRect& b) { return !Intersect(a, b).Empty(); }
}  // namespace

TForm::TForm(TComponent* owner) : TComponent(owner) {}

TForm::~TForm() {
  // Controls owned elsewhere but placed here must not call back into a dead form.
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
  // Runs while the form's members still exist; by the time the base destructor runs they are gone.
  DestroyComponents();
}

void TForm::SetFormStyle(TFormStyle s) {
  form_style_ = s;
  if (window_created_) host::Current().SetStayOnTop(s == fsStayOnTop);
}

void TForm::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  InvalidateRect({0, 0, width_, height_});
}

void TForm::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (window_created_) host::Current().SetWindowBounds(left, top, width, height);
  // The old rectangles were clipped to the former size, so the whole new area replaces them.
  dirty_.clear();
  InvalidateRect({0, 0, width_, height_});
}

void TForm::EnsureWindow() {
  if (window_created_) return;
  host::Host& h = host::Current();
  const std::string& title = Application && !Application->Title().empty() ? Application->Title() : caption_;
  h.CreateWindow(title, left_, top_, width_, height_);
  window_created_ = true;
  // The window's own arrow from the start, not whatever lies behind it.
  h.SetCursor(hand_shown_ ? host::Cursor::Hand : host::Cursor::Arrow);
  if (form_style_ == fsStayOnTop) h.SetStayOnTop(true);
  if (!icon_.Empty()) h.SetIcon(icon_.ScanLine(0), icon_.Width(), icon_.Height(), ColorToRGB(icon_mask_));
}

void TForm::Show() {
  EnsureWindow();
  if (!showing_) host::Current().ShowWindow();
  showing_ = true;
  InvalidateRect({0, 0, width_, height_});
}

// Creates the window without showing it. The handle is the form's own address, not one from the
// host.
HWND TForm::Handle() {
  EnsureWindow();
  return this;
}

void TForm::SetMessageHandler(unsigned msg, std::function<void(TMessage&)> handler) {
  handlers_[msg] = std::move(handler);
}

void TForm::Dispatch(TMessage& msg) {
  auto it = handlers_.find(msg.Msg);
  // An empty function counts as no handler, so storing one switches a message off again.
  if (it != handlers_.end() && it->second) {
    auto handler = it->second;  // the handler may replace itself
    handler(msg);
  }
}

void TForm::AddControl(TControl* c) {
  controls_.push_back(c);
  if (c->Visible()) InvalidateRect(c->BoundsRect());
}

void TForm::RemoveControl(TControl* c) {
  auto it = std::find(controls_.begin(), controls_.end(), c);
  if (it == controls_.end()) return;
  if (c->Visible()) InvalidateRect(c->BoundsRect());
  ForgetControl(c);
  controls_.erase(it);
}

// The end of the list is the top of the z-order. Only the control's own rectangle can look
// different after the move, so nothing else is made dirty.
void TForm::BringToFront(TControl* c) {
  auto it = std::find(controls_.begin(), controls_.end(), c);
  if (it == controls_.end() || it + 1 == controls_.end()) return;
  controls_.erase(it);
  controls_.push_back(c);
  if (c->Visible()) InvalidateRect(c->BoundsRect());
}

// Kept as a short list of disjoint-ish rectangles: one that overlaps another
// is merged into it, and a long list collapses into its union.
void TForm::InvalidateRect(const TRect& r) {
  TRect a = Intersect(r, {0, 0, width_, height_});
  if (a.Empty()) return;
  // Each merge restarts the scan, because the grown rectangle may now meet one already passed.
  // With {0,0,10,10} and {5,20,30,30} in the list, {20,5,28,25} misses the first and joins the
  // second as {5,5,30,30}; that overlaps the first, and the list ends as {0,0,30,30}.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < dirty_.size(); ++i) {
      if (Overlaps(dirty_[i], a)) {
        a = Union(a, dirty_[i]);
        dirty_.erase(dirty_.begin() + i);
        merged = true;
        break;
      }
    }
  }
  dirty_.push_back(a);
  if (dirty_.size() > kMaxDirtyRects) {
    TRect u{};
    for (const TRect& d : dirty_) u = Union(u, d);
    dirty_.assign(1, u);
  }
}

void TForm::Repaint() {
  if (dirty_.empty()) return;
  host::Host& h = host::Current();
  host::Framebuffer fb = window_created_ ? h.GetFramebuffer() : host::Framebuffer{};
  if (!showing_ || !fb.pixels) {
    return;  // kept dirty: drawn when the window shows
  }
  // Taken out before painting, so an InvalidateRect made from within a Paint goes into a fresh
  // list for the next repaint and does not disturb this loop.
  std::vector<TRect> rects;
  rects.swap(dirty_);
  std::vector<host::Rect> presented;
  presented.reserve(rects.size());
  for (const TRect& r : rects) {
    TCanvas canvas(fb.pixels, fb.width, fb.height, r);
    if (canvas.Clip().Empty()) continue;
    canvas.FillRect(r, color_);
    for (TControl* c : controls_) {
      if (!c->Visible()) continue;
      TRect area = Intersect(c->BoundsRect(), canvas.Clip());
      if (area.Empty()) continue;
      // A canvas per control, clipped to its bounds within this dirty rectangle, keeps it from
      // drawing over its neighbours or outside what will be presented.
      TCanvas cc(fb.pixels, fb.width, fb.height, area);
      c->Paint(cc);
    }
    if (hint_shown_) PaintHint(canvas);
    const TRect& d = canvas.Clip();
    presented.push_back({d.Left, d.Top, d.Width(), d.Height()});
  }
  if (!presented.empty()) h.Present(presented);
}

// Needs the background and controls redrawn in this rectangle first: blending onto pixels that
// already carry the tint would deepen it with each repaint.
void TForm::PaintHint(TCanvas& canvas) {
  if (Intersect(hint_rect_, canvas.Clip()).Empty()) return;
  const TdcHintEx& look = Look();
  canvas.Blend(hint_rect_, look.TranspColor(), look.Transparency());
  const host::TextMask& m = hint_cache_.Get(look.HintFont(), false, hint_text_);
  canvas.DrawTextMask(hint_rect_.Left + look.LeftMargin, hint_rect_.Top + look.TopMargin, m,
                      look.HintFont().Color(), false);
}

// --- input ---

TControl* TForm::ControlAt(int x, int y) const {
  // Disabled controls are passed over, so the pointer reaches whatever lies beneath them.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(x, y)) return c;
  }
  return nullptr;
}

void TForm::SetHovered(TControl* c) {
  if (c == hovered_) return;
  TControl* old = hovered_;
  hovered_ = c;
  // A new control starts its own wait: the old tip goes, and a tip spent on the previous control
  // does not hold this one back.
  HideHint();
  hint_spent_ = false;
  hint_control_ = c;
  hover_since_ms_ = NowMs();
  if (old) old->MouseLeave();
  // MouseLeave may run code that moves the hover on or removes c, and ForgetControl then clears
  // hovered_; c must not be entered in that case.
  if (c && hovered_ == c) c->MouseEnter();
  UpdateCursor();
}

void TForm::UpdateCursor() {
  const bool hand = hovered_ && hovered_->Cursor() == crHandPoint;
  if (hand == hand_shown_) return;
  hand_shown_ = hand;
  host::Current().SetCursor(hand ? host::Cursor::Hand : host::Cursor::Arrow);
}

void TForm::HandleMouseMove(TShiftState s, int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  pointer_inside_ = true;
  // The holder gets moves outside its bounds too, so its local coordinates can be negative: x = 90
  // over a control at Left 100 gives -10. Hover is still worked out below, apart from the capture.
  if (captured_) captured_->MouseMove(s, x - captured_->Left(), y - captured_->Top());
  TControl* c = ControlAt(x, y);
  if (c != hovered_) {
    SetHovered(c);
  } else if (!hint_shown_) {
    hover_since_ms_ = NowMs();  // the pointer must rest before a tool-tip shows
  }
}

void TForm::HandleMouseLeave() {
  pointer_inside_ = false;
  SetHovered(nullptr);
}

void TForm::EndCapture() {
  // The capture is cleared before the callback, so code run by MouseCaptureLost finds the form
  // with no capture and no button down.
  TControl* holder = captured_;
  captured_ = nullptr;
  buttons_down_ = 0;
  if (holder) holder->MouseCaptureLost();
}

void TForm::HandleMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  // Handled as a move first, so hover is right even when no move preceded the press. It must come
  // before the hint is marked spent, since a change of hover clears that mark.
  HandleMouseMove(s, x, y);
  HideHint();
  hint_spent_ = true;
  const unsigned bit = 1u << b;
  // Held already: its release was lost (another program took the pointer),
  // so the capture it began is over.
  if (buttons_down_ & bit) EndCapture();
  TControl* c = buttons_down_ ? captured_ : ControlAt(x, y);
  buttons_down_ |= bit;
  captured_ = c;
  if (!c) return;
  // A press on a control that cannot take focus, or on the bare form, leaves the focus where it
  // was.
  if (c->CanFocus()) SetFocus(c);
  c->MouseDown(b, s, x - c->Left(), y - c->Top());
}

void TForm::HandleMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  pointer_inside_ = true;
  const unsigned bit = 1u << b;
  if (!(buttons_down_ & bit)) return;  // its press was never ours
  TControl* c = captured_;
  // Button and capture state are settled before MouseUp, so its handler sees the capture over once
  // the last button is up.
  buttons_down_ &= ~bit;
  if (!buttons_down_) captured_ = nullptr;
  if (c) c->MouseUp(b, s, x - c->Left(), y - c->Top());
  // The click may have moved controls; a handler that let later input
  // through has moved the pointer too, so the newest position decides.
  SetHovered(pointer_inside_ ? ControlAt(mouse_x_, mouse_y_) : nullptr);
}

void TForm::HandleKeyDown(uint16_t key, TShiftState s) {
  if (focused_) focused_->KeyDown(key, s);
}

void TForm::HandleText(const std::string& utf8) {
  if (focused_) focused_->TextInput(utf8);
}

void TForm::HandleCloseRequest() {
  TMessage m;
  m.Msg = WM_CLOSE;
  Dispatch(m);
}

void TForm::SetFocus(TControl* c) { focused_ = c; }

void TForm::ForgetControl(TControl* c) {
  // Cleared directly, not through SetHovered, so a control on its way out gets no MouseLeave call.
  if (hovered_ == c) {
    hovered_ = nullptr;
    UpdateCursor();
  }
  if (captured_ == c) captured_ = nullptr;  // the buttons stay held: their releases go nowhere
  if (focused_ == c) focused_ = nullptr;
  if (hint_control_ == c) {
    HideHint();
    hint_control_ = nullptr;
  }
}

// --- the hint window ---

bool TForm::WantsHint(const TControl* c) const {
  return c && c->ShowHint() && !c->Hint().empty() && (!Application || Application->ShowHint());
}

void TForm::HideHint() {
  if (!hint_shown_) return;
  hint_shown_ = false;
  InvalidateRect(hint_rect_);
}

// With the pointer at rest since 1000 ms the first deadline is 1500; if UpdateHint shows the tip
// at that moment, the next is 4000. After that the tip is spent and there is no deadline.
bool TForm::NextHintDeadline(uint64_t& at_ms) const {
  if (hint_shown_) {
    at_ms = hint_shown_at_ms_ + kHintShowMs;
    return true;
  }
  if (!hint_spent_ && WantsHint(hint_control_)) {
    at_ms = hover_since_ms_ + kHintDelayMs;
    return true;
  }
  return false;
}

void TForm::UpdateHint(uint64_t now_ms) {
  if (hint_shown_) {
    // The tip also ends early when its control loses its hint text or hints are switched off.
    if (now_ms >= hint_shown_at_ms_ + kHintShowMs || !WantsHint(hint_control_)) {
      HideHint();
      hint_spent_ = true;
    }
    return;
  }
  if (hint_spent_ || !WantsHint(hint_control_) || now_ms < hover_since_ms_ + kHintDelayMs) return;
  const TdcHintEx& look = Look();
  // A copy, so a tip on screen keeps its text even if the control's hint changes meanwhile.
  hint_text_ = hint_control_->Hint();
  const host::TextMask& m = hint_cache_.Get(look.HintFont(), false, hint_text_);
  int w = look.LeftMargin + m.width + look.RightMargin;
  int h = look.TopMargin + TTextCache::LineHeight(m, look.HintFont()) + look.BottomMargin;
  int x = mouse_x_, y = mouse_y_ + kHintBelowPointer;
  // In a form 300 wide, a tip 80 wide at x = 250 would end at 330, so it moves to 220. The clamp
  // to 0 comes last: a tip wider than the form keeps its beginning in view.
  if (x + w > width_) x = width_ - w;
  if (y + h > height_) y = mouse_y_ - h;  // no room below: above the pointer
  x = std::max(x, 0);
  y = std::max(y, 0);
  hint_rect_ = {x, y, x + w, y + h};
  hint_shown_ = true;
  hint_shown_at_ms_ = now_ms;
  InvalidateRect(hint_rect_);
}
