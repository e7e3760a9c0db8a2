/*
 * Registers gallery scenes around playing and winning a level: a link between two matched cards, a
 * warning in the top panel, and the reward after an event day. Each entry pairs a name and a game
 * setup with a function that drives the game to the moment to be shown and returns there.
 */
#include "framework/state/StatusManager.h"
#include "gallery/Gallery.h"
#include "support/EventDay.h"

namespace kestrine {
namespace {

/// The pair whose cards lie furthest apart.
Player::Pair WidestPair(const BoardReport& board) {
  // The projection measures each pair by the distance between its cards' pixels. The board must
  // hold at least one pair, as the maximum of an empty range is undefined.
  return std::ranges::max(Player::FindPairs(board), {}, [&](const Player::Pair& pair) {
    return glm::distance(board.At(pair.first).pixel, board.At(pair.second).pixel);
  });
}

void ShowLink(Game& game) {
  Player player = StartDay(game, {.revise = [](EndlessLevelData& level) { level.speed = 120; }});
  player.Match(2);
  game.Wait(3s);
  const auto [first, second] = WidestPair(player.Board());
  player.Tap(first).Tap(second);
  game.Wait(0.08s);
}

void ShowWarning(Game& game) {
  const auto hurried = [](EndlessLevelData& level) {
    level.speed = 90;
    level.bombProbability = level.memoryCardProbability = 10;
  };
  StartDay(game, {.event = 1, .day = kLastEventDay, .revise = hurried});
  const Ref<Node> warning = UIManager::Instance().TopPanel()->Get("ImgWorring");
  game.WaitUntil([&] { return warning->GroupAlpha() > 0.95f; });
}

Exhibit Reward(std::string name, EventDay day, GameSetup setup = {}) {
  // Overwrites any revise the caller put into day.
  day.revise = OnePairToWin;
  // Captures day by value, because the scene runs after Reward has returned.
  return {std::move(name), std::move(setup), [day](Game& game) {
            StartDay(game, day).WinLevel();
            game.Wait(3s);
          }};
}

const Gallery kRising({
    {"RisingLink", {.level = 20}, ShowLink},
    {"RisingWarning", {.level = 40}, ShowWarning},
    Reward("DayReward", {.event = 2, .day = 2}),
    Reward("DayRewardSeventh", {.event = 4, .day = kLastEventDay}),
    Reward("DayRewardSubscriber", {.event = 3}, {.prepare = [] { StatusManager::OnSubscription.Set(true); }}),
    Reward("DayRewardReplay", {.day = 3, .replay = true}),
});

}  // namespace
}  // namespace kestrine
