// The form: the one window, its controls in z-order, the dirty area and the
// compositor, and the routing of mouse and key input to controls.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bitmap.h"
#include "control.h"
#include "types.h"

struct TMessage {
  unsigned Msg = 0;
  intptr_t WParam = 0, LParam = 0, Result = 0;
};
constexpr unsigned WM_CLOSE = 0x0010;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable };
enum TFormStyle { fsNormal, fsStayOnTop };

using HWND = void*;

class TForm : public TComponent {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { caption_ = c; }
  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle b) { border_style_ = b; }
  TFormStyle FormStyle() const { return form_style_; }
  void SetFormStyle(TFormStyle s);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  // Nothing to switch: the compositor always draws into the framebuffer
  // before the screen is given the dirty rectangles.
  void SetDoubleBuffered(bool /*d*/) {}

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int left, int top, int width, int height);

  // The window's icon; its pixels of IconMaskColor are masked out. Set
  // before the window is first shown.
  TBitmap* Icon() { return &icon_; }
  void SetIconMaskColor(TColor c) { icon_mask_ = c; }

  // Creates the host window on first use and shows it.
  void Show();
  bool Showing() const { return showing_; }
  HWND Handle();

  // Message map: the close request arrives as WM_CLOSE. Without a handler it
  // is dropped; the window never closes by itself.
  void SetMessageHandler(unsigned msg, std::function<void(TMessage&)> handler);
  void Dispatch(TMessage& msg);

  // Run by Application.CreateForm after the form is built.
  TNotifyEvent OnCreate;

  // --- used by the platform layer itself ---
  const std::vector<TControl*>& Controls() const { return controls_; }
  void AddControl(TControl* c);     // on top
  void RemoveControl(TControl* c);
  void BringToFront(TControl* c);
  void InvalidateRect(const TRect& r);
  bool HasDirty() const { return !dirty_.empty(); }
  // Draws every visible control that meets the dirty area, bottom to top,
  // then the hint window, and presents those rectangles.
  void Repaint();
  // Input from the host, already in window pixels.
  void HandleMouseDown(TMouseButton b, TShiftState s, int x, int y);
  void HandleMouseUp(TMouseButton b, TShiftState s, int x, int y);
  void HandleMouseMove(TShiftState s, int x, int y);
  void HandleMouseLeave();
  void HandleKeyDown(uint16_t key, TShiftState s);
  void HandleText(const std::string& utf8);
  void HandleCloseRequest();
  TControl* ControlAt(int x, int y) const;  // topmost visible, enabled
  TControl* Hovered() const { return hovered_; }
  TControl* Captured() const { return captured_; }
  TControl* Focused() const { return focused_; }
  void SetFocus(TControl* c);
  // A control that is hidden or destroyed drops out of hover, capture and focus.
  void ForgetControl(TControl* c);
  // Shows the pointer shape of the control under the pointer.
  void UpdateCursor();

  // Hint window state, driven by the application's hint clock.
  void UpdateHint(uint64_t now_ms);
  // When the hint next changes by itself (shows or times out); false if never.
  bool NextHintDeadline(uint64_t& at_ms) const;
  bool HintShowing() const { return hint_shown_; }
  const TRect& HintRect() const { return hint_rect_; }

 private:
  std::string caption_;
  TFormBorderStyle border_style_ = bsSizeable;
  TFormStyle form_style_ = fsNormal;
  TColor color_ = clBlack;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool window_created_ = false;
  TBitmap icon_;
  TColor icon_mask_ = 0xFF00FF;
  bool showing_ = false;
  std::map<unsigned, std::function<void(TMessage&)>> handlers_;
  std::vector<TControl*> controls_;  // bottom first
  std::vector<TRect> dirty_;
  TControl* hovered_ = nullptr;
  bool hand_shown_ = false;  // the pointer's shape on the screen now
  // The capture: it starts with the first press and lasts until every
  // button is up. Each press meanwhile goes to its holder (none: the press
  // began off every control, or the holder went), and so does each release.
  TControl* captured_ = nullptr;
  unsigned buttons_down_ = 0;  // bit per TMouseButton
  TControl* focused_ = nullptr;
  // hint window
  TControl* hint_control_ = nullptr;
  uint64_t hover_since_ms_ = 0;
  TRect hint_rect_{};
  std::string hint_text_;
  bool hint_shown_ = false;
  uint64_t hint_shown_at_ms_ = 0;
  bool hint_spent_ = false;  // shown or cancelled: not again until the pointer moves to another control
  TTextCache hint_cache_;
  int mouse_x_ = 0, mouse_y_ = 0;  // the newest pointer position
  bool pointer_inside_ = false;
  void EnsureWindow();
  void PaintHint(TCanvas& canvas);
  void HideHint();
  bool WantsHint(const TControl* c) const;
  void SetHovered(TControl* c);
  void EndCapture();
};
