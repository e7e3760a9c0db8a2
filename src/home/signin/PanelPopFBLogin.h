#pragma once

#include "engine/widgets/Button.h"
#include "framework/panels/UIPanel.h"

namespace kestrine {

/// Offers signing in, which pays gems the first time and brings the progress in step with the account every time.
class PanelPopFBLogin : public Panel<> {
 private:
  void OnInit() override;

  void OnBtnFBLoginClick();
  void OnBtnAppleLoginClick();
  void OnAnswer(bool signedIn, std::string_view firstSignInEvent);

  Child<Button> BtnFBLogin{this, "BtnFBLogin"};
  Child<Button> BtnAppleLogin{this, "BtnAppleLogin"};
  Child<Button> BtnClose{this, "BtnClose"};
};

}  // namespace kestrine
