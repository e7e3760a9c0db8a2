#pragma once

#include "board/BoardScreen.h"
#include "board/BoardView.h"
#include "framework/panels/UIPanel.h"
#include "framework/widgets/BtnIcon.h"
#include "level_screens/tutorial/TutorialBoard.h"

namespace kestrine {

/// The scripted first board. Cleared or skipped, it has the home screen beneath it start the game.
class PanelTutorial : public Panel<>, public BoardScreen {
 public:
  const CardBoard* BoardInPlay() const override;
  bool IsTutorial() const override { return true; }
  void OnPairTested() override { script_.OnPairTested(); }
  void ReviseLine(LinkPath& path) override { script_.ReviseLine(path); }

 private:
  void InitUI() override;
  void OnClose() override;
  void ProcessMsg(GEvent event, const EventMessage& message) override;

  Routine InitGame();
  void ShowSkipBtn();
  void HideSkipBtn();
  void OnBtnSkipClick();
  /// After a moment the screen closes and the game begins.
  void CompleteTutorial();

  Child<BoardView> Board{this, "BoardView"};
  Child<> ImgHandBase{this, "ImgHandBase"};
  Child<BtnIcon> BtnSkip{this, "BtnSkip"};
  TutorialBoard script_{this, {this, [this] { ShowSkipBtn(); }}};
  /// The board has been cleared or skipped.
  bool _isComplete = false;
};

}  // namespace kestrine
