#pragma once

#include <functional>
#include <optional>

#include "board/BoardScreen.h"
#include "board/BoardView.h"
#include "board/cards/CardBoard.h"
#include "engine/motion/Actions.h"
#include "framework/core/GameEnums.h"
#include "framework/core/ManagerBase.h"
#include "framework/levels/LevelManager.h"

namespace kestrine {

/// How a level comes to be played.
struct LevelOrigin {
  /// The picture set of an event's day.
  std::optional<int> eventAlbum;
  /// It is a saved game, whose cards have their pictures.
  bool resumed = false;
};

/// The board of a normal level: dealing, matching, the flow, the boosters, and the player's advance after a win.
/// A screen calls `InitGame`, `InitGrid`, `DealFirst` and `StartAnim`, in that order, and `LeaveBoard` as it closes.
class GameManager : public ManagerBase<GameManager, 15000>, public CardBoard {
 public:
  /// Makes it the level in play, and chooses its picture set. `view` lies within the `BoardScreen` that plays it.
  void InitGame(LevelData levelData, BoardView& view, LevelOrigin origin = {});
  /// Makes and lays out the cells, in place of the last level's.
  void InitGrid();
  /// Gives the cards their pictures, unless the level brings its own. A board that is clear already is won.
  void DealFirst();
  /// The cards fly in, with input blocked.
  void StartAnim();
  /// Drops whatever the board was still going to do, and gives back the input that it holds.
  void EndLevel();
  /// Ends the level and lets go of its cells, if `view` is the one in play.
  void LeaveBoard(const BoardView& view);

  LevelData& PlayingLevelData() { return _playingLevelData; }
  bool Dealt() const { return dealt_; }
  bool CardClear() const { return ActiveCards().empty(); }
  /// The cells as a saved game keeps them.
  CellGrid<SavedCell> SavedCells() const;
  /// Null when every card in play has a prop.
  CellGameCard* RandomNoPropCell() const;
  /// The first pair that links. With at most one card left it ends the level instead.
  std::optional<LinkablePair> CheckDeadEnd();

  // Boosters

  void Hint();
  /// False from a hint until the next match: asking again is free.
  bool CostHint() const { return _costHint; }
  bool InHint() const { return _inHint; }
  void SetInHint(bool inHint) { _inHint = inHint; }
  /// Takes down a hint that is on show.
  void CancelHintAction();
  /// Deals the pictures on the board again, while `ShuffeAnim` has the cards in the middle.
  void Shuffle();
  void ShuffeAnim();
  void Cleaner();
  void ChangeTheme(int themeId);
  void ClearAllCard();
  void HideAllLine();

  /// The seconds that a revive gives: the level's time for the share of its cards that is left.
  int ReviveTime() const;
  /// Moves the player on after a win.
  GEnum_Complete NextLevel();
  /// One of the picture sets in use other than `excludeId`; 0 when there is none.
  static int RandomThemeId(int excludeId = -1);
  /// Sends the player's progress to the account server and then restores what it has; `action` runs if that moved
  /// the player on.
  void LoadFbData(Callback<> action);

  void OnBackKey() override { AndroidBackButtton(); }
  int BombTime(const CellGameCard& card) const override;

 private:
  void OnTap() override;
  void OnSwipe() override;
  void TestPair(CellGameCard& first, CellGameCard& second) override;
  void Match(CellGameCard& first, CellGameCard& second, const LinkPath& path);
  void Refuse(const CellGameCard& first, const CellGameCard& second);
  void ShowLine(LinkPath path, LinkLines::Look look, float seconds);
  void CancelHintAnimal();

  void HandleCardDismiss();
  /// Answers the number of cards that moved.
  int CardFlow();
  int SpiralFlow();
  /// The check for a dead end that follows a match.
  void RefreshGrid();

  enum class Deal { Fresh, Keep };
  void RefreshGridImage(Deal deal);
  void DelayShuffel();
  /// A little after a deal, looks whether the board still has a move.
  void CheckDealLater(std::function<void()> then = {});
  bool HasPresetPictures() const;
  int ChooseTheme() const;

  void HoldInput();
  void ReleaseInput();
  /// Runs `action` later, unless the level has ended by then.
  Action After(float seconds, std::function<void()> action);
  BoardScreen& Screen() const;
  void AndroidBackButtton();

  LevelData _playingLevelData;
  LevelOrigin origin_;
  Ref<BoardView> view_;
  /// Owns the level's timed actions.
  Scope level_{this};
  bool dealt_ = false;
  bool holdsInput_ = false;
  Action redeal_;

  std::vector<Ref<CellGameCard>> hinted_;
  bool _costHint = true;
  bool _inHint = false;

  FlowCycle flowCycle_;
  bool _isFlowing = false;
  /// How long input stays blocked after a flow. It grows with the longest slide of the run.
  float _interactable = 0.4f;
};

}  // namespace kestrine
