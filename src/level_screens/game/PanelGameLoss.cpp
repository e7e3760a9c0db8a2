// Saving a level, losing it, reviving and leaving.

#include "engine/audio/AudioKit.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/SoundConfig.h"
#include "framework/effects/ParticleManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "level_screens/game/PanelGame.h"

namespace kestrine {
namespace {

// Covers the longest wait that ShowFailure returns, the 3 seconds of a bomb.
constexpr float kFailureHold = 3;
constexpr float kEffectLingers = 3;
constexpr float kBombSwells = 1;
constexpr float kBombWait = 3;
constexpr float kTimeOutWait = 2;

EventParams LevelParam() { return {{"level", std::to_string(LevelManager::PlayingIndex())}}; }

}  // namespace

// Both Save and DiscardSave ask this first. While a day is played, or before a board is dealt,
// neither writes nor deletes the file, so a main level that was saved earlier stays as it was.
bool PanelGame::OwnsSavedGame() const { return !IsDailyDay() && _gameManager.Dealt(); }

void PanelGame::Save() {
  if (_dontSave || !OwnsSavedGame()) return;
  LevelData level = _gameManager.PlayingLevelData();
  // A countdown level with no time left could not be played on, so its file is deleted instead of
  // written.
  if (level.countdownSwitch && _countDown == 0) return LevelManager::Instance().DeleteSaveFile();
  // `level` is a copy, so counting the stars still in flight here changes the file and not the
  // running score, which would otherwise count them twice when they land.
  level.score += starsInFlight_;
  LevelManager::Instance().Save(level, _countDown, _gameManager.SavedCells());
}

void PanelGame::DiscardSave() {
  if (OwnsSavedGame()) LevelManager::Instance().DeleteSaveFile();
}

void PanelGame::SaveUnlessLost() {
  const UIManager& ui = UIManager::Instance();
  // A revive that has been paid for counts, though its screen is still fading.
  const bool lost = stage_ == Stage::Lost && (ui.GetUI(Routes::PanelPopRevive) || ui.GetUI(Routes::PanelLevelFail));
  lost ? DiscardSave() : Save();
}

void PanelGame::OnApplicationPause(bool) { SaveUnlessLost(); }

void PanelGame::OnApplicationQuit() {
  SaveUnlessLost();
  Analytics::Report(GAnalyticKey::Level_quit, WithStocks(LevelParam()));
}

void PanelGame::LevelFail(const GEventGameFail& message) {
  // A second failure, or one that arrives while a win is being celebrated, stops here.
  if (stage_ != Stage::Playing) return;
  stage_ = Stage::Lost;
  _Failed = true;
  BoomPostion = message.BoomPostion;
  const float wait = ShowFailure(message.failType);
  Analytics::Report(GAnalyticKey::Level_failed_restart_withValue, LevelParam());
  // Counts losses up to the cap. KeepWin sets the count back to 0 after a win.
  if (StatusManager::LowerDifficultyCount() < GameConfig::Game_Max_Lower_Difficulty) {
    StatusManager::LowerDifficultyCount.Add(1);
  }
  // The fail type is copied into the callback, because `message` is a reference that may be gone
  // when the wait ends.
  Delay(level_, wait, [this, failType = message.failType] { OfferRevive(failType); });
}

// Returns the seconds to wait before the revive offer: 0 for Dead, 3 for Bomb, and 2 for what
// remains, which is treated as time running out.
float PanelGame::ShowFailure(GEnum_Fail failType) {
  if (failType == GEnum_Fail::Dead) return 0;
  UIManager::Instance().ClosePointEnable(kFailureHold);
  if (failType == GEnum_Fail::Bomb) {
    // The effect starts at once and the sound follows a second later.
    Delay(level_, kBombSwells, [] { AudioKit::PlaySound(SoundConfig::Eff_Bomb); });
    PlayEffect("efx_exp");
    return kBombWait;
  }
  AudioKit::PlaySound(SoundConfig::Eff_TimesUp);
  PlayEffect("efx_timeover");
  return kTimeOutWait;
}

void PanelGame::PlayEffect(std::string_view name) {
  ParticleManager::Instance().PlayParticle(name, {.destoryTime = kEffectLingers, .sortingOrder = kEffectOrder});
}

void PanelGame::OfferRevive(GEnum_Fail failType) {
  UIPanel* offer = UIManager::Instance().OpenUI(Routes::PanelPopRevive, UILevel::Common,
                                                {.failType = failType, .gameMode = Genum_GameMode::Normal});
  // LevelComplete does nothing while `_Failed` is set, so a win cannot begin until the offer has
  // closed, even if PlayOn has already put the stage back.
  if (offer) offer->OnClosed(level_, [this] { _Failed = false; });
}

void PanelGame::ReviveWithTime() {
  PlayEffect("efx_backtime");
  AddTime(_gameManager.ReviveTime());
}

void PanelGame::ReviveFromBomb() {
  // Uses the position that LevelFail stored from its message.
  ParticleManager::Instance().PlayParticle("efx_chaidanqi", {}).SetWorldPosition(BoomPostion);
  // The clock ran on while the bomb went off, and it ticks once more as it starts again.
  if (_gameManager.PlayingLevelData().countdownSwitch && _countDown <= 1) ReviveWithTime();
}

void PanelGame::PlayOn() {
  // With the stage back at Playing, SaveUnlessLost saves again and LevelFail accepts another
  // failure. Other stages are kept, so a celebration is not undone.
  if (stage_ == Stage::Lost) stage_ = Stage::Playing;
  ContinueGame();
}

void PanelGame::QuitWithOutSave() {
  // The order matters: DiscardSave removes the file, then the flag stops a pause or quit during
  // the closing from writing it again. For a day, DiscardSave does nothing.
  DiscardSave();
  _dontSave = true;
  if (IsDailyDay()) {
    LeaveForEventMap();
  } else {
    UIManager::Instance().OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::Home});
  }
  Analytics::Report(GAnalyticKey::Ad_main_return_show);
  UIManager::Instance().CloseUI(*this);
}

// Shared by quitting a day and by closing the reward that follows a day's win.
void PanelGame::LeaveForEventMap() {
  UIManager& ui = UIManager::Instance();
  ui.CloseUI(*this);
  ui.OpenUI(Routes::PanelDailyChallenge, UILevel::Common, {.dailyEventData = mData().DailyEventData});
}

}  // namespace kestrine
