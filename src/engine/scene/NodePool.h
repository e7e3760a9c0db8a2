#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace kestrine {

/// Keeps nodes for use again. One that was destroyed meanwhile, with its parent perhaps, is simply forgotten.
template <class T = Node>
class NodePool {
 public:
  explicit NodePool(std::function<T&()> make) : make_(std::move(make)) {}

  void Fill(int count) {
    while (FreeCount() < count) free_.emplace_back(make_());
  }

  T& Allocate() {
    while (!free_.empty()) {
      T* node = free_.back().Get();
      free_.pop_back();
      if (node && !node->IsEnding()) return *node;
    }
    return make_();
  }

  void Recycle(const Ref<T>& node) {
    if (node) free_.push_back(node);
  }

  int FreeCount() const { return int(free_.size()); }

 private:
  std::function<T&()> make_;
  std::vector<Ref<T>> free_;
};

}  // namespace kestrine
