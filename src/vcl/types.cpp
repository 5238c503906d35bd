/*
 * Rectangle arithmetic and the ownership tree, in which a component joins its owner's list on
 * construction and leaves it on destruction.
 */
#include "vcl/types.h"

#include <algorithm>

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  // Rectangles that miss each other give crossed edges: spans 0 to 10 and 20 to 30 make Left 20
  // and Right 10.
  if (r.Empty()) return {};
  return r;
}

TRect Union(const TRect& a, const TRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& v = owner_->owned_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

void TComponent::DestroyComponents() {
  while (!owned_.empty()) {
    TComponent* c = owned_.back();
    // Unlinked before the delete, so the list never holds a dead pointer.
    owned_.pop_back();
    c->owner_ = nullptr;  // already out of our list
    delete c;
  }
}
