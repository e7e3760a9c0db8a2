// Winning a day, losing it, reviving, starting again and leaving.

#include "daily/events/Season.h"
#include "daily/rising/PanelEndlessGame.h"
#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/effects/ParticleManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/DayWin.h"
#include "framework/themes/ThemeManager.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

constexpr float kWinHold = 3;
constexpr float kBeforeReward = 2;
constexpr float kBombSwells = 1;
constexpr float kBombHold = 3;
constexpr float kBlastLingers = 3;
constexpr float kSinkSeconds = 2;
constexpr int kRowsTakenBack = GameConfig::Daily_Challenge_Revive_Destory_Line;

}  // namespace

// Both GetTarget and ContinueGame can get here, and the stage check lets one win through. A last
// target reached after the day was lost is dropped here, and ContinueGame finds it again once the
// day has been revived.
void PanelEndlessGame::LevelComplete() {
  if (stage_ != Stage::Playing) return;
  stage_ = Stage::Celebrating;
  StopGameCountDown();
  FailWarring(false);
  // A first win is recorded before the celebration starts, so it doesn't depend on the reward
  // screen being reached. A replayed day isn't recorded again.
  if (const PanelEndlessGameData& day = mData(); !day.havePlayed) {
    RecordDayWin(*day.eventData, *day.levelData, day.dayIndex);
  }
  // The 3 seconds outlast the 2 before the reward opens.
  UIManager::Instance().ClosePointEnable(kWinHold);
  AudioKit::PlaySound(SoundConfig::Eff_Fireworks);
  EffBigFirework->SetActive(true);
  // The wait belongs to attempt_, so EndBoard cancels it and no reward opens over a board that has
  // ended.
  Delay(attempt_, kBeforeReward, [this] { OpenDayReward(); });
}

void PanelEndlessGame::OpenDayReward() {
  stage_ = Stage::Won;
  AdManager::Instance().ShowInterstitial();
  const PanelEndlessGameData& day = mData();
  UIPanel* reward = UIManager::Instance().OpenUI(Routes::PanelEndlessComplete, UILevel::Common,
                                                 {.endlessLevelData = day.levelData,
                                                  .havePlayed = day.havePlayed,
                                                  .openDate = day.openDate,
                                                  .dayIndex = day.dayIndex,
                                                  .dailyEventData = day.eventData});
  reward->OnClosed(attempt_, [this] {
    // When every panel is being closed at once, leaving would open the event map again.
    if (UIManager::Instance().ClosingAll()) return;
    AdManager::Instance().ShowInterstitial();
    LeaveForEventMap();
  });
}

void PanelEndlessGame::LevelFail(const GEventGameFail& gameFailEvent) {
  if (stage_ != Stage::Playing) return;
  stage_ = Stage::Failed;
  StopGameCountDown();
  ThemeManager::Instance().LowerEventDifficulty(*mData().eventData);
  // A bomb explodes first, and its offer follows after 3 seconds with input held. Other failures
  // get the offer at once.
  if (gameFailEvent.failType != GEnum_Fail::Bomb) return OfferRevive(gameFailEvent.failType);

  ParticleManager::Instance().PlayParticle("efx_exp", {.destoryTime = kBlastLingers, .sortingOrder = kEffectOrder});
  UIManager::Instance().ClosePointEnable(kBombHold);
  Delay(attempt_, kBombSwells, [] { AudioKit::PlaySound(SoundConfig::Eff_Bomb); });
  Delay(attempt_, kBombHold, [this] { OfferRevive(GEnum_Fail::Bomb); });
}

void PanelEndlessGame::OfferRevive(GEnum_Fail failType) {
  UIManager::Instance().OpenUI(Routes::PanelPopRevive, UILevel::Common,
                               {.failType = failType, .gameMode = Genum_GameMode::Endless});
}

// Runs only from Failed, so a second request during the sinking does nothing. Input stays blocked
// until the rows are gone; EndBoard gives it back if it ends the board in this stage.
Routine PanelEndlessGame::Revive() {
  if (stage_ != Stage::Failed) co_return;
  stage_ = Stage::Reviving;
  UIManager::Instance().SetPointEnable(false);
  FailWarring(false);

  // With cells 100 high and 3 rows taken back, a scroll height of 500 would sink to 200.
  const float sunk = ImgBoadCardScroll->AnchoredPosition().y - _cellHight * kRowsTakenBack;
  const Tween sinking = tween::AnchorPosY(ImgBoadCardScroll, sunk, kSinkSeconds).SetEase(Ease::Linear);
  co_await sinking;

  // The rows go only after the sinking, so the player sees the board move down before it gets
  // shorter.
  for (int row = 0; row < kRowsTakenBack; ++row) DestroyOneLine();
  RemoveAllBomb();
  UIManager::Instance().SetPointEnable(true);
  // The stage has to change first, because ContinueGame returns at once in any other stage.
  stage_ = Stage::Playing;
  ContinueGame();
}

// Takes back no rows and needs no sinking: with the bombs gone, the board goes on from where it
// stopped.
void PanelEndlessGame::BombRevive() {
  if (stage_ != Stage::Failed) return;
  RemoveAllBomb();
  stage_ = Stage::Playing;
  ContinueGame();
}

void PanelEndlessGame::DestroyOneLine() {
  // The board shrinks by one cell only if the manager did take a row away, which keeps its height
  // in step with the rows.
  if (_endlessGameManager.DestroyOneLine()) GrowBoard(-_cellHight);
}

void PanelEndlessGame::RemoveAllBomb() {
  for (CellGameCard* bomb : _endlessGameManager.BombGameCardList()) bomb->SetProp(GEnum_Prop::None);
}

void PanelEndlessGame::Restart() {
  // A day that is won can't be started again from here, not even while its reward is still to
  // come.
  if (!HasDay() || stage_ == Stage::Celebrating || stage_ == Stage::Won) return;
  StartBoard();
  if (const Season* season = Season::OfEvent(mData().eventData->id)) {
    Analytics::Report(season->reports.restart, {{"level", std::to_string(mData().dayIndex)}});
  }
}

void PanelEndlessGame::Quit() {
  LeaveForEventMap();
  AdManager::Instance().ShowInterstitial();
}

void PanelEndlessGame::LeaveForEventMap() {
  CloseSelf();
  UIManager::Instance().OpenUI(Routes::PanelDailyChallenge, UILevel::Common, {.dailyEventData = mData().eventData});
}

void PanelEndlessGame::EndBoard() {
  // This has to read the stage before the next line overwrites it.
  if (stage_ == Stage::Reviving) UIManager::Instance().SetPointEnable(true);
  stage_ = Stage::Starting;
  StopGameCountDown();
  attempt_.Reset();
  // The sinking of Revive belongs to neither scope, so resetting them doesn't reach it.
  tween::KillOn(*ImgBoadCardScroll);
}

}  // namespace kestrine
