/*
 * Registers looks of a level in play, from the smallest board to the largest, with boosters,
 * memory cards and the time guide. A Player taps real cards on the board, and the waits are chosen
 * to let earlier animations end or to catch a short one midway.
 */
#include <algorithm>

#include "framework/state/StatusManager.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

/// Plays a few pairs, and stops while the line of the longest link is showing.
void ShowLink(Game& game, int pairsBefore) {
  Player player = game.Play();
  player.Match(pairsBefore).Settle();
  game.Wait(2.5s);
  // Picks the pair whose cards lie farthest apart in rows plus columns: (1, 2) and (4, 6) give 3 +
  // 4 = 7. At least one pair must be left on the board, since the maximum of an empty range is
  // undefined.
  const auto [a, b] = std::ranges::max(Player::FindPairs(player.Board()), {}, [](const Player::Pair& pair) {
    return std::abs(pair.first.row - pair.second.row) + std::abs(pair.first.column - pair.second.column);
  });
  player.Tap(a).Tap(b);
  game.Wait(0.1s);
}

const Gallery kLevels({
    {"LevelSmallest", {.level = 1}, [](Game& game) { ShowLink(game, 1); }},
    {"LevelLargest", {.level = 120}, [](Game& game) { ShowLink(game, 6); }},
    {"LevelBombAndHint",
     {.level = 10},
     [](Game& game) {
       game.Play();
       game.Tap("BtnGameHint").Wait(0.3s);
     }},
    {"LevelMemoryCards",
     {.level = 16, .prepare = [] { StatusManager::Hint.Set(0); }},
     [](Game& game) {
       Player player = game.Play();
       // After eight pairs, a single card is tapped with no partner, so the look shows one card
       // chosen.
       player.Match(8).Tap(player.Board().Cards().front());
       game.Wait(2.5s);
     }},
    {"LevelTimeGuide",
     {.level = 2, .prepare = [] { StatusManager::TimeGuide.Set(false); }},
     [](Game& game) {
       game.Play();
       game.Wait(1s);
     }},
});

}  // namespace
}  // namespace kestrine
