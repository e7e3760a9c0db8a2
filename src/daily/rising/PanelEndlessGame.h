#pragma once

#include <vector>

#include "board/BoardScreen.h"
#include "daily/events/CellTarget.h"
#include "daily/rising/EndlessGameManager.h"
#include "engine/motion/Routine.h"
#include "engine/widgets/Button.h"
#include "framework/core/TypedEvents.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/DailyRoutes.h"

namespace kestrine {

/// The screen of a rising-board day. The board climbs a shaft towards the dead line while new rows are born below it,
/// and the day is won when enough cards of each target picture have been cleared.
class PanelEndlessGame : public Panel<PanelEndlessGameData>, public BoardScreen {
 public:
  const CardBoard* BoardInPlay() const override;
  std::optional<std::vector<Target>> Targets() const override;
  bool Celebrating() const override { return stage_ == Stage::Celebrating; }

 private:
  enum class Stage {
    Starting,  ///< until the first rows are dealt
    Playing,   ///< also while another screen pauses it
    Failed,
    Reviving,     ///< sinking, with input blocked
    Celebrating,  ///< won, with the reward screen still to come
    Won
  };

  struct TargetData {
    Ref<CellTarget> cellTarget;
    int imgId = 0;
    int targetCount = 0;
    int count = 0;

    int Left() const { return targetCount - count; }
    bool Finished() const { return Left() <= 0; }
  };

  /// Of the effects that fill the screen.
  static constexpr int kEffectOrder = 110;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  bool UseAnimAtion() const override { return false; }
  void ProcessMsg(GEvent event, const EventMessage& message) override;
  void OnBtnPauseClick();
  void WireCheats();

  // Setting a board up.

  bool HasDay() const;
  void StartBoard();
  void InitLevelData();
  Routine InitGame();
  void LayoutGrid();
  void InitOneLine(bool blankLine, bool moveUp);
  void GrowBoard(float height);

  // The targets.

  void InitTarget();
  void GetTarget(const GEventGetTarget& message);
  bool TargetsFinished() const;

  // The rise and its timers.

  void ContinueGame();
  void StartGameCountDown();
  void StopGameCountDown();
  void CountDown(float duration, void (PanelEndlessGame::*tick)());
  void BoardScroll();
  void GameReport();
  void WatchDeadLine();
  void WatchBirthLine();
  void BombCountDown();
  void FailWarring(bool on);
  /// The canvas height of the middle of a row.
  float RowHeight(int row) const;

  // How a day ends, or goes on after all.

  void LevelComplete();
  void OpenDayReward();
  void LevelFail(const GEventGameFail& gameFailEvent);
  void OfferRevive(GEnum_Fail failType);
  Routine Revive();
  void BombRevive();
  void DestroyOneLine();
  void RemoveAllBomb();
  void Restart();
  void Quit();
  void LeaveForEventMap();
  /// Stops everything that the board in play has under way.
  void EndBoard();

  Child<Button> BtnNavBack{this, "BtnNavBack"};
  Child<> Tower{this, "Tower"};
  Child<> LayoutTarget{this, "LayoutTarget"};
  Child<> ImgBoadCardScroll{this, "ImgBoadCardScroll"};
  Child<> ImgBoardCardBgBg{this, "ImgBoardCardBgBg"};
  Child<> ImgBoardCardBg{this, "ImgBoardCardBg"};
  Child<> ImgDeadLine{this, "ImgDeadLine"};
  Child<> ImgBombSetUpLine{this, "ImgBombSetUpLine"};
  Child<> ImgBirthLine{this, "ImgBirthLine"};
  Child<> ImgWorring{this, "ImgWorring"};
  Child<> EffBigFirework{this, "EffBigFirework"};

  EndlessGameManager& _endlessGameManager = EndlessGameManager::Instance();
  Stage stage_ = Stage::Starting;
  /// Owns what ends with one attempt at the day.
  Scope attempt_{this};
  /// Owns the three timers and the rise, from a start to the next stop.
  Scope timers_{this};
  Action resume_;
  bool _onCountDown = false;
  float _cellHight = 0;
  /// How many steps slower than the day's speed the board rises.
  int _isLowerDifficuly = 0;
  std::vector<TargetData> _targetDataList;
  bool _onWarringShow = false;
  Tween _warringAni;
};

}  // namespace kestrine
