/*
 * A sequence is itself a playback: its `Timeline` keeps other playbacks as steps, and showing a
 * moment of a lap means advancing the steps whose turn has come to that moment less their start.
 * The builder functions reach the timeline through a weak handle and add nothing once it is gone.
 * Adding a playback marks it as nested and works out its turn and the lap's length there and then,
 * so its delay and loops must be set beforehand.
 */
#include <algorithm>
#include <cmath>

#include "engine/motion/Task.h"
#include "engine/motion/TweenRunner.h"

namespace kestrine {
namespace {

/// The playback of a sequence.
class Timeline final : public Playback {
 public:
  explicit Timeline(Owner owner) : Playback(std::move(owner), 0) { options.ease = Ease::Linear; }

  void Append(std::shared_ptr<Playback> playback) {
    lastStart_ = length_;
    Join(std::move(playback));
  }

  void Join(std::shared_ptr<Playback> playback) { Insert(lastStart_, std::move(playback)); }

  void Insert(double start, std::shared_ptr<Playback> playback) {
    if (!playback || playback->Nested()) return;
    playback->Nest();
    length_ = std::max(length_, start + playback->TotalSeconds());
    const double turn = start + playback->options.delay;
    // Steps with equal turns stay in the order they were added. One that starts at 1 with a delay
    // of 0.5 has its turn at 1.5 and goes behind another already at 1.5.
    const auto place = std::ranges::upper_bound(steps_, turn + kTimeTolerance, {}, &Step::turn);
    steps_.insert(place, {start, turn, std::move(playback)});
  }

  void Wait(double seconds) {
    // A `Join` after this starts together with the gap, not at its end.
    lastStart_ = length_;
    length_ += std::max(seconds, 0.0);
  }

 private:
  struct Step {
    double start;
    /// When its delay is over.
    double turn;
    std::shared_ptr<Playback> playback;
  };

  void Show(double seconds, const Pass& pass) override {
    // An infinite length cannot be scaled by a share of the lap, so easing is left out then. The
    // clamp keeps eases that overshoot within the lap.
    const bool eased = options.ease != Ease::Linear && std::isfinite(length_);
    const double position = eased ? length_ * std::clamp(Progress(seconds), 0.f, 1.f) : seconds;
    // Steps only move forwards: going back is starting over and coming this far without callbacks.
    const bool backwards = position < position_;
    if (backwards) ShowStart();
    position_ = position;
    const Pass stepPass{pass.outermost, pass.commandsAtStart, pass.silent || backwards};
    // A callback may insert a step while this runs, which an index survives and an iterator might
    // not.
    for (size_t i = 0; i < steps_.size() && steps_[i].turn <= position + kTimeTolerance && !CutShort(pass); ++i) {
      steps_[i].playback->AdvanceTo(position - steps_[i].start, stepPass);
    }
  }

  void ShowStart() override {
    position_ = 0;
    // Going from last to first, the start of the earliest step is what remains where several move
    // the same value.
    for (size_t i = steps_.size(); i-- > 0;) steps_[i].playback->Reset();
  }

  void OnWrap() override { ShowStart(); }

  /// In the order of their turns.
  std::vector<Step> steps_;
  double lastStart_ = 0;
  double position_ = 0;
};

std::shared_ptr<Timeline> AsTimeline(const std::shared_ptr<Playback>& playback) {
  return std::dynamic_pointer_cast<Timeline>(playback);
}

}  // namespace

Sequence::Sequence(Owner owner) : Tween(TweenRunner::Start<Timeline>(std::move(owner))) {}

Sequence& Sequence::Append(Tween tween) {
  if (const auto timeline = AsTimeline(playback_.lock())) timeline->Append(tween.playback_.lock());
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (const auto timeline = AsTimeline(playback_.lock())) timeline->Join(tween.playback_.lock());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  if (const auto timeline = AsTimeline(playback_.lock())) timeline->Insert(atSeconds, tween.playback_.lock());
  return *this;
}

Sequence& Sequence::Wait(float seconds) {
  if (const auto timeline = AsTimeline(playback_.lock())) timeline->Wait(seconds);
  return *this;
}

Sequence& Sequence::Call(std::function<void()> callback) {
  if (const auto timeline = AsTimeline(playback_.lock())) {
    // A bare playback of no length is over as soon as its turn comes, and its `onComplete` is the
    // callback. Silent passes skip it.
    const auto step = std::make_shared<Playback>(timeline->Target(), 0.f);
    step->options.onComplete = {timeline->Target(), std::move(callback)};
    timeline->Append(step);
  }
  return *this;
}

}  // namespace kestrine
