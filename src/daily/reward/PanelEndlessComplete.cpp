/*
 * Shows a won event day and pays out its reward. `OnInit` fills in the day marks and award tiles,
 * and `AniStar` then reveals them in stages. A claim on a first win runs through `PayAwards` and
 * `Pay` to `CompleteDone`, which is reached either at once or when the coins have landed, and
 * which closes the panel directly or after `FlyAwards`. A claim on a replay just closes.
 * `claimed_` and `completed_` make repeated calls harmless, and `OnClose` grants what is still
 * owed.
 */
#include "daily/reward/PanelEndlessComplete.h"

#include <algorithm>
#include <utility>

#include "daily/events/EventDays.h"
#include "daily/events/Season.h"
#include "engine/audio/AudioKit.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Tweens.h"
#include "framework/config/SoundConfig.h"
#include "framework/core/Utils.h"
#include "framework/effects/ParticleManager.h"
#include "framework/ports/Analytics.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/text/GLanguage.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

constexpr float kReplayHeight = 600;
constexpr float kRaysTurnSeconds = 24;
constexpr float kFullTurn = 360;
constexpr std::string_view kGreyInk = "a09a90";

constexpr float kBeforeAwards = 1;
constexpr float kPanelFade = 0.2f;
constexpr float kGroupFade = 0.5f;

constexpr float kBurstScale = 3;
constexpr float kRestScale = 1.5f;
constexpr float kBurstSeconds = 0.2f;
constexpr float kFloatAboveAwards = 100;
constexpr float kFloatSeconds = 1.5f;
constexpr float kCloseAfterFloating = 1;

/// The boosters that a day may pay, and the picture of each that floats up once it is paid.
struct Booster {
  GEnum_Money kind;
  std::string_view flyingSprite;
};

constexpr Booster kBoosters[] = {
    {GEnum_Money::Hint, "btn_hint"},
    {GEnum_Money::Shuffle, "btn_shuffle"},
    {GEnum_Money::Cleaner, "btn_pliers"},
};

// Null for a kind outside the table, such as `Coin`, which `Pay` handles separately.
const Booster* BoosterOf(GEnum_Money kind) {
  const Booster* found = std::ranges::find(kBoosters, kind, &Booster::kind);
  return found == std::end(kBoosters) ? nullptr : found;
}

bool IsBooster(GEnum_Money kind) { return BoosterOf(kind) != nullptr; }

// Null without an event, so callers test the result before reporting.
const Season* SeasonOf(const DailyEventData* event) { return event ? Season::OfEvent(event->id) : nullptr; }

}  // namespace

void PanelEndlessComplete::OnInit() {
  ShowDay();
  ShowAwards();
  ShowDoubling();
  if (WinsAlbum()) ShowAlbum();
  BtnClaim->LocalizationText(FirstWin() ? GLanguage::GIFT_IAP_Btn_Title : GLanguage::GUIDE_BTN_TITLE);
  // A replay hides the award area, so the window is made shorter.
  if (!FirstWin()) Get("UIBase").SetSize({Get("UIBase").Size().x, kReplayHeight});
  // Turns 15 degrees a second. Linear easing keeps the speed even where one loop meets the next.
  tween::RotateBy(Get("ImgRays"), -kFullTurn, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever);
}

void PanelEndlessComplete::OnOpen() {
  OnClick(BtnClaim, &PanelEndlessComplete::BtnClaimClick);
  // An entrance left from an earlier opening would fade the same groups as the new one.
  entrance_.Stop();
  entrance_ = StartRoutine(this, AniStar());
}

// Covers a panel closed without a claim. After a claim `PayAwards` has already taken the reward
// out of the record, so it is not paid twice.
void PanelEndlessComplete::OnClose() { OwedReward::EventDay.Grant(); }

// The check for an event is part of the contract: `ShowAlbum` dereferences it without testing
// again.
bool PanelEndlessComplete::WinsAlbum() const {
  return FirstWin() && mData().dayIndex == kLastEventDay && mData().dailyEventData;
}

