/*
 * Loses a level by time or by bomb and checks each way on from there: a video, gems, a restart or
 * going home. The fixture makes one match before losing, so the number of cards tells a board that
 * was kept from one dealt anew. The revive popup gives way to the fail screen when its countdown
 * ring ends, and both offer a revive. The shared tests run for both causes, once with the loss
 * announced directly and once with it waited for.
 */
#include <gmock/gmock.h>

#include "driver/Player.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/wallet/CoinManager.h"
#include "support/Outcomes.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// A way to lose, a level that is lost in that way when left alone, and what is reported about it.
struct Loss {
  GEnum_Fail cause;
  int level;
  // This and the next two are event names, sent on failing, reviving and restarting. They differ
  // by cause, so a loss reported under the wrong one is noticed.
  const char* failed;
  const char* revived;
  const char* restarted;
  /// The clock really runs out, rather than the loss being announced.
  bool waitedFor = false;
};

// Also supplies the test names through PrintToStringParamName, so it must print letters, digits or
// underscores and differ within a suite.
void PrintTo(const Loss& loss, std::ostream* out) { *out << (loss.cause == GEnum_Fail::Bomb ? "Bomb" : "TimeOut"); }

class Revive : public testing::TestWithParam<Loss> {
 protected:
  Game& Lose(GameSetup setup) {
    setup.level = GetParam().level;
    // The Game is kept in the fixture because the returned reference is used long after this
    // method ends.
    Game& game = game_.emplace(setup);
    Player player = game.Play();
    const auto [first, second] = Player::FindPairs(player.Settle().Board()).back();  // not the bomb's pair
    // Counted before the taps, so the pair about to be matched is taken off here.
    cardsLeft_ = player.Board().Cards().size() - 2;
    player.Tap(first).Tap(second);
    game.Wait(1s);
    if (GetParam().waitedFor) {
      player.RunOutOfTime();
    } else {
      LoseBy(game, GetParam().cause);
    }
    // With ads the popup offers a video, without them gems, so the button to wait for depends on
    // the setup.
    return game.WaitForButton(setup.ads ? "BtnRevive" : "BtnReviveByGems");
  }

  /// The same board takes matches again, and the revive was reported once.
  void ExpectRevived(Game& game) {
    game.WaitForPanel("PanelGame").Wait(1s);
    EXPECT_THAT(game.TakeEventNames(), Contains(GetParam().revived).Times(1));
    // One more match takes two further cards off the kept board. A board dealt anew would have
    // more left.
    EXPECT_EQ(game.Play().Match().Settle().Board().Cards().size(), cardsLeft_ - 2);
    // Long enough for a countdown that was not stopped to run out and bring up the fail screen.
    EXPECT_THAT(game.Wait(5s).Panels(), ElementsAre("PanelGame"));
  }

  std::optional<Game> game_;
  size_t cardsLeft_ = 0;
};

Game& LetTheRingRunOut(Game& game) { return game.WaitForPanel("PanelLevelFail").Wait(0.5s); }

bool CounterShows() { return CoinManager::Instance().GetCoinBtn().Active(); }

TEST_P(Revive, AVideoCostsNoGems) {
  Game& game = Lose({.gems = 450});
  EXPECT_FALSE(game.Showing("BtnReviveByGems"));
  // The second press comes right after the video and must not revive or report again.
  game.Tap("BtnRevive").WatchVideo().Tap("BtnRevive");
  ExpectRevived(game);
  EXPECT_EQ(game.Gems(), 450);
}

TEST_P(Revive, GemsAreChargedOnceThoughPressedTwice) {
  Game& game = Lose({.gems = 450, .ads = false});
  EXPECT_FALSE(game.Showing("BtnRevive"));
  game.Tap("BtnReviveByGems").Tap("BtnReviveByGems");
  ExpectRevived(game);
  EXPECT_EQ(game.Gems(), 250);
}

