#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Explains the events on three pages; or, as their introduction, starts the first and leads to the chooser.
class PanelPopDaliyChallengeGuide : public Panel<PanelPopDaliyChallengeGuideData> {
 private:
  void OnInit() override;

  void ShowHelp();
  void ShowIntroduction();
  void TurnTo(int page);
  void RefreshPanel();

  void OnBtnNextClick();
  void OnBtnSwiftRClick();
  void OnBtnSwiftLClick();
  void OnBtnCloseClick();

  Child<Button> BtnBgClose{this, "BtnBgClose"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
  Child<Text> TextTitle{this, "TextTitle"};
  Child<Image> ImgContent{this, "ImgContent"};
  Child<Text> TextContent{this, "TextContent"};
  Child<> ImgWhiteDotHolder{this, "ImgWhiteDotHolder"};
  Child<Button> BtnLeft{this, "BtnLeft"};
  Child<Button> BtnRight{this, "BtnRight"};
  Child<BtnIcon> BtnPopNext{this, "BtnPopNext"};

  int _nowIndex = 0;
};

}  // namespace kestrine
