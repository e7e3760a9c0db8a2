// Winning a level, and what follows it.

#include "engine/audio/AudioKit.h"
#include "engine/core/Log.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/SoundConfig.h"
#include "framework/core/OstraLog.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/DayWin.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "level_screens/game/LevelToPlay.h"
#include "level_screens/game/PanelGame.h"
#include "level_screens/game/StarBar.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

constexpr float kLastStarsLand = 1;
constexpr float kFireworkRises = 0.5f;
constexpr float kBeforeNextScreen = 0.5f;
constexpr int kFirstLevelWithAd = 5;
/// By award level.
constexpr int kGems[] = {0, 20, 30};

// From level 5 on the ad is requested whether or not one is loaded; the report is sent only when
// one is.
void ShowAdAfter(int level) {
  if (level < kFirstLevelWithAd) return;
  AdManager& ads = AdManager::Instance();
  if (ads.InterstitialLoaded()) Analytics::Report(GAnalyticKey::Ad_level_clear_interstitial_level, {{"level", level}});
  ads.ShowInterstitial(GAnalyticKey::Ad_level_clear_interstitial);
}

/// False when the level has had as many before.
bool KeepBestStars(int index, int stars) {
  const int best = StatusManager::GetLevelStar(index);
  Log::Info("PanelGame调试————以前这关得了{}颗星星", best);
  // An equal result is no improvement: with a best of 40, another 40 writes nothing and returns
  // false, while 41 is stored and returns true.
  if (best >= stars) {
    Log::Info("PanelGame调试————没有多得星星");
    return false;
  }
  Log::Info("PanelGame调试————多得了{}颗星星", stars - best);
  StatusManager::SetLevelStar(index, stars);
  return true;
}

}  // namespace

void PanelGame::LevelComplete() {
  // `_Failed` is checked besides the stage, because after a revive the stage may be Playing again
  // before the offer has closed. Leaving Playing on the next line makes a repeated call do
  // nothing.
  if (stage_ != Stage::Playing || _Failed) return;
  stage_ = Stage::Celebrating;
  PauseGame(true);
  _gameManager.EndLevel();
  ThemeManager::Instance().CheckEvents();
  // At once, for a day has no saved game that would bring its win back.
  if (const PanelGameData& day = mData(); IsDailyDay() && !day.havePlayed) {
    RecordDayWin(*day.DailyEventData, *day.challengeLevelData, day.challengeIndex);
  }
  StartRoutine(level_, CelebrateWin());
}

// Takes 2 seconds of waiting in all, split 1, 0.5 and 0.5. The order of the steps is fixed: the
// tally waits for the last stars, and ReportWin must run before KeepWin, which moves the playing
// index on to the next level. The stage stays Celebrating throughout, so a late failure is ignored
// by LevelFail.
Routine PanelGame::CelebrateWin() {
  co_await Seconds(kLastStarsLand);  // they still count towards the score
  PanelLevelCompleteData result = TallyStars();
  if (!IsDailyDay()) ReportWin(result);
  AudioKit::PlaySound(SoundConfig::Eff_Fireworks);
  EffBigFirework->SetActive(true);

  co_await Seconds(kFireworkRises);
  ShowAdAfter(PlayingLevelNumber());
  // A day skips this, so the player's position in the main levels, the best stars and the main
  // saved game are left alone.
  if (!IsDailyDay()) KeepWin(result);

  co_await Seconds(kBeforeNextScreen);
  stage_ = Stage::Won;
  // Read at the last moment, so that the next screen can start its bar where this one stands.
  result.startSliderScale = Stars->Fill();
  if (IsDailyDay()) {
    OpenDayReward();
  } else if (result.completeType == GEnum_Complete::All) {
    UIManager::Instance().OpenUI(Routes::PanelPopResult);
  } else {
    UIManager::Instance().OpenUI(Routes::PanelLevelComplete, UILevel::Common, result);
  }
}

PanelLevelCompleteData PanelGame::TallyStars() const {
  const LevelData& level = _gameManager.PlayingLevelData();
  // Seconds left on the clock become extra stars. The cast drops the fraction, so a bonus of 12.6
  // adds 12.
  const int stars = level.score + int(float(_countDown) * GameConfig::Game_Time_Award_Multi);
  Log::Info("PanelGame调试————得{}星", stars);
  // AwardLevel is the sum of two comparisons, so it is 0, 1 or 2 and fits as an index into kGems.
  // If the thresholds came to 60 and 100, 70 stars would give 1 + 0 = 1, and exactly 100 would
  // give 2. Both thresholds and the total grow with the number of cards.
  return {.starCount = stars,
          .totalStarCount = level.cardCount * GameConfig::Game_Total_Multi,
          .AwardLevel = int(stars >= level.cardCount * GameConfig::Game_Award1_Multi) +
                        int(stars >= level.cardCount * GameConfig::Game_Award2_Multi),
          .timeLeft = float(_countDown)};
}

