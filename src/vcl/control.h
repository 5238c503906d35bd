// The root of every visible control: bounds, visibility, z-order within the
// form, hints, and the mouse events.
#pragma once

#include <string>

#include "canvas.h"
#include "types.h"

class TForm;

// The pointer's shape over a control: crDefault and crArrow are the arrow.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crHandPoint = -21;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // Putting a control on a form places it on top of the form's z-order.
  TForm* Parent() const { return parent_; }
  void SetParent(TForm* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  // Above every sibling.
  void BringToFront();

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h) { hint_ = h; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool s) { show_hint_ = s; }

  // The pointer's shape while it is over the control.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);

  // Marks the control's area for the next repaint; nothing is drawn now.
  void Invalidate();

  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

  // Called by the form; coordinates in the control's own pixels.
  virtual void MouseDown(TMouseButton b, TShiftState s, int x, int y);
  virtual void MouseUp(TMouseButton b, TShiftState s, int x, int y);
  // The pointer moved while this control holds the mouse (a press on it).
  virtual void MouseMove(TShiftState s, int x, int y) { (void)s; (void)x; (void)y; }
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void KeyDown(uint16_t& key, TShiftState s) { (void)key; (void)s; }
  virtual void TextInput(const std::string& utf8) { (void)utf8; }
  virtual bool CanFocus() const { return false; }
  // The control was hidden while it held the mouse: no release will come.
  virtual void MouseCaptureLost() {}

  // Draws the control at its bounds; the canvas is clipped to the dirty area.
  virtual void Paint(TCanvas& canvas) = 0;

 private:
  TForm* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  bool show_hint_ = false;
  TCursor cursor_ = crDefault;
};
