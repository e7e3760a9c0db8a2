/*
 * Plays levels by taps on cards and buttons, and checks the board, the clock and the boosters
 * along the way. Game runs the app and lets its time pass, while the Player that Play returns
 * reads and taps the board, which is there only once the bars have slid in. The clock tests rest
 * on one rule: a start takes a tick at once, be it at the deal, at the first tap or after a popup,
 * so more ticks are gone than whole seconds were waited.
 */
#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "board/GameManager.h"
#include "engine/audio/AudioKit.h"
#include "engine/input/Pointer.h"
#include "framework/config/SoundConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The name becomes part of the test's name, so gtest wants letters, digits and underscores in it,
// and no two alike. The level is counted from one.
struct Feature {
  const char* name;
  int level;
};

class ShippedLevel : public testing::TestWithParam<Feature> {};

TEST_P(ShippedLevel, IsWonFromTheHomeScreenWithEveryCardOnItsCellAfterEachSlide) {
  Game game({.level = GetParam().level, .ads = false});
  Player player = game.Play();
  const BoardReport start = player.Board();
  // The last pair is left for WinLevel, which goes on to the win screen.
  while (player.Board().Cards().size() > 2) {
    player.Match();
    game.Wait(0.4s);
    const BoardReport board = player.Settle().Board();
    // Measures by cell, not by card: a card that has slid is compared with where its new cell lay
    // at the start, and may be off by less than a pixel.
    for (const CellPos cell : board.Cards()) ASSERT_LT(glm::distance(board.At(cell).pixel, start.At(cell).pixel), 1);
  }
  EXPECT_EQ(player.WinLevel().Board().Cards().size(), 0);
  EXPECT_EQ(game.Top(), "PanelLevelComplete");
  // Level n has index n - 1, so winning it makes index n the highest.
  EXPECT_EQ(LevelManager::HighestIndex(), GetParam().level);
  EXPECT_THAT(game.Flaws(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, ShippedLevel,
                         testing::Values(Feature{"First", 1}, Feature{"Bomb", 10}, Feature{"Down", 11},
                                         Feature{"Memory", 16}, Feature{"Up", 21}, Feature{"Left", 26},
                                         Feature{"Right", 28}, Feature{"LeftAndRight", 36}, Feature{"UpAndDown", 46},
                                         Feature{"Diffusion", 56}, Feature{"Random", 66}),
                         [](const auto& each) { return each.param.name; });

TEST(LevelScreen, ItsBarsSlideInAndRestASecondBeforeTheLevelStarts) {
  Game game;
  game.WaitForButton("BtnGamePlay").Tap("BtnGamePlay").WaitForPanel("PanelGame").TakeEvents();
  // The two waits bracket the start: it comes later than 1.8 seconds after the screen opens, but
  // within 2.2.
  game.Wait(1.8s);
  EXPECT_FALSE(UIManager::Instance().GetPointEnable());
  EXPECT_EQ(game.Drive().Board(), std::nullopt);
  EXPECT_THAT(game.TakeEventNames(), testing::Not(Contains("Level_start")));

  game.Wait(0.4s);
  EXPECT_THAT(game.TakeEventNames(), Contains("Level_start"));
  EXPECT_NE(game.Drive().Board(), std::nullopt);
}

TEST(LevelClock, TicksOnceAndThenWaitsForTheFirstTapAndStopsUnderAPopup) {
  Game game(DrawnLevel{.rows = {"ab", "ab"}, .seconds = 60}.Setup());
  Player player = game.Play();
  EXPECT_EQ(game.Wait(3s).TextOf("TextTimeCount"), "0:59");
  player.Tap({1, 1});
  // The tap takes 0:59 to 0:58 at once, and two more ticks follow within the 2.5 seconds.
  EXPECT_EQ(game.Wait(2.5s).TextOf("TextTimeCount"), "0:56");
  game.Open("PanelThemeAlbum").Wait(3s);
  EXPECT_EQ(game.TextOf("TextTimeCount"), "0:56");
  game.Tap("BtnNavBack").WaitForPanel("PanelGame");
  // Closing the album takes one tick at once and another a second later: 56, 55, 54.
  EXPECT_EQ(game.Wait(1.5s).TextOf("TextTimeCount"), "0:54");
}

TEST(LevelClock, WarnsOnceWhenEightSecondsAreLeft) {
  Game game(DrawnLevel{.rows = {"ab", "ab"}, .seconds = 12}.Setup());
  Player player = game.Play();
  int warnings = 0;
  AudioKit::Instance().onSound.Add(AudioKit::Instance(),
                                   [&](std::string_view clip) { warnings += clip == SoundConfig::Eff_Countdown; });
  // Makes a condition for WaitUntil. The time is captured by copy, because the parameter is gone
  // when the condition runs.
  const auto showing = [&](const char* time) { return [&game, time] { return game.TextOf("TextTimeCount") == time; }; };

  player.Tap({1, 1});
  game.WaitUntil(showing("0:09"));
  EXPECT_EQ(warnings, 0) << "neither at ten seconds nor at nine";
  game.WaitUntil(showing("0:08"));
  EXPECT_EQ(warnings, 1);
  game.WaitUntil(showing("0:04"));
  EXPECT_EQ(warnings, 1);
}

TEST(LevelClock, AnIdleBeginnerGetsAFreeHintWhoseLineStaysUntilTheMatch) {
  Game game(DrawnLevel{.rows = {"abb", "acc"}, .level = 2}.Setup());
  Player player = game.Play();
  // Idling is measured from this tap on a c, and the line appears between 3.9 and 4.1 seconds
  // after it. The hinted pair is the two a's, so selecting one of them is not yet enough to remove
  // the line.
  player.Tap({2, 3});
  EXPECT_FALSE(game.Wait(3.9s).Showing("mlinklinehint"));
  EXPECT_TRUE(game.Wait(0.2s).Showing("mlinklinehint"));
  player.Tap({1, 1});
  EXPECT_TRUE(game.Showing("mlinklinehint"));
  player.Tap({2, 1});
  EXPECT_FALSE(game.Showing("mlinklinehint"));
  EXPECT_EQ(StatusManager::Hint(), GameConfig::Start_Hint);
}

TEST(LevelClock, ItsGuideShowsOnceAndHoldsItUntilATapAfterTwoSeconds) {
  Game game({.level = 2, .ads = false, .prepare = [] { StatusManager::TimeGuide.Set(false); }});
  game.Play();
  const auto time = game.TextOf("TextTimeCount");
  EXPECT_FALSE(game.CanTap("ImgTimeGuidBg"));
  EXPECT_EQ(game.Showing("ImgTimeGuidBg")->Get("Note").Scale(), Vec2(0))
      << "the words come half a second after the dark";
  EXPECT_EQ(game.Wait(0.8s).Showing("ImgTimeGuidBg")->Get("Note").Scale(), Vec2(1));
  // Together with the 0.8 seconds above this is past the two seconds in which the guide ignores
  // taps, and long enough for a running clock to show a change.
  game.Wait(2s);
  EXPECT_EQ(game.TextOf("TextTimeCount"), time);
  game.Tap("ImgTimeGuidBg");
  EXPECT_NE(game.TextOf("TextTimeCount"), time);
  EXPECT_THAT(game.TakeEventNames(), Contains("Level_time_guide_click"));
  game.Relaunch().Play();
  EXPECT_FALSE(game.Showing("ImgTimeGuidBg"));
}

TEST(LevelClock, ACardTappedInTheFrameOfThePauseDoesNotStartItBeneathThePopup) {
  Game game({.level = 2, .ads = false});
  const BoardReport board = game.Play().Settle().Board();
  const Vec2 card = board.At(board.Cards().front()).pixel;
  // Press and release go straight to the pointer, with no wait before the pause button is tapped,
  // so that both taps fall together.
  Pointer::Instance().Press(card);
  Pointer::Instance().Release(card);
  const auto time = game.Tap("BtnGamePause").Wait(1s).TextOf("TextTimeCount");
  EXPECT_EQ(game.Wait(3s).TextOf("TextTimeCount"), time);
  EXPECT_NE(game.Tap("BtnPopContinue").Wait(2s).TextOf("TextTimeCount"), time);
}

TEST(Boosters, AHintIsPaidOnceUntilTheNextMatch) {
  Game game(DrawnLevel{{"abc", "abc"}}.Setup());
  Player player = game.Play();
  game.Tap("BtnGameHint").Wait(1.6s).Tap("BtnGameHint");
  // The count goes 4, 3, 3, 2: the second tap repeats a hint already paid for, and the match in
  // between makes the third one cost again.
  EXPECT_EQ(game.TextOf("BtnGameHint/TextBadge"), "x3");
  player.Match();
  game.Wait(1.6s).Tap("BtnGameHint");
  EXPECT_EQ(StatusManager::Hint(), 2);
}

TEST(Boosters, TheCleanerDefusesEveryBombAndCostsNothingWithoutOne) {
  Game game(DrawnLevel{{"ABc", "abC"}}.Setup());
  Player player = game.Play();
  game.Tap("BtnGameCleaner").Wait(10s).Tap("BtnGameCleaner");
  // One cleaner deals with all three bombs. The second tap finds none left and takes nothing, so
  // the count is down by just one.
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("abc", "abc"));
  EXPECT_EQ(StatusManager::Cleaner(), GameConfig::Start_Cleaner - 1);
  EXPECT_EQ(game.Top(), "PanelGame");
}

TEST(Boosters, OneThatIsStillLockedIsReportedButDoesNothing) {
  GameSetup setup = DrawnLevel{.rows = {"abc", "abc"}, .level = 5}.Setup();
  // True means that the guide is still to be shown, as it is for a player who has not yet reached
  // level 6.
  setup.prepare = [] { StatusManager::SetBool(GameConfig::Guide_Shuffle_Key, true); };
  Game game(setup);
  Player player = game.Play();
  game.TakeEvents();
  game.Tap("BtnGameShuffle").Wait(1s);
  EXPECT_THAT(game.TakeEvents(),
              Contains(SentEvent{"Item_use", {{"level", "4"}, {"type", "shuffle"}, {"count", "2"}}}));
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("abc", "abc"));
  EXPECT_EQ(game.TextOf("BtnGameShuffle/TextBadge"), "Lv6");
  EXPECT_EQ(StatusManager::Shuffle(), GameConfig::Start_Shuffle);
}

TEST(BackKey, DoesNothingOnTheLoadingScreen) {
  Game game({.launch = false});
  game.Wait(1s).Back();
  EXPECT_THAT(game.Panels(), ElementsAre("PanelPreload"));
  EXPECT_THAT(game.Flaws(), IsEmpty());
}

}  // namespace
}  // namespace kestrine
