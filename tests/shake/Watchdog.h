#pragma once

#include "driver/Game.h"
#include "shake/Progress.h"

namespace kestrine {

/// Looks at one run of the game ten times a second, and throws `Broken` out of the frame in which something is amiss.
class Watchdog : public Singleton<Watchdog> {
 public:
  /// `inherited` is what the run before this one ended with.
  explicit Watchdog(std::optional<Progress> inherited) : inherited_(inherited) {}

  void OnFrame(Phase phase) override;

  /// No error in the log, no asset or text missing, and no file set aside.
  static void RequireNoComplaints(Game& game);

 private:
  void CheckProgress();
  void CheckScreens();
  void CheckBoard();

  std::optional<Progress> inherited_;
  std::optional<Progress> last_;
  int frame_ = 0;
  int framesBlocked_ = 0;
  int framesWithoutMove_ = 0;
};

/// Whether the board is on top and takes taps.
bool TakesTaps(const BoardReport& board);

}  // namespace kestrine
