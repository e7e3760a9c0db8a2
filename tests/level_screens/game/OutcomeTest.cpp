/*
 * Checks how a level ends and what follows: the win screen, the next position, the revive offer. A
 * test draws a small board or names a level, lets Player play it or sends the outcome's event
 * itself, and then reads the panels, the clock and the recorded events. Levels are counted from
 * one, but LevelManager and the events count from zero, so level 11 is index 10. In a drawing a
 * capital letter is a card with a bomb, and cells are given as row and column from one.
 */
#include <set>

#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "level_screens/game/PanelGame.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

/// What the screen on top does when the player has paid for a revive.
void Revive(Game& game, GEvent kind) {
  SendEvent(kind);
  SendEvent(GEvent::Game_Continue);
  // Top is read after both events, so the offer must still be the topmost panel by then, or
  // another one is closed.
  UIManager::Instance().CloseUI(game.Top());
}

/// Has the level count as won, and waits until the position has moved on.
void SkipLevel(Game& game) {
  game.Play();
  SendEvent(GEvent::Game_LevelComplete);
  game.Wait(1.6s);
}

TEST(Win, CountsTheStarsAndTheTimeAndOwesTheGemsWithTheNewPosition) {
  Game game(DrawnLevel{.rows = {"a.a", "b.b"}, .seconds = 10}.Setup());
  const int gems = game.Gems();
  ASSERT_TRUE(game.Play().PlayOut());
  game.TakeEvents();
  game.WaitUntil([] { return LevelManager::PlayingIndex() == 11; });
  // Two of the ten seconds are used up, which leaves the eight of surplus_time.
  EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"Level_finish",
                                                    {{"level", "10"},
                                                     {"time", "2"},
                                                     {"surplus_time", 8.f},
                                                     {"star", "1"},
                                                     {"shuffle", "2"},
                                                     {"hint", "4"},
                                                     {"gem", "200"}}}));
  // Nothing on the win screen has been tapped, so the 20 gems can come only from what was recorded
  // along with the new position.
  game.Kill().Launch();
  EXPECT_EQ(LevelManager::PlayingIndex(), 11);
  EXPECT_EQ(StatusManager::GetLevelStar(10), 6 + 5);
  EXPECT_EQ(game.Gems(), gems + 20);
}

TEST(Win, NothingCanInterruptItFromTheLastMatchUntilTheNextScreen) {
  Game game(DrawnLevel{{"aa"}}.Setup());
  game.Play().Tap({1, 1}).Tap({1, 2});
  game.TakeEvents();
  for (int round = 0; round < 40 && game.Top() == "PanelGame"; ++round) {
    for (const char* button : {"BtnGamePause", "BtnGameTheme", "BtnGameShuffle", "BtnGameHint"}) {
      // The win screen may open between two taps of one round, so the top is checked again before
      // the next.
      if (game.Top() == "PanelGame") game.TapOver(button);
    }
    if (game.Top() == "PanelGame") game.Back();
  }
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame", "PanelLevelComplete"));
  EXPECT_THAT(game.TakeEventNames(), Not(Contains("Item_use")));
}

TEST(Win, TheNextLevelStartsOnTheSameScreenWithItsOwnClock) {
  Game game({.level = 140, .ads = false, .prepare = [] { StatusManager::LowerDifficultyCount.Set(2); }});
  SkipLevel(game);
  // Level 140 has a clock and level 141 has none, so a clock left over from the first would still
  // show below.
  ASSERT_TRUE(game.Showing("ImgGameTime"));
  TypedEventBus::Send(GEventGameComplete{});
  EXPECT_EQ(game.Play().Board().Cards().size(), 96);
  EXPECT_EQ(game.TextOf("TextLevelCount"), "Lv 141");
  EXPECT_FALSE(game.Showing("ImgGameTime"));
  EXPECT_EQ(StatusManager::LowerDifficultyCount(), 0);
}

TEST(Win, ThePositionsAdvanceByRunningIndex) {
  struct Case {
    // Section and level together give an index, with twenty levels to a section: 1 and 2 make 22.
    // A win raises the highest index to the new position only if that is greater, so replaying
    // level 10 leaves it at 22. Level 200 is the last, and both indices stay at 199.
    int level, highestSection, highestLevel;
    int playingAfter, highestAfter;
    const char* milestone;
  };
  for (const Case& each : {Case{20, 0, 19, 20, 20, "Level_clear_20"}, Case{15, 0, 14, 15, 15, "Level_clear_15"},
                           Case{16, 0, 15, 16, 16, nullptr},  // each of the first fifteen, then every tenth
                           Case{10, 1, 2, 10, 22, nullptr},   // a replay in an earlier section
                           Case{21, 0, 19, 21, 21, nullptr},  // restored from the server, the highest one behind
                           Case{200, 9, 19, 199, 199, "All_level_clear"}}) {
    SCOPED_TRACE(each.level);
    Game game({.level = each.level, .ads = false, .prepare = [&] {
                 StatusManager::HighestSection.Set(each.highestSection);
                 StatusManager::HighestLevel.Set(each.highestLevel);
               }});
    SkipLevel(game);
    EXPECT_EQ(LevelManager::PlayingIndex(), each.playingAfter);
    EXPECT_EQ(LevelManager::HighestIndex(), each.highestAfter);
    if (each.milestone) {
      EXPECT_THAT(game.TakeEventNames(), Contains(each.milestone));
    } else {
      EXPECT_THAT(game.TakeEventNames(), Each(Not(testing::StartsWith("Level_clear_"))));
    }
  }
}

