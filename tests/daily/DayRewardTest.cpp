/*
 * Checks that a won beach day pays its awards once, whatever happens between the win and the end
 * of the claim. Win swaps in a chosen award list, wins the day and returns as soon as the win is
 * counted; Claim then taps the button on the complete screen. Most checks compare the player's
 * stocks with a snapshot taken earlier plus the expected awards. The parameterised tests leave at
 * different moments and look again after a relaunch, and the last test plays a whole event from
 * its map.
 */
#include <gmock/gmock.h>

#include "board/GameManager.h"
#include "daily/EventPlay.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/widgets/Text.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "support/EventDay.h"

namespace kestrine {
namespace {

using namespace testing;
using enum GEnum_Money;

constexpr int kRisingDay = 0;
constexpr int kNormalDay = 1;

/// What the player has of each kind of award.
using Stocks = std::map<GEnum_Money, int>;

Stocks StocksNow() {
  return {{Coin, StatusManager::Coin()},
          {Hint, StatusManager::Hint()},
          {Shuffle, StatusManager::Shuffle()},
          {Cleaner, StatusManager::Cleaner()}};
}

// Works on its own copy, so the caller's snapshot stays as it was. A kind that StocksNow does not
// list would be added as a new key, and the result could then equal no later snapshot.
Stocks Plus(Stocks stocks, const std::vector<Award>& awards) {
  for (const auto& [kind, count] : awards) stocks[kind] += count;
  return stocks;
}

ThemeData& BeachAlbum() { return *ThemeManager::Instance().GetDailyTheme(EventAt(kBeach)); }

/// Wins a beach day that pays those awards, and stops as the win is counted.
void Win(Game& game, int day, const std::vector<Award>& awards) {
  Player player = StartDay(game, {.day = day, .revise = [&](EndlessLevelData& level) {
                                    OnePairToWin(level);
                                    // Kinds and counts are matched by their position, so both
                                    // lists are emptied and refilled in step: {Coin, 70},
                                    // {Cleaner, 2} becomes the kinds Coin, Cleaner and the counts
                                    // 70, 2.
                                    level.awardTypeList.clear();
                                    level.awardList.clear();
                                    for (const auto& [kind, count] : awards) {
                                      level.awardTypeList.push_back(kind);
                                      level.awardList.push_back(count);
                                    }
                                  }});
  // A normal day is won by emptying its board and sending the completion event by hand. A rising
  // day needs one real match, because OnePairToWin has cut its targets down to that.
  if (IsNormalLevelDay(EventAt(kBeach), day)) {
    GameManager::Instance().ClearAllCard();
    SendEvent(GEvent::Game_LevelComplete);
  } else {
    player.Match();
  }
  // Returning here, before the claim button is waited for, is what lets the departures below
  // strike between the win and the claim.
  game.WaitUntil([&] { return EventAt(kBeach).nowPlayLevelIndex == day + 1; });
}

Game& Claim(Game& game) { return game.WaitForButton("BtnClaim").Tap("BtnClaim"); }

// Drops every panel without using its buttons. The wait gives anything the closed panels left
// running time to show up in the stocks.
void GoHome(Game& game) {
  UIManager::Instance().CloseAllPanel();
  UIManager::Instance().OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::Home});
  game.Wait(3s);
}

TEST(DayReward, PaysOnceHoweverOftenItIsTappedWhileTheGemsFly) {
  Game game({.level = 20, .gems = 100, .ads = false});
  Win(game, kRisingDay, {{Coin, 50}});
  // Set after the win has been counted, so the zero expected below has to come from what follows
  // the win.
  EventAt(kBeach).lowerDifficultCount = 2;
  EXPECT_EQ(game.WaitForButton("BtnClaim").Gems(), 100);

  // The gems are in the stock as soon as the tap returns, 100 + 50, while their flight is still on
  // the screen.
  EXPECT_EQ(Claim(game).Gems(), 150);
  // The second tap falls inside the flight. It must neither pay again nor close the screen early.
  EXPECT_EQ(game.Wait(1s).Tap("BtnClaim").Wait(1s).Top(), "PanelEndlessComplete");
  EXPECT_THAT(game.Wait(2s).Panels(), ElementsAre("PanelDailyChallenge"));
  EXPECT_EQ(EventAt(kBeach).lowerDifficultCount, 0);
  EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"challenge_beach_clear", {{"level", "0"}}}).Times(1));
  EXPECT_EQ(game.Relaunch().Gems(), 150);
}

