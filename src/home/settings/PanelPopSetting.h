#pragma once

#include "framework/panels/PopBase.h"
#include "framework/panels/UIPanel.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// The switches for music, sound and vibration, and the ways to the how-to-play pages, to signing in and to privacy.
class PanelPopSetting : public Panel<> {
 private:
  void OnOpen() override;

  void WireButtons();
  void ShowPrivacyButton();
  void ShowSignInState();
  void OpenSignIn();
  void OnBtnPrivacyClick();

  Child<PopBase> card_{this, "UIBase"};
  Child<BtnIcon> BtnPopGuide{this, "BtnPopGuide"};
  Child<BtnIcon> BtnPopFacebook{this, "BtnPopFacebook"};
  Child<BtnIcon> BtnPopApple{this, "BtnPopApple"};
  /// Only a mark that the player is signed in.
  Child<> BtnPopFacebookLogin{this, "BtnPopFacebookLogin"};
  Child<BtnIcon> BtnPrivacy{this, "BtnPrivacy"};
  Child<Text> TextPopVersion{this, "TextPopVersion"};
};

}  // namespace kestrine
