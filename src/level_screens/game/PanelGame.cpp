// Opening the screen, and the start of each level on it.

#include "level_screens/game/PanelGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TestManager.h"
#include "framework/effects/ParticleManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "level_screens/game/LevelToPlay.h"
#include "level_screens/game/StarBar.h"
#include "level_screens/guides/GuideManager.h"
#include "services/account/NetWorkController.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

constexpr float kBarTravel = 450;
constexpr float kBarSeconds = 1;
/// The bars stand still for a moment before the cards come.
constexpr float kBarsRest = 1;
constexpr int kDefaultBackground = 5;
/// Each of the first levels has a start event of its own.
constexpr int kNumberedStarts = 15;
constexpr int kTimeGuideIndex = 1;

constexpr float kStarsCountAfter = 1;
constexpr float kFillSeconds = 1;
constexpr int kLongLink = 4;
constexpr int kFirstLevelFactor = 2;

// At least 1, because CapScore divides by it and a level may count no cards.
int FullScore(const LevelData& level) { return std::max(1, level.cardCount * GameConfig::Game_Total_Multi); }

/// Keeps the score within the bar, and answers the fill that it had reached, which may be above 1.
float CapScore(LevelData& level) {
  // Taken before the cap: a score of 250 with a full score of 200 answers 1.25 and leaves 200 in
  // the level.
  const float fill = float(level.score) / float(FullScore(level));
  level.score = std::min(level.score, FullScore(level));
  return fill;
}

}  // namespace

EventParams PanelGame::WithStocks(EventParams params) {
  params.emplace_back("shuffle", std::to_string(StatusManager::Shuffle()));
  params.emplace_back("hint", std::to_string(StatusManager::Hint()));
  params.emplace_back("gem", std::to_string(StatusManager::Coin()));
  return params;
}

void PanelGame::OnInit() {
  ChanegeBackground();
  Log::Info("start");
}

void PanelGame::OnOpen() {
  const TestManager& test = TestManager::Instance();
  // Written into the panel's data, because Choose reads the requested level from there.
  if (test.useTestConfig && test.totalLevelIndex > 0) mData().totalLevelIndex = test.totalLevelIndex;
  Get("CheatObject").SetActive(!test.product);
  ParticleManager::ChangeSortingOrder(EffBigFirework, kEffectOrder);
  WireButtons();
  Listen();
  FreeItemUsed = false;
  ApplyGreenScreen();
  // The level data is refreshed before Choose loads from it. Load hands the level to the board,
  // SetUpBars then reads its score and time, and the cards wait until the bars have slid in.
  LevelManager::Instance().RefreshLevelDataGroup();
  Load(LevelToPlay::Choose(mData()));
  SetUpBars();
  SlideBarsIn();
}

void PanelGame::OnClose() {
  // Dropping the level's scope first keeps its delayed work, such as stars still to be counted,
  // from running on a closed screen.
  level_.Reset();
  StopGameCountDown();
  // SlideBarsIn turns input off and turns it on again only when the slide completes. A screen
  // closed during the slide has to do that here, or input would stay off.
  if (opening_.Playing()) UIManager::Instance().SetPointEnable(true);
  // The save comes before the board is left, while the board still holds this level.
  Save();
  _gameManager.LeaveBoard(Board);
  if (IsDailyDay()) OwedReward::EventDay.Grant();  // a day that was won, and left before its reward screen
}

void PanelGame::WireButtons() {
  WireBoosters();
  OnClick(Get<Button>("BtnGamePause"), &PanelGame::OnBtnPauseClick);
  OnClick(Get<Button>("BtnGameTheme"), &PanelGame::BtnThemeClick);

  OnClick(Get<Button>("BtnCheatNext"), [this] {
    _gameManager.ClearAllCard();
    SendEvent(GEvent::Game_LevelComplete);
  });
  for (const auto& [button, cause] :
       {std::pair{"BtnBoomFailed", GEnum_Fail::Bomb}, {"BtnTimerFailed", GEnum_Fail::TimeOut}}) {
    OnClick(Get<Button>(button), [this, cause = cause] {
      _gameManager.HideAllLine();
      TypedEventBus::Send(GEventGameFail{cause});
    });
  }
}

