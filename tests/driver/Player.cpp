/*
 * Plays a board through the driver alone, by reading reports and tapping pixels. TryMatch is the
 * core: it polls the board, asks FirstPairs for candidates, lets TapPair tap one and judges the
 * result from a fresh report. Match, PlayOut and WinLevel repeat it, and differ in what they make
 * of a false answer. CardsInSight does the path search on the report itself, so a pair is found
 * without asking the game. No board report is kept between calls, because cards may slide or rise
 * at any frame.
 */
#include "driver/Player.h"

#include <algorithm>
#include <set>

#include "driver/Game.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

// Three straight segments mean at most two turns between the cards of a pair.
constexpr int kSegments = 3;
// The step of the polling loop in TryMatch.
constexpr auto kGlance = 0.05s;
/// Longer than a notice stays, or a failure blocks the screen.
constexpr auto kCoveredPatience = 4s;
/// A rising board may have no pair until its next row comes.
constexpr auto kPairPatience = 120s;
constexpr auto kLongestLevel = 1200s;
// TapPair waits this long before it looks whether the cards have gone. TryMatch takes it off the
// pause before a pair, so a perPair of 0.5 s becomes 0.3 s before the taps and 0.2 s after them.
constexpr auto kVanishing = 0.2s;

bool Blocked() { return !UIManager::Instance().GetPointEnable(); }

bool Inside(const BoardReport& board, CellPos cell) {
  // The row is checked first, since the column is measured against that row's own length.
  return cell.row >= 0 && cell.row < int(board.cells.size()) && cell.column >= 0 &&
         cell.column < int(board.cells[cell.row].size());
}

/// The cards that a light from `from` falls on, if every empty cell that it reaches passes it on, twice over.
std::set<CellPos> CardsInSight(const BoardReport& board, CellPos from) {
  std::set<CellPos> cards;
  std::set<CellPos> lit;
  std::vector<CellPos> sources{from};
  for (int segment = 0; segment < kSegments; ++segment) {
    // The cells lit in one round are the sources of the next; the exchange empties the list while
    // the old one is walked.
    for (const CellPos source : std::exchange(sources, {})) {
      for (const CellPos step : {kStepUp, kStepDown, kStepLeft, kStepRight}) {
        CellPos cell = source + step;
        for (; Inside(board, cell) && board.At(cell).kind == 0; cell = cell + step) {
          // A cell becomes a source only when first lit, but the light runs on through cells lit
          // before.
          if (lit.insert(cell).second) sources.push_back(cell);
        }
        // The light stopped at a card or at the edge. The card may be `from` itself, met on the
        // way back from a lit cell, so callers must rule it out.
        if (Inside(board, cell)) cards.insert(cell);
      }
    }
  }
  return cards;
}

bool IsTarget(const BoardReport& board, CellPos cell) {
  const auto asksForIt = [&](const auto& target) {
    return target.picture == board.At(cell).picture && target.left > 0;
  };
  // A board without targets has no target cards.
  return board.targets && std::ranges::any_of(*board.targets, asksForIt);
}

/// The first pairs in the player's order of liking; finding no more than are wanted keeps long runs quick.
std::vector<Player::Pair> FirstPairs(const BoardReport& board, size_t wanted, bool targetsFirst) {
  std::vector<CellPos> cards = board.Cards();
  std::erase_if(cards, [&](CellPos cell) { return !board.At(cell).inView; });
  if (targetsFirst) std::ranges::stable_partition(cards, [&](CellPos cell) { return IsTarget(board, cell); });
  // This partition runs last because the later one decides: with a plain card A, a target B and a
  // bomb C, the order goes from A B C to B A C and then to C B A.
  std::ranges::stable_partition(cards, [&](CellPos cell) { return board.At(cell).bomb >= 0; });
  std::vector<Player::Pair> pairs;
  std::set<CellPos> tried;
  for (const CellPos card : cards) {
    if (pairs.size() >= wanted) break;
    // Entering the card before its partners are looked at keeps it from pairing with itself, and
    // keeps each pair from being listed again the other way round.
    tried.insert(card);
    for (const CellPos other : CardsInSight(board, card)) {
      if (!board.At(other).inView || tried.contains(other)) continue;
      if (board.At(other).picture == board.At(card).picture) pairs.emplace_back(card, other);
    }
  }
  return pairs;
}

bool AtRest(const BoardReport& board) {
  return std::ranges::all_of(board.Cards(), [&](CellPos cell) { return board.OnItsCell(cell); });
}

