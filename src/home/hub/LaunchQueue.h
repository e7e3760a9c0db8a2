#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace kestrine {

/// The popups that greet a launch: at most the update notice and one more.
class LaunchQueue {
 public:
  /// `home` holds the queue, which goes no further once that has closed.
  explicit LaunchQueue(Owner home) : home_(std::move(home)) {}

  /// Queues the popups that are due, and opens the first.
  void Start();

 private:
  struct PopInfo {
    std::string_view popName;
    /// Whether the next entry follows when this popup closes.
    bool countinue = false;
    std::any data;
    /// Runs when the popup closes, even if the home screen has gone by then.
    void (*callback)() = nullptr;
  };

  void Build();
  void OpenFirst();

  Owner home_;
  std::deque<PopInfo> entries_;
};

}  // namespace kestrine
