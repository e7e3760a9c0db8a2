// The show, as one timeline. The layout holds every part as it is before its entrance.

#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/wallet/CoinManager.h"
#include "framework/widgets/BtnLuckyDraw.h"
#include "level_screens/complete/PanelLevelComplete.h"

namespace kestrine {
namespace {

/// How long most steps take.
constexpr float kBeat = 0.5f;
constexpr float kAfterTitle = 0.1f;
// Counted from the opening of the screen, not from the cheer. After the title (0.5), the pause
// (0.1) and the count (1.5) the cheer begins at 2.1 seconds, just behind the fanfare.
constexpr float kFanfareAt = 2;
/// How long the video's offer stands alone before the way on appears.
constexpr float kVideoAlone = 1;

constexpr float kPopScale = 1.2f;
constexpr float kPopGrows = 0.3f;
constexpr float kPopSettles = 0.2f;

constexpr float kTitleDropsFrom = 1000;
constexpr float kCrestStarGap = 0.15f;
constexpr float kRaysTurnSeconds = 24;
constexpr float kChestBob = 12;
constexpr float kChestBobSeconds = 1.4f;
/// Where the flying stars set out, as shares of the gem counter's place on the screen.
constexpr Vec2 kStarSource{0.35f, 0.85f};

constexpr float kWheelHangsAt = -250;
constexpr float kWheelDropSeconds = 1;
constexpr float kWheelSwingDegrees = -10;
constexpr float kWheelSwingSeconds = 3;

// OutBack shoots a little past full size and settles back.
Tween SpringUp(Node& node) { return tween::Scale(node, 1, kBeat).SetEase(Ease::OutBack); }

// Linear easing keeps the speed even where one turn joins the next.
void KeepTurning(Node& rays) { tween::RotateBy(rays, -360, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever); }

// The setting itself is still without a video: a value of 3 offers the first one after level 4.
bool OffersVideo(int levelsWon) { return levelsWon > GameConfig::Game_Complete_Ad_Btn_Show_Level; }

}  // namespace

// Builds the whole timeline in one go. Code in the step methods that stands outside a Call or an
// appended tween therefore runs at the opening, not when its step is reached. The first level
// skips the count, so its stars and clock keep their values.
void PanelLevelComplete::PlayShow() {
  Sequence show(this);
  show.Append(DropTitle()).Wait(kAfterTitle);
  if (LevelsWon() != 1) show.Append(CountStarsIn());
  show.Append(mData().AwardLevel > 0 ? RewardPath() : PlainPath());
}

// The row of buttons is switched on at once but takes no taps; PopRewardButtons and the fades
// bring it in later. The album check comes last, so its popup does not cover the buttons'
// entrance.
Tween PanelLevelComplete::RewardPath() {
  Get("RewardButtons").SetActive(true);
  BtnAdReward->SetActive(OffersVideo(LevelsWon()));
  BtnAdReward->Interactable(false);
  BtnReward->SetInteractable(false);
  Delay(this, kFanfareAt, [] { AudioKit::PlaySound(SoundConfig::Eff_LevelSuccess); });
  return Sequence(this)
      .Append(Cheer())
      .Append(tween::Scale(Starbg, 0.f, kBeat).SetEase(Ease::InBack))
      .Append(SwapClockForGemCounter())
      .Append(OpenRewardBox())
      .Append(ImgCenterHolder->Advance())
      .Call([this] { PopRewardButtons(); })
      .Append(FadeRewardButtonsIn())
      .Call([this] { CheckAlbumUnluck(); });
}

// The next button swells first and settles last, staying at 1.2 while the album and the wheel make
// their entrance. The wheel's drop takes 1 second and the album's pop 0.5, so the button waits for
// the wheel.
Tween PanelLevelComplete::PlainPath() {
  return Sequence(this)
      .Call([this] { BtnNextLevel->SetActive(true); })
      .Append(tween::Scale(BtnNextLevel, kPopScale, kPopGrows))
      .Append(SwapClockForGemCounter())
      .Append(ImgCenterHolder->Advance())
      .Append(PopAlbum())
      .Join(DropWheel())
      .Append(tween::Scale(BtnNextLevel, 1, kPopSettles));
}

Tween PanelLevelComplete::DropTitle() {
  // The crest's stars run on their own beside the title, starting at 0.25, 0.4, 0.55 seconds and
  // so on.
  float delay = kBeat / 2;
  for (Node* star : Get("Crest").Children()) {
    SpringUp(*star).SetDelay(delay);
    delay += kCrestStarGap;
  }
  return Sequence(this)
      .Append(tween::LocalMoveY(Get("ImgTopBg"), kTitleDropsFrom, kBeat).From())
      .Join(tween::FadeGroup(Get("Scenery"), 1, kBeat));
}

Tween PanelLevelComplete::CountStarsIn() {
  // The source is measured from the screen's corner. A counter 1000 across and 1800 up from there
  // sends the stars out at 350 and 1530.
  const Vec2 screenCorner = ToCanvas().origin - Size() / 2.f;
  const Vec2 counter = CoinManager::Instance().GetCoinBtn().CanvasPosition();
  // Called while the timeline is built, so the launch delays count from the opening. The last star
  // sets out at 1.45 seconds and lands at 2.45, before the tally begins to shrink at 2.6.
  Starbg->PourStars(screenCorner + (counter - screenCorner) * kStarSource);
  return Sequence(this).Append(Starbg->CountIn()).Join(clock_.RunDown(mData().timeLeft));
}

Tween PanelLevelComplete::Cheer() {
  const char* confetti = StatusManager::OnSubscription() ? "efx_level_face_vip" : "efx_level_face_novip";
  Node& light = Get("ImgLight");
  KeepTurning(light);
  return Sequence(this)
      .Call([this, confetti] { Get(confetti).SetActive(true); })
      .Append(tween::FadeGroup(light, 1, kBeat));
}

// The gem counter, hidden since OnInit, appears only when the clock has gone.
Tween PanelLevelComplete::SwapClockForGemCounter() {
  return Sequence(this).Append(clock_.Shrink()).Call([] { CoinManager::Instance().BtnAnim(true, kBeat); });
}

Tween PanelLevelComplete::OpenRewardBox() {
  // An endless loop must stay outside the returned timeline, which would otherwise never reach its
  // next step.
  tween::AnchorPosY(Get("ImgChest"), kChestBob, kChestBobSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, Loop::Yoyo);
  return Sequence(this).Call([this] { ImgRewardBg->SetActive(true); }).Append(SpringUp(ImgRewardBg));
}

// The growth waits 0.4 seconds of the pop's 0.5, so the bar starts to move as the album settles,
// and is still filling when this step ends.
Tween PanelLevelComplete::PopAlbum() {
  return Sequence(this).Call([this] { ImgCenterHolder->ShowGrowth(); }).Append(Pop(ImgCenterHolder));
}

// Starts the pops side by side without holding up the timeline. With no video to offer, the next
// button and the album check come at once instead of waiting out the video's head start.
void PanelLevelComplete::PopRewardButtons() {
  Pop(BtnReward);
  PopAlbum();
  if (OffersVideo(LevelsWon())) {
    // The pop ends after 0.5 seconds and OpenVideoButton runs after 1.5, so the button is normally
    // armed first and opened later.
    Pop(BtnAdReward).OnComplete(this, [this] { ArmVideoButton(); });
  } else {
    FadeNextButtonIn();
    CheckAlbumUnluck();
  }
  if (LevelsWon() >= GameConfig::Daily_Challenge_Unlock) InviteToChallenge();
}

Tween PanelLevelComplete::FadeRewardButtonsIn() {
  return Sequence(this)
      .Append(tween::FadeGroup(BtnAdReward, 1, kBeat))
      .Wait(kVideoAlone)
      .Call([this] { OpenVideoButton(); })
      .Append(FadeNextButtonIn());
}

Tween PanelLevelComplete::FadeNextButtonIn() {
  return Sequence(this).Append(tween::FadeGroup(BtnReward, 1, kBeat)).Call([this] {
    BtnReward->SetInteractable(true);
  });
}

void PanelLevelComplete::OpenVideoButton() {
  // Set even if the button is not armed yet, so that ArmVideoButton then leaves it open to taps.
  videoTakesTaps_ = true;
  // A button without a video loaded takes the tap too; the ad layer then reports that none was ready.
  if (!addedReward && OffersVideo(LevelsWon())) BtnAdReward->Interactable(true);
}

void PanelLevelComplete::ShowPayout(int gems) {
  ShowGems(gems);
  Get("GemBurst").SetActive(true);
  // Once the gems are claimed the video has nothing to multiply, so its button shrinks away.
  tween::Scale(BtnAdReward, 0.f, kPopSettles);
}

void PanelLevelComplete::ShowGems(int gems) { Get<Text>("TextGems").SetText(fmt::format("+{}", gems)); }

void PanelLevelComplete::InviteToChallenge() {
  Pop(Get("ImgBottomBg"));
  // The bar at the bottom pops in each time, but the popup appears once: the flag is stored before
  // it opens.
  if (StatusManager::DailyChallengeGameplayUnlock()) return;
  StatusManager::DailyChallengeGameplayUnlock.Set(true);
  UIManager::Instance().OpenUI(Routes::PanelPopChallengeUnlock);
}

// The swing begins when the wheel has landed. It loops for ever, so it is started from a Call and
// not appended.
Tween PanelLevelComplete::DropWheel() {
  return Sequence(this)
      .Append(tween::LocalMoveY(Get("BtnWheelGroup"), kWheelHangsAt, kWheelDropSeconds).SetEase(Ease::OutBounce))
      .Call([this] {
        tween::Rotate(Get("BtnWheelMask"), kWheelSwingDegrees, kWheelSwingSeconds)
            .SetEase(Ease::InOutQuad)
            .SetLoops(kForever, Loop::Yoyo);
        Get<BtnLuckyDraw>("BtnLuckyDraw").IconRotate();
      });
}

// Grows to 1.2 and settles at 1, in 0.5 seconds. The node is switched on when its turn comes, not
// when the tween is built.
Tween PanelLevelComplete::Pop(Node& node) {
  return Sequence(this)
      .Call([popping = Ref(node)] { popping->SetActive(true); })
      .Append(tween::Scale(node, kPopScale, kPopGrows))
      .Append(tween::Scale(node, 1, kPopSettles));
}

}  // namespace kestrine
