/*
 * Shows the loading screen while the managers start, then opens the home screen. Opening the panel
 * starts the progress animation and the timers together: after half a second LoadManager runs its
 * steps one by one, and after three seconds ShowPanelHome opens home and closes this panel. The
 * bar is timed to that home delay and does not measure the loading.
 */
#include "app/PanelPreload.h"

#include "board/GameManager.h"
#include "engine/audio/AudioKit.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TypedEvents.h"
#include "framework/dates/DateManager.h"
#include "framework/effects/ParticleManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/tables/DataManager.h"
#include "framework/text/GLanguage.h"
#include "framework/text/LanguageManager.h"
#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"
#include "level_screens/guides/GuideManager.h"
#include "sdk/native/MobleInfoTool.h"
#include "services/account/NetWorkController.h"
#include "services/analytics/AnalyticManager.h"
#include "services/notifications/NotificationTool.h"

namespace kestrine {
namespace {

constexpr float kLoadDelay = 0.5f;
constexpr float kHomeDelay = 3;
constexpr int kTipCount = 8;

// The time is cut to whole seconds, so a step that takes 0.9 s is logged as 0.
void InitManager(std::string_view name, const std::function<void()>& step) {
  const DateTime start = Clock::Now();
  step();
  const auto took = std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() - start);
  Log::Info("InitManager+ {} {}", name, took.count() % 60);
}

}  // namespace

void PanelPreload::OnOpen() {
  // The steps all run within one callback and block until they are done, so the delay leaves the
  // panel time to appear first.
  Delay(this, kLoadDelay, [this] {
    LoadManager();
    NetWorkController::GetTokenResponse();
  });
  TypedEventBus::Register<GEventGameIDFAEnd>(
      this, [this](const GEventGameIDFAEnd&) { Delay(this, kHomeDelay, [this] { ShowPanelHome(); }); });
  Delay(this, kHomeDelay, [this] { ShowPanelHome(); });
  ShowProgress();
}

void PanelPreload::LoadManager() {
  InitManager("AnalyticManager", [] { AnalyticManager::Instance().InitSDK(); });
  InitManager("StatusManager", [] { StatusManager::Instance().InitStatus(); });
  InitManager("NotificationTool", NotificationTool::Init);
  InitManager("LevelManager", [] { LevelManager::Instance().PreLoadSectionIndex(); });
  InitManager("DataManager", [] { DataManager::Inst().LoadAllDatas(); });
  InitManager("ThemeManager", [] { ThemeManager::Instance().InitThemeData(); });
  InitManager("LanguageManager", [] { LanguageManager::Instance().InitText(); });
  // Has to follow LanguageManager's InitText, since it looks up texts by key.
  InitManager("InitTipUI", [this] { InitTipUI(); });
  InitManager("MobleInfoTool", [] { MobleInfoTool::Instance().Initialize(); });
  InitManager("AudioManager", [] { AudioKit::Instance(); });
  // Rewards still owed are granted first, so that the theme check runs on the state they leave
  // behind.
  InitManager("ThemeManager", [] {
    OwedReward::GrantAll();
    ThemeManager::Instance().CheckThemeStatus();
  });
  InitManager("GameManager", [] { GameManager::Instance(); });
  InitManager("ParticleManager", [] { ParticleManager::Instance().InitParticle(); });
  InitManager("CoinManager", [] { CoinManager::Instance().InitCoinView(); });
  InitManager("GuideManager", [] { GuideManager::Instance().Init(); });
  InitManager("DateManager", [] { DateManager::Instance().InitDate(); });
}

void PanelPreload::InitTipUI() {
  // Range leaves out its upper end, so the key is Preload_Tips followed by a number from 0 to 7.
  // Changing kTipCount calls for a matching set of texts.
  UIExtension::LocalizationText(TextGameTip, fmt::format("{}{}", GLanguage::Preload_Tips, Random::Range(0, kTipCount)));
  UIExtension::LocalizationText(TextTitle, GLanguage::Preload_Title);
  // The layout cannot name these keys: it is made before the texts are loaded.
  BtnSign->LocalizationText(GLanguage::Login_Sigin);
  BtnGuest->LocalizationText(GLanguage::Login_Guest);
}

void PanelPreload::ShowProgress() {
  const float left = Runner->AnchoredPosition().x;
  // The runner stops as far from the right edge as it started from the left: in a parent 900 wide,
  // a start at 50 gives an end at 850.
  const float right = Runner->Parent()->Size().x - left;
  // The three tweens share one duration and one easing, so the runner keeps pace with the bar's
  // fill. Turning by -720 degrees is two full turns, which leaves the image as it started.
  tween::Fill(loading, 1, kHomeDelay).SetEase(Ease::InOutSine);
  tween::AnchorPosX(Runner, right, kHomeDelay).SetEase(Ease::InOutSine);
  tween::Rotate(ImgRunner, -720, kHomeDelay).SetEase(Ease::InOutSine);
}

void PanelPreload::OnBtnSignClick() {
  Analytics::Report(GAnalyticKey::click_sign_in_first_open);
  if (UIPanel* signIn = UIManager::Instance().OpenUI(Routes::PanelPopFBLogin, UILevel::PopUI)) {
    // Home opens once the sign-in panel closes, whatever the player did there; the outcome is not
    // looked at.
    signIn->OnClosed(this, [this] { ShowPanelHome(); });
  }
}

void PanelPreload::OnBtnGuestClick() {
  Analytics::Report(GAnalyticKey::click_guest_first_open);
  ShowPanelHome();
}

void PanelPreload::ShowPanelHome() {
  // Home opens before this panel closes, so the screen is not left without a panel in between.
  UIManager::Instance().OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::FirstOpen});
  CloseSelf();
  NetWorkController::GetDataResponse();
}

}  // namespace kestrine