void PanelGame::Listen() {
  using enum GEvent;
  RegisterEvent({Game_LevelComplete, Game_QuitWithOutSave, Game_Replay, Game_Revive, Game_Bomb_Revive,
                 Game_RefreshBtnCount, Game_To_PausePanel, Game_UseShuffle, Game_RestoreHintCountDown, Game_Continue,
                 Game_Guide_MoreLink, Game_Guide_ErrorLink, Test_GreenScreen, UI_OpenPanel, UI_ClosePanel, UI_Guide});
  TypedEventBus::Register<GEventGameComplete>(this, [this](const auto& message) { OnLevelCompleteClose(message); });
  TypedEventBus::Register<GEventGameFail>(this, [this](const auto& message) { LevelFail(message); });
  TypedEventBus::Register<GEventGetStar>(this, [this](const auto& message) { GetStar(message); });
  TypedEventBus::Register<GEventChangeBg>(this, [this](const auto&) { ChanegeBackground(); });
  TypedEventBus::Register<GEventSetBoom>(this, [this](const auto& message) { SetBoomEvent(message); });
}

void PanelGame::ProcessMsg(GEvent event, const EventMessage&) {
  using enum GEvent;
  switch (event) {
    case Game_LevelComplete:
      return LevelComplete();
    case Game_QuitWithOutSave:
      return QuitWithOutSave();
    case Game_Replay:
      // A replay takes the level from its beginning and does not look at the saved game.
      return Restart(LevelToPlay::Fresh(mData()));
    case Game_Revive:
      return ReviveWithTime();
    case Game_Bomb_Revive:
      return ReviveFromBomb();
    case Game_Continue:
      return PlayOn();
    case Game_RefreshBtnCount:
      return RefreshAllItmeCount();
    case Game_To_PausePanel:
      return OnBtnPauseClick();
    case Game_UseShuffle:
      return UseShuffle();
    case Game_RestoreHintCountDown:
      return RestoreHintCountDown();
    case Game_Guide_MoreLink:
      return ShowToastGuide(FunGuideType::moreLink);
    case Game_Guide_ErrorLink:
      return ShowToastGuide(FunGuideType::missLink);
    case Test_GreenScreen:
      return ApplyGreenScreen();
    case UI_OpenPanel:
      // False pauses only if another panel is now on top; the true passed for a guide pauses even
      // with this screen on top.
      return PauseGame(false);
    case UI_Guide:
      return PauseGame(true);
    case UI_ClosePanel:
      return ContinueGame();
    default:
      return;
  }
}

void PanelGame::ChanegeBackground() {
  const ThemeManager& themes = ThemeManager::Instance();
  Get<Image>("ImgBaseBg").SetSprite(themes.GetUseBg());
  Get("ImgDefaultBg").SetActive(themes.GetBGThemeId() == kDefaultBackground);
}

void PanelGame::ApplyGreenScreen() { Get("ImgGreenScreen").SetActive(TestManager::Instance().useGreenScreenConfig); }

void PanelGame::SlideBarsIn() {
  // Input stays off for the slide and the rest after it, two seconds together, so nothing can be
  // pressed before the level starts.
  UIManager::Instance().SetPointEnable(false);
  opening_.Kill();
  Sequence slide(this);
  for (const auto& [name, from] : {std::pair{"ImgTopHolder", kBarTravel}, {"ImgBottomHolder", -kBarTravel}}) {
    Get(name).SetAnchoredPosition({0, from});
    slide.Insert(0, tween::AnchorPosY(Get(name), 0, kBarSeconds));
  }
  opening_ = slide.Wait(kBarsRest).OnComplete(this, [this] {
    StartRoutine(level_, StartLevel());
    UIManager::Instance().SetPointEnable(true);
  });
}

void PanelGame::Load(LevelToPlay toPlay) {
  // Resetting the scope cancels what the last level still had under way, such as a delayed star
  // count that would otherwise add to the new level's score. Those delays are also what lowers
  // starsInFlight_, so it has to be zeroed below.
  level_.Reset();
  StopGameCountDown();
  stage_ = Stage::Starting;
  _Failed = _dontSave = false;
  starsInFlight_ = 0;
  _countDown = toPlay.secondsLeft;
  _gameManager.InitGame(std::move(toPlay.level), Board, toPlay.origin);
}

void PanelGame::Restart(LevelToPlay toPlay) {
  // The bars are already in place, so a restart goes straight to StartLevel without the slide.
  Load(std::move(toPlay));
  StartRoutine(level_, StartLevel());
}

Routine PanelGame::StartLevel() {
  co_await EndOfFrame();  // the screen that asked for the level has closed by then
  GuideManager::Instance().CheckGuide();
  // On the first level this repeats what OnOpen did, but a restart reaches the bars only here.
  SetUpBars();
  // The grid has to exist before StartGame, whose first tick may pick a card to carry a bomb.
  _gameManager.InitGrid();
  ShowPop();
  StartGame();
  _gameManager.StartAnim();
  CheckGuide();
  NetWorkController::PostDataResponse();
}

