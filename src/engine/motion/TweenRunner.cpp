/*
 * Moves the tweens that are in no sequence on by the frame's time, and hands out handles to them.
 * Playbacks that have ended or joined a sequence are passed over at once, but leave the list only
 * after the pass.
 */
#include "engine/motion/TweenRunner.h"

#include "engine/core/Clock.h"

namespace kestrine {
namespace {

bool RunsByItself(const Playback& playback) { return !playback.Nested() && playback.Exists(); }

}  // namespace

std::vector<Tween> TweenRunner::Select(const std::function<bool(const Playback&)>& wanted) const {
  std::vector<Tween> tweens;
  for (const auto& playback : playbacks_) {
    if (wanted(*playback) && RunsByItself(*playback)) tweens.emplace_back(playback);
  }
  return tweens;
}

void TweenRunner::OnFrame(Phase phase) {
  if (phase != Phase::Tweens) return;
  const double seconds = Clock::DeltaTime();
  // Goes by index because a callback inside Tick may add a tween, and the growing vector would
  // invalidate iterators.
  for (size_t i = 0, count = playbacks_.size(); i < count; ++i) {  // those that callbacks start wait for the next frame
    if (RunsByItself(*playbacks_[i])) playbacks_[i]->Tick(seconds);
  }
  std::erase_if(playbacks_, [](const auto& playback) { return !RunsByItself(*playback); });
}

}  // namespace kestrine
