#pragma once

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "driver/BoardReport.h"

namespace kestrine {

class Game;

struct PlayStyle {
  /// How long the player looks before each pair. A board that is still sliding is waited for besides.
  std::chrono::duration<double> perPair{0.2};
  /// On a rising board. Without it the player only keeps the pile low.
  bool targetsFirst = true;
};

/// Plays the board that is on screen, normal or rising, as a person would: it looks at the driver's reports, finds
/// pairs by a search of its own, and taps. `Game::Play` makes one, and it starts the level if the game is at home.
class Player {
 public:
  using Pair = std::pair<CellPos, CellPos>;

  Player(Game& game, PlayStyle style);

  /// Throws when no board is in play.
  BoardReport Board() const;
  /// The pairs that link: those with a bomb first, then those of a target, then from the top down. The search
  /// ends with the card that brings it to `enough`.
  static std::vector<Pair> FindPairs(const BoardReport& board, size_t enough = SIZE_MAX);

  Player& Tap(CellPos cell);
  /// Waits for a pair and matches it. False once the board is won, or another screen has stayed over it.
  bool TryMatch();
  /// Matches that many pairs, or throws.
  Player& Match(int pairs = 1);
  /// Waits until the board takes taps and every card is on its cell.
  Player& Settle();

  /// Plays on until the board is won, which it answers as the last pair has gone, or lost.
  bool PlayOut();
  /// Wins, closes the interstitial, and waits for the screen that follows.
  Player& WinLevel();
  /// Starts the clock and then does nothing, until the revive popup takes taps. A bomb or the dead line may come first.
  Player& RunOutOfTime();

 private:
  bool CanPlay(const BoardReport& board) const;
  bool TapPair(Pair pair);

  Game& game_;
  PlayStyle style_;
};

}  // namespace kestrine
