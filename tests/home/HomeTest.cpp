/*
 * Tests the home screen: which buttons appear at which level, the wheel's dot, the background put
 * back in use, the carry-over of an older challenge, the subscriber's countdown and the test
 * panel. State that must exist before the home opens is stored in the setup's prepare function,
 * and Relaunch shows what a later run makes of it. Time is moved through Wait, or through Clock
 * when the player is away.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/input/Pointer.h"
#include "framework/core/ManagerBase.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "support/TempFolder.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(Home, EachFeatureAppearsAtItsLevel) {
  const std::pair<const char*, int> firstLevel[] = {
      {"BtnGameTheme", 2}, {"BtnGameShop", 2}, {"BtnLuckyDraw", 8}, {"BtnFbLogin", 13}, {"BtnDailyChallenge", 16}};
  // The levels lie on both sides of each threshold, such as 7 and 8 for the wheel; 2 stands for
  // the theme and shop buttons together.
  for (const int level : {1, 2, 7, 8, 12, 13, 15, 16}) {
    Game game({.level = level});
    EXPECT_EQ(game.Wait(0.1s).TextOf("BtnGamePlay/TextTitle"), fmt::format("Level {}", level));
    for (const auto& [button, from] : firstLevel) {
      EXPECT_EQ(game.CanTap(button), level >= from) << button << " on level " << level;
    }
    EXPECT_FALSE(game.CanTap("BtnGameTest"));
  }
}

TEST(Home, PlayOpensTheLevelInItsPlace) {
  Game game({.level = 25});
  // Discards the events of the launch, so those checked below come from the tap.
  game.TakeEvents();
  EXPECT_THAT(game.Tap("BtnGamePlay").Panels(), ElementsAre("PanelGame"));
  EXPECT_THAT(game.TakeEventNames(), IsSupersetOf({"Home_play", "click_home_play"}));
  EXPECT_EQ(game.Wait(2s).TextOf("TextLevelCount"), "Lv 25");
}

// The limit comes from a remote configuration file. With 3 spins of 3 the dot is off, with 9 of 10
// it is on, and with 10 of 10 it is off again.
TEST(Home, TheWheelsDotShowsWhileTheRemoteLimitLeavesSpinsAndStaysSoOnARefresh) {
  const TempFolder folder;
  for (const auto& [limit, spins, dot] : {std::tuple(3, 3, false), {10, 5, true}, {10, 9, true}, {10, 10, false}}) {
    const auto values = folder.Write("values.json", fmt::format(R"({{"luck_wheel_times": {}}})", limit));
    Game game({.level = 10,
               .config = fmt::format(R"({{"remoteConfig": {{"source": "{}"}}}})", values.string()),
               .prepare = [spins] {
                 StatusManager::LastFreeDrawDate.Set(Clock::Now());  // spins of today
                 StatusManager::LuckyDailyTime.Set(spins);
               }});
    EXPECT_EQ(game.Wait(0.1s).Showing("BtnLuckyDraw/ImgPoint") != nullptr, dot) << spins << " of " << limit;
    SendEvent(GEvent::IAP_GetVIPAward);  // the home refreshes, as after the subscriber's award
    EXPECT_EQ(game.Wait(0.1s).Showing("BtnLuckyDraw/ImgPoint") != nullptr, dot) << spins << " of " << limit;
  }
}

// The stored choice is replaced by 5 at the first launch and, once changed during play, again at
// the next.
TEST(Home, PutsTheDefaultBackgroundBackInUseWhenItOpens) {
  Game game({.level = 20, .prepare = [] { StatusManager::BgOnUse.Set(2); }});
  EXPECT_EQ(StatusManager::BgOnUse(), 5);
  StatusManager::BgOnUse.Set(3);
  game.Relaunch();
  EXPECT_EQ(StatusManager::BgOnUse(), 5);
}

TEST(Home, AnInterstitialFollowsTheEventMapWhetherTheHomeLayBeneathOrOpensAfresh) {
  for (const bool homeBeneath : {true, false}) {
    SCOPED_TRACE(homeBeneath ? "over the home" : "alone");
    Game game({.level = 120});
    game.Wait(2s);
    // Removes the home, so that leaving the event map has to open a new one.
    if (!homeBeneath) UIManager::Instance().CloseAllPanel();
    game.Open("PanelPopDailyChallengeLogin").Wait(1s).Tap("BtnPopEnter").Wait(1s);
    ASSERT_EQ(game.Top(), "PanelDailyChallenge");
    EXPECT_EQ(game.Tap("BtnNavBack").Wait(1s).Overlay(), "interstitial");
    EXPECT_THAT(game.DismissAd().Panels(), ElementsAre("PanelHome"));
  }
}

TEST(Home, AnEarlierVersionsChallengeBecomesTheFirstEvent) {
  const DateTime started = MakeDate(2025, 7, 1);
  Game game({.level = 20, .prepare = [&] {
               StatusManager::DailyChallengeStartDate.Set(started);
               StatusManager::DailyChallengePlayingId.Set(3);
             }});
  // The second launch shows that the values moved to the first event are kept and not overwritten,
  // although the old id is back at 0.
  game.Relaunch();
  const DailyEventData& first = *ThemeManager::Instance().DailyEventDataList().front();
  EXPECT_EQ(first.nowPlayLevelIndex, 3);
  EXPECT_EQ(first.startDate, started);
  EXPECT_EQ(StatusManager::DailyChallengePlayingId(), 0);
}

TEST(Home, ASubscribersAwardCountsDownAlsoWhileThePlayerIsAway) {
  Game game({.prepare = [] {
    StatusManager::OnSubscription.Set(true);
    StatusManager::VIPAwardDate.Set(Clock::Now() - 23h);
  }});
  // One hour remains when the game is prepared. The wait of 7.7 s and the time the rest of the run
  // takes make ten seconds, so a change in launch timing shifts this text.
  EXPECT_EQ(game.Wait(7.7s).Tap("BtnGameCollect").TextOf("TextCollect"), "00:59:50");
  // Tapping during the countdown pays nothing.
  EXPECT_EQ(game.Gems(), 200);

  Clock::Instance().Skip(1h);
  EXPECT_EQ(game.Wait(1s).TextOf("TextCollect"), "Collect");
  // The subscriber's award adds 300 to the starting 200.
  EXPECT_EQ(game.Tap("BtnGameCollect").Gems(), 500);
}

TEST(Home, TheTestPanelGivesGemsAndJumpsToALevel) {
  // The test button is there only because product is false; the first test of this file checks
  // that it is otherwise hidden.
  Game game({.config = R"({"product": false})"});
  game.Tap("BtnGameTest").Tap("InputTestGem");
  // Typing goes to the field that was tapped just before.
  Pointer::Instance().Type("75");
  EXPECT_EQ(game.Tap("BtnTestGem").Gems(), 275);

  game.Tap("InputTestLevel");
  Pointer::Instance().Type("42");
  EXPECT_EQ(game.Tap("BtnTestLevel").Wait(2s).TextOf("TextLevelCount"), "Lv 42");
}

}  // namespace
}  // namespace kestrine