TEST(DayReward, ASubscriberGetsDouble) {
  Game game({.level = 20, .prepare = [] { StatusManager::OnSubscription.Set(true); }});
  const Stocks before = StocksNow();
  Win(game, kRisingDay, {{Coin, 100}, {Hint, 2}});
  // The label carries the doubled count, 2 * 2 = 4, so the player sees the same number that the
  // stocks gain.
  EXPECT_EQ(Claim(game).Wait(0.5s).TextOf("DayRewardFlying/TextCount"), "x4");
  EXPECT_THAT(game.Wait(1.5s).Panels(), ElementsAre("PanelDailyChallenge"));
  EXPECT_EQ(StocksNow(), Plus(before, {{Coin, 200}, {Hint, 4}}));
}

TEST(DayReward, EachBoosterFloatsUpAsItsOwnPicture) {
  Game game({.level = 20, .ads = false});
  Win(game, kRisingDay, {{Hint, 1}, {Shuffle, 2}, {Cleaner, 3}});
  Claim(game).Wait(0.3s);
  std::vector<std::pair<std::string, std::string>> flying;
  for (const Image* image : UIManager::Instance().TopPanel()->FindAll<Image>()) {
    if (image->Name() == "DayRewardFlying") {
      // An image without a sprite is recorded under an empty name, so it fails the comparison
      // below instead of crashing the test.
      flying.emplace_back(image->GetSprite() ? image->GetSprite()->name : "", image->Get<Text>("TextCount").GetText());
    }
  }
  EXPECT_THAT(flying, ElementsAre(Pair("btn_hint", "x1"), Pair("btn_shuffle", "x2"), Pair("btn_pliers", "x3")));
  EXPECT_THAT(ResourceLoader::Missing(), IsEmpty());
}

TEST(DayReward, ClosesEvenWhenItHasNothingThatItCanPay) {
  Game game({.level = 20, .ads = false});
  const Stocks before = StocksNow();
  // Bonus is not among the stocks compared here, so the claim has nothing to add and the panel
  // must still close by itself.
  Win(game, kRisingDay, {{Bonus, 1}});
  Claim(game).WaitForPanel("PanelDailyChallenge");
  EXPECT_EQ(StocksNow(), before);
}

struct Departure {
  const char* name;
  // A plain function pointer keeps the table constexpr, so the lambdas in it cannot capture
  // anything.
  void (*leave)(Game&);
};

constexpr Departure kDepartures[] = {
    {"KilledAtTheWin", [](Game& game) { game.Kill().Launch(); }},
    {"ClosedAtTheWin", GoHome},
    {"QuitBeforeTheClaim", [](Game& game) { game.WaitForButton("BtnClaim").Relaunch(); }},
    {"ClosedBeforeTheClaim", [](Game& game) { GoHome(game.WaitForButton("BtnClaim")); }},
    {"KilledAfterTheClaim", [](Game& game) { Claim(game).Kill().Launch(); }},
    {"ClosedAfterTheClaim", [](Game& game) { GoHome(Claim(game)); }},
};

