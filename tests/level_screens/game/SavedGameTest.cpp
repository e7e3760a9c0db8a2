/*
 * Checks what survives when the game is left in the middle of a level, and that event days stay
 * apart from the normal game. A test plays a few matches, leaves by a pause, a relaunch or a kill,
 * and compares the board, clock and stars that come back with those noted before. LevelManager's
 * Load tells whether a save exists. A Player taken before a relaunch goes on working after it,
 * once Play has brought the board back.
 */
#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "framework/levels/EndlessLevelData.h"
#include "framework/panels/UIManager.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "level_screens/game/PanelGame.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

float BarFill(Game& game) { return dynamic_cast<Image&>(*game.Showing("ImgSlider")).FillAmount(); }

// Pausing writes the save, so this leaves one behind while the game keeps running.
void LeaveAndReturn(Game& game) {
  game.Drive().SetPaused(true);
  game.Drive().SetPaused(false);
}

/// Opens the second day of the first event, a normal-level day that pays 70 gems.
Player PlayEventDay(Game& game) {
  // The day is put together by hand so that its reward is known. Type and amount belong together
  // by their place in the two lists.
  auto day = std::make_shared<EndlessLevelData>();
  day->awardTypeList = {GEnum_Money::Coin};
  day->awardList = {70};
  UIManager::Instance().CloseAllPanel();
  UIManager::Instance().OpenUI(Routes::PanelGame, UILevel::Bg,
                               {.DailyEventData = ThemeManager::Instance().DailyEventDataList()[0],
                                .challengeIndex = 1,
                                .challengeLevelData = day});
  return game.Play();
}

TEST(SavedGame, BringsBackTheBoardTheTimeAndTheStarsAndCanBeShuffled) {
  Game game({.level = 10, .ads = false});
  Player player = game.Play();
  player.Match(4);
  game.Wait(2.5s);
  const BoardReport board = player.Board();
  const float fill = BarFill(game);
  // Of the five seconds gone, one was taken at the deal and one by the first tap, and the rest
  // have passed since.
  const int seconds = LevelManager::Instance().LoadLevelData(9)->countdownSecond - 5;
  ASSERT_EQ(game.TextOf("TextTimeCount"), PanelGame::ClockText(seconds));

  game.Relaunch().Play();
  EXPECT_EQ(player.Board().cells, board.cells);
  EXPECT_EQ(game.TextOf("TextTimeCount"), PanelGame::ClockText(seconds - 1));  // every start takes a tick
  EXPECT_GT(fill, 0);
  EXPECT_FLOAT_EQ(BarFill(game), fill);

  game.Tap("BtnGameShuffle").Wait(1.2s);
  EXPECT_NE(DrawingOf(player.Board()), DrawingOf(board));
  EXPECT_EQ(player.Board().Cards(), board.Cards());
}

TEST(SavedGame, LeavesOutAVanishingPairAndKeepsItsStars) {
  // Without the a's, the b's and c's lie crosswise in a square. Going from one b to the other
  // around the c's takes three turns, one more than a link may have, so PlayOut must get past a
  // board with no move.
  Game game(DrawnLevel{{"a..a", "bc..", "cb.."}}.Setup());
  Player player = game.Play();
  player.Tap({1, 1}).Tap({1, 4});
  game.Relaunch().Play();
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("....", "bc..", "cb.."));
  // A full bar stands for four stars a card, so the six cards make 24, and the vanished pair has
  // earned 4 of them.
  EXPECT_FLOAT_EQ(BarFill(game), 4 / 24.f);
  EXPECT_TRUE(player.PlayOut()) << "it was saved at a dead end";
}

TEST(SavedGame, IsLeftAloneUntilTheBoardIsDealt) {
  Game game(DrawnLevel{.rows = {"abc", "abc"}, .seconds = 60}.Setup());
  Player player = game.Play();
  player.Match();
  // Half a second opens the screen but is too short for the deal. A pause at this moment must not
  // replace the save with a board that is not there yet.
  game.Relaunch().WaitForButton("BtnGamePlay").Tap("BtnGamePlay").Wait(0.5s);
  ASSERT_TRUE(game.IsOpen("PanelGame"));
  LeaveAndReturn(game);
  game.Relaunch().Play();
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre(".bc", ".bc"));
}

