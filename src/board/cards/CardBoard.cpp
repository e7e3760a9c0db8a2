/*
 * Keeps a grid of paired views, a fixed background and a movable card for each cell, and turns
 * taps and swipes into picks of two cards. A tap either selects a card, drops the selection or
 * hands two cards of one picture to the derived board to test; a swipe is fed through the same
 * path as a second tap. After a match the derived board works out moves on a copy of the grid, and
 * the views then follow them by trading places. The slot in the grid and the cell stored in the
 * card must agree throughout.
 */
#include "board/cards/CardBoard.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/AudioKit.h"
#include "engine/layout/Layouts.h"
#include "framework/config/SoundConfig.h"
#include "framework/state/StatusManager.h"
#include "services/native/HelperUtil.h"

namespace kestrine {

void VibrateIfWanted() {
  constexpr int kStrength = 3;
  if (StatusManager::Vibrate()) HelperUtil::Vibrate(kStrength);
}

void CardBoard::AddRow(int columns, Node& bgParent, Node& cardParent) {
  const int row = Rows();
  std::vector<Views> views;
  for (int column = 0; column < columns; ++column) {
    auto& bg = Layouts::Instantiate<CellGameCardBg>("cellgamecardbg", bgParent);
    bg.SetName(fmt::format("{}_{}_bg", row, column));
    auto& card = Layouts::Instantiate<CellGameCard>("cellgamecard", cardParent);
    card.SetName(fmt::format("{}_{}", row, column));
    card.board_ = this;
    card.SetCell({row, column});
    views.push_back({bg, card});
  }
  cells_.push_back(std::move(views));
}

// Needs at least one row. The selection and the bomb list let go of each card before it is
// destroyed, and a view that is already gone is skipped.
void CardBoard::RemoveLastRow() {
  for (const auto& [bg, card] : cells_.back()) {
    if (selected_ == card) selected_ = nullptr;
    std::erase(_bombGameCardList, card);
    if (bg) bg->Destroy();
    if (card) card->Destroy();
  }
  cells_.pop_back();
}

void CardBoard::RemoveAllRows() {
  while (!cells_.empty()) RemoveLastRow();
}

std::vector<CellGameCard*> CardBoard::AllCards() const {
  std::vector<CellGameCard*> cards;
  for (const auto& row : cells_) {
    for (const Views& views : row) cards.push_back(&*views.card);
  }
  return cards;
}

std::vector<CellGameCard*> CardBoard::ActiveCards() const {
  std::vector<CellGameCard*> cards = AllCards();
  std::erase_if(cards, [](const CellGameCard* card) { return !card->InPlay(); });
  return cards;
}

std::vector<CellGameCard*> CardBoard::BombGameCardList() const {
  std::vector<CellGameCard*> cards;
  for (const auto& card : _bombGameCardList) {
    if (card) cards.push_back(card.Get());
  }
  return cards;
}

BoardGrid CardBoard::Grid() const {
  BoardGrid grid(Rows(), Columns());
  for (const CellGameCard* card : AllCards()) {
    // A vanishing card is still entered with its kind and picture, along with the flag that tells
    // the rules it is on its way out.
    grid[card->Cell()] = {CardBgAt(card->Cell()).CardBg(), card->Card(), card->ImgId(), card->Vanishing()};
  }
  return grid;
}

std::vector<Vec2> CardBoard::WorldPoints(const std::vector<CellPos>& cells) const {
  std::vector<Vec2> points;
  points.reserve(cells.size());
  // Taken from the backgrounds, which stay put while cards slide or gather.
  for (const CellPos cell : cells) points.push_back(CardBgAt(cell).WorldPosition());
  return points;
}

void CardBoard::Select(CellGameCard& card) {
  AudioKit::PlaySound(SoundConfig::Eff_ClickCard);
  selected_ = card;
  card.SetHighLight(true);
}

void CardBoard::ClearSelection() {
  if (const auto card = std::exchange(selected_, nullptr)) card->SetHighLight(false);
}

void CardBoard::OnCardClick(CellGameCard& card) {
  VibrateIfWanted();
  OnTap();
  // Read before the selection is cleared. A selected card that has since left play counts as no
  // first pick, so this tap starts a new pair.
  CellGameCard* first = selected_ && selected_->InPlay() ? selected_.Get() : nullptr;
  ClearSelection();
  if (first == &card) return;
  if (first && first->ImgId() == card.ImgId()) {
    TestPair(*first, card);
  } else {
    Select(card);
  }
}

void CardBoard::DragCard(CellGameCard& card) {
  // Later drag events of the same gesture stop at the glow, so the sound plays once. The card only
  // glows here; it is selected when it is dropped on another.
  if (selected_ || card.HighLight()) return;
  AudioKit::PlaySound(SoundConfig::Eff_ClickCard);
  card.SetHighLight(true);
}

void CardBoard::DropChooseCard(CellGameCard& from, CellGameCard& onto) {
  // A third card that is already selected keeps its place, and the swipe is ignored.
  if (selected_ && selected_.Get() != &from && selected_.Get() != &onto) return;
  ClearSelection();
  selected_ = from;
  OnCardClick(onto);
  OnSwipe();
}

void CardBoard::DragCardEnd(CellGameCard& card) {
  if (selected_.Get() != &card) card.SetHighLight(false);
}

CellGameCard& CardBoard::SwapCard(const CardMove& move) {
  std::swap(cells_[move.from.row][move.from.column].card, cells_[move.to.row][move.to.column].card);
  // After the swap the slot left behind holds the gap's view, which is placed there at once. The
  // moved card only gets its new cell, so the caller can slide it or make it jump. Moves must run
  // in their given order, as each one swaps whatever the slots hold by then.
  CellGameCard& gap = CardAt(move.from);
  gap.SetCell(move.from);
  gap.PlaceAt(CardBgAt(move.from).LocalPosition());
  CellGameCard& card = CardAt(move.to);
  card.SetCell(move.to);
  return card;
}

float CardBoard::SlideViews(const std::vector<CardMove>& moves, Ease ease) {
  float longestWait = 0;
  for (const CardMove& move : moves) {
    // A card with two movers ahead of it in its line slides for 0.3 + 0.16 = 0.46 s and reports a
    // wait of 0.24 s. With no moves the answer is 0.
    const float wait = kSlideStagger * float(move.earlierInLine);
    SwapCard(move).SlideTo(CardBgAt(move.to).LocalPosition(), kSlideSeconds + wait, ease);
    longestWait = std::max(longestWait, wait + kSlideStagger);
  }
  return longestWait;
}

void CardBoard::JumpViews(const std::vector<CardMove>& moves) {
  for (const CardMove& move : moves) SwapCard(move).PlaceAt(CardBgAt(move.to).LocalPosition());
}

}  // namespace kestrine
