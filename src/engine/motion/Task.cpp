#include "engine/motion/Task.h"

namespace kestrine {
namespace {

void GiveTurn(Task& task, Phase phase) {
  if (!task.Running()) return;
  try {
    task.Continue(phase);
  } catch (...) {
    task.Stop();
    throw;
  }
}

}  // namespace

void TaskRunner::Start(const std::shared_ptr<Task>& task) {
  tasks_.push_back(task);
  GiveTurn(*task, Phase::Timers);
}

void TaskRunner::OnFrame(Phase phase) {
  if (phase != Phase::Timers && phase != Phase::EndOfFrame) return;
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) GiveTurn(*tasks_[i], phase);
  if (phase == Phase::EndOfFrame) DropEnded();
}

void TaskRunner::OnShutDown() {
  for (const auto& task : tasks_) task->Stop();
  DropEnded();
}

void TaskRunner::DropEnded() {
  // They go only once the list is in order again: a routine's locals may start more work as they are destroyed.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (!task->Running()) ended.push_back(std::move(task));
  }
  std::erase(tasks_, nullptr);
}

}  // namespace kestrine
