// The one-second clock: the level's time, its bombs and the idle hint.

#include <algorithm>

#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "framework/config/SoundConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "framework/widgets/BtnBase.h"
#include "level_screens/game/PanelGame.h"
#include "level_screens/game/StarBar.h"
#include "level_screens/game/TimeGuide.h"

namespace kestrine {
namespace {

constexpr int kWarningSecond = 8;
constexpr float kWobbleScale = 1.2f;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleStep = 0.3f;

// Grows, tilts one way and the other, straightens and shrinks, in five steps of 0.3 seconds. The
// closing wait brings it to 1.8 seconds and counts as playing, so the idle tick leaves a pause
// between wobbles.
Sequence Wobble(Node& icon) {
  Sequence wobble(icon);
  wobble.Append(tween::Scale(icon, kWobbleScale, kWobbleStep));
  for (const float degrees : {-kWobbleDegrees, kWobbleDegrees, 0.f}) {
    wobble.Append(tween::Rotate(icon, degrees, kWobbleStep));
  }
  return wobble.Append(tween::Scale(icon, 1, kWobbleStep)).Wait(kWobbleStep);
}

}  // namespace

void PanelGame::StartGameCountDown() {
  // A running clock is left alone, so repeated taps do not add ticks. A stopped one ticks as soon
  // as it starts and only then waits a second, so callers have to expect that the level may be
  // lost on return.
  if (clock_.Running() || stage_ != Stage::Playing) return;
  Chain(this)
      .Call([this] {
        TickLevelTime();
        TickBomb();
        TickIdleHint();
      })
      .Wait(1)
      .Repeat()
      .StartAs(clock_);
}

void PanelGame::OnCardTapped() {
  // A card tells of its tap a moment late, when a popup may have opened.
  if (IsOnTop()) StartGameCountDown();
  RestoreHintCountDown();
}

void PanelGame::PauseGame(bool inPanelGame) {
  _gameManager.CancelHintAction();
  // A panel that opened without covering this screen does not stop the clock; the hint action has
  // been cancelled either way.
  if (!inPanelGame && IsOnTop()) return;
  StopGameCountDown();
  RestoreHintCountDown();
}

void PanelGame::ContinueGame() {
  Stars->RestMarks();
  // Each of these has its own moment to call again: a panel closing, a revive, or the time guide
  // ending.
  if (!IsOnTop() || stage_ != Stage::Playing || ImgTimeGuidBg->Active()) return;
  // The last pair may have gone while the level was being lost.
  if (_gameManager.CardClear()) return SendEvent(GEvent::Game_LevelComplete);
  StartGameCountDown();
}

bool PanelGame::IsOnTop() const { return UIManager::Instance().TopPanel() == this; }

void PanelGame::TickLevelTime() {
  if (!_gameManager.PlayingLevelData().countdownSwitch) return;
  _countDown = std::max(0, _countDown - 1);
  // The test is for equality, so the warning sounds once on the way down and again if a revive
  // lifts the time above it.
  if (_countDown == kWarningSecond) AudioKit::PlaySound(SoundConfig::Eff_Countdown);
  if (_countDown == 0) LevelFail({GEnum_Fail::TimeOut});
  RefreshColck();
}

void PanelGame::TickBomb() {
  std::vector<GEnum_Prop>& props = _gameManager.PlayingLevelData().globalProp;
  // Only the last bomb in the list counts down. A bomb that is due waits until none is on the
  // board, so a level with two plants the second after the first has gone. Its entry is erased
  // first, so it is spent even if no card is free to carry it.
  if (const auto bombs = _gameManager.BombGameCardList(); !bombs.empty()) {
    bombs.back()->OnBombCountDown();
  } else if (const auto due = std::ranges::find(props, GEnum_Prop::Bomb); due != props.end()) {
    props.erase(due);
    if (CellGameCard* card = _gameManager.RandomNoPropCell()) card->SetProp(GEnum_Prop::Bomb);
  }

  if (PlayingLevelNumber() < GameConfig::Guide_Clear) return;
  BtnGameCleaner->Interactable(!_gameManager.BombGameCardList().empty());
  RefreshCleanerBadge();
}

void PanelGame::TickIdleHint() {
  // With a limit of 10, the eleventh idle tick is the first to act.
  if (++_hintCountDown <= GameConfig::Game_Hint_Auto_Hint_Second) return;
  const bool beginner = LevelManager::PlayingIndex() < GameConfig::Game_Hint_Auto_Hint_Util_Level;
  // The earlier steps of this tick can lose the level, so the clock is asked before a hint is
  // given. This hint goes straight to the board and takes nothing from the stock.
  if (beginner && clock_.Running() && !_gameManager.InHint()) {
    _gameManager.Hint();
  } else if (!hintWobble_.Playing()) {
    hintWobble_ = Wobble(BtnGameHint->ImgIcon).SetId("Hint" + Name());
  }
}

void PanelGame::RestoreHintCountDown() {
  _hintCountDown = 0;
  // A wobble killed halfway leaves the icon enlarged or tilted, so both are put back by hand.
  hintWobble_.Kill();
  BtnGameHint->ImgIcon->SetScale(1);
  BtnGameHint->ImgIcon->SetRotation(0);
  _gameManager.SetInHint(false);
}

void PanelGame::AddTime(int seconds) {
  // Time never exceeds the level's limit: 30 seconds added to 110 of 120 give 120.
  _countDown = std::min(_countDown + seconds, _gameManager.PlayingLevelData().countdownSecond);
  RefreshColck();
}

// For example, 65 seconds read 1:05.
std::string PanelGame::ClockText(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

void PanelGame::RefreshColck() {
  if (_countDown > 0) ImgGameTime->SetActive(true);
  TextTimeCount->SetText(ClockText(_countDown));
  if (!StatusManager::TimeGuide()) ImgTimeGuidBg->TextTimeCount_Guide->SetText(ClockText(_countDown));
}

void PanelGame::ShowTimeGuide() {
  ImgGameTime->SetActive(true);
  PauseGame(true);
  // From here on RefreshColck no longer writes the guide's copy of the time, which keeps the value
  // it had when the clock was paused.
  StatusManager::TimeGuide.Set(true);
  ImgTimeGuidBg->Show(ImgGameTime, {this, [this] { ContinueGame(); }});
}

}  // namespace kestrine
