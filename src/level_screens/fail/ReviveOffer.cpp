/*
 * Turns a lost level into an offer to revive, paid by a rewarded video or by gems, and supplies
 * the texts and events for the way it was lost. OnInit wires the gem button, ArmVideoButton the
 * other, and OfferVideoOrGems decides which of the two shows. Both payments end in ReviveGame,
 * which sends the events that bring the level back and closes the panel. The cause and the ad
 * placement are read from the panel's data at each use.
 */
#include "level_screens/fail/ReviveOffer.h"

#include "engine/motion/Actions.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/core/TestManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Ads.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/text/GLanguage.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

constexpr int kPrice = GameConfig::Game_Video_Coin_Revive;
constexpr float kCounterDelay = 0.1f;

}  // namespace

const ReviveOffer::Cause& ReviveOffer::GetCause() const {
  // In the order of GEnum_Fail.
  static constexpr Cause kCauses[] = {
      {.title = GLanguage::GAME_FAIL_TITLE,
       .content = GLanguage::GAME_FAIL_CONTENT,
       .picture = "img_dialog_time",
       .revive = GEvent::Game_Revive,
       .failedEvent = GAnalyticKey::Time_end,
       .revivedEvent = GAnalyticKey::Time_end_revive,
       .restartedEvent = GAnalyticKey::Level_failed_restart},
      {.title = GLanguage::GAME_FAIL_TITLE_BOMB,
       .content = GLanguage::GAME_FAIL_CONTENT_BOMB,
       .picture = "img_dialog_boom",
       .revive = GEvent::Game_Bomb_Revive,
       .failedEvent = GAnalyticKey::Bomb_end,
       .revivedEvent = GAnalyticKey::Bomb_end_revive,
       .restartedEvent = GAnalyticKey::Bomb_exploded_restart},
      {.title = GLanguage::GAME_FAIL_TITLE_DEAD,
       .content = GLanguage::GAME_FAIL_CONTENT_DEAD,
       .revive = GEvent::Game_Revive},
  };
  // The fail type is the index, so a new value of GEnum_Fail needs a row at its own position.
  return kCauses[int(mData().failType)];
}

RewardedVideoType ReviveOffer::Placement() const {
  // In endless mode a bomb and a dead end have placements of their own. Running out of time there
  // falls through to Fail, as do all other modes.
  if (mData().gameMode == Genum_GameMode::Endless) {
    if (mData().failType == GEnum_Fail::Bomb) return RewardedVideoType::Endless_Bomb;
    if (mData().failType == GEnum_Fail::Dead) return RewardedVideoType::Endless_Fail;
  }
  return RewardedVideoType::Fail;
}

void ReviveOffer::ReportIfAny(std::string_view event) {
  if (!event.empty()) Analytics::Report(event);
}

void ReviveOffer::OnInit() {
  Get("ImgGreenScreen").SetActive(TestManager::Instance().useGreenScreenConfig);
  BtnReviveByGems->TextIcon->SetText(std::to_string(kPrice));
  OnClick(BtnReviveByGems, &ReviveOffer::ReviveForGems);
}

void ReviveOffer::ArmVideoButton() {
  BtnRevive->AddRewardedVideoListener(Placement(), {this, [this](bool rewarded) { OnVideoResult(rewarded); }});
}

bool ReviveOffer::OfferVideoOrGems() {
  const bool video = Ads::Instance().RewardedVideoLoaded();
  Get("VideoOffer").SetActive(video);
  BtnReviveByGems->SetActive(!video);
  // Only a gem payment needs the wallet's counter, so it is left alone when the video shows.
  if (!video) Delay(this, kCounterDelay, [this] { KeepGemCounterShown(); });
  return video;
}

// The wallet hides its counter for these screens whenever another opens or closes, as the shop does.
void ReviveOffer::KeepGemCounterShown() {
  const auto show = [this] {
    if (UIManager::Instance().TopPanel() == this) CoinManager::Instance().BtnVisible(true);
  };
  show();
  UIManager::Instance().onPanelUpdate.Replace(this, show);
}

void ReviveOffer::OnVideoResult(bool rewarded) {
  // The result can arrive when the panel is already closing, and a revive must not be sent from it
  // then.
  if (IsClosing()) return;
  // The flag is set whether or not the video was rewarded, so a video broken off also uses up the
  // first report.
  if (!StatusManager::FirstRevive()) {
    Analytics::Report(GAnalyticKey::level_fail_video_click_first);
    StatusManager::FirstRevive.Set(true);
  }
  if (rewarded) ReviveGame();
}

void ReviveOffer::ReviveForGems() {
  CoinManager& wallet = CoinManager::Instance();
  // A stock equal to the price is enough. Below it the shop opens, nothing is taken and this panel
  // is not closed.
  if (StatusManager::Coin() < kPrice) return wallet.ShowShop(kPrice, NeedCoinType::Revive);
  wallet.AddCoin(-kPrice, {.numberAni = true, .type = GEnum_ConsumeType::DailyChallenge});
  ReviveGame();
}

void ReviveOffer::ReviveGame() {
  // The cause's own event goes first, so that the loss is undone before Game_Continue resumes
  // play.
  SendEvent(GetCause().revive);
  ReportIfAny(GetCause().revivedEvent);
  SendEvent(GEvent::Game_Continue);
  CloseSelf();
}

void ReviveOffer::AniClose(const Callback<>& callback) {
  // The callback runs while this panel is still open.
  callback();
  CloseSelf();
}

}  // namespace kestrine