void PanelEndlessComplete::ShowDay() {
  const int today = mData().dayIndex;
  Get<Text>("TextDay").SetText(LanguageManager::Format(GLanguage::DailyChallenge_Preview_Title, today + 1));
  // Counts won days, so 3 ticks indexes 0 to 2. Without an event no day is ticked.
  const int daysWon = mData().dailyEventData ? mData().dailyEventData->nowPlayLevelIndex : 0;
  for (int day = 0; day < kEventDays; ++day) {
    Node& mark = Layouts::Instantiate("DayRewardMark", Get("DayMarks"));
    mark.Get<Text>("TextNumber").SetText(std::to_string(day + 1));
    mark.Get("ImgDone").SetActive(day < daysWon);
    mark.Get("ImgToday").SetActive(day == today);
  }
}

void PanelEndlessComplete::ShowAwards() {
  Get<Text>("TextOrignTitle").SetText(fmt::format("{} :", LanguageManager::GetText(GLanguage::COMMON_BOUNS)));
  if (!mData().endlessLevelData) return;
  for (const auto& [kind, amount] : mData().endlessLevelData->Awards()) {
    auto& tile = Layouts::Instantiate<CellAward>("CellAward", Get("AwardTiles"));
    tile.InitCell(kind, amount);
    tile.TextCount->SetText(std::to_string(amount));
    // Kept in the order of the awards, because `PayAwards` finds the tile for an award by its
    // index.
    AwardRectList.emplace_back(tile);
  }
}

void PanelEndlessComplete::ShowDoubling() {
  Get<Text>("TextVIPMultiTitle")
      .SetText(fmt::format("{} {} :", LanguageManager::GetText(GLanguage::COMMON_VIP),
                           LanguageManager::GetText(GLanguage::COMMON_BOUNS)));
  const bool subscriber = StatusManager::OnSubscription();
  Get("ImgVIPMaskBg").SetActive(subscriber);
  // A subscriber keeps the bonus area in colour; for others it is greyed out below.
  if (subscriber) return;
  for (Image* image : ImgVIPMultiBg->FindAll<Image>()) image->SetGrey(true);
  for (Text* text : ImgVIPMultiBg->FindAll<Text>()) text->SetColor(Utils::ColorHtmlString(kGreyInk));
}

void PanelEndlessComplete::ShowAlbum() {
  ThemeManager& themes = ThemeManager::Instance();
  const ThemeData* album = themes.GetDailyTheme(*mData().dailyEventData);
  if (!album) return;
  Get<Image>("ImgAlbumCover").SetSprite(themes.GetThemeCover(*album));
  Get("AlbumPrize").SetActive(true);
}

// For a first win the claim button stays hidden until about 1.5 seconds in: 1 second of waiting,
// then 0.5 while the basic awards fade in. A replay has nothing to reveal, so it gets its button
// at once and ends early.
Routine PanelEndlessComplete::AniStar() {
  ParticleManager::ChangeSortingOrder(efx_level_face, EffectiveSortingOrder());
  efx_level_face->SetActive(false);
  for (Node* group : {&*ImgAwardBg, &*ImgOrignAwardBg, &*ImgVIPMultiBg}) group->SetGroupAlpha(0);
  ImgAwardBg->SetActive(FirstWin());
  BtnClaim->SetActive(!FirstWin());
  if (!FirstWin()) co_return;

  AudioKit::PlaySound(SoundConfig::Eff_LevelSuccess);
  co_await Seconds(kBeforeAwards);
  tween::FadeGroup(ImgAwardBg, 1, kPanelFade);
  tween::FadeGroup(ImgOrignAwardBg, 1, kGroupFade);
  co_await Seconds(kGroupFade);
  tween::FadeGroup(ImgVIPMultiBg, 1, kGroupFade);
  efx_level_face_vip->SetActive(StatusManager::OnSubscription());
  efx_level_face->SetActive(!StatusManager::OnSubscription());
  BtnClaim->SetActive(true);
}

void PanelEndlessComplete::BtnClaimClick() {
  // Sets the flag and reads its old value in one step, so a second tap can't take the reward
  // again.
  if (std::exchange(claimed_, true)) return;
  PlayClick();
  DailyEventData* event = mData().dailyEventData;
  if (FirstWin() && event) ThemeManager::Instance().ResetEventDifficulty(*event);
  if (const Season* season = SeasonOf(event)) {
    Analytics::Report(season->reports.clear, {{"level", std::to_string(mData().dayIndex)}});
  }
  FirstWin() ? PayAwards() : CloseSelf();
}