void PanelGame::ReportWin(const PanelLevelCompleteData& result) const {
  // `time` is the time used: a level of 180 seconds won with 45 left reports 135, and 45 as
  // `surplus_time`. The `star` entry holds the award level, not the star count.
  Analytics::Report(GAnalyticKey::Level_finish,
                    WithStocks({{"level", std::to_string(LevelManager::PlayingIndex())},
                                {"time", std::to_string(_gameManager.PlayingLevelData().countdownSecond - _countDown)},
                                {"surplus_time", result.timeLeft},
                                {"star", std::to_string(result.AwardLevel)}}));
  Analytics::Report(GAnalyticKey::Level_clear);
}

// Until now a quit saves the empty board, which is won again when it is resumed. The new position, the stars and the
// gems that are owed reach the disk together.
void PanelGame::KeepWin(PanelLevelCompleteData& result) {
  // NextLevel changes what PlayingIndex returns, so the index of the level won is taken first. The
  // best stars belong to that one, while `totalLevelIndex` is the new one.
  const int indexWon = LevelManager::PlayingIndex();
  result.completeType = _gameManager.NextLevel();
  result.totalLevelIndex = LevelManager::PlayingIndex();
  if (!KeepBestStars(indexWon, result.starCount)) Stars->efx_loading->SetActive(true);
  // Award level 1 owes 20 and level 2 owes 30. Nothing is recorded when the last level has been
  // won.
  if (result.AwardLevel > 0 && result.completeType != GEnum_Complete::All) {
    OwedReward::LevelComplete.Record({.awards = {{GEnum_Money::Coin, kGems[result.AwardLevel]}}});
  }
  // Here too, for the player may go home instead of on to the next level.
  StatusManager::LowerDifficultyCount.Set(0);
  // The finished board must not come back: the file goes, and the flag keeps the next pause or
  // quit from writing it again. The flag has to come second only in effect, for DiscardSave does
  // not look at it.
  DiscardSave();
  _dontSave = true;
}

void PanelGame::OpenDayReward() {
  const PanelGameData& day = mData();
  UIPanel* reward = UIManager::Instance().OpenUI(Routes::PanelEndlessComplete, UILevel::Common,
                                                 {.endlessLevelData = day.challengeLevelData,
                                                  .havePlayed = day.havePlayed,
                                                  .openDate = day.openDate,
                                                  .dayIndex = day.challengeIndex,
                                                  .dailyEventData = day.DailyEventData});
  if (!reward) return;
  reward->OnClosed(this, [this] {
    // When all panels are being closed together, neither the ad nor the event map may follow.
    if (UIManager::Instance().ClosingAll()) return;
    AdManager::Instance().ShowInterstitial();
    LeaveForEventMap();
  });
}

void PanelGame::OnLevelCompleteClose(const GEventGameComplete& message) {
  if (message.replay) {
    // KeepWin has already moved the playing position on, but this data still describes the level
    // that was played. Its section and level are written back so that the replay is played and
    // counted as that level.
    const LevelData& played = _gameManager.PlayingLevelData();
    StatusManager::PlayingSection.Set(played.sectionIndex);
    StatusManager::PlayingLevel.Set(played.levelIndex);
    Restart(LevelToPlay::Fresh(LevelManager::Instance().LoadLevelData(played).value()));
  } else if (message.completeType == GEnum_Complete::All) {
    // Home is opened after CloseAllPanel, so that it is not among the panels being closed.
    QuitWithOutSave();
    UIManager::Instance().CloseAllPanel();
    UIManager::Instance().OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::Home});
    return;
  } else {
    StatusManager::LowerDifficultyCount.Set(0);
    OstraLog::Log(this, "", "取关卡  section{0}   level{1}", StatusManager::PlayingSection(),
                  StatusManager::PlayingLevel());
    Restart(LevelToPlay::Fresh(mData()));
  }
  // Runs after the position has been settled, so the index is that of the level about to be
  // played. kMinDate stands for a date not yet set, which is why the start is stamped once and
  // later wins leave it alone.
  if (LevelManager::PlayingIndex() >= GameConfig::Daily_Challenge_Unlock &&
      StatusManager::DailyChallengeStartDate() == kMinDate) {
    StatusManager::DailyChallengeStartDate.Set(Clock::Now());
  }
}

}  // namespace kestrine
