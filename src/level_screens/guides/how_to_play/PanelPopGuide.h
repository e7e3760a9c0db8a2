#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/widgets/BtnIcon.h"
#include "level_screens/guides/how_to_play/ScrollPage.h"

namespace kestrine {

/// How to play. From the settings it has two pages; the first launch shows the first only, and then starts the game.
class PanelPopGuide : public Panel<PanelPopGuideData> {
 private:
  void OnOpen() override;
  void OnClose() override;

  void FillTexts();
  void OnBtnDoneClick();
  void BeginGame();
  void TurnPage();

  Child<Button> BtnNavBack{this, "BtnNavBack"};
  Child<Text> TextPanelTitle{this, "TextPanelTitle"};
  Child<kestrine::ScrollPage> ScrollPage{this, "ScrollPage"};
  Child<> ImgGamePageBg{this, "ImgGamePageBg"};
  Child<BtnIcon> BtnGameDone{this, "BtnGameDone"};
  int _page = 0;
};

}  // namespace kestrine
