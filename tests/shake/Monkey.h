#pragma once

#include <map>
#include <set>

#include "driver/Game.h"
#include "shake/Dice.h"
#include "shake/Watchdog.h"

namespace kestrine {

/// Does to a game whatever a finger can, at random, while a `Watchdog` looks on. The same seed does the same things.
class Monkey {
 public:
  struct Options {
    std::uint64_t seed = 1;
    /// The data has been tampered with, so errors in the log and files set aside are in order.
    bool damagedData = false;
    /// Prints every action.
    bool trace = false;
    /// Runs at each launch, before the first frame.
    std::function<void()> onLaunch;
  };

  /// A player at one of several stages of progress, on one of several devices, whose game has yet to be launched.
  static GameSetup SomePlayer(std::uint64_t seed);

  /// The game has to stand before its first frame.
  Monkey(Game& game, Options options);

  /// Throws `Broken` with what was done last and what is on screen; the game's own exceptions come as that too.
  void Act(int actions);

  const std::set<std::string>& PanelsSeen() const { return panelsSeen_; }

 private:
  struct Move {
    std::string_view name;
    /// How often it is made.
    int elsewhere, onABoard;
    void (Monkey::*make)();
  };
  static const Move kMoves[];

  const Move& ChooseMove();
  void Make(const Move& move);
  void Watch(std::optional<Progress> inherited);
  void Note(std::string_view what);
  void Dawdle();
  void Frames(int count);

  Vec2 AnyPixel();
  std::optional<Vec2> SomeButton();
  Vec2 SomeTarget();
  std::optional<BoardReport> PlayableBoard();
  bool MatchSomePair();
  std::string Situation();

  void TapButton();
  void TapAnywhere();
  void DoubleTap();
  void TapTwoButtons();
  void Hold();
  void Drag();
  void Match();
  void ClearTheBoard();
  void HeadForABoard();
  void Back();
  void LeaveAndReturn();
  void Wait();
  void Rest();
  void Look();
  void WalkAway();
  void GetSomewhere();
  void Relaunch();

  Game& game_;
  Options options_;
  Dice dice_;
  int actionsMade_ = 0;
  std::map<std::string, int> tapsByKind_;
  std::set<std::string> panelsSeen_;
  std::vector<std::string> lastNotes_;
};

/// One monkey's whole run with `SomePlayer`. Answers the panels that it saw.
std::set<std::string> ShakeGame(std::uint64_t seed, int actions, bool trace = false);

}  // namespace kestrine
