// A level's start and end on the board, and the deals.

#include "board/GameManager.h"

#include <algorithm>
#include <utility>

#include "board/rules/Deal.h"
#include "engine/core/Log.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/Utils.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

constexpr float kFlyInSeconds = 0.5f;
constexpr float kFlyInHold = 0.6f;
constexpr float kLastCardLeaves = 0.3f;
constexpr float kRedealSeconds = 1;
// Counted from the deal. A redeal changes the pictures 0.5 s into its animation, so its check
// falls at 1.55 s, when the 1 s animation is over.
constexpr float kDealCheckDelay = 1.05f;
/// A board that is still stuck after these is found by the check that follows every deal.
constexpr int kDealAttempts = 50;

int Roll(int low, int high) { return Random::Range(low, high); }

}  // namespace

void GameManager::InitGame(LevelData levelData, BoardView& view, LevelOrigin origin) {
  // A board still in play is given up first, along with its timed actions and its hold on input.
  if (view_) LeaveBoard(*view_);
  view_ = view;
  origin_ = origin;
  _playingLevelData = std::move(levelData);
  _inHint = false;
  _costHint = true;
  ThemeManager::Instance().CheckEvents();
  // Written back into the level data, where InitGrid reads it for the cards.
  _playingLevelData.themeId = ChooseTheme();
  _isFlowing = _playingLevelData.flowDirection != GEnum_Direction::None;
  flowCycle_ = FlowCycle(_playingLevelData.flowDirection, Roll);
}

// An event's album wins over everything. Past index 0, a picture set that is unknown or not in use
// gives way to a random one; at index 0 the level keeps its own, in use or not.
int GameManager::ChooseTheme() const {
  const ThemeData* theme = ThemeManager::Instance().GetThemeData(_playingLevelData.themeId);
  if (origin_.eventAlbum) return *origin_.eventAlbum;
  if (LevelManager::PlayingIndex() > 0 && !(theme && theme->onUse)) return RandomThemeId();
  return theme ? theme->id : _playingLevelData.themeId;
}

int GameManager::RandomThemeId(int excludeId) {
  std::vector<int> inUse;
  for (const ThemeData* theme : ThemeManager::Instance().ThemeDataList()) {
    if (theme->onUse && theme->id != excludeId) inUse.push_back(theme->id);
  }
  if (inUse.empty()) return 0;
  // Roll leaves out its upper end, so the index stays within the list, which is not empty here.
  const int id = inUse[Roll(0, int(inUse.size()))];
  Log::Info("GameManager调试————随机id找到,ID:{}", id);
  return id;
}

void GameManager::InitGrid() {
  const LevelData& level = _playingLevelData;
  RemoveAllRows();
  for (int row = 0; row < level.row; ++row) AddRow(level.column, view_->ImgBoardCardBgBg, view_->ImgBoardCardBg);
  // LayoutGrid sizes the glass by these backgrounds, so they are set before it runs.
  for (const CellGameCard* card : AllCards()) {
    CardBgAt(card->Cell()).SetCardBg(level.cardBgDataArr[card->Row()][card->Column()].cardBg);
  }
  // Before the props: a bomb's guide wants to know where its card is.
  view_->LayoutGrid(*this);

  for (CellGameCard* card : AllCards()) {
    const CardData& data = level.cardDataArr[card->Row()][card->Column()];
    card->SetThemeId(level.themeId);
    // An empty cell gets the picture set and nothing else; its background was set above.
    if (data.card == GEnum_Card::None) continue;
    card->SetCard(data.card);
    card->SetImgId(data.imgId);
    card->SetProp(data.prop);
    if (data.countdown > 0) card->SetBombCountDown(data.countdown);
  }
}

void GameManager::StartAnim() {
  HoldInput();
  for (CellGameCard* card : ActiveCards()) card->FlyIn(kFlyInSeconds);
  view_->FadeIn(kFlyInSeconds);
  // Waits 0.1 s longer than the cards fly. If the level ends first this action is dropped, and
  // EndLevel gives the input back instead.
  After(kFlyInHold, [this] {
    Utils::CleanRAM();
    ReleaseInput();
  });
}

void GameManager::EndLevel() {
  level_.Reset();
  if (holdsInput_) ReleaseInput();
  CancelHintAction();
  ClearSelection();
}

void GameManager::LeaveBoard(const BoardView& view) {
  // A screen may close after another has put its own board in play; this keeps the late call from
  // tearing down the new one.
  if (view_.Get() != &view) return;
  EndLevel();
  HideAllLine();
  view_->Release();
  RemoveAllRows();
  view_ = nullptr;
  dealt_ = false;
}

// Picture 0 stands for a card that has not been given one. A single card with another value is
// enough to make DealFirst leave the pictures alone.
bool GameManager::HasPresetPictures() const {
  return origin_.resumed ||
         std::ranges::any_of(ActiveCards(), [](const CellGameCard* card) { return card->ImgId() != 0; });
}

