#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"

namespace kestrine {

/// Every picture of one album, with a lock on those that the player does not have yet.
class PanelThemeImg : public Panel<PanelThemeImgData> {
 private:
  void InitUI() override;
  void OnBtnCloseClick();

  Child<Button> BtnNavBack{this, "BtnNavBack"};
  Child<Text> TextPanelTitle{this, "TextPanelTitle"};
  Child<Image> ImgCover{this, "ImgCover"};
  Child<> Content{this, "Content"};
};

}  // namespace kestrine
