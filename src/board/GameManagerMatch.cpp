// What becomes of a pair that the player has picked, and the flow that follows a match.

#include <algorithm>

#include "board/GameManager.h"
#include "engine/audio/AudioKit.h"
#include "engine/core/Log.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/core/TypedEvents.h"
#include "framework/ports/Analytics.h"

namespace kestrine {
namespace {

constexpr float kExplainedLinkSeconds = 0.45f;
// As long as a whole gathering: 0.5 s to the middle and 0.5 s back.
constexpr float kSpiralHold = 1;

bool IsSide(GEnum_Direction direction) {
  using enum GEnum_Direction;
  return direction == Up || direction == Down || direction == Left || direction == Right;
}

}  // namespace

void GameManager::OnTap() {
  Screen().OnCardTapped();
  CancelHintAnimal();  // its line stays, to lead to the second card
}

void GameManager::OnSwipe() { Analytics::Report(GAnalyticKey::Swipe_match, {{"level", LevelManager::PlayingIndex()}}); }

void GameManager::TestPair(CellGameCard& first, CellGameCard& second) {
  if (const auto path = FindLink(Grid(), first.Cell(), second.Cell())) {
    Match(first, second, *path);
  } else {
    Refuse(first, second);
  }
  Screen().OnPairTested();
}

void GameManager::Match(CellGameCard& first, CellGameCard& second, const LinkPath& path) {
  // Settled before the pair is dismissed, so both of its cards still count as active here. Once
  // the flow has stopped, input is not held for this match.
  if (_isFlowing && TooFewCardsToFlow(Grid(), int(ActiveCards().size()))) _isFlowing = false;
  // Each path through `CardFlow` has to give this hold back, at once or after a wait; a path that
  // forgot would leave the board deaf to taps.
  if (_isFlowing) HoldInput();

  CancelHintAction();
  if (Screen().IsTutorial()) {
    ShowLine(path, LinkLines::Look::Numbered, kExplainedLinkSeconds);
  } else {
    ShowLine(path, LinkLines::Look::Linked, kLinkSeconds);
    const std::vector<CellPos> cells = CellsAlong(path);
    TypedEventBus::Send(GEventGetStar{WorldPoints(cells)});
    Log::Info("GameManager调试————线长{}个格子", cells.size());
  }
  SendEvent(GEvent::Game_RestoreHintCountDown);
  first.AniDismiss();
  second.AniDismiss();
  AudioKit::PlaySound(SoundConfig::Eff_CompareSuccess);
  _costHint = true;
  HandleCardDismiss();
}

void GameManager::Refuse(const CellGameCard& first, const CellGameCard& second) {
  // The pair has already failed the normal search. This wider one only chooses the feedback: a
  // failed line and the guide about too many turns, or the guide about no link at all.
  const auto longPath = FindThreeTurnPath(Grid(), first.Cell(), second.Cell());
  Log::Info("GameManager调试————{}", longPath ? "超过三条线连接" : "不可连接");
  for (CellGameCard* card : ActiveCards()) card->AniWrong();
  AudioKit::PlaySound(SoundConfig::Eff_CompareFail);

  const bool beginner = LevelManager::PlayingIndex() < GameConfig::Game_Compare_Fail_Line_Show_Level;
  if (!beginner && !Screen().IsTutorial()) return CancelHintAction();
  if (longPath) ShowLine(*longPath, LinkLines::Look::Failed, kExplainedLinkSeconds);
  SendEvent(longPath ? GEvent::Game_Guide_MoreLink : GEvent::Game_Guide_ErrorLink);
}

// The path is a copy, so what the screen does to it leaves the caller's path alone, and `Match`
// still counts its cells and stars along the link that was found.
void GameManager::ShowLine(LinkPath path, LinkLines::Look look, float seconds) {
  Screen().ReviseLine(path);
  view_->Lines->Show(WorldPoints(path), look, seconds);
}

void GameManager::HideAllLine() {
  if (view_) view_->Lines->HideAllLine();
}

void GameManager::HandleCardDismiss() {
  After(kFlowDelay, [this] {
    const int moves = CardFlow();
    if (moves == 0) return RefreshGrid();
    // The count covers the whole board, so this wait outlasts the longest slide. Five moves give
    // 0.3 + 5 × 0.08 = 0.7 s, while the last of five cards in one line needs 0.3 + 4 × 0.08 = 0.62
    // s.
    After(kSlideSeconds + kSlideStagger * float(moves), [this] { RefreshGrid(); });
  });
}

int GameManager::CardFlow() {
  if (!_isFlowing) {
    // A pair matched in the same instant as this one may have stopped the flow.
    if (holdsInput_) ReleaseInput();
    return 0;
  }
  // A random flow lets go as soon as the usual wait has passed, though one of its lines may take longer.
  const bool random = _playingLevelData.flowDirection == GEnum_Direction::Random;
  // Read before `SlideViews` can raise it below, so a long line in this flow does not lengthen a
  // random flow's own hold.
  const float usualWait = _interactable;
  if (random) {
    // Input may have come back while cards of the previous flow were still sliding. They are put
    // in place first, so that the new slides start from settled cards.
    for (CellGameCard* card : AllCards()) card->CompleteMoves();
  }
  const GEnum_Direction direction = flowCycle_.Next();
  if (direction == GEnum_Direction::Diffusion) return SpiralFlow();
  if (!IsSide(direction)) {
    ReleaseInput();
    return 0;
  }

  BoardGrid grid = Grid();
  const std::vector<CardMove> moves = SlideCards(grid, direction);
  // The wait only grows here: a short flow after a long one keeps the longer hold.
  _interactable = std::max(_interactable, SlideViews(moves));
  After(random ? usualWait : _interactable, [this] { ReleaseInput(); });
  return int(moves.size());
}

int GameManager::SpiralFlow() {
  BoardGrid grid = Grid();
  const std::vector<CardMove> moves = PackAlongSpiral(grid);
  // The cards take their packed cells without a slide; the gathering and the redeal that follow
  // are the visible movement. The move count still goes back to `HandleCardDismiss`, which times
  // the refresh by it.
  JumpViews(moves);
  ShuffeAnim();
  Shuffle();
  After(kSpiralHold, [this] { ReleaseInput(); });
  return int(moves.size());
}

}  // namespace kestrine
