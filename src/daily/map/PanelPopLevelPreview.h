#pragma once

#include "engine/widgets/LayoutGroup.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Shows what a day of an event asks for, a time limit or pictures to collect, and starts it.
class PanelPopLevelPreview : public Panel<PanelPopLevelPreviewData> {
 private:
  void OnInit() override;
  void InitUI() override;

  void ShowTimeLimit();
  void ShowTargets(const EndlessLevelData& level);

  void OnBtnPlayClick();
  void OnBtnCloseClick();

  Child<Text> TextTitle{this, "TextTitle"};
  Child<Image> ImgScene{this, "ImgScene"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
  Child<BtnIcon> BtnPopDone{this, "BtnPopDone"};
  Child<> ImgLevelTimeIcon{this, "ImgLevelTimeIcon"};
  Child<Text> TextTime{this, "TextTime"};
  Child<Text> TextGoal{this, "TextGoal"};
  Child<LayoutGroup> ImgIAPGiftBg{this, "ImgIAPGiftBg"};
};

}  // namespace kestrine
