#pragma once

#include <optional>
#include <vector>

#include "board/rules/Link.h"

namespace kestrine {

class CardBoard;

/// A screen that shows a board: the level screen, the tutorial or the rising board's.
class BoardScreen {
 public:
  struct Target {
    int picture = 0;
    int left = 0;
  };

  virtual ~BoardScreen() = default;

  /// Null until the cards have been dealt.
  virtual const CardBoard* BoardInPlay() const = 0;
  /// What a rising board asks the player to collect.
  virtual std::optional<std::vector<Target>> Targets() const { return std::nullopt; }
  /// From a win until the screen that follows it opens. The back key does nothing meanwhile.
  virtual bool Celebrating() const { return false; }

  // What `GameManager` tells and asks.

  virtual void OnCardTapped() {}
  /// The tutorial's board earns no stars, numbers its turns, explains every failed link and ends with
  /// `Game_TutorialComplete`.
  virtual bool IsTutorial() const { return false; }
  /// After a pair of one picture has been matched or refused.
  virtual void OnPairTested() {}
  /// May change a path before it is drawn.
  virtual void ReviseLine(LinkPath&) {}
};

}  // namespace kestrine
