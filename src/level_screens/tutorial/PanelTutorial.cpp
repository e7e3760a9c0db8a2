/*
 * Runs the tutorial level from deal to exit. InitUI hands the board to GameManager and starts the
 * InitGame routine, which deals the cards and lets script_ take over. The end comes either as the
 * Game_TutorialComplete event or as a tap on the skip button; whichever is first sets _isComplete
 * and the other is ignored. Both lead to CompleteTutorial, which closes the screen and sends
 * Home_GameBegin.
 */
#include "level_screens/tutorial/PanelTutorial.h"

#include <utility>

#include "board/GameManager.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TypedEvents.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "level_screens/guides/GuideManager.h"
#include "services/account/NetWorkController.h"

namespace kestrine {
namespace {

constexpr float kSkipButtonSeconds = 0.2f;
constexpr float kApplauseSeconds = 2;
constexpr float kLeaveDelay = 1;

}  // namespace

void PanelTutorial::InitUI() {
  OnClick(BtnSkip, &PanelTutorial::OnBtnSkipClick);
  TypedEventBus::Register<GEventGetStar>(
      this, [this](const GEventGetStar& message) { FlyStars(message.starPointList, Get("ImgSliderStar"), true); });
  RegisterEvent({GEvent::Game_TutorialComplete});
  GameManager::Instance().InitGame(LevelManager::Instance().LoadTutorialLevel(), Board);
  StartRoutine(this, InitGame());
  NetWorkController::GetDataResponse();
}

void PanelTutorial::OnClose() {
  // The script may still hold the input, as it does during the skip animation. Stop gives it back,
  // so the next screen does not open with taps disabled.
  script_.Stop();
  GameManager::Instance().LeaveBoard(Board);
}

Routine PanelTutorial::InitGame() {
  co_await EndOfFrame();
  Analytics::Report(GAnalyticKey::Level_start_tutorrial);
  GuideManager::Instance().CheckGuide();
  Get<Text>("TextGameLevel").SetText(std::to_string(LevelManager::PlayingIndex() + 1));

  GameManager& board = GameManager::Instance();
  board.InitGrid();
  // The cards must be dealt before TutorialSet, which masks them and overwrites their pictures by
  // cell. StartAnim comes last, so the board animates with the scripted pictures already in place.
  board.DealFirst();
  script_.TutorialSet(ImgHandBase);
  board.StartAnim();
}

const CardBoard* PanelTutorial::BoardInPlay() const {
  const GameManager& board = GameManager::Instance();
  return board.Dealt() ? &board : nullptr;
}

void PanelTutorial::ShowSkipBtn() {
  BtnSkip->SetActive(true);
  // From() plays the tween from scale 0 up to the button's present scale.
  tween::Scale(BtnSkip, 0, kSkipButtonSeconds).From();
}

void PanelTutorial::HideSkipBtn() {
  // Switched off at once, so that a tap during the shrinking does not count as a skip.
  BtnSkip->SetInteractable(false);
  tween::Scale(BtnSkip, 0, kSkipButtonSeconds).OnComplete(this, [this] { BtnSkip->SetActive(false); });
}

void PanelTutorial::ProcessMsg(GEvent, const EventMessage&) {
  if (std::exchange(_isComplete, true)) return;
  HideSkipBtn();
  Analytics::Report(GAnalyticKey::Level_Tutorial_Complete);
  Get("EffBigFirework").SetActive(true);
  // The applause takes 2 seconds and CompleteTutorial waits 1 more, so a cleared board closes
  // after about 3 seconds and a skipped one after about 1.
  Delay(this, kApplauseSeconds, [this] { CompleteTutorial(); });
}

void PanelTutorial::OnBtnSkipClick() {
  if (std::exchange(_isComplete, true)) return;
  Analytics::Report(GAnalyticKey::Level_Tutorial_Skip);
  Analytics::Report(GAnalyticKey::click_tutorial_skip);
  Analytics::Report(GAnalyticKey::Level_Tutorial_Complete);
  StatusManager::PopTutorialShow.Set(true);
  script_.TutorialSkipAnim();
  CompleteTutorial();
}

void PanelTutorial::CompleteTutorial() {
  Delay(this, kLeaveDelay, [this] {
    CloseSelf();
    SendEvent(GEvent::Home_GameBegin);
  });
}

}  // namespace kestrine