void PanelGame::SetUpBars() {
  const std::string number = std::to_string(PlayingLevelNumber());
  Get<Text>("TextLevelCount").SetText(IsDailyDay() ? "" : "Lv " + number);
  Get<Text>("TextGameLevel").SetText(number);
  // CapScore also trims the score stored in the level, so a resumed game cannot begin above the
  // full score.
  Stars->Reset(CapScore(_gameManager.PlayingLevelData()), !IsDailyDay());
  // A level without a countdown has 0 here and hides the clock. RefreshColck can show it but does
  // not hide it.
  ImgGameTime->SetActive(_countDown > 0);
  RefreshColck();
  RefreshAllItmeCount();
  EffBigFirework->SetActive(false);
}

void PanelGame::ShowPop() {
  AdManager::Instance().ShowBanner();
  UIManager& ui = UIManager::Instance();
  // At most one branch below runs at a level start, and each sets a stored flag that keeps it from
  // running again. The levels are compared for equality, so a player already past one does not get
  // its popup later.
  const int level = PlayingLevelNumber();
  const bool signInOffered = StatusManager::PopFBLoginShow();
  if (level == GameConfig::Pop_FBLog_Show_Level && !signInOffered && !StatusManager::GameFBLoginAwardGet()) {
    StatusManager::PopFBLoginShow.Set(true);
  } else if (level == GameConfig::Pop_Rate_Show_Level && !StatusManager::PopRateShow()) {
    ui.OpenUI(Routes::PanelPopGift, UILevel::PopUI, {.type = AwardType::RateUs});
    StatusManager::PopRateShow.Set(true);
  } else if (level == GameConfig::Icon_Show_FB_Login && !signInOffered) {
    ui.OpenUI(Routes::PanelPopFBLogin, UILevel::PopUI);
    StatusManager::PopFBLoginShow.Set(true);
  }
}

void PanelGame::ReportStart() {
  const int index = LevelManager::PlayingIndex();
  Analytics::Report(GAnalyticKey::Level_start, WithStocks({{"level", index}}));
  // The index counts from 0 and the event's suffix from 1: index 0 reports suffix 1, and index 14,
  // the last one numbered, reports 15.
  if (index < kNumberedStarts) Analytics::Report(fmt::format("{}_{}", GAnalyticKey::Level_start, index + 1));
}

void PanelGame::StartGame() {
  ReportStart();
  // Set before ContinueGame, because the clock does not start in any other stage.
  stage_ = Stage::Playing;
  // One tick, which plants the level's bomb; then the clock waits for the player's first move.
  RestoreHintCountDown();
  ContinueGame();
  StopGameCountDown();
  _gameManager.DealFirst();
  // Shown once, to a player whose highest index is 1, the second level.
  if (!StatusManager::TimeGuide() && LevelManager::HighestIndex() == kTimeGuideIndex) ShowTimeGuide();
}

void PanelGame::GetStar(const GEventGetStar& message) {
  const int points = int(message.starPointList.size());
  FlyStars(message.starPointList, Stars->ImgSliderStar, points > kLongLink);

  // The first level pays double: a chain of 3 points earns 6 stars.
  const int earned = LevelManager::PlayingIndex() == 0 ? points * kFirstLevelFactor : points;
  starsInFlight_ += earned;
  // The score grows only when the stars reach the bar, a second later. Until then they are held in
  // starsInFlight_, which a count of the stars earned so far has to include. The delay belongs to
  // the level's scope, so a restart discards it.
  Delay(level_, kStarsCountAfter, [this, earned] {
    LevelData& level = _gameManager.PlayingLevelData();
    starsInFlight_ -= earned;
    level.score += earned;
    Stars->FillTo(CapScore(level), kFillSeconds);
  });
}

// Null until the cards are dealt, so callers have to check it.
const CardBoard* PanelGame::BoardInPlay() const { return _gameManager.Dealt() ? &_gameManager : nullptr; }

// The card count matters only while playing. Before the deal, or after a loss, a nearly empty
// board is not a win.
bool PanelGame::Celebrating() const {
  // The win is certain from the last match on, half a second before the board reports it.
  return stage_ == Stage::Celebrating || (stage_ == Stage::Playing && _gameManager.ActiveCards().size() < 2);
}

// Commands stop with the last match, although the stage is still Playing at that point.
bool PanelGame::TakesCommands() const { return stage_ == Stage::Playing && !Celebrating(); }

}  // namespace kestrine
