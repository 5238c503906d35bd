/*
 * Keeps the living hint looks in one list, in order of construction, joined in the constructor and
 * left in the destructor; Active walks it backwards past disabled ones and gives null if none is
 * enabled.
 */
#include "vcl/hint.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<TdcHintEx*>& Instances() {
  static std::vector<TdcHintEx*> all;
  return all;
}
}  // namespace

TdcHintEx::TdcHintEx(TComponent* owner) : TComponent(owner) {
  font_.SetName("MS Sans Serif");
  font_.SetSize(8);
  font_.SetColor(0xEEB872);
  Instances().push_back(this);
}

TdcHintEx::~TdcHintEx() {
  auto& v = Instances();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The latest placed one wins, as only one is ever placed.
TdcHintEx* TdcHintEx::Active() {
  auto& v = Instances();
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    if ((*it)->Enabled()) return *it;
  return nullptr;
}
