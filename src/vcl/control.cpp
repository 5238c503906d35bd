/*
 * Holds a control's place and state and tells the parent form when they change; nothing is drawn
 * here. Geometry and visibility changes mark areas dirty through Invalidate, and mouse calls from
 * the form are passed to the handlers that are set. Without a parent, changes are just stored.
 */
#include "vcl/control.h"

#include "vcl/form.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TForm* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(this);  // marks the old area
  parent_ = parent;
  if (parent_) parent_->AddControl(this);  // on top; marks the new area
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Marks the old area, the second call the new one; without the first, a moved control would
  // leave its image behind.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  if (v) {
    visible_ = true;
    Invalidate();
    return;
  }
  // Must come before visible_ is cleared, since Invalidate ignores hidden controls. The leave and
  // capture notices then go out before the form is told to forget the control.
  Invalidate();
  visible_ = false;
  if (parent_) {
    if (parent_->Hovered() == this) MouseLeave();
    if (parent_->Captured() == this) MouseCaptureLost();
    parent_->ForgetControl(this);
  }
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  if (parent_ && parent_->Hovered() == this) parent_->UpdateCursor();
}

void TControl::BringToFront() {
  if (parent_) parent_->BringToFront(this);
}

void TControl::Invalidate() {
  if (parent_ && visible_) parent_->InvalidateRect(BoundsRect());
}

void TControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}

// A left release over the control that took the press is a click.
void TControl::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, b, s, x, y);
  // The size is read after OnMouseUp, which may have changed it.
  if (b == mbLeft && x >= 0 && y >= 0 && x < width_ && y < height_ && OnClick) OnClick(this);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseExit) OnMouseExit(this);
}
