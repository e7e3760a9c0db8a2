// What the boosters and a revive do to the board.

#include <algorithm>
#include <utility>

#include "board/GameManager.h"
#include "engine/core/Random.h"
#include "framework/config/GameConfig.h"

namespace kestrine {
namespace {

constexpr float kHintBeat = 1;
constexpr float kGatherSeconds = 0.5f;
constexpr float kThemeChangeSeconds = 1;
constexpr float kThemeChangeDelay = 0.5f;
constexpr int kShortestRevive = 10;

}  // namespace

void GameManager::Hint() {
  ClearSelection();
  CancelHintAnimal();
  _costHint = false;
  const auto pair = CheckDeadEnd();
  if (!pair) return;
  hinted_ = {CardAt(pair->a), CardAt(pair->b)};
  for (const auto& card : hinted_) card->AniHint(kHintBeat);
  view_->Lines->ShowHint(WorldPoints(pair->path));
  _inHint = true;
}

// The list is emptied before it is walked, so a second call finds nothing to stop. An entry may be
// null by then and is passed over.
void GameManager::CancelHintAnimal() {
  for (const auto& card : std::exchange(hinted_, {})) {
    if (card) card->CloseAniHint();
  }
}

void GameManager::CancelHintAction() {
  CancelHintAnimal();
  if (view_) view_->Lines->CleanHintLine();
}

void GameManager::Shuffle() {
  CancelHintAction();
  // A second shuffle within the gathering time replaces the first, so the board is dealt once. The
  // wait equals the inward half of `ShuffeAnim`, so the pictures change while the cards are in the
  // middle.
  redeal_.Stop();
  redeal_ = After(kGatherSeconds, [this] {
    RefreshGridImage(Deal::Keep);
    CheckDealLater([] {
      SendEvent(GEvent::Game_Shuffle);
      SendEvent(GEvent::Game_RestoreHintCountDown);
    });
  });
}

void GameManager::ShuffeAnim() {
  for (CellGameCard* card : ActiveCards()) card->Gather(kGatherSeconds);
}

void GameManager::Cleaner() {
  std::erase(_playingLevelData.globalProp, GEnum_Prop::Bomb);
  for (CellGameCard* card : BombGameCardList()) card->SetProp(GEnum_Prop::None);
}

void GameManager::ChangeTheme(int themeId) {
  _playingLevelData.themeId = themeId;
  CancelHintAction();
  for (CellGameCard* card : ActiveCards()) card->AniShow({}, kThemeChangeSeconds, kThemeChangeDelay);
  // The show starts after 0.5 s and lasts 1 s, so this fires at 1.0 s, half way through. The cards
  // are listed again then, which leaves out those that went out of play meanwhile.
  After(kThemeChangeDelay + kThemeChangeSeconds / 2, [this, themeId] {
    for (CellGameCard* card : ActiveCards()) {
      card->SetThemeId(themeId);
      // `SetThemeId` only stores the theme; setting the same picture id again is what loads the
      // new sprite.
      card->SetImgId(card->ImgId());
    }
  });
}

void GameManager::ClearAllCard() {
  for (CellGameCard* card : ActiveCards()) card->AniDismiss();
}

CellGameCard* GameManager::RandomNoPropCell() const {
  std::vector<CellGameCard*> cards = ActiveCards();
  std::erase_if(cards, [](const CellGameCard* card) { return card->Prop() != GEnum_Prop::None; });
  return cards.empty() ? nullptr : cards[Random::Range(0, int(cards.size()))];
}

int GameManager::BombTime(const CellGameCard&) const { return GameConfig::Game_Prop_Bomb_time; }

int GameManager::ReviveTime() const {
  const LevelData& level = _playingLevelData;
  // The product comes first, since a whole-number share of the cards would round to 0. With 300
  // seconds and 40 of 100 cards left this gives 120; with 2 left it gives 6, which is raised to
  // 10. A card count of 0 divides by 1.
  const int share = level.countdownSecond * int(ActiveCards().size()) / std::max(1, level.cardCount);
  return std::max(kShortestRevive, share);
}

}  // namespace kestrine
