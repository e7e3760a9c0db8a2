#pragma once

#include <memory>
#include <vector>

#include "engine/core/Manager.h"

namespace kestrine {

/// A moment counts as reached this many seconds early, so that rounding never costs a frame.
inline constexpr double kTimeTolerance = 1e-4;

/// What an `Action` is a handle to: a chain or a routine under way.
class Task {
 public:
  explicit Task(Owner owner) : owner_(std::move(owner)) {}
  virtual ~Task() = default;

  bool Running() const { return !stopped_ && owner_.Alive(); }
  void Stop() { stopped_ = true; }

  /// Goes on as far as it can in this phase, which is `Timers` or `EndOfFrame`.
  virtual void Continue(Phase phase) = 0;

 private:
  Owner owner_;
  bool stopped_ = false;
};

/// Holds the tasks and gives each its turn, oldest first.
class TaskRunner : public Singleton<TaskRunner> {
 public:
  /// Runs `task` up to its first wait, and keeps it.
  void Start(const std::shared_ptr<Task>& task);

  void OnFrame(Phase phase) override;
  void OnShutDown() override;

 private:
  void DropEnded();

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace kestrine