// Takes the owed reward, pays each award from its own tile, then decides who completes. With a
// booster, completion starts here and leads to `FlyAwards`; a coin flight landing later finds
// `completed_` set. With coins alone, the flight's callback completes. With neither, as for an
// empty list, completion follows at once and the panel closes.
void PanelEndlessComplete::PayAwards() {
  const Reward reward = OwedReward::EventDay.Take();
  // The album comes with the completion, which may have to wait for the gems to land.
  if (reward.album) OwedReward::EventDay.Record({.album = reward.album});
  // `at` throws if there are more awards than tiles, so the owed awards must match those shown.
  for (size_t i = 0; i < reward.awards.size(); ++i) Pay(reward.awards[i], *AwardRectList.at(i));

  if (std::ranges::any_of(reward.awards, IsBooster, &Award::type)) {
    CompleteDone(/*gemOnly=*/false);
  } else if (std::ranges::count(reward.awards, GEnum_Money::Coin, &Award::type) == 0) {
    CompleteDone(/*gemOnly=*/true);  // no flight is going to end
  }
}

void PanelEndlessComplete::Pay(const Award& award, const CellAward& tile) {
  if (award.type == GEnum_Money::Coin) {
    CoinManager::Instance().AddCoin(award.count, {.numberAni = true,
                                                  .flyAni = true,
                                                  .fromPoint = tile.ImgIcon->WorldPosition(),
                                                  .callback = {this, [this] { CompleteDone(/*gemOnly=*/true); }}});
  } else if (const Booster* booster = BoosterOf(award.type)) {
    // The booster is credited before its picture is made, so the payment doesn't depend on the
    // animation.
    StatusManager::AddAward(award);
    // The pictures gather under one node, which `FlyAwards` later scales, moves and fades as a
    // whole.
    auto& flying = Layouts::Instantiate<Image>("DayRewardFlying", *ImgAwardAnimBg);
    flying.SetSprite(booster->flyingSprite);
    flying.Get<Text>("TextCount").SetText(fmt::format("x{}", award.count));
  }
}

void PanelEndlessComplete::CompleteDone(bool gemOnly) {
  // May be called both from `PayAwards` and from the coin callback; the first call wins. If the
  // panel is already closing, granting is left to `OnClose`.
  if (std::exchange(completed_, true) || IsClosing()) return;
  BtnClaim->Interactable(false);
  if (const Season* season = SeasonOf(mData().dailyEventData); season && WinsAlbum()) {
    Analytics::Report(season->reports.complete);
  }
  // Hands over the album that `PayAwards` put back into the record.
  OwedReward::EventDay.Grant();
  if (gemOnly) return CloseSelf();
  StartRoutine(this, FlyAwards());
}

// The pictures grow from 0 to 3 times their size in 0.2 seconds and settle at 1.5 in another 0.2.
// The rise and the fade then run side by side without being awaited, and the panel starts to close
// after 1 second, while they still have half a second to go.
Routine PanelEndlessComplete::FlyAwards() {
  ImgAwardAnimBg->SetScale(0);
  ImgAwardAnimBg->SetActive(true);
  AudioKit::PlaySound(SoundConfig::Eff_AddCoin);
  co_await tween::Scale(ImgAwardAnimBg, kBurstScale, kBurstSeconds);
  co_await tween::Scale(ImgAwardAnimBg, kRestScale, kBurstSeconds);
  tween::LocalMoveY(ImgAwardAnimBg, ImgAwardBg->LocalPosition().y + kFloatAboveAwards, kFloatSeconds);
  // `InQuad` starts slowly, so the pictures stay readable for most of the rise.
  tween::FadeGroup(ImgAwardAnimBg, 0, kFloatSeconds).SetEase(Ease::InQuad);
  co_await Seconds(kCloseAfterFloating);
  efx_level_face->SetActive(false);
  efx_level_face_vip->SetActive(false);
  CloseSelf();
}

}  // namespace kestrine
