/*
 * Lets the player sign in with Facebook or Apple and handles both results in OnAnswer. A failure
 * opens the error popup and leaves this one open for another try. A success pays the reward if it
 * is still due, loads the account data and closes the popup.
 */
#include "home/signin/PanelPopFBLogin.h"

#include "board/GameManager.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "home/signin/SignInReward.h"
#include "services/account/LoginUtil.h"

namespace kestrine {

void PanelPopFBLogin::OnInit() {
  OnClick(BtnFBLogin, &PanelPopFBLogin::OnBtnFBLoginClick);
  OnClick(BtnAppleLogin, &PanelPopFBLogin::OnBtnAppleLoginClick);
  OnClick(BtnClose, [this] {
    PlayClick();
    CloseSelf();
  });
}

void PanelPopFBLogin::OnBtnFBLoginClick() {
  LoginUtil::FacebookLogin({this, [this](bool signedIn) { OnAnswer(signedIn, GAnalyticKey::sign_in_success_fb); }});
  Analytics::Report(GAnalyticKey::click_sign_in_fb);
}

void PanelPopFBLogin::OnBtnAppleLoginClick() {
  LoginUtil::AppleLogin(
      {this, [this](bool signedIn, const AppleAnswer&) { OnAnswer(signedIn, GAnalyticKey::sign_in_success_apple); }});
  Analytics::Report(GAnalyticKey::click_sign_in_apple);
}

void PanelPopFBLogin::OnAnswer(bool signedIn, std::string_view firstSignInEvent) {
  if (!signedIn) {
    UIManager::Instance().OpenUI(Routes::PanelPopFBLoginError, UILevel::PopUI);
    return;
  }
  // Must come before ClaimSignInReward, which sets this very flag; in the other order the first
  // sign-in would never be reported.
  if (!StatusManager::GameFBLoginAwardGet()) Analytics::Report(firstSignInEvent);
  ClaimSignInReward();
  GameManager::Instance().LoadFbData({});
  CloseSelf();
}

}  // namespace kestrine
