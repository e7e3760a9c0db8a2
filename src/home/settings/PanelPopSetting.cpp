/*
 * Runs the settings popup: it wires the buttons, shows the app version and decides which privacy
 * and sign-in widgets appear. Both of those choices come from StatusManager. The sign-in state is
 * read again whenever the sign-in popup opened from here closes.
 */
#include "home/settings/PanelPopSetting.h"

#include "engine/scene/Scene.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/AniUtil.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "services/native/HelperUtil.h"

namespace kestrine {
namespace {

constexpr float kPopSeconds = 0.3f;

/// From then on the privacy button leads to that choice instead of to the policy.
bool ConsentWasAsked() { return !StatusManager::GDPRShowEnable(); }

}  // namespace

void PanelPopSetting::OnOpen() {
  WireButtons();
  TextPopVersion->SetText("v" + Scene::Current().Options().appVersion);
  ShowPrivacyButton();
  ShowSignInState();
  card_->FitToContent();
  // The pop-in starts once texts and visibility are settled and the card has its final size.
  AniUtil::PopShow(*card_, kPopSeconds);
}

void PanelPopSetting::WireButtons() {
  OnClick(BtnPopGuide, [] {
    Analytics::Report(GAnalyticKey::Setting_tutorial);
    PlayClick();
    UIManager::Instance().OpenUI(Routes::PanelPopGuide, UILevel::PopUI);
  });
  OnClick(BtnPopFacebook, [this] {
    Analytics::Report(GAnalyticKey::click_sign_in_setting);
    OpenSignIn();
  });
  OnClick(BtnPopApple, &PanelPopSetting::OpenSignIn);
  OnClick(BtnPrivacy, &PanelPopSetting::OnBtnPrivacyClick);
  OnClick(card_->BtnPopClose, [this] {
    PlayClick();
    // CloseSelf is handed over as the callback of the hiding animation, not called at once, which
    // would cut the animation off.
    AniUtil::PopHide(*card_, {this, [this] { CloseSelf(); }}, 0);
  });
}

void PanelPopSetting::ShowPrivacyButton() {
  // The button is hidden only if consent was not asked for and there is no policy address, as it
  // would then lead nowhere.
  BtnPrivacy->SetActive(ConsentWasAsked() || !HelperUtil::PrivacyPolicyAddress().empty());
  if (ConsentWasAsked()) BtnPrivacy->SetTitle("Personalize Ads");
}

void PanelPopSetting::ShowSignInState() {
  // This is the flag that ClaimSignInReward sets, so the mark means that the sign-in reward has
  // been paid, not that a session is live.
  const bool signedIn = StatusManager::GameFBLoginAwardGet();
  BtnPopFacebook->SetActive(!signedIn);
  BtnPopFacebookLogin->SetActive(signedIn);
}

void PanelPopSetting::OpenSignIn() {
  // A sign-in made in that popup may have set the flag, hence the refresh when it closes.
  UIManager::Instance().OpenUI(Routes::PanelPopFBLogin, UILevel::PopUI)->OnClosed(this, [this] { ShowSignInState(); });
}

void PanelPopSetting::OnBtnPrivacyClick() {
  PlayClick();
  if (!ConsentWasAsked()) return HelperUtil::PrivacyPolocy();
  // Opened with the Change type, since the choice was already put to the player before.
  UIManager::Instance().OpenUI(Routes::PanelPopGDPR, UILevel::PopUI, {.type = GDPRType::Change});
}

}  // namespace kestrine
