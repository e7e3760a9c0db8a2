#pragma once

#include "board/GameManager.h"
#include "framework/screens/LevelRoutes.h"

namespace kestrine {

/// A level that is about to start. Its `cardCount` and `countdownSecond` are the whole level's, even when it is a
/// saved game.
struct LevelToPlay {
  /// The level from its beginning.
  static LevelToPlay Fresh(LevelData level);
  /// The event's day, or else the level at the player's position.
  static LevelToPlay Fresh(const PanelGameData& data);
  /// What the screen opens with: the saved game if it is of the level that was asked for.
  static LevelToPlay Choose(const PanelGameData& data);

  LevelData level;
  LevelOrigin origin;
  int secondsLeft = 0;
};

}  // namespace kestrine
