/*
 * Forwards each call on a handle to the playback behind it, which the handle holds only weakly.
 * Every call locks the playback first and changes nothing when it has ended. The setters write
 * into its options and return the handle, so that they can be chained. Play, Pause, Rewind and
 * Complete also pass over a playback nested in a sequence, whose time the sequence rules, while
 * Kill reaches it there too.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/Playback.h"

namespace kestrine {

// An ended playback may still be held for a while, by the runner until its pass is over for
// instance, so a pointer that locks is not proof enough.
std::shared_ptr<Playback> Tween::Lock() const {
  auto playback = playback_.lock();
  return playback && playback->Exists() ? playback : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (const auto playback = Lock()) playback->options.ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (const auto playback = Lock()) playback->options.delay = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  if (const auto playback = Lock()) {
    // Every negative count means for ever, and 0 is raised to a single run: -5 gives kForever, 0
    // gives 1, 3 stays 3.
    playback->options.loops = count < 0 ? kForever : std::max(count, 1);
    playback->options.loop = loop;
  }
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (const auto playback = Lock()) playback->options.id = std::move(id);
  return *this;
}

Tween& Tween::From() {
  if (const auto playback = Lock()) playback->From();
  return *this;
}

Tween& Tween::Keep() {
  if (const auto playback = Lock()) playback->options.keep = true;
  return *this;
}

Tween& Tween::OnStart(Owner owner, std::function<void()> callback) {
  if (const auto playback = Lock()) playback->options.onStart = {std::move(owner), std::move(callback)};
  return *this;
}

Tween& Tween::OnUpdate(Owner owner, std::function<void()> callback) {
  if (const auto playback = Lock()) playback->options.onUpdate = {std::move(owner), std::move(callback)};
  return *this;
}

Tween& Tween::OnComplete(Owner owner, std::function<void()> callback) {
  if (const auto playback = Lock()) playback->options.onComplete = {std::move(owner), std::move(callback)};
  return *this;
}

void Tween::Play() {
  if (const auto playback = Lock(); playback && !playback->Nested()) playback->Play();
}

void Tween::Pause() {
  if (const auto playback = Lock(); playback && !playback->Nested()) playback->Pause();
}

void Tween::Rewind() {
  if (const auto playback = Lock(); playback && !playback->Nested()) playback->Rewind();
}

void Tween::Complete() {
  if (const auto playback = Lock(); playback && !playback->Nested()) playback->Complete();
}

void Tween::Restart() {
  Tween self = *this;  // showing the start may run code that replaces this handle
  self.Rewind();
  self.Play();
}

void Tween::Kill() {
  if (const auto playback = Lock()) playback->Kill();
}

bool Tween::Exists() const { return Lock() != nullptr; }

bool Tween::Playing() const {
  const auto playback = Lock();
  return playback && playback->Playing();
}

bool Tween::Done() const {
  // An empty handle counts as done too, since there is nothing left to wait for.
  const auto playback = Lock();
  return !playback || playback->Finished();
}

}  // namespace kestrine
