#pragma once

#include <functional>

#include "engine/core/Manager.h"

namespace kestrine {

/// Carries work between the main thread and a pool of workers. Take `Instance()` on the main thread; the operations
/// may then be called from any.
class Dispatcher : public Singleton<Dispatcher> {
 public:
  static constexpr int kPoolSize = 8;

  Dispatcher();
  ~Dispatcher() override;

  /// Runs `action` on the main thread during a later frame, unless its owner has ended by then.
  void QueueOnMainThread(Owner owner, std::function<void()> action);
  /// Runs short work, such as writing a file, on a worker; the caller waits while all of them are busy. The work
  /// touches no node, and is finished before the scene ends. An exception stays on the worker and is logged.
  void RunAsync(std::function<void()> work);
  /// Returns once no worker is busy.
  void WaitForPool();
};

}  // namespace kestrine