bool IsWon(const BoardReport& board) {
  // Without targets the board must be empty; with them, cards may remain once no target has any
  // left.
  if (!board.targets) return board.Cards().empty();
  return std::ranges::all_of(*board.targets, [](const auto& target) { return target.left <= 0; });
}

}  // namespace

Player::Player(Game& game, PlayStyle style) : game_(game), style_(style) {
  if (game_.Top() == "PanelHome") game_.WaitForButton("BtnGamePlay").Tap("BtnGamePlay");
  game_.WaitUntil([this] { return game_.Drive().Board() && !Blocked(); });
}

BoardReport Player::Board() const { return game_.Drive().Board().value(); }

std::vector<Player::Pair> Player::FindPairs(const BoardReport& board, size_t enough) {
  return FirstPairs(board, enough, /*targetsFirst=*/true);
}

Player& Player::Tap(CellPos cell) {
  // The pixel comes from a new report at each tap, so the second card of a pair is tapped where it
  // is then.
  game_.Drive().Tap(Board().At(cell).pixel);
  return *this;
}

bool Player::CanPlay(const BoardReport& board) const {
  return !Blocked() && game_.Top() == board.panel && !game_.Overlay();
}

bool Player::TapPair(Pair pair) {
  Tap(pair.first).Tap(pair.second);
  game_.Wait(kVanishing);
  const auto board = game_.Drive().Board();
  // Only the first cell is looked at. A board that has gone, or no longer reaches that cell,
  // counts as a match too, as after the last pair.
  return !board || !Inside(*board, pair.first) || board->At(pair.first).kind == 0;
}

bool Player::TryMatch() {
  game_.Wait(std::max<Game::Duration>(style_.perPair - kVanishing, 0s));
  Game::Duration covered = 0s;
  size_t misses = 0;  // a card may lie under something, such as a mask or a bar
  // Only the glances count towards the patience, not the time spent on taps that missed.
  for (Game::Duration waited = 0s; waited < kPairPatience; waited += kGlance) {
    const auto board = game_.Drive().Board();
    if (!board || IsWon(*board)) return false;
    // Starts over whenever the board's panel is back on top, so short interruptions do not add up.
    covered = game_.Top() == board->panel ? 0s : covered + kGlance;
    if (covered > kCoveredPatience) return false;

    if (CanPlay(*board) && AtRest(*board)) {
      // Each miss asks for one pair more and moves on to it. With two pairs on the board the tries
      // go 0, 1, 0, 1, so one covered card cannot hold up the run.
      const std::vector<Pair> pairs = FirstPairs(*board, misses + 1, style_.targetsFirst);
      if (!pairs.empty() && TapPair(pairs[misses++ % pairs.size()])) return true;
    }
    game_.Wait(kGlance);
  }
  throw std::runtime_error("the board offers no move");
}

Player& Player::Match(int pairs) {
  for (int i = 0; i < pairs; ++i) {
    // A board that is won before the count is reached throws as well.
    if (!TryMatch()) throw std::runtime_error("no pair could be matched, with " + game_.Top() + " on top");
  }
  return *this;
}

Player& Player::Settle() {
  game_.WaitUntil([this] {
    const auto board = game_.Drive().Board();
    return board && CanPlay(*board) && AtRest(*board);
  });
  return *this;
}

bool Player::PlayOut() {
  while (TryMatch()) {
    // Looked at right after the pair, because the next TryMatch begins with a pause, in which a
    // won board may make way for another screen.
    if (const auto board = game_.Drive().Board(); board && IsWon(*board)) return true;
  }
  const auto board = game_.Drive().Board();
  return board && IsWon(*board);
}

Player& Player::WinLevel() {
  // Kept from before the win, to tell when the game has moved on to another panel.
  const std::string panel = Board().panel;
  if (!PlayOut()) throw std::runtime_error("the level was not won; " + game_.Top() + " is on top");
  game_.WaitUntil([&] { return game_.Overlay() || game_.Top() != panel; });
  if (game_.IsOpen("PanelEndlessComplete")) game_.Wait(kGlance);  // it opens a moment ahead of its ad
  if (game_.Overlay()) game_.WaitForButton("Close").DismissAd();
  game_.WaitUntil([&] { return game_.Top() != panel; });
  return *this;
}

Player& Player::RunOutOfTime() {
  // Tapping one card twice can make no pair, so the board keeps all its cards. A board with
  // targets is left untouched.
  if (const BoardReport board = Board(); !board.targets) Settle().Tap(board.Cards().at(0)).Tap(board.Cards().at(0));
  game_.WaitUntil([this] { return game_.IsOpen("PanelPopRevive") && !Blocked(); }, kLongestLevel);
  return *this;
}

}  // namespace kestrine
