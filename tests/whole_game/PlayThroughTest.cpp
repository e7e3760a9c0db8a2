#include <gmock/gmock.h>

#include "framework/levels/LevelManager.h"
#include "shake/Watchdog.h"
#include "support/TutorialPlay.h"

namespace kestrine {
namespace {

using testing::IsEmpty;

constexpr int kLevelCount = 200;
constexpr int kMostStepsPerLevel = 200;

/// What a player who only wants to get on taps, in order of liking.
constexpr std::string_view kWaysOn[] = {"Close",    "BtnGameDone",  "BtnCollect", "BtnPopGetReward", "BtnPopClose",
                                        "BtnClose", "BtnNextLevel", "BtnReward",  "BtnGamePlay"};

/// Plays the board if it can be played, and otherwise gets past whatever covers it.
void TakeAStep(Game& game) {
  const std::optional<BoardReport> board = game.Drive().Board();
  const ScreenReport screen = game.Screen();
  const bool playable = board && TakesTaps(*board) && !board->Cards().empty();
  if (playable && game.Top() == "PanelTutorial") return FollowTutorial(game, 1);
  if (playable && game.CanTap("BtnGamePause")) return void(game.Play().PlayOut());

  const auto way = std::ranges::find_if(kWaysOn, [&](std::string_view name) {
    return std::ranges::any_of(screen.buttons, [&](const auto& button) { return PathMatches(button.path, name); });
  });
  if (way != std::end(kWaysOn)) {
    game.Tap(*way);
  } else if (screen.buttons.size() == 1) {
    game.Drive().Tap(screen.buttons.front().pixel);  // a guide, which leaves no choice
  } else if (game.Top() == "PanelFunGuide") {
    game.TapOver("PanelFunGuide");
  }
  game.Wait(0.5s);
}

TEST(LongPlayThrough, FromAFreshInstallToTheLastLevelByTapsAlone) {
  Game game({.guides = true, .launch = false});
  Watchdog::Provide(std::nullopt);
  game.WaitUntil([&] { return game.IsOpen("PanelHome"); });

  std::set<int> levelsPlayed;
  std::set<std::string> seen;
  for (int steps = 0; !game.IsOpen("PanelPopResult"); ++steps) {
    if (game.Top() == "PanelGame" && levelsPlayed.insert(LevelManager::PlayingIndex()).second) steps = 0;
    ASSERT_LT(steps, kMostStepsPerLevel) << "stuck on level " << levelsPlayed.size() << ", at " << game.Top();
    seen.insert(game.Overlay().value_or(game.Top()));
    TakeAStep(game);
    game.TakeEvents();
  }

  EXPECT_EQ(levelsPlayed.size(), kLevelCount);
  EXPECT_THAT(seen, testing::IsSupersetOf({"PanelTutorial", "PanelFunGuide", "PanelPopReward", "interstitial"}));
  EXPECT_THAT(game.Wait(1s).Flaws(), IsEmpty());
  game.Tap("BtnPopHome").WaitForPanel("PanelHome");
  Watchdog::RequireNoComplaints(game);
}

}  // namespace
}  // namespace kestrine
