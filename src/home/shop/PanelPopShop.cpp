/*
 * Runs the shop popup, which trades rewarded videos for gems until the day's allowance in
 * GemVideos is used up. RefreshFreeGems switches the widgets between the offer and a countdown to
 * midnight, and runs on setup and after each paid video. The banner is hidden while the shop is
 * open. On closing by the button, a player whom one video would bring to the wanted price may be
 * offered that video.
 */
#include "home/shop/PanelPopShop.h"

#include "engine/motion/Tweens.h"
#include "engine/widgets/ScrollView.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/wallet/CoinManager.h"
#include "framework/wallet/GemVideos.h"
#include "sdk/Util.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

constexpr float kCountdownTick = 0.1f;

constexpr float kBeamDegrees = 15;
constexpr float kBeamSeconds = 3;
constexpr float kGlowDelay = 0.2f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kOfferSwell = 1.05f;
constexpr float kOfferSeconds = 0.9f;

// Swings the beam between the given angle and its opposite: from -15 to 15 degrees in 3 seconds,
// then back, without end.
void Sweep(Node& beam, float fromDegrees) {
  beam.SetRotation(fromDegrees);
  tween::Rotate(beam, -fromDegrees, kBeamSeconds).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
}

}  // namespace

void PanelPopShop::InitUI() {
  // Paired with ShowBanner in OnClose; the banner would stay hidden if either were moved alone.
  AdManager::Instance().HideBanner();
  OnClick(BtnClose, &PanelPopShop::OnBtnCloseClick);
  RegisterEvent({GEvent::UI_CoinHeartCall});
  TextGemsCount->SetText(fmt::format("+{}", GameConfig::Game_Video_Coin_Reward));
  RefreshFreeGems();
  StartLights();
}

void PanelPopShop::OnOpen() {
  Get<ScrollView>("ScrollView").StopMovement();
  Analytics::Report(GAnalyticKey::Ad_shop_show);
  Analytics::Report(GAnalyticKey::Shop_click, {{"screen", mData().fromPanalName}});
}

void PanelPopShop::CloseAnimAtionEvent() {
  // Sent only if a video paid gems during this visit.
  if (haveBought) SendEvent(GEvent::Home_HideInterstitiasl);
}

void PanelPopShop::OnClose() { AdManager::Instance().ShowBanner(); }

// UI_CoinHeartCall is the one event registered in InitUI, so the event need not be checked before
// closing.
void PanelPopShop::ProcessMsg(GEvent, const EventMessage&) { CloseSelf(); }

void PanelPopShop::StartLights() {
  Sweep(ImgLightLeft, -kBeamDegrees);
  Sweep(ImgLightRight, kBeamDegrees);
  Delay(this, kGlowDelay, [this] {
    ImgBgLight->SetActive(true);
    tween::Fade(*ImgBgLight, 1, kGlowSeconds).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
  });
  tween::Scale(AnimVideoOffer, kOfferSwell, kOfferSeconds).SetLoops(kForever, Loop::Yoyo);
}

void PanelPopShop::RefreshFreeGems() {
  const int videosLeft = GemVideos::Left();
  const bool onOffer = videosLeft > 0;
  TextFreeAdTimeCount->SetText(std::to_string(videosLeft));
  AnimVideoOffer->SetActive(onOffer);
  TextGemsCount->SetActive(onOffer);
  ImgADIconBg->SetActive(!onOffer);
  ImgRefreshTextBg->SetActive(!onOffer);

  if (onOffer) {
    // A countdown left from an earlier refresh must not run on beside the offer.
    countdown_.Stop();
    BtnRewardAD->AddRewardedVideoListener(
        RewardedVideoType::Shop, {this, [this](bool getReward) { OnVideoReward(getReward); }}, {.haveAdAnimal = false});
  } else {
    // The text counts whole seconds, but ticking ten times a second keeps each change close to the
    // true moment. The handle in countdown_ lets the chain be stopped later.
    Chain(this).Call([this] { CountDown(); }).Wait(kCountdownTick).Repeat().StartAs(countdown_);
    BtnRewardAD->RemoveRewardedVideoListener();
    BtnRewardAD->Interactable(false);
  }
}

void PanelPopShop::CountDown() {
  // Videos are available again, for example after midnight, so there is nothing left to count down
  // to.
  if (GemVideos::Left() > 0) return countdown_.Stop();
  const DateTime now = Clock::Now();
  // Rounded down to whole seconds: at 23:59:58.4 there are 1.6 seconds left, and the text shows 1.
  const auto left = std::chrono::floor<std::chrono::seconds>(MidnightBefore(now) + std::chrono::days(1) - now);
  TextNextDayCountDown->SetText(Util::sec_to_hms(left.count()));
}

void PanelPopShop::OnVideoReward(bool getReward) {
  PlayClick();
  if (!getReward) return;
  haveBought = true;
  // The video must be spent before RefreshFreeGems, which reads the number left to choose between
  // offer and countdown.
  GemVideos::Spend();
  CoinManager::Instance().AddCoin(GameConfig::Game_Video_Coin_Reward, {.numberAni = true, .flyAni = true});
  RefreshFreeGems();
  // The "gems" value is the player's balance, not the amount this video paid.
  Analytics::Report(GAnalyticKey::Ad_shop_video_reward, {{"gems", std::to_string(StatusManager::Coin())}});
}

void PanelPopShop::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
  const int shortfall = mData().costPrice - StatusManager::Coin();
  // With a reward of 50 and a price of 120, a player with 80 gems is 40 short and gets the offer.
  // With 60 gems the gap is 60, more than one video covers, so nothing opens.
  const bool oneVideoShort = shortfall > 0 && shortfall <= GameConfig::Game_Video_Coin_Reward;
  if (mData().costPrice > 0 && oneVideoShort && GemVideos::Left() > 0) {
    UIManager::Instance().OpenUI(Routes::PanelPopProp, UILevel::PopUI,
                                 {.type = PropType::Gem, .costType = mData().type});
  }
}

}  // namespace kestrine
