#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/motion/Ease.h"

namespace kestrine {

class Playback;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a value changing over time; engine/motion/Tweens.h makes them. A tween begins with the next tween
/// phase, reads its start value only then, and ends with its target. An empty or ended handle ignores every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

  /// Out-quad unless set; a sequence's own time is linear unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  /// A label that many tweens may share.
  Tween& SetId(std::string id);
  /// Jumps to the given end value at once, and runs from there to the value the target had.
  Tween& From();
  /// Stays when it completes, so that it can be restarted.
  Tween& Keep();

  Tween& OnStart(Owner owner, std::function<void()> callback);
  Tween& OnUpdate(Owner owner, std::function<void()> callback);
  Tween& OnComplete(Owner owner, std::function<void()> callback);

  void Play();
  void Pause();
  /// Back to the start, paused.
  void Rewind();
  /// Back to the start, playing.
  void Restart();
  /// Jumps to the end and runs the callbacks on the way; one that loops for ever is left alone.
  void Complete();
  /// Stops where it is, with no callback.
  void Kill();

  /// Playing, paused or kept.
  bool Exists() const;
  bool Playing() const;
  /// Ended, or kept at its end.
  bool Done() const;

 private:
  friend class Sequence;

  /// Null once the tween has ended.
  std::shared_ptr<Playback> Lock() const;

  std::weak_ptr<Playback> playback_;
};

/// Tweens, pauses and calls on one timeline. It takes over the tweens it is given, and ends with its owner; a tween
/// whose target has gone still takes its time. Give a tween its delay and loops first: once inside, it can only be
/// killed.
class Sequence : public Tween {
 public:
  explicit Sequence(Owner owner);

  /// After everything so far.
  Sequence& Append(Tween tween);
  /// Together with the step appended last.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& Wait(float seconds);
  Sequence& Call(std::function<void()> callback);
};

}  // namespace kestrine
