/*
 * Runs the rewarded-video mode of the button. Arming stores the type and callback, subscribes to
 * the loaded event and takes over the tap; a loaded video enables the button and may start its
 * breathing. A tap stops the breathing and asks for the video, and its result goes to the callback
 * before the button is set by whether another video is loaded. The steps from appearing to the tap
 * are reported on the way.
 */
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/OstraLog.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Ads.h"
#include "framework/ports/Analytics.h"
#include "framework/text/LanguageManager.h"
#include "framework/widgets/BtnIcon.h"
#include "framework/widgets/ImgToast.h"

namespace kestrine {
namespace {

constexpr float kBreathScale = 1.2f;
constexpr float kBreathSeconds = 0.75f;

constexpr std::string_view kUnfinishedVideo = "Failed to receive reward cuz you didn't complete watching the ad";
constexpr float kToastSeconds = 1.5f;

}  // namespace

void BtnIcon::AddRewardedVideoListener(RewardedVideoType type, Callback<bool> callBack, RewardedVideoOptions options) {
  // Set before the first report, which reads the type.
  _videoType = type;
  _videoCallBack = std::move(callBack);
  _haveAdAnimal = options.haveAdAnimal;
  ReportStep(RewardedVideoStatus::Appear);
  EventBus::Global().Register(armed_, GEvent::AD_RewardedVideoLoaded,
                              [this](const EventMessage&) { RewardedVideoReady(); });
  onClick.Replace(armed_, [this] { ShowRewardedVideo(); });

  // Covers a video that was loaded before the button subscribed.
  const bool loaded = Ads::Instance().RewardedVideoLoaded();
  Interactable(loaded);
  if (loaded && _haveAdAnimal) AddAdAnimation();
}

void BtnIcon::RemoveRewardedVideoListener() {
  armed_.Reset();
  RestoreAnimation();
}

void BtnIcon::RewardedVideoReady() {
  const UIPanel* panel = FindAbove<UIPanel>();
  OstraLog::Log(this, "", "接收到RewardedVideoReady 控件名:{0}", Name());
  OstraLog::Log(this, panel ? panel->PanelInfo().PanelName : "", "接收到RewardedVideoReady");
  ReportStep(RewardedVideoStatus::Ready);
  Interactable(true);
  if (_haveAdAnimal) AddAdAnimation();
}

void BtnIcon::ShowRewardedVideo() {
  ReportStep(RewardedVideoStatus::Click);
  RestoreAnimation();
  // The reward is owed to the button's owner even if the button itself has been rebuilt by then.
  const auto onResult = [button = Ref(this), callBack = _videoCallBack](bool rewarded) {
    // Runs first, and may destroy or disarm the button, so both are checked only afterwards.
    callBack(rewarded);
    if (!rewarded) {
      Node& layer = UIManager::Instance().Container(UILevel::Toast);
      ImgToast::ShowToast(layer, LanguageManager::GetText(kUnfinishedVideo), kToastSeconds);
    }
    // A button that the callback has disarmed for good stays as it was left.
    if (button && button->onClick.HasListeners()) button->Interactable(Ads::Instance().RewardedVideoLoaded());
  };
  Ads::Instance().ShowRewardedVideo(_videoType, {Ads::Instance(), onResult});
}

void BtnIcon::ReportStep(RewardedVideoStatus step) const {
  EventParams params;
  const bool aboutLevel = _videoType == RewardedVideoType::Fail || _videoType == RewardedVideoType::Complete;
  // Levels are reported counting from one, so index 0 goes out as 1.
  if (aboutLevel && step != RewardedVideoStatus::Ready) {
    params.emplace_back("level", LevelManager::PlayingIndex() + 1);
  }
  Analytics::Report(GAnalyticKey::RewardedLog(_videoType, step), params);
}

void BtnIcon::AddAdAnimation() {
  // A paused breath is resumed rather than rebuilt, as a new one would take the present, perhaps
  // swollen, scale as its base. A first one is made only if nothing else is animating the button.
  // From scale 1 it swells to 1.2 in 0.75 seconds and takes as long to return.
  if (breath_.Exists()) {
    breath_.Play();
  } else if (tween::On(this).empty()) {
    breath_ = tween::Scale(*this, Scale() * kBreathScale, kBreathSeconds);
    breath_.SetLoops(kForever, Loop::Yoyo).SetId("AniBreath" + Name());
  }
}

}  // namespace kestrine
