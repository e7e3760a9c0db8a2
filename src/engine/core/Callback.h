#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace kestrine {

/// A stored function that ends with its owner: `{this, [this] { ... }}`. Calling an empty or ended one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Owner owner, std::function<void(Args...)> function)
      : owner_(std::move(owner)), function_(std::move(function)) {}

  explicit operator bool() const { return function_ && owner_.Alive(); }
  bool BelongsTo(const Owner& owner) const { return owner_ == owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = function_;  // it may replace the very callback that holds it
    function(args...);
  }

 private:
  Owner owner_;
  std::function<void(Args...)> function_;
};

/// A list of listeners. They run in the order they were added, as the list stood when the signal was sent.
template <class... Args>
class Signal {
 public:
  void Add(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const auto& callback) { return !callback; });
    listeners_.emplace_back(std::move(owner), std::move(listener));
  }

  /// Makes `listener` the only one of its owner.
  void Replace(const Owner& owner, std::function<void(Args...)> listener) {
    Remove(owner);
    Add(owner, std::move(listener));
  }

  void Remove(const Owner& owner) {
    std::erase_if(listeners_, [&](const auto& callback) { return callback.BelongsTo(owner); });
  }

  void Clear() { listeners_.clear(); }

  bool HasListeners() const {
    for (const auto& callback : listeners_) {
      if (callback) return true;
    }
    return false;
  }

  void Send(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& callback : snapshot) callback(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};

}  // namespace kestrine
