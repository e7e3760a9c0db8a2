/*
 * Holds the rules of the rising board while a screen sizes and places its cells. `InitGame` clears
 * the old board and stores the level, after which `InitOneLine` appends rows and `DealCard` fills
 * them from that level's odds and pictures. `TestPair` judges two chosen cards, and a match draws
 * its line, dismisses both and schedules `CardFlow`. The delayed falls belong to `board_`, so
 * leaving the board cancels them.
 */
#include "daily/rising/EndlessGameManager.h"

#include <utility>

#include "board/GameManager.h"
#include "engine/audio/AudioKit.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/widgets/Line.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/core/Utils.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

constexpr int kBorderCells = 2;
/// Bombs lie this close to a side, where a link round the border may reach them.
constexpr int kBombColumns = 2;

}  // namespace

void EndlessGameManager::InitGame(EndlessLevelData levelData, Holders holders) {
  // Must run while `holders_` still names the old nodes, since it clears the lines drawn there.
  LeaveBoard();
  _playingLevelData = std::move(levelData);
  holders_ = std::move(holders);
  // An unknown theme is replaced by a random one in the manager's own copy, so the cards of one
  // game share a theme and the caller's data is untouched.
  if (!ThemeManager::Instance().FindTheme(_playingLevelData.themeId)) {
    _playingLevelData.themeId = GameManager::RandomThemeId();
  }
}

void EndlessGameManager::LeaveBoard() {
  // Pending falls are dropped before the rows go, so none runs on an emptied board.
  board_.Reset();
  RemoveAllRows();
  if (holders_.lines) holders_.lines->DestroyChildren();
}

void EndlessGameManager::InitOneLine(bool blankLine) {
  // A level with 7 columns gets 9 cells: cards go into columns 1 to 7, while 0 and 8 stay empty.
  AddRow(_playingLevelData.column + kBorderCells, *holders_.slots, *holders_.cards);
  if (blankLine) return;
  const int lowerDifficultyCount = LowerDifficultyCount();
  for (int column = 1; column <= _playingLevelData.column; ++column) {
    const CellPos cell{Rows() - 1, column};
    CardBgAt(cell).SetCardBg(GEnum_CardBg::Normal);
    DealCard(CardAt(cell), lowerDifficultyCount);
  }
}

int EndlessGameManager::LowerDifficultyCount() const {
  if (!_playingLevelData.isLowerDifficult) return 0;
  // The choice is a stored preference and may name no event: that eases nothing.
  const std::vector<DailyEventData*>& events = ThemeManager::Instance().DailyEventDataList();
  const int selected = StatusManager::DailyEventSelect();
  if (selected < 0 || selected >= int(events.size())) return 0;
  return events[selected]->lowerDifficultCount;
}

void EndlessGameManager::DealCard(CellGameCard& card, int lowerDifficultyCount) {
  const EndlessLevelData& level = _playingLevelData;
  card.SetLowerDifficultyCount(lowerDifficultyCount);  // before a bomb, which takes its time from it
  // The card's kind has to be set before `MayCarryBomb` reads it.
  card.SetCard(Utils::RandomBool(level.memoryCardProbability) ? GEnum_Card::Memory : GEnum_Card::Normal);
  if (MayCarryBomb(card) && Utils::RandomBool(level.bombProbability)) {
    card.SetProp(GEnum_Prop::Bomb);
    card.SetBombSetUp(false);  // until the board has carried it into view
  }
  card.SetThemeId(level.themeId);
  // Needs a non-empty picture list; `PanelEndlessGame::HasDay` checks this before a board is
  // started.
  card.SetImgId(level.imgIdList.at(Random::Range(0, int(level.imgIdList.size()))));
}

// With 7 columns, a bomb may lie in columns 1, 2, 6 and 7; with 4 or fewer, in each of them.
// Memory cards are ruled out, and so is a second bomb while one is on the board.
bool EndlessGameManager::MayCarryBomb(const CellGameCard& card) const {
  const bool nearSide = card.Column() <= kBombColumns || card.Column() > _playingLevelData.column - kBombColumns;
  return card.Card() == GEnum_Card::Normal && nearSide && BombGameCardList().empty();
}

bool EndlessGameManager::DestroyOneLine() {
  if (!HasCard(Rows() - 1)) return false;
  RemoveLastRow();
  return true;
}

bool EndlessGameManager::HasCard(int row) const {
  for (int column = 0; column < Columns(); ++column) {
    if (CardAt({row, column}).Card() != GEnum_Card::None) return true;
  }
  return false;
}

int EndlessGameManager::TopActiveCardRow() const {
  for (int row = 0; row < Rows(); ++row) {
    if (HasCard(row)) return row;
  }
  return -1;
}

std::vector<CellGameCard*> EndlessGameManager::MemoryGameCardList() const {
  std::vector<CellGameCard*> cards = ActiveCards();
  std::erase_if(cards, [](const CellGameCard* card) { return card->Card() != GEnum_Card::Memory; });
  return cards;
}

int EndlessGameManager::BombTime(const CellGameCard& card) const {
  const float longer = GameConfig::Game_Lower_Difficulty_Daily_Bomb * float(card.LowerDifficultyCount());
  // The extra time loses its fraction before it is added: if the setting were 2.5, a count of 3
  // would add 7, not 7.5.
  return GameConfig::Game_Endless_Prop_Bomb_time + int(longer);
}

void EndlessGameManager::OnMemoryCardTapped() {
  for (CellGameCard* card : MemoryGameCardList()) card->OnMysteryCardHide();
}

void EndlessGameManager::OnCardVanishing(CellGameCard& card) { TypedEventBus::Send(GEventGetTarget{card}); }

// An unlinked pair stays on the board and just plays its failure. A linked one sends the hint
// countdown event, and the cards above or beside it move later, through `HandleCardDismiss`.
void EndlessGameManager::TestPair(CellGameCard& first, CellGameCard& second) {
  const std::optional<LinkPath> path = FindLink(Grid(), first.Cell(), second.Cell());
  if (!path) {
    first.AniWrong();
    second.AniWrong();
    AudioKit::PlaySound(SoundConfig::Eff_CompareFail);
    return;
  }
  ShowLine(*path, kLinkSeconds);
  SendEvent(GEvent::Game_RestoreHintCountDown);
  first.AniDismiss();
  second.AniDismiss();
  AudioKit::PlaySound(SoundConfig::Eff_CompareSuccess);
  HandleCardDismiss();
}

void EndlessGameManager::ShowLine(const LinkPath& path, float seconds) {
  holders_.lines->DestroyChildren();
  auto& line = Layouts::Instantiate<Line>("EndlessLinkLine", *holders_.lines);
  line.SetWorldPoints(WorldPoints(path));
  // The timer belongs to the line itself, so a line cleared early by the next match takes its
  // timer along and the captured reference isn't used afterwards.
  Delay(line, seconds, [&line] { line.Destroy(); });
}

void EndlessGameManager::HandleCardDismiss() {
  // Each match schedules a fall of its own, so two quick matches lead to two.
  Delay(board_, kFlowDelay, [this] { CardFlow(); });
}

void EndlessGameManager::CardFlow() {
  BoardGrid grid = Grid();
  // The level chooses the direction, and the resulting slides go to `SlideViews` so that the views
  // follow the cards.
  SlideViews(SlideCards(grid, _playingLevelData.flowDirection), Ease::Linear);
}

}  // namespace kestrine
