#pragma once

#include <chrono>
#include <functional>

#include "driver/Game.h"

namespace kestrine {

/// The process of a game that is to die by SIGKILL, as it sees itself.
class Victim {
 public:
  /// Keeps account of what each frame has won, where the survivor can read it. Call it at every launch.
  virtual void KeepAccount() = 0;
  /// In real time, so wherever the game is by then.
  virtual void DieAfter(std::chrono::microseconds delay) = 0;
  /// As the system call returns that makes the `count`th change to the data folder from now on.
  virtual void DieAtWrite(int count, bool saveFilesOnly = false) = 0;

 protected:
  ~Victim() = default;
};

/// Launches the game, which must not be running, in a process of its own, where `play` gets it before its first
/// frame. When that has died, launches the game here and throws `Broken` unless every file is sound and nothing of
/// an earlier frame is lost; it then leaves the game not running. False if `play` came to its end alive.
bool KillAndRecover(Game& game, const std::function<void(Victim&)>& play);

/// Kills one monkey's game that many times, at random moments.
void KillAtRandom(std::uint64_t seed, int kills, bool trace = false);

}  // namespace kestrine
