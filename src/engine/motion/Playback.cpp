/*
 * Time is turned into laps here, and laps into calls of the `Show` functions that a kind
 * overrides. `Tick` and `Complete` go through `PlayTo`, which opens a pass of its own, while a
 * sequence calls `AdvanceTo` on its steps with the pass of the outermost timeline. Callbacks may
 * change that timeline in the middle of a move, so `Pause`, `Rewind` and `Complete` raise
 * `commands_`, and `CutShort` compares it with the count the pass began with.
 */
#include "engine/motion/Playback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/motion/Task.h"

namespace kestrine {

double Playback::TotalSeconds() const {
  return options.loops == kForever ? std::numeric_limits<double>::infinity() : options.delay + length_ * options.loops;
}

void Playback::Pause() {
  ++commands_;
  paused_ = true;
  completing_ = false;
}

void Playback::Rewind() {
  Pause();
  Reset();
}

void Playback::Complete() {
  // `completing_` turns away a callback that calls `Complete` again during the jump.
  if (finished_ || std::isinf(TotalSeconds()) || std::exchange(completing_, true)) return;
  ++commands_;
  PlayTo(TotalSeconds());
}

void Playback::Tick(double seconds) {
  if (Playing()) PlayTo(time_ + seconds);
}

void Playback::PlayTo(double time) {
  time_ = time;
  AdvanceTo(time, {*this, commands_});
  if (finished_ && !options.keep) Kill();
}

void Playback::AdvanceTo(double time, const Pass& pass) {
  if (finished_ || time < options.delay - kTimeTolerance || CutShort(pass)) return;
  if (!std::exchange(started_, true) && !pass.silent) options.onStart();
  if (CutShort(pass)) return;
  // This comes after `onStart`, so what that callback sets counts as the start. A `Reset` does not
  // make it read again.
  if (!std::exchange(startRead_, true)) ReadStart();

  const bool over = PlayLaps(time - options.delay, pass);
  if (!CutShort(pass) && !pass.silent) options.onUpdate();
  if (!over || CutShort(pass)) return;
  finished_ = true;
  if (!pass.silent) options.onComplete();
}

bool Playback::PlayLaps(double seconds, const Pass& pass) {
  while (true) {
    // Laps passed within one move are still shown at their ends: with a length of 2 and
    // `Loop::Restart`, 5 seconds show 2, 2 and then 1. Lap 0 is apart because 0 times an infinite
    // length is not a number.
    const double intoLap = lap_ == 0 ? seconds : seconds - lap_ * length_;
    const bool lapOver = intoLap >= length_ - kTimeTolerance;
    const double shown = lapOver ? length_ : std::max(intoLap, 0.0);
    if (options.loop == Loop::Restart || lap_ % 2 == 0) {
      Show(shown, pass);
    } else if (lapOver) {
      ShowStart();
    } else {
      Show(length_ - shown, pass);
    }
    if (!lapOver || CutShort(pass)) return false;
    if (options.loops != kForever && lap_ + 1 >= options.loops) return true;

    ++lap_;
    if (options.loop == Loop::Restart) OnWrap();
    // Endless laps of no length would never use up the time, so each call shows one.
    const bool wouldNeverReturn = options.loops == kForever && length_ <= kTimeTolerance;
    if (wouldNeverReturn || CutShort(pass)) return false;
  }
}

void Playback::Reset() {
  time_ = 0;
  lap_ = 0;
  finished_ = false;
  if (std::exchange(started_, false) && startRead_ && Exists()) ShowStart();
}

float Playback::Progress(double seconds) const {
  return seconds >= length_ ? 1 : Evaluate(options.ease, float(seconds / length_));
}

bool Playback::CutShort(const Pass& pass) const {
  return pass.outermost.commands_ != pass.commandsAtStart || !Exists() || !pass.outermost.Exists();
}

}  // namespace kestrine
