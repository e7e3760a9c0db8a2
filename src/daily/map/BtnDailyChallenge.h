#pragma once

#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/config/Award.h"
#include "framework/themes/ThemeData.h"
#include "framework/widgets/AnimTheme.h"

namespace kestrine {

/// One day on an event's map: its number, whether it is won, open or locked, and what it pays.
class BtnDailyChallenge : public Button {
 public:
  struct Day {
    int index = 0;
    bool unlock = false;
    /// It is the next to be won.
    bool playing = false;
    std::vector<Award> awards;
    /// The album that the last day adds to its awards.
    ThemeData* awardThemeData = nullptr;
  };

  void InitBtn(Day day);
  int Index() const { return day_.index; }
  bool Playing() const { return day_.playing; }

  void OnCreate() override;

 private:
  void Unlock(bool unlock);
  void ShowFinalAwards();
  void OnBtnThemeBubbleClick();

  Child<Image> ImgFootBg{this, "ImgFootBg"};
  Child<Image> ImgOpenBg{this, "ImgOpenBg"};
  Child<Image> ImgLockBg{this, "ImgLockBg"};
  Child<Image> ImgPlayingGlow{this, "ImgPlayingGlow"};
  Child<Text> TextTitle{this, "TextTitle"};
  Child<Image> ImgFinishBubble{this, "ImgFinishBubble"};
  Child<Image> ImgAwardBubbleBg{this, "ImgAwardBubbleBg"};
  Child<Image> ImgAwardIcon{this, "ImgAwardIcon"};
  Child<Image> ImgFinalAwardBubbleBg{this, "ImgFinalAwardBubbleBg"};
  Child<> FinalAwardIconList{this, "FinalAwardIconList"};
  Child<Button> BtnThemeBubble{this, "BtnThemeBubble"};
  Child<AnimTheme> ImgFinalThemeIcon{this, "ImgFinalThemeIcon"};

  Day day_;
};

}  // namespace kestrine
