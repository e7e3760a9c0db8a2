#pragma once

#include "board/rules/Link.h"
#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// The script that the tutorial plays on `GameManager`'s board: every card is masked but one pair at a time, and for
/// the first pairs a hand shows the way. Each pair that is tried, matched or not, leads to the next step.
class TutorialBoard {
 public:
  /// `showSkip` is called once the hand has shown everything.
  TutorialBoard(Owner screen, Callback<> showSkip) : script_(std::move(screen)), showSkip_(std::move(showSkip)) {}

  /// Masks the cards, gives them their pictures and begins. The hand's first child is its image.
  void TutorialSet(Node& hand);
  void OnPairTested();
  void ReviseLine(LinkPath& path) const;
  /// Ends the script; the cards gather in the middle and shrink away.
  void TutorialSkipAnim();
  /// Ends the script, and gives back the input that it holds.
  void Stop();

 private:
  void TutorialSetGame();
  void ProcessStepAfter(float seconds);
  void ProcessTutorialStep();
  void TutorialHandMove(int imgID);
  void HideHand();
  void HoldInput(bool hold);

  Scope script_;
  Callback<> showSkip_;
  /// The next step.
  int _tutorialMark = 0;
  Ref<Node> _tutorialHand;
  bool holdsInput_ = false;
};

}  // namespace kestrine
