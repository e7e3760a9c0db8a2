#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/panels/UIPanel.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// The loading screen: it brings up every manager and service, then hands over to the home screen.
class PanelPreload : public Panel<> {
 public:
  // For a first screen that asks the player to sign in or to play as a guest. Its buttons are hidden and unwired,
  // since the account is offered from the home screen.
  void OnBtnSignClick();
  void OnBtnGuestClick();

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
  Child<BtnIcon> BtnSign{this, "BtnSign"};
  Child<BtnIcon> BtnGuest{this, "BtnGuest"};
};

}  // namespace kestrine
