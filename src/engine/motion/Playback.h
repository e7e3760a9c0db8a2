#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"

namespace kestrine {

/// What a `Tween` is a handle to: the delay, laps and callbacks that all kinds share. A kind says what a lap shows;
/// this class itself shows nothing.
class Playback {
 public:
  struct Options {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool keep = false;
    std::string id;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
  };

  /// One move along the outermost timeline. Any callback on the way may cut it short, by pausing, rewinding,
  /// completing or ending that timeline.
  struct Pass {
    const Playback& outermost;
    int commandsAtStart;
    bool silent = false;
  };

  Playback(Owner target, float seconds) : length_(seconds), target_(std::move(target)) {}
  virtual ~Playback() = default;

  const Owner& Target() const { return target_; }
  bool Exists() const { return !killed_ && target_.Alive(); }
  bool Playing() const { return !paused_ && !finished_; }
  bool Finished() const { return finished_; }
  /// With the delay and every lap; infinite for one that loops for ever.
  double TotalSeconds() const;

  /// Inside a sequence, which alone moves it.
  bool Nested() const { return nested_; }
  void Nest() { nested_ = true; }

  void Play() { paused_ = false; }
  void Pause();
  void Rewind();
  void Complete();
  void Kill() { killed_ = true; }
  /// Swaps the ends, and shows the new start.
  virtual void From() {}

  /// Plays on for a frame.
  void Tick(double seconds);
  /// Moves forwards to `time` after its beginning.
  void AdvanceTo(double time, const Pass& pass);
  /// Back to before its beginning, undoing what it has shown.
  void Reset();

  Options options;

 protected:
  /// Called once, when the first lap begins.
  virtual void ReadStart() {}
  /// `seconds` into a lap, before easing.
  virtual void Show(double /*seconds*/, const Pass&) {}
  virtual void ShowStart() {}
  /// A lap is over and the next begins at the start again.
  virtual void OnWrap() {}

  /// The eased share of a lap. One of no length is over at once.
  float Progress(double seconds) const;
  bool CutShort(const Pass& pass) const;

  /// Of one lap.
  double length_;

 private:
  void PlayTo(double time);
  /// Whether the last lap is over.
  bool PlayLaps(double seconds, const Pass& pass);

  Owner target_;
  double time_ = 0;
  int lap_ = 0;
  int commands_ = 0;
  bool startRead_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool completing_ = false;
  bool paused_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

}  // namespace kestrine