class LeavingAWonDay : public TestWithParam<Departure> {
 protected:
  void ExpectPaidOnce(int day, const std::vector<Award>& awards) {
    // Worked out before the win, because some departures are over before a claim and the awards
    // may arrive at any point from the win on.
    const Stocks paid = Plus(StocksNow(), awards);
    Win(game, day, awards);
    GetParam().leave(game);
    EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
    EXPECT_FALSE(game.Screen().blocked);
    EXPECT_EQ(StocksNow(), paid);
    EXPECT_EQ(BeachAlbum().unlock, day == kLastEventDay);

    // The second start reads the saved state again: an award still marked as owed would be paid
    // twice here, and one never saved would be gone.
    game.Relaunch();
    EXPECT_EQ(StocksNow(), paid);
    EXPECT_EQ(BeachAlbum().unlock, day == kLastEventDay);
    EXPECT_EQ(EventAt(kBeach).nowPlayLevelIndex, day + 1);
  }

  Game game{{.level = 20, .ads = false}};
};

TEST_P(LeavingAWonDay, KeepsTheAwardsOfANormalLevel) { ExpectPaidOnce(kNormalDay, {{Coin, 70}, {Cleaner, 2}}); }

// With gems alone the album waits for their flight.
TEST_P(LeavingAWonDay, KeepsTheLastDaysGemsAndAlbum) { ExpectPaidOnce(kLastEventDay, {{Coin, 200}}); }

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, LeavingAWonDay, ValuesIn(kDepartures), [](const auto& way) { return way.param.name; });

/// Plays a day from the map and back to it, starting again whenever it is lost.
void PlayDay(Game& game, int day) {
  const std::string button = fmt::format("BtnDay{}", day + 1);
  game.WaitForButton(button).Tap(button).WaitForButton("BtnPopDone").Tap("BtnPopDone");
  for (int attempt = 0; !game.Play({.perPair = 1s}).PlayOut(); ++attempt) {
    // Allows five restarts and fails on the sixth loss. A fatal assertion only leaves this
    // function, so the calling test carries on.
    ASSERT_LT(attempt, 5);
    game.WaitForButton("BtnRestart").Tap("BtnRestart").DismissAd().Wait(1s);
  }
  // An ad may cover the complete screen or not come at all, so either one ends the wait.
  game.WaitUntil([&] { return game.Overlay() || game.IsOpen("PanelEndlessComplete"); }).DismissAd();
  Claim(game).WaitUntil([&] { return game.IsOpen("PanelDailyChallenge"); }).DismissAd().Wait(1s);
}

TEST(LongEvent, SevenDaysPayOnceEachAndThenTheAlbumAndAReplayPaysNothing) {
  Game game({.level = 20});
  OpenEventMap(game, kBeach);
  Stocks earned = StocksNow();
  for (int day = 0; day < kEventDays; ++day) {
    SCOPED_TRACE(day);
    // Checked before the seventh day too, so only the last win can have unlocked the album.
    EXPECT_FALSE(BeachAlbum().unlock);
    PlayDay(game, day);
    earned = Plus(earned, InitLevelData(EventAt(kBeach), day).Awards());
    EXPECT_EQ(StocksNow(), earned);
  }
  EXPECT_TRUE(EventAt(kBeach).isComplete);
  EXPECT_TRUE(BeachAlbum().unlock && BeachAlbum().onUse);
  EXPECT_EQ(StatusManager::NewestThemeUnlock(), BeachAlbum().id);
  game.WaitForPanel("PanelPopReward").Tap("BtnCollect").WaitForPanel("PanelThemeAlbum").Wait(1s).Tap("BtnNavBack");

  for (const int day : {kNormalDay, kLastEventDay}) PlayDay(game, day);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelDailyChallenge"));
  EXPECT_EQ(EventAt(kBeach).nowPlayLevelIndex, kEventDays);
  // Seven first wins and two replays make nine clears, but the event is completed once.
  EXPECT_THAT(game.TakeEventNames(),
              AllOf(Contains("challenge_beach_clear").Times(9), Contains("challenge_beach_complete").Times(1)));
  game.Relaunch();
  EXPECT_EQ(StocksNow(), earned);
}

}  // namespace
}  // namespace kestrine