TEST(Loss, ATimeOutMakesTheNextDealEasierAndARestartKeepsItSo) {
  Game game({.level = 7, .ads = false});
  // The set drops repeats, so this counts different pictures, not cards. One picture fewer is what
  // makes a deal easier.
  const auto pictures = [&] {
    std::set<int> seen;
    const BoardReport board = game.Play().Board();
    for (const CellPos cell : board.Cards()) seen.insert(board.At(cell).picture);
    return seen.size();
  };
  const size_t atFirst = pictures();
  TypedEventBus::Send(GEventGameFail{GEnum_Fail::TimeOut});
  SendEvent(GEvent::Game_Replay);
  EXPECT_EQ(pictures(), atFirst - 1);
  EXPECT_EQ(game.Wait(3s).Top(), "PanelGame") << "the revive offer was for the level that ended";
}

TEST(Loss, AReviveOntoAnEmptyBoardWinsFromEitherScreen) {
  for (const char* screen : {"PanelPopRevive", "PanelLevelFail"}) {
    Game game(DrawnLevel{.rows = {"aa"}, .seconds = 3}.Setup());
    Player player = game.Play();
    player.Tap({1, 1});
    game.Wait(0.8s);
    // A win is counted only some time after the last match, so the clock can still run out on a
    // board that is already empty.
    player.Tap({1, 2});
    game.WaitForPanel(screen);
    Revive(game, GEvent::Game_Revive);
    game.WaitForPanel("PanelLevelComplete");
  }
}

// Six pairs leave 12 of the 24 cards, and 60 * 12 / 24 gives 30 seconds. Eleven pairs leave 2
// cards, which would give 5, so the minimum of ten applies.
TEST(Loss, ARevivedClockGetsTheShareOfTheCardsLeftButAtLeastTenSeconds) {
  // A minute for 24 cards.
  for (const auto& [pairsMatched, afterRevive] : {std::pair{6, "0:30"}, {11, "0:10"}}) {
    SCOPED_TRACE(pairsMatched);
    Game game(DrawnLevel{.rows = {"abcdef", "abcdef", "ghijkl", "ghijkl"}, .seconds = 60}.Setup());
    game.Play().Match(pairsMatched).RunOutOfTime();
    // The offer stays open here, so the clock has not started again and shows the time just as it
    // was granted.
    SendEvent(GEvent::Game_Revive);
    EXPECT_EQ(game.TextOf("PanelGame/TextTimeCount"), afterRevive);
  }
}

TEST(Loss, ABombReviveAddsTimeOnlyWhenTheClockHasRunOutMeanwhile) {
  // In the 40-second case 15 seconds are gone at the end, one of them taken by the restart. A
  // clock of 13 has therefore run out before the revive. With all four cards left it gets its 13
  // seconds back, and the restart makes that 12.
  for (const auto& [seconds, afterRevive] : {std::pair{13, "0:12"}, {40, "0:25"}}) {
    Game game(DrawnLevel{.rows = {"Ab", "ab"}, .seconds = seconds, .bombSeconds = 11}.Setup());
    game.Play().RunOutOfTime();
    Revive(game, GEvent::Game_Bomb_Revive);
    EXPECT_EQ(game.TextOf("TextTimeCount"), afterRevive);
    EXPECT_TRUE(game.Play().PlayOut());
  }
}

TEST(Loss, ASecondBombTicksThroughTheBlastStandsUnderTheOfferAndGoesOnAfterTheRevive) {
  // Only the newest bomb ticks, so the first one waits for the second to go off.
  Game game(DrawnLevel{.rows = {"Ab", "aB"}, .bombSeconds = 5}.Setup());
  Player player = game.Play();
  const auto secondsLeft = [&] { return player.Board().At({1, 1}).bomb; };
  player.RunOutOfTime();
  ASSERT_EQ(player.Board().At({2, 2}).bomb, -1);
  const int left = secondsLeft();
  EXPECT_LT(left, 4) << "it ticked while the first went off";
  game.Wait(3s);
  EXPECT_EQ(secondsLeft(), left) << "the offer stops the clock";
  Revive(game, GEvent::Game_Bomb_Revive);
  // Half a second is shorter than the gap between two ticks, so the second lost below is the one
  // taken by the restart.
  EXPECT_EQ(game.Wait(0.5s).Top(), "PanelGame");
  EXPECT_EQ(secondsLeft(), left - 1) << "the clock ticks as it starts again";
}

}  // namespace
}  // namespace kestrine
