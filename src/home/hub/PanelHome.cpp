/*
 * Runs the hub screen. OnOpen wires the buttons, paints the screen through Refresh, and then
 * starts the launch popups or checks for an interstitial, depending on the status it was opened
 * with. Later changes arrive as events through ProcessMsg, or as callbacks from closed popups and
 * from the account load, and may call Refresh or one of its parts again, so those methods have to
 * stand being repeated. Three action handles keep the title bounce, the reward countdown and the
 * hold on interstitials.
 */
#include "home/hub/PanelHome.h"

#include <algorithm>

#include "board/GameManager.h"
#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/dates/DateManager.h"
#include "framework/effects/ParticleManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"
#include "services/ads/AdManager.h"
#include "services/native/HelperUtil.h"
#include "services/remote/FirebaseManager.h"

namespace kestrine {
namespace {

constexpr float kBounceInterval = 4;
constexpr float kInterstitialHoldSeconds = 2;
constexpr float kVipCountdownDelay = 0.5f;
constexpr float kVipCountdownTick = 1;
constexpr int kDefaultBackground = 5;

/// Coming back from one of these may show an interstitial.
constexpr std::string_view kInterstitialAfter[] = {Routes::PanelThemeAlbum, Routes::PanelDailyChallenge,
                                                   Routes::PanelPopLuckyDraw, Routes::PanelPopShop,
                                                   Routes::PanelPopProp};

/// Earlier versions had one challenge, kept in the preferences; it became the first event.
void LoadDailyChallengeDataFromOldVersion() {
  ThemeManager& themes = ThemeManager::Instance();
  const DateTime started = StatusManager::DailyChallengeStartDate();
  // A start date before 2000 counts as no old challenge, and without an event there is nothing to
  // carry the old data into.
  if (started >= MakeDate(2000, 1, 1) && !themes.DailyEventDataList().empty()) {
    DailyEventData& first = *themes.DailyEventDataList().front();
    if (const int day = StatusManager::DailyChallengePlayingId(); day != 0) {
      first.nowPlayLevelIndex = day;
      // Zero marks the day as carried over, so the next opening does not put the event back to it.
      StatusManager::DailyChallengePlayingId.Set(0);
      themes.CheckEvents();
    }
    first.startDate = started;
    themes.SaveEventSaveData();
  }
  StatusManager::BgOnUse.Set(kDefaultBackground);
}

}  // namespace

void PanelHome::OnOpen() {
  RegisterEvent({GEvent::IAP_GetVIPAward, GEvent::Home_GameBegin, GEvent::Home_TutorialBegin,
                 GEvent::Home_HideInterstitiasl, GEvent::Test_GreenScreen, GEvent::UI_ClosePanel,
                 GEvent::UI_BackToHome});
  WireButtons();
  WireTestPanel();
  ThemeManager::Instance().CheckEvents();
  Refresh();
  StartTitleBounce();
  LoadDailyChallengeDataFromOldVersion();
  AudioKit::PlayMusic(SoundConfig::BgMusic);
  // Whatever opens this screen again while it is open, the launch popups have had their turn.
  if (std::exchange(mData().status, PanelHomeData::Status::Home) == PanelHomeData::Status::FirstOpen) {
    launchPopList.Start();
  } else {
    CheckBackHomeInterstitial();
  }
  // The screen is first painted from local values, and again when the account load calls back.
  SyncWithAccount();
}

void PanelHome::ProcessMsg(GEvent event, const EventMessage&) {
  switch (event) {
    case GEvent::IAP_GetVIPAward:
      return Refresh();
    case GEvent::Home_GameBegin:
      // Panels are closed first; then the event takes the same path as a tap on Play, with its
      // sound and reports.
      UIManager::Instance().CloseAllPanel();
      return OnBtnPlayClick();
    case GEvent::Home_HideInterstitiasl:
      return HoldBackInterstitial();
    case GEvent::Test_GreenScreen:
      return ShowGreenScreen();
    case GEvent::UI_ClosePanel:
      // The panel that has just closed may have been covering this one, so this is a moment when
      // the player comes back to the hub.
      return CheckBackHomeInterstitial();
    default:
      return;
  }
}

void PanelHome::WireButtons() {
  OnClick(BtnGamePlay, &PanelHome::OnBtnPlayClick);
  OnClick(BtnGameTheme, &PanelHome::OnBtnThemeClick);
  OnClick(BtnFbLogin, &PanelHome::OnBtnFbLoginClick);
  OnClick(BtnGameSetting, [] {
    Analytics::Report(GAnalyticKey::Home_setting);
    PlayClick();
    UIManager::Instance().OpenUI(Routes::PanelPopSetting, UILevel::PopUI);
  });
  OnClick(BtnGameShop, [] {
    Analytics::Report(GAnalyticKey::Home_subscription);
    Analytics::Report(GAnalyticKey::click_home_shop);
    CoinManager::Instance().ShowShop(0, NeedCoinType::None);
  });
  OnClick(BtnLuckyDraw, [] {  // the button opens the wheel by itself
    PlayClick();
    Analytics::Report(GAnalyticKey::click_lucky_draw_home);
  });
  OnClick(BtnDailyChallenge, [] {
    UIManager::Instance().OpenUI(Routes::PanelPopDailyChallengeLogin);
    Analytics::Report(GAnalyticKey::click_home_challenge);
  });
  OnClick(BtnAppIcon, [] {
    Analytics::Report(GAnalyticKey::cross_promotion_vantor_click);
    HelperUtil::OpenURL(GameConfig::URL_AppIcon_Android());
  });
  OnClick(BtnGameCollect, [] {
    // AskVIPAward gives the seconds still to wait, so a tap during the countdown does nothing.
    if (DateManager::AskVIPAward() == 0) DateManager::CollectVIPAward();
  });
}

void PanelHome::OnBtnPlayClick() {
  Analytics::Report(GAnalyticKey::Home_play);
  PlayClick();
  OpenPlayingLevel();
  // CloseSelf has already been called by now. This report uses no member, and anything else added
  // after OpenPlayingLevel should keep to that.
  Analytics::Report(GAnalyticKey::click_home_play);
}

void PanelHome::OpenPlayingLevel() {
  UIManager::Instance().OpenUI(
      Routes::PanelGame, UILevel::Bg,
      {.sectionIndex = StatusManager::PlayingSection(), .levelIndex = StatusManager::PlayingLevel()});
  CloseSelf();
}

void PanelHome::OnBtnThemeClick() {
  Analytics::Report(GAnalyticKey::click_home_album);
  PlayClick();
  // The hub stays open under the album panel and gets no full Refresh from this path, so the dot
  // has to be worked out again when the albums close.
  UIManager::Instance().OpenUI(Routes::PanelThemeAlbum)->OnClosed(this, [this] { RefreshAlbumDot(); });
}

void PanelHome::OnBtnFbLoginClick() {
  Analytics::Report(GAnalyticKey::click_sign_in_Home);
  UIManager::Instance().OpenUI(Routes::PanelPopFBLogin, UILevel::PopUI)->OnClosed(this, [this] {
    // Settles the button at once from the local flag, without waiting for the account load, whose
    // Refresh decides it again.
    BtnFbLogin->SetActive(!StatusManager::GameFBLoginAwardGet());
    SyncWithAccount();
  });
}

// Paints the screen from the current state. It runs on opening, after a VIP award and after an
// account load, so it must not add click handlers or leave a second timer running.
void PanelHome::Refresh() {
  RefreshTestPanel();
  // PlayingIndex counts from zero, so index 11 is shown as level 12.
  BtnGamePlay->SetTitle(
      fmt::format("{} {}", LanguageManager::GetText(GLanguage::COMMON_LEVEL), LevelManager::PlayingIndex() + 1));
  ParticleManager::ChangeSortingOrder(efx_home_bg, EffectiveSortingOrder());
  RefreshVipAward();
  // The same rule as the button's own, which it applies when it starts and when the wheel closes.
  const int spinsPerDay = FirebaseManager::Instance().GetIntRemoteConfig(GFirebaseKey::luck_wheel_times);
  // With five spins a day, the dot shows while 0 to 4 have been used and goes out at 5.
  BtnLuckyDraw->ImgPoint->SetActive(StatusManager::LuckyDailyTime() < spinsPerDay);
  RefreshAlbumDot();
  RefreshIcons();
}

void PanelHome::RefreshAlbumDot() { ImgPointbg->SetActive(ThemeManager::Instance().HasAnyUnusedTheme()); }

void PanelHome::RefreshIcons() {
  const int highest = LevelManager::HighestIndex();
  BtnDailyChallenge->SetActive(highest >= GameConfig::Daily_Challenge_Unlock);
  BtnGameShop->SetActive(highest >= GameConfig::Icon_Show_Shop_level);
  BtnGameTheme->SetActive(highest >= GameConfig::Icon_Show_Theme_level);
  BtnLuckyDraw->SetActive(highest >= GameConfig::Icon_Show_Lucky_Draw_level);
  // This threshold is compared with the displayed number of the level being played, while the ones
  // above use the highest index as it is. A threshold of 5 is first met here at PlayingIndex 4.
  BtnFbLogin->SetActive(!StatusManager::GameFBLoginAwardGet() &&
                        LevelManager::PlayingIndex() + 1 >= GameConfig::Icon_Show_FB_Login);
  BtnAppIcon->SetActive(!GameConfig::URL_AppIcon_Android().empty());  // it would lead nowhere
}

void PanelHome::RefreshVipAward() {
  // Ends the countdown of an earlier Refresh, which would otherwise go on writing to the same
  // text, even after a subscription has lapsed.
  vipCountdown_.Stop();
  BtnGameCollect->SetActive(StatusManager::OnSubscription());
  if (!BtnGameCollect->Active()) return;

  // Asked afresh each time, since no game time passes while the player is away.
  const auto showWait = [this] {
    const int seconds = DateManager::AskVIPAward();
    // For example, 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05.
    TextCollect->SetText(seconds > 0 ? fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
                                     : LanguageManager::GetText(GLanguage::COMMON_COLLECT));
    // Lets the repeating chain end itself from inside its own step, once the award can be
    // collected.
    if (seconds <= 0) vipCountdown_.Stop();
    return seconds;
  };
  // This call paints the text straight away; if there is nothing to wait for, no timer is started.
  if (showWait() <= 0) return;
  // The delay and the chain that follows it use the same handle, so a single Stop ends whichever
  // of them is running.
  vipCountdown_ = Delay(this, kVipCountdownDelay, [this, showWait] {
    Chain(this).Call([showWait] { showWait(); }).Wait(kVipCountdownTick).Repeat().StartAs(vipCountdown_);
  });
}

void PanelHome::StartTitleBounce() {
  const auto bounce = [this] {
    // The four legs of 0.1 seconds go up, down, up and down; an odd number would leave the button
    // enlarged.
    tween::Scale(BtnGamePlay->ImgBtnBg, 1.1f, 0.1f).SetEase(Ease::Linear).SetLoops(4, Loop::Yoyo);
  };
  // The wait comes first, so the button rests for four seconds before its first bounce.
  Chain(this).Wait(kBounceInterval).Call(bounce).Repeat().StartAs(titleBounce_);
}

void PanelHome::SyncWithAccount() {
  GameManager::Instance().LoadFbData({this, [this] { Refresh(); }});
}

void PanelHome::CheckBackHomeInterstitial() const {
  const UIManager& ui = UIManager::Instance();
  // All four conditions must hold: no hold is running, this panel is on top, the remote switch is
  // on, and the panel closed last is in the list above. Closing the settings popup, which is not
  // in that list, therefore brings no interstitial.
  if (!interstitialHold_.Running() && ui.TopPanel() == this &&
      FirebaseManager::Instance().GetBoolRemoteConfig(GFirebaseKey::Boolean_Back_Main_Interstitial) &&
      std::ranges::count(kInterstitialAfter, ui.LastClosePanelName())) {
    AdManager::Instance().ShowInterstitial();
  }
}

void PanelHome::HoldBackInterstitial() {
  // A repeated event starts the two seconds afresh. The callback is empty because the check above
  // asks just whether the action is still running.
  interstitialHold_.Stop();
  interstitialHold_ = Delay(this, kInterstitialHoldSeconds, [] {});
}

}  // namespace kestrine
