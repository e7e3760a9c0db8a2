/*
 * Passes work both ways between the main thread and up to eight workers, with one mutex guarding
 * both queues and the counters. Main-thread actions wait for the Dispatch phase; background work
 * is counted from queueing until it ends, which is what RunAsync, WaitForPool and StopWorkers wait
 * on.
 */
#include "engine/core/Dispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kestrine {
namespace {

// An exception that left a worker's thread function would end the whole program.
void RunAndLogFailure(std::function<void()> work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Log::Error("background work failed: {}", failure.what());
  } catch (...) {
    Log::Error("background work failed");
  }
}

}  // namespace

Dispatcher::Dispatcher() = default;

Dispatcher::~Dispatcher() { StopWorkers(); }

void Dispatcher::QueueOnMainThread(Owner owner, std::function<void()> action) {
  const std::lock_guard lock(mutex_);
  forMainThread_.emplace_back(std::move(owner), std::move(action));
}

void Dispatcher::RunAsync(std::function<void()> work) {
  std::unique_lock lock(mutex_);
  // A worker never waits: all of them could be waiting for each other.
  if (!OnWorker()) workFinished_.wait(lock, [this] { return unfinished_ < kPoolSize; });
  // Once the workers have stopped, the caller runs the work itself, unlocked because that work may
  // call the dispatcher again.
  if (stopping_) {
    lock.unlock();
    return RunAndLogFailure(std::move(work));
  }
  forWorkers_.push_back(std::move(work));
  ++unfinished_;
  // With two workers and three unfinished jobs, a third thread starts; at eight no more are added.
  if (std::ssize(workers_) < std::min(unfinished_, kPoolSize)) workers_.emplace_back([this] { Work(); });
  workQueued_.notify_one();
}

// Must not be called from a worker, whose own job counts as unfinished.
void Dispatcher::WaitForPool() {
  std::unique_lock lock(mutex_);
  workFinished_.wait(lock, [this] { return unfinished_ == 0; });
}

void Dispatcher::OnFrame(Phase phase) {
  if (phase != Phase::Dispatch) return;
  std::unique_lock lock(mutex_);
  for (size_t due = forMainThread_.size(); due > 0; --due) {  // what these queue waits for the next frame
    Callback<> action = std::move(forMainThread_.front());
    forMainThread_.pop_front();
    lock.unlock();
    action();
    // Frees what the action captured before the lock is taken again.
    action = {};
    lock.lock();
  }
}

void Dispatcher::OnShutDown() { StopWorkers(); }

void Dispatcher::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    workQueued_.wait(lock, [this] { return stopping_ || !forWorkers_.empty(); });
    // Waking to an empty queue means that the pool is stopping.
    if (forWorkers_.empty()) return;
    std::function<void()> work = std::move(forWorkers_.front());
    forWorkers_.pop_front();
    lock.unlock();
    RunAndLogFailure(std::move(work));
    lock.lock();
    --unfinished_;
    workFinished_.notify_all();
  }
}

// Reads workers_, so the caller must hold the mutex.
bool Dispatcher::OnWorker() const {
  return std::ranges::find(workers_, std::this_thread::get_id(), &std::thread::get_id) != workers_.end();
}

void Dispatcher::StopWorkers() {
  std::unique_lock lock(mutex_);
  workFinished_.wait(lock, [this] { return unfinished_ == 0; });
  stopping_ = true;
  // Taking the threads out leaves a second call, from the destructor after OnShutDown, with
  // nothing to join. The lock is released before joining because the workers need it to leave
  // Work.
  std::vector<std::thread> workers = std::move(workers_);
  lock.unlock();
  workQueued_.notify_all();
  for (std::thread& worker : workers) worker.join();
}

}  // namespace kestrine
