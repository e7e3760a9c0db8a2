#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"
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

  void OnFrame(Phase phase) override;
  void OnShutDown() override;

 private:
  void Work();
  bool OnWorker() const;
  void StopWorkers();

  std::mutex mutex_;
  std::condition_variable workQueued_;
  std::condition_variable workFinished_;
  std::deque<Callback<>> forMainThread_;
  std::deque<std::function<void()>> forWorkers_;
  /// Started as they are needed.
  std::vector<std::thread> workers_;
  /// The work that is queued or running.
  int unfinished_ = 0;
  bool stopping_ = false;
};

}  // namespace kestrine