void GameManager::DealFirst() {
  dealt_ = true;
  if (ActiveCards().size() < 2) {
    CheckDeadEnd();
    return;
  }
  if (!HasPresetPictures()) RefreshGridImage(Deal::Fresh);
  CheckDealLater();
}

void GameManager::RefreshGridImage(Deal deal) {
  // The attempts work on copies, and the cards themselves change once, at the end. With fewer than
  // two cards there is nothing to pair, so the board and any hint stay as they are.
  const BoardGrid before = Grid();
  if (before.CardsInPlay().size() < 2) return;
  CancelHintAction();

  const int leftOut = StatusManager::LowerDifficultyCount() * GameConfig::Game_Lower_Difficulty_Card_Dismiss;
  BoardGrid dealt = before;
  // Each try draws a new list from the board as it was before, and the first deal with a linkable
  // pair is kept. If all 50 fail, the last one stands.
  for (int attempt = 0; attempt < kDealAttempts; ++attempt) {
    DealPictures(dealt, deal == Deal::Keep ? KeptDealList(before, Roll)
                                           : FreshDealList(before, _playingLevelData.imgIdList, leftOut, Roll));
    if (FindLinkablePair(dealt)) break;
  }
  for (CellGameCard* card : ActiveCards()) card->SetImgId(dealt[card->Cell()].imgId);
}

void GameManager::CheckDealLater(std::function<void()> then) {
  // The card count is taken now, to be compared when the action runs. A given then is called
  // whether or not a redeal follows, but not if the level has ended by that time.
  After(kDealCheckDelay, [this, dealt = ActiveCards().size(), then = std::move(then)] {
    // A match that was made meanwhile has a check of its own, once its flow is over.
    if (dealt > 1 && ActiveCards().size() == dealt && !FindLinkablePair(Grid())) DelayShuffel();
    if (then) then();
  });
}

void GameManager::DelayShuffel() {
  // Both a match and the check after a deal can ask for a redeal; a second request during the
  // first half of one is ignored.
  if (redeal_.Running()) return;
  for (CellGameCard* card : ActiveCards()) card->AniShow({}, kRedealSeconds);
  // The pictures change halfway through the cards' animation. The check that follows can lead back
  // here, so redealing goes on until a pair links or the cards in play change.
  redeal_ = After(kRedealSeconds / 2, [this] {
    RefreshGridImage(Deal::Keep);
    CheckDealLater();
  });
}

// Works by the number of cards left. Two or more: it searches for a pair. One: the card is
// dismissed and the check runs again 0.3 s later. None, and none still vanishing: it sends the
// event that ends the level or the tutorial.
std::optional<LinkablePair> GameManager::CheckDeadEnd() {
  const std::vector<CellGameCard*> cards = ActiveCards();
  if (cards.size() > 1) return FindLinkablePair(Grid());

  if (cards.size() == 1) {
    cards.front()->AniDismiss();
    After(kLastCardLeaves, [this] { CheckDeadEnd(); });
  } else if (std::ranges::none_of(AllCards(), &CellGameCard::Vanishing)) {  // else their own check is still to come
    SendEvent(Screen().IsTutorial() ? GEvent::Game_TutorialComplete : GEvent::Game_LevelComplete);
  }
  return std::nullopt;
}

void GameManager::RefreshGrid() {
  // An empty answer from CheckDeadEnd can also mean that fewer than two cards were left, so the
  // count is what tells a stuck board from a finished one.
  if (CheckDeadEnd() || ActiveCards().size() < 2 || redeal_.Running()) return;
  Analytics::Report(GAnalyticKey::stuck_occur);
  SendEvent(GEvent::Game_DeadEnd);
  DelayShuffel();
}

CellGrid<SavedCell> GameManager::SavedCells() const {
  CellGrid<SavedCell> cells(Rows(), std::vector<SavedCell>(Columns()));
  for (const CellGameCard* card : AllCards()) {
    SavedCell& cell = cells[card->Row()][card->Column()];
    cell.cardBg = CardBgAt(card->Cell()).CardBg();
    // Cells without a card in play save their background alone; the list starts with cell.cardBg
    // so that assigning the whole cell does not lose it.
    if (card->InPlay()) cell = {cell.cardBg, card->Card(), card->Prop(), card->ImgId(), card->BombCountDown()};
  }
  return cells;
}

void GameManager::HoldInput() {
  // Records that this board is the one blocking input, so that EndLevel releases only a hold of
  // its own.
  holdsInput_ = true;
  UIManager::Instance().SetPointEnable(false);
}

void GameManager::ReleaseInput() {
  holdsInput_ = false;
  UIManager::Instance().SetPointEnable(true);
}

Action GameManager::After(float seconds, std::function<void()> action) {
  return Delay(level_, seconds, std::move(action));
}

// Needs a view in play that lies within a BoardScreen, since neither step is tested; after
// LeaveBoard there is no view to start from.
BoardScreen& GameManager::Screen() const { return *view_->FindAbove<BoardScreen>(); }

}  // namespace kestrine
