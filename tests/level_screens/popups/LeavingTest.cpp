/*
 * Follows the ways out of the game and of a level: the back key with its question, and the result
 * popup after the last level. The back key tests check that repeated presses open one question and
 * that its answer either closes it, ends the run or leads home with the board kept. The last level
 * tests swap in a board of one pair, win it and use the two buttons of the result popup. Panels
 * are compared as a whole stack from bottom to top, so a leftover or doubled panel fails the test.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "driver/Commands.h"
#include "framework/config/GameConfig.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(BackKey, PressedTwiceAtHomeStillAsksOnceWhetherToQuit) {
  Game game({.level = 5});
  game.Back().Back();
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "Back"));
  EXPECT_EQ(game.TextOf("TextContent"), "Do you want to quit the game?");

  // Back is pressed with no wait after the close, so the new question has to appear even though
  // the old one is still fading.
  game.Tap("BtnPopClose").Back().Wait(0.5s);
  EXPECT_EQ(game.TextOf("TextContent"), "Do you want to quit the game?") << "pressed while the last question faded";
  game.Tap("BtnPopClose").Wait(0.5s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  EXPECT_FALSE(game.Drive().QuitRequested());
}

TEST(BackKey, YesAtHomeEndsTheRunAndTheDriverSaysSo) {
  Game game({.level = 5});
  // The buttons are kept in a local because the iterator found below points into them.
  const auto buttons = game.Back().Screen().buttons;
  const auto yes =
      std::ranges::find_if(buttons, [](const auto& button) { return button.path.ends_with("BtnPopVideo"); });
  ASSERT_NE(yes, buttons.end());
  // Two commands, one a line: a tap on the pixel of the yes button, then a request for the screen.
  // The tap ends the run, so the second command gets no answer and the output is a single line.
  std::istringstream commands(fmt::format(R"({{"do":"tap","x":{},"y":{}}})"
                                          "\n"
                                          R"({{"do":"screen"}})",
                                          yes->pixel.x, yes->pixel.y));
  std::ostringstream answers;
  ServeCommands(game.Drive(), commands, answers);
  EXPECT_EQ(answers.str(), "{\"quit\":true}\n");
}

TEST(BackKey, PressedTwiceOverAPausedLevelLeadsHomeAndKeepsTheBoard) {
  GameSetup setup = DrawnLevel{{"aa", "bb"}}.Setup();
  setup.ads = true;
  Game game(setup);
  game.Play().Match();
  // The second press must not stack another question or count twice, which the event count checks.
  // Yes then leads from the paused level to the home screen.
  game.Wait(1s).Tap("BtnGamePause").Back().Back().Tap("BtnPopVideo").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  EXPECT_THAT(game.TakeEventNames(), Contains("Quit_back_home_yes").Times(1));
  // The matched pair is still gone, so the board was resumed. The home button of the pause popup,
  // in contrast, gives the board up.
  EXPECT_THAT(DrawingOf(game.Play().Board()), ElementsAre("..", "bb"));
}

Game& WinLastLevel(Game& game) {
  game.Play().WinLevel();
  return game.WaitForButton("BtnPopHome");
}

// Replaces the file that level 200 is read from with a single pair, so that winning takes one
// match.
GameSetup LastLevel() {
  return {.level = 200, .resources = {{"Data/LevelData/Section_9/Level_19.json", DrawnLevel{{"aa"}}.Json()}}};
}

TEST(AllCleared, FollowsLevel200AndLeadsHomeWithNoSavedBoard) {
  Game game(LastLevel());
  EXPECT_THAT(WinLastLevel(game).Panels(), ElementsAre("PanelGame", "PanelPopResult"));
  // Without a promoted game in the settings this button has nothing to open.
  EXPECT_FALSE(game.CanTap("BtnPopTry"));
  game.Tap("BtnPopHome").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  EXPECT_THAT(game.TakeEventNames(), Contains("All_level_clear_home").Times(1));
  // A finished board left on disk would be offered for resuming at the next play.
  EXPECT_FALSE(std::filesystem::exists(GameConfig::Path_Save_Data() / GameConfig::Path_Save_File));
  EXPECT_TRUE(game.Play().PlayOut()) << "there is still something to play";
}

TEST(AllCleared, OpensTheStorePageOfAPromotedGameAndStays) {
  GameSetup setup = LastLevel();
  // The page to open is the prefix with the package id appended.
  setup.config = R"({"promotedPackageId": "game.other", "links": {"storePrefix": "https://localhost/store/"}})";
  Game game(setup);
  EXPECT_THAT(WinLastLevel(game).Tap("BtnPopTry").Wait(0.5s).TakePages(),
              ElementsAre("https://localhost/store/game.other"));
  EXPECT_EQ(game.Top(), "PanelPopResult");
}

}  // namespace
}  // namespace kestrine
