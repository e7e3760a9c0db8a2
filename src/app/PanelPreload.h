#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/panels/UIPanel.h"

namespace kestrine {

/// The loading screen: it brings up every manager and service, then hands over to the home screen.
class PanelPreload : public Panel<> {
 private:
  bool UseAnimAtion() const override { return false; }
  void OnOpen() override;

  void LoadManager();
  void InitTipUI();
  void ShowProgress();
  void ShowPanelHome();

  Child<Image> loading{this, "loading"};
  Child<> Runner{this, "Runner"};
  Child<Image> ImgRunner{this, "ImgRunner"};
  Child<Text> TextTitle{this, "TextTitle"};
  Child<Text> TextGameTip{this, "TextGameTip"};
};

}  // namespace kestrine
