#pragma once

#include "engine/motion/Routine.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/widgets/BtnIcon.h"
#include "level_screens/complete/AlbumProgress.h"
#include "level_screens/complete/BorrowedClock.h"
#include "level_screens/complete/StarTally.h"

namespace kestrine {

/// The show that follows a won level: its stars, its gems and the way to the next album. The gems are owed from the
/// win on (`OwedReward::LevelComplete`), and are paid once however the screen ends.
class PanelLevelComplete : public Panel<PanelLevelCompleteData> {
 public:
  /// Closes without going on to the next level.
  void OutsideClose() { CloseSelf(); }
  void AniClose(Callback<> callback);

 private:
  /// The number of the level just won, since the player's position has moved on already.
  static int LevelsWon();

  // Opening, the buttons and closing: PanelLevelComplete.cpp
  bool UseAnimAtion() const override { return false; }
  void OnInit() override;
  void RegisterUIEvent() override;
  void CloseAnimAtionEvent() override { std::exchange(EventCallBack, {})(); }
  void OnClose() override;
  void ArmVideoButton();
  void OnBtnNextClick();
  void OnBtnVideoClick(bool getReward);
  void OnBtnThemeClick();
  void OnBtnChallengeClick();
  void CheckAlbumUnluck();
  UIPanel* OpenAlbumPopup(PopRewardType rewardType);
  void GetAward(int factor);
  Routine GoOnToNextLevel();

  // The show: PanelLevelCompleteShow.cpp
  void PlayShow();
  Tween DropTitle();
  Tween CountStarsIn();
  Tween RewardPath();
  Tween PlainPath();
  Tween Cheer();
  Tween SwapClockForGemCounter();
  Tween OpenRewardBox();
  Tween PopAlbum();
  void PopRewardButtons();
  Tween FadeRewardButtonsIn();
  Tween FadeNextButtonIn();
  void OpenVideoButton();
  void ShowPayout(int gems);
  void ShowGems(int gems);
  void InviteToChallenge();
  Tween DropWheel();
  Tween Pop(Node& node);

  Child<StarTally> Starbg{this, "Starbg"};
  Child<AlbumProgress> ImgCenterHolder{this, "ImgCenterHolder"};
  Child<> ImgRewardBg{this, "ImgRewardBg"};
  Child<BtnIcon> BtnAdReward{this, "BtnAdReward"};
  /// The way on beneath the reward box, and that of a level which earned no gems.
  Child<BtnIcon> BtnReward{this, "BtnReward"};
  Child<BtnIcon> BtnNextLevel{this, "BtnNextLevel"};

  BorrowedClock clock_{this};
  Callback<> EventCallBack;
  bool addedReward = false;
  bool albumAwarded_ = false;
  bool videoTakesTaps_ = false;
};

}  // namespace kestrine
