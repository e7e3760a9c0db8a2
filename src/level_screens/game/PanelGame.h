#pragma once

#include <string>

#include "board/GameManager.h"
#include "engine/motion/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/core/EventParams.h"
#include "framework/core/TypedEvents.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/BoosterStocks.h"
#include "framework/screens/LevelRoutes.h"

namespace kestrine {

class BtnBase;
class StarBar;
class TimeGuide;
struct LevelToPlay;

/// The screen on which a level, or a normal-level day of an event, is played: everything around the board. A won
/// level is followed by the next on the same screen.
class PanelGame : public Panel<PanelGameData>, public BoardScreen, public BoosterStocks {
 public:
  /// The clock, which the level-complete screen lifts above itself and runs down, and the star bar, which it hides.
  Child<Image> ImgGameTime{this, "ImgGameTime"};
  Child<Text> TextTimeCount{this, "TextTimeCount"};
  Child<Image> ImgSliderBg{this, "ImgSliderBg"};

  /// The free-item popup sets it when it has granted a booster, which is used as the popup closes.
  bool FreeItemUsed = false;

  /// Minutes, a colon and two digits of seconds.
  static std::string ClockText(int seconds);

  void RefashProp() override { RefreshAllItmeCount(); }

  const CardBoard* BoardInPlay() const override;
  bool Celebrating() const override;
  void OnCardTapped() override;

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  enum class Stage {
    Starting,     ///< until the cards are dealt
    Playing,      ///< also while paused
    Lost,         ///< until a revive or a restart
    Celebrating,  ///< won, with the next screen still to come
    Won
  };
  struct Booster;

  /// Of the effects that fill the screen.
  static constexpr int kEffectOrder = 110;

  /// The number that the player sees; on an event's day, that of their place in the normal game.
  static int PlayingLevelNumber() { return LevelManager::PlayingIndex() + 1; }
  /// Appends the player's shuffles, hints and gems.
  static EventParams WithStocks(EventParams params);

  // Opening, and the start of each level: PanelGame.cpp
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  bool UseAnimAtion() const override { return false; }
  bool TakesDataAgain() const override { return true; }
  void ProcessMsg(GEvent event, const EventMessage& message) override;
  void WireButtons();
  void Listen();
  void ChanegeBackground();
  void ApplyGreenScreen();
  void SlideBarsIn();
  void Load(LevelToPlay toPlay);
  void Restart(LevelToPlay toPlay);
  Routine StartLevel();
  void SetUpBars();
  void ShowPop();
  void StartGame();
  static void ReportStart();
  void GetStar(const GEventGetStar& message);
  bool IsDailyDay() const { return mData().DailyEventData != nullptr; }
  /// Whether pause, the boosters and the picture-set button do anything now.
  bool TakesCommands() const;

  // The clock: PanelGameClock.cpp
  void StartGameCountDown();
  void StopGameCountDown() { clock_.Stop(); }
  void PauseGame(bool inPanelGame);
  void ContinueGame();
  bool IsOnTop() const;
  void TickLevelTime();
  void TickBomb();
  void TickIdleHint();
  void RestoreHintCountDown();
  void AddTime(int seconds);
  void RefreshColck();
  void ShowTimeGuide();

  // The bottom bar and the pause button: PanelGameBoosters.cpp
  void WireBoosters();
  void OnBoosterClick(const Booster& booster);
  void UseBooster(const Booster& booster);
  void UseShuffle();
  void OfferFreeItem(const Booster& booster);
  void RefreshAllItmeCount();
  /// Once it is unlocked, the cleaner shows its count only while there is a bomb to use it on.
  void RefreshCleanerBadge();
  void CheckGuide();
  void Introduce(const Booster& booster);
  void SetBoomEvent(const GEventSetBoom& message);
  void ShowToastGuide(FunGuideType type);
  void BtnThemeClick();
  void OnBtnPauseClick();

  // Saving, losing and leaving: PanelGameLoss.cpp
  bool OwnsSavedGame() const;
  void Save();
  void DiscardSave();
  void SaveUnlessLost();
  void LevelFail(const GEventGameFail& message);
  /// Answers how long the show takes.
  float ShowFailure(GEnum_Fail failType);
  static void PlayEffect(std::string_view name);
  void OfferRevive(GEnum_Fail failType);
  void ReviveWithTime();
  void ReviveFromBomb();
  void PlayOn();
  void QuitWithOutSave();
  void LeaveForEventMap();

  // Winning: PanelGameWin.cpp
  void LevelComplete();
  Routine CelebrateWin();
  PanelLevelCompleteData TallyStars() const;
  void ReportWin(const PanelLevelCompleteData& result) const;
  void KeepWin(PanelLevelCompleteData& result);
  void OpenDayReward();
  void OnLevelCompleteClose(const GEventGameComplete& message);

  Child<BoardView> Board{this, "BoardView"};
  Child<StarBar> Stars{this, "ImgSliderBg"};
  Child<TimeGuide> ImgTimeGuidBg{this, "ImgTimeGuidBg"};
  Child<BtnBase> BtnGameHint{this, "BtnGameHint"};
  Child<BtnBase> BtnGameCleaner{this, "BtnGameCleaner"};
  Child<> EffBigFirework{this, "EffBigFirework"};

  GameManager& _gameManager = GameManager::Instance();
  Stage stage_ = Stage::Starting;
  /// Owns what is timed within one level.
  Scope level_{this};
  Tween opening_;
  Action clock_;
  Tween hintWobble_;
  /// The seconds left of a timed level.
  int _countDown = 0;
  /// Ticks since the player last acted.
  int _hintCountDown = 0;
  /// Earned, and still on their way to the bar.
  int starsInFlight_ = 0;
  /// From a failure until the revive popup has closed.
  bool _Failed = false;
  bool _dontSave = false;
  Vec2 BoomPostion{0};
};

}  // namespace kestrine
