// The rise of the board, and what its timers watch: the three lines and the bombs.

#include "daily/rising/PanelEndlessGame.h"
#include "engine/motion/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

constexpr float kScrollSeconds = 200;
constexpr float kBombSeconds = 1;
constexpr float kReportSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.7f;
constexpr int kBlinks = 20;

float HeightOf(const Node& node) { return node.CanvasPosition().y; }

bool InputOpen() { return UIManager::Instance().GetPointEnable(); }

}  // namespace

// The way back into play after a pause or a revival. It does nothing unless the day is being
// played and this panel is on top, and it waits for as long as input is blocked. The wait calls
// this method again, so the stage and the top panel are checked afresh.
void PanelEndlessGame::ContinueGame() {
  if (stage_ != Stage::Playing || UIManager::Instance().TopPanel() != this) return;
  if (!InputOpen()) {
    // No event tells of the blocker going.
    Chain(attempt_).WaitUntil(InputOpen).Call([this] { ContinueGame(); }).StartAs(resume_);
  } else if (TargetsFinished()) {
    LevelComplete();  // the last pair was tapped in the frame in which the day was lost
  } else {
    StartGameCountDown();
  }
}

void PanelEndlessGame::StartGameCountDown() {
  // A second start while the timers run would double them, so it is ignored until
  // StopGameCountDown.
  if (std::exchange(_onCountDown, true)) return;
  CountDown(kScrollSeconds, &PanelEndlessGame::BoardScroll);
  CountDown(kBombSeconds, &PanelEndlessGame::BombCountDown);
  CountDown(kReportSeconds, &PanelEndlessGame::GameReport);
}

void PanelEndlessGame::StopGameCountDown() {
  _onCountDown = false;
  timers_.Reset();
}

void PanelEndlessGame::CountDown(float duration, void (PanelEndlessGame::*tick)()) {
  if (!_onCountDown) return;  // the first tick of an earlier timer has lost the day
  // The tick comes before the wait, so each timer ticks at its start and then once per duration.
  Chain(timers_).Call([this, tick] { (this->*tick)(); }).Wait(duration).Repeat().Start();
}

// Moves the board at a steady speed in one long tween, and the next tick starts another from
// wherever the board then stands. From height 50 at a speed of 10, it reaches 2050 after 200
// seconds. The lowered difficulty is read here, so a change counts from the next start.
void PanelEndlessGame::BoardScroll() {
  const float speed = _endlessGameManager.PlayingLevelData().speed -
                      GameConfig::Game_lower_Difficulty_Daily_Speed * float(_isLowerDifficuly);
  const float from = ImgBoadCardScroll->AnchoredPosition().y;
  tween::Value(timers_, from, from + speed * kScrollSeconds, kScrollSeconds, [this](float height) {
    ImgBoadCardScroll->SetAnchoredPosition({0, height});
  }).SetEase(Ease::Linear);
}

void PanelEndlessGame::GameReport() {
  WatchDeadLine();
  WatchBirthLine();
}

float PanelEndlessGame::RowHeight(int row) const { return HeightOf(_endlessGameManager.CardBgAt({row, 0})); }

void PanelEndlessGame::WatchDeadLine() {
  const int row = _endlessGameManager.TopActiveCardRow();
  if (row < 0) return;
  // Measured from the upper edge of the top active row. With cells 100 high and the line at 800, a
  // row centred at 700 leaves 50, which warns; one centred at 760 leaves -10, which loses the day.
  const float room = HeightOf(ImgDeadLine) - (RowHeight(row) + _cellHight / 2);
  FailWarring(room < _cellHight);
  if (room < 0) LevelFail({GEnum_Fail::Dead});
}

void PanelEndlessGame::WatchBirthLine() {
  // The lower edge of the last row. Once it has risen past the birth line, one row is added per
  // report.
  const float bottom = RowHeight(_endlessGameManager.Rows() - 1) - _cellHight / 2;
  if (bottom > HeightOf(ImgBirthLine)) InitOneLine(/*blankLine=*/false, /*moveUp=*/false);
}

void PanelEndlessGame::BombCountDown() {
  for (CellGameCard* bomb : _endlessGameManager.BombGameCardList()) {
    if (HeightOf(*bomb) > HeightOf(ImgBombSetUpLine)) bomb->SetBombSetUp(true);
    bomb->OnBombCountDown();
  }
}

void PanelEndlessGame::FailWarring(bool on) {
  // WatchDeadLine calls this at each report, so an unchanged state must not restart the blinking.
  if (std::exchange(_onWarringShow, on) == on) return;
  _warringAni.Kill();
  ImgWorring->SetGroupAlpha(0);
  if (!on) return;
  _warringAni = tween::FadeGroup(ImgWorring, 1, kBlinkSeconds);
  // 20 fades of 0.7 seconds take 14 seconds, and the even number ends on invisible. Clearing the
  // flag then lets the next report start the blinking again if the danger remains.
  _warringAni.SetLoops(kBlinks, Loop::Yoyo).OnComplete(this, [this] { FailWarring(false); });
}

}  // namespace kestrine