TEST(SavedGame, DoesNotBringBackABombThatHasGoneOff) {
  Game game(DrawnLevel{.rows = {"Ab", "ab"}, .bombSeconds = 3}.Setup());
  Player player = game.Play();
  player.Tap({1, 2});
  game.Wait(2s);
  ASSERT_THAT(game.TakeEventNames(), Contains("Level_failed_restart_withValue"));
  game.Relaunch().Play();
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("ab", "ab"));
}

TEST(SavedGame, OfAnEmptyBoardIsWonAgainstTheWholeLevelsCards) {
  Game game(DrawnLevel{{"ab", "ab"}}.Setup());
  ASSERT_TRUE(game.Play().PlayOut());
  game.Wait(1s).Relaunch();
  // The win was not counted before the relaunch, so the position is unchanged and the save holds
  // an empty board. The total of 16 below comes from the level's four cards, not from the none
  // that are left.
  ASSERT_EQ(LevelManager::PlayingIndex(), 10);
  game.Play();
  const auto& result =
      *UIManager::Instance().GetUI(game.WaitForPanel("PanelLevelComplete").Top())->DataAs(Routes::PanelLevelComplete);
  EXPECT_EQ(result.starCount, 4);
  EXPECT_EQ(result.totalStarCount, 16);
  EXPECT_FALSE(LevelManager::Instance().Load());
}

TEST(SavedGame, IsDeletedByGoingHomeAndByQuittingOverTheReviveOffer) {
  Game game(DrawnLevel{.rows = {"ab", "ab"}, .seconds = 5}.Setup());
  game.Play();
  LeaveAndReturn(game);
  ASSERT_TRUE(LevelManager::Instance().Load());
  SendEvent(GEvent::Game_QuitWithOutSave);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  EXPECT_FALSE(LevelManager::Instance().Load());

  Player player = game.Play();
  // A new save has to exist before the time runs out, or the last check would hold without
  // anything being deleted.
  LeaveAndReturn(game);
  player.RunOutOfTime();
  game.Relaunch();
  EXPECT_FALSE(LevelManager::Instance().Load());
}

TEST(EventDay, LeavesTheNormalGamesSaveAndStarsAloneAndIsOwedFromItsLastMatch) {
  Game game({.level = 17, .ads = false});
  Player player = game.Play();
  player.Match(2);
  const BoardDrawing saved = DrawingOf(player.Board());
  const int gems = game.Gems();

  // The event day is paused and then quit, which for a normal level would write a save and delete
  // it. The normal game's save must come through both.
  PlayEventDay(game).Match();
  LeaveAndReturn(game);
  SendEvent(GEvent::Game_QuitWithOutSave);
  ASSERT_TRUE(PlayEventDay(game).PlayOut());
  game.Wait(0.4s);
  EXPECT_TRUE(OwedReward::EventDay.IsOwed());
  EXPECT_THAT(game.Wait(2s).TakeEventNames(), Not(Contains("Level_finish")));

  game.Kill().Launch();
  EXPECT_EQ(game.Gems(), gems + 70);
  EXPECT_EQ(ThemeManager::Instance().DailyEventDataList()[0]->nowPlayLevelIndex, 1);
  EXPECT_EQ(StatusManager::GetLevelStar(16), 0);
  EXPECT_EQ(DrawingOf(game.Play().Board()), saved);
}

TEST(EventDay, TakesItsReviveTimeFromItsOwnLevel) {
  GameSetup setup{.level = 120, .ads = false};
  setup.resources["Data/ChallengeLevelData/Level_challenge_1.json"] =
      DrawnLevel{.rows = {"abcd", "abcd"}, .seconds = 24}.Json();
  Game game(setup);
  // One match leaves 6 of 8 cards, so the revive gives 24 * 6 / 8 = 18 seconds. A second one on
  // top would make 36, but the clock shows 24, the whole time of the level.
  PlayEventDay(game).Match().RunOutOfTime();
  SendEvent(GEvent::Game_Revive);
  EXPECT_EQ(game.TextOf("PanelGame/TextTimeCount"), "0:18");
  SendEvent(GEvent::Game_Revive);
  EXPECT_EQ(game.TextOf("PanelGame/TextTimeCount"), "0:24");
}

}  // namespace
}  // namespace kestrine
