/*
 * Plays the game from its first start, one step at a time, until the final result panel is on top,
 * and notes on the way which levels and panels came up. The checks at the end rely on those two
 * sets.
 */
#include <gmock/gmock.h>

#include "framework/levels/LevelManager.h"
#include "shake/Watchdog.h"
#include "shake/WayOn.h"

namespace kestrine {
namespace {

using testing::IsEmpty;

constexpr int kLevelCount = 200;
constexpr int kMostStepsPerLevel = 200;

TEST(LongPlayThrough, FromAFreshInstallToTheLastLevelByTapsAlone) {
  Game game({.guides = true, .launch = false});
  Watchdog::Provide(std::nullopt);
  game.WaitUntil([&] { return game.IsOpen("PanelHome"); });

  std::set<int> levelsPlayed;
  std::set<std::string> seen;
  for (int steps = 0; !game.IsOpen("PanelPopResult"); ++steps) {
    // The count starts again only at a level not played before. Playing the same level again does
    // not reset it, so an endless round of retries is caught too.
    if (game.Top() == "PanelGame" && levelsPlayed.insert(LevelManager::PlayingIndex()).second) steps = 0;
    ASSERT_LT(steps, kMostStepsPerLevel) << "stuck on level " << levelsPlayed.size() << ", at " << game.Top();
    // An overlay hides the panel beneath it, so it is noted in the panel's place.
    seen.insert(game.Overlay().value_or(game.Top()));
    TakeAStep(game);
    game.TakeEvents();
  }

  EXPECT_EQ(levelsPlayed.size(), kLevelCount);
  EXPECT_THAT(seen, testing::IsSupersetOf({"PanelPopGuide", "PanelFunGuide", "PanelPopReward", "interstitial"}));
  EXPECT_THAT(game.Wait(1s).Flaws(), IsEmpty());
  game.Tap("BtnPopHome").WaitForPanel("PanelHome");
  Watchdog::RequireNoComplaints(game);
}

}  // namespace
}  // namespace kestrine
