/*
 * Handles the pause popup: its buttons, the offer to try a locked background for a video, and the
 * swap of banner and native ad. Continue, close, restart and home all leave through AniHind, which
 * fades the card, gives the ads back, closes the popup and only then runs the button's action. A
 * rewarded background closes at once, without the fade. The album button leaves the popup open
 * beneath the albums.
 */
#include "level_screens/popups/PanelPopPause.h"

#include "board/GameManager.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/themes/ThemeManager.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

constexpr float kLeaveSeconds = 0.2f;

}  // namespace

void PanelPopPause::OnOpen() {
  OnClick(Get<Button>("BtnPopContinue"), &PanelPopPause::OnBtnContinueClick);
  OnClick(Get<Button>("BtnPopClose"), &PanelPopPause::OnBtnCloseClick);
  OnClick(Get<Button>("BtnPopRestart"), &PanelPopPause::OnBtnReplayClick);
  OnClick(Get<Button>("BtnPopHome"), &PanelPopPause::OnBtnHomeClick);
  OnClick(Get<Button>("BtnPopTheme"), &PanelPopPause::OnBtnThemelick);
  btnTryBg_->AddRewardedVideoListener(RewardedVideoType::Bg, {this, [this](bool reward) { OnBtnBg(reward); }});
  OfferBackground();
}

// The native ad takes the banner's place while the popup is up; HandBackAds reverses this.
void PanelPopPause::OnShow() {
  Analytics::Report(GAnalyticKey::Ad_pause_show);
  Analytics::Report(GAnalyticKey::Ad_BG_show);
  AdManager& ads = AdManager::Instance();
  ads.HideBanner();
  ads.ShowNative();
}

void PanelPopPause::OfferBackground() {
  const ThemeManager& themes = ThemeManager::Instance();
  const bool offered = mData().caller == PauseCaller::Game && themes.HasLockBg();
  // The id is kept so that the reward gives the same background that the picture showed. It is 0
  // when nothing is offered, either outside a game or with no background still locked.
  BgId = offered ? themes.GetRandomLockBg() : 0;
  ImgPreBg->SetActive(offered);
  if (offered) ImgPre->SetSprite(themes.GetPreBg(BgId));

  // The offer's picture may just have appeared or gone, which changes the height the card needs.
  card_->FitToContent();
}

void PanelPopPause::OnBtnBg(bool reward) {
  // Both reports go out before the reward is looked at, so they also count videos that gave none.
  Analytics::Report(GAnalyticKey::click_pause_bg);
  Analytics::Report(GAnalyticKey::Ad_BG_video_pause);
  if (!reward) return;
  ThemeManager::Instance().SetBGTryId(BgId);
  HandBackAdsAndClose();
}

void PanelPopPause::OnBtnContinueClick() {
  PlayClick();
  Analytics::Report(GAnalyticKey::Level_pause_image);
  // The interstitial comes once the popup has closed and the banner is back.
  AniHind([] { AdManager::Instance().ShowInterstitial(); });
}

void PanelPopPause::OnBtnCloseClick() {
  PlayClick();
  Analytics::Report(GAnalyticKey::Ad_pause_resume_click);
  AniHind([] { AdManager::Instance().ShowInterstitial(GAnalyticKey::Ad_pause_resume_interstitial); });
}

void PanelPopPause::OnBtnReplayClick() {
  PlayClick();
  Analytics::Report(GAnalyticKey::Level_pause_restart);
  Analytics::Report(GAnalyticKey::Ad_pause_restart_click);
  // The level number is reported only outside the daily game.
  if (!mData().isFromDaily) {
    const int level = GameManager::Instance().PlayingLevelData().totalLevelIndex;
    Analytics::Report(GAnalyticKey::Level_pause_restart_withValue, {{"level", std::to_string(level)}});
  }
  AniHind([] {
    // The replay event goes out before the interstitial is requested.
    SendEvent(GEvent::Game_Replay);
    AdManager::Instance().ShowInterstitial(GAnalyticKey::Ad_pause_restart_interstitial);
  });
}

void PanelPopPause::OnBtnHomeClick() {
  PlayClick();
  AniHind([] { SendEvent(GEvent::Game_QuitWithOutSave); });
}

void PanelPopPause::OnBtnThemelick() {
  Analytics::Report(GAnalyticKey::click_pause_album);
  PlayClick();
  UIPanel* albums = UIManager::Instance().OpenUI(Routes::PanelThemeAlbum, UILevel::PopUI);
  // The native ad would otherwise remain on the screen along with the albums.
  AdManager::Instance().HideNative();
  // The player may have bought the background on offer there.
  if (albums) albums->OnClosed(this, [this] { OfferBackground(); });
}

void PanelPopPause::AniHind(std::function<void()> action) {
  // Taps are swallowed from here on, or a second one during the fade would schedule another close
  // and another action.
  SetInputMode(InputMode::Swallow);
  AdManager::Instance().HideNative();
  tween::FadeGroup(*card_, 0, kLeaveSeconds);
  // The wait is as long as the fade. The action is moved into the callback and runs after
  // CloseSelf, so it should capture nothing that belongs to the popup; the ones passed above
  // capture nothing at all.
  Delay(this, kLeaveSeconds, [this, action = std::move(action)] {
    HandBackAdsAndClose();
    action();
  });
}

void PanelPopPause::HandBackAdsAndClose() {
  HandBackAds();
  CloseSelf();
}

void PanelPopPause::HandBackAds() {
  AdManager::Instance().ShowBanner();
  // Also when none has loaded yet: one that came later would lie over the board.
  AdManager::Instance().HideNative();
}

}  // namespace kestrine