TEST_P(Revive, TooFewGemsOpenTheShopWhileTheRingRunsOn) {
  // One gem below the price of 200.
  Game& game = Lose({.gems = 199, .ads = false});
  // Outlasts the ring, so the fail screen has to slip in beneath the shop and not cover it.
  game.Tap("BtnReviveByGems").Wait(6s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame", "PanelLevelFail", "PanelPopShop"));
  EXPECT_EQ(game.Gems(), 199);

  UIManager::Instance().CloseUI("PanelPopShop");
  EXPECT_TRUE(CounterShows());
}

TEST_P(Revive, AfterTheRingTheFailScreenStillRevivesForTheLastGems) {
  Game& game = LetTheRingRunOut(Lose({.gems = 200, .ads = false}));
  // Events count levels from zero, so level 2 is reported as "1".
  const EventParams level = {{"level", std::to_string(GetParam().level - 1)}};
  const std::vector<SentEvent> events = game.TakeEvents();
  EXPECT_THAT(events, IsSupersetOf<SentEvent>({{"Ad_failed_show"}, {"Level_failed", level}, {GetParam().failed}}));
  // The comparison serves as the number of times: once for a bomb, not at all for a timeout.
  EXPECT_THAT(events, Contains(SentEvent{"Bomb_exploded", level}).Times(GetParam().cause == GEnum_Fail::Bomb));
  EXPECT_TRUE(CounterShows());

  game.Tap("BtnReviveByGems").Tap("BtnReviveByGems");
  ExpectRevived(game);
  EXPECT_EQ(game.Gems(), 0);
}

TEST_P(Revive, RestartDealsTheWholeLevelAgainOnce) {
  Game& game = LetTheRingRunOut(Lose({.gems = 450}));
  game.TakeEvents();
  game.Tap("BtnRestart").Tap("BtnRestart").DismissAd().WaitForPanel("PanelGame");
  const std::vector<std::string> events = game.TakeEventNames();
  for (const char* name : {"Ad_failed_restart_click", GetParam().restarted, "Level_start"}) {
    EXPECT_THAT(events, Contains(name).Times(1));
  }
  // The pair matched before the loss is back, so the full deal is two cards more than were left.
  EXPECT_EQ(game.Play().Settle().Board().Cards().size(), cardsLeft_ + 2);
  EXPECT_EQ(game.Gems(), 450);
}

TEST_P(Revive, HomeGivesTheBoardUp) {
  Game& game = LetTheRingRunOut(Lose({.gems = 450}));
  game.Tap("BtnPopClose").DismissAd().Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  EXPECT_EQ(game.Gems(), 450);
  EXPECT_EQ(game.Play().Settle().Board().Cards().size(), cardsLeft_ + 2);
}

constexpr Loss kTimeOut{GEnum_Fail::TimeOut, 2, "Time_end", "Time_end_revive", "Level_failed_restart"};
constexpr Loss kBomb{GEnum_Fail::Bomb, 8, "Bomb_end", "Bomb_end_revive", "Bomb_exploded_restart"};

Loss WaitedFor(Loss loss) {
  loss.waitedFor = true;
  return loss;
}

INSTANTIATE_TEST_SUITE_P(, Revive, testing::Values(kTimeOut, kBomb), testing::PrintToStringParamName());
// The same two names appear again here, which works because the Long prefix keeps the suites
// apart.
INSTANTIATE_TEST_SUITE_P(Long, Revive, testing::Values(WaitedFor(kTimeOut), WaitedFor(kBomb)),
                         testing::PrintToStringParamName());

TEST(ReviveRing, CountsFiveSecondsAfterHalfASecond) {
  Game game({.level = 5});
  LoseBy(game, GEnum_Fail::TimeOut).Wait(0.4s);
  // The ring starts after 0.5 s and the first look is at 1.4 s, when 0.9 s have passed and it
  // still shows 5. The looks go on to 5.4 s, where it shows 1, and at 5.6 s the fail screen has
  // taken over.
  for (const char* count : {"5", "4", "3", "2", "1"}) EXPECT_EQ(game.Wait(1s).TextOf("TextCountDownTime"), count);
  EXPECT_EQ(game.Top(), "PanelPopRevive");
  EXPECT_EQ(game.Wait(0.2s).Top(), "PanelLevelFail");
}

TEST(ReviveRing, AReviveInItsLastMomentIsNotFollowedByTheFailScreen) {
  Game game({.level = 5, .gems = 200, .ads = false});
  // Presses 0.1 s before the ring would end, then waits past that end.
  LoseBy(game, GEnum_Fail::TimeOut).Wait(5.4s).Tap("BtnReviveByGems").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame"));
}

TEST(ReviveVideo, OneCutShortRevivesNobodyAndOnlyTheFirstResultIsReported) {
  Game game({.level = 5});
  LoseBy(game, GEnum_Fail::TimeOut).WaitForButton("BtnRevive").Tap("BtnRevive").Wait(0.5s).Tap("Close");
  LetTheRingRunOut(game).Tap("BtnRevive").WatchVideo().WaitForPanel("PanelGame");
  const std::vector<std::string> events = game.TakeEventNames();
  // Two videos were started, one in the popup and one on the fail screen, but just one counts as
  // the first click.
  EXPECT_THAT(events, Contains("level_fail_video_click_first").Times(1));
  EXPECT_THAT(events, Contains("Time_end_revive").Times(1));
}

TEST(ReviveVideo, AResultForAClosedPopupDoesNothing) {
  Game game({.level = 5});
  LoseBy(game, GEnum_Fail::TimeOut).WaitForButton("BtnRevive").Tap("BtnRevive");
  // Closes the popup while its video is still playing, so the result comes back to a popup that is
  // gone.
  UIManager::Instance().GetUI(Routes::PanelPopRevive)->CloseSelf();
  game.WatchVideo().Wait(1s);
  EXPECT_THAT(game.TakeEventNames(), Not(Contains("Time_end_revive")));
}

}  // namespace
}  // namespace kestrine
