/*
 * Covers what happens when a player without boosters asks for one. The popup gives a use for a
 * watched video, five a day for each booster, or sells one for gems, and a player who leaves the
 * shop still short is offered gems for a video. The helpers chain on the same Game and rely on the
 * panel the previous one left on top: AskFor opens the popup and TakeFreeUse expects it to be
 * open. Play begins at 22:00, so that relaunches and clock skips can carry a run past midnight.
 */
#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The stocks are emptied so that a booster button opens the popup instead of spending one. The
// board starts with two bombs, which makes a use of the cleaner visible as a drop to zero.
GameSetup OutOfBoosters(int gems) {
  GameSetup setup = DrawnLevel{.rows = {"Aa", "Bb"}, .bombSeconds = 90}.Setup();
  setup.ads = true;
  setup.gems = gems;
  setup.now = MakeDate(2026, 3, 2) + 22h;
  setup.prepare = [] {
    for (const auto* stock : {&StatusManager::Hint, &StatusManager::Shuffle, &StatusManager::Cleaner}) stock->Set(0);
  };
  return setup;
}

Game& AskFor(Game& game, std::string_view booster) {
  return game.WaitForButton(booster).Tap(booster).WaitForPanel("PanelPopFreeItem");
}

Game& TakeFreeUse(Game& game) {
  return game.WaitForButton("BtnPopVideo").Tap("BtnPopVideo").WatchVideo().WaitForPanel("PanelGame");
}

// A cell without a bomb holds a negative value, so zero still counts as a bomb.
int Bombs(Game& game) {
  int bombs = 0;
  for (const auto& row : game.Play().Board().cells)
    bombs += int(std::ranges::count_if(row, [](const auto& cell) { return cell.bomb >= 0; }));
  return bombs;
}

TEST(FreeBooster, FiveADayOfEachRefilledOnTheNextCalendarDay) {
  Game game(OutOfBoosters(200));
  game.Play();
  // Leaves the popup open after reading its button, so a call has to be followed by something that
  // closes it.
  const auto offer = [&](std::string_view booster) { return AskFor(game, booster).TextOf("BtnPopVideo/TextTitle"); };
  for (int left = 5; left > 0; --left) {
    EXPECT_EQ(offer("BtnGameShuffle"), fmt::format("Free ({}/5)", left));
    TakeFreeUse(game);
  }
  // Five shuffles are gone by now, but the cleaner keeps a count of its own.
  EXPECT_EQ(offer("BtnGameCleaner"), "Free (5/5)");
  EXPECT_EQ(Bombs(TakeFreeUse(game)), 0);

  // It is 23:00 on the same day, so the spent count must survive the relaunch. A shuffle can still
  // be bought, for 50 of the 200 gems.
  game.Relaunch(1h).Play();
  EXPECT_EQ(offer("BtnGameShuffle"), "More tomorrow");
  EXPECT_FALSE(game.CanTap("BtnPopVideo"));
  EXPECT_EQ(game.Tap("BtnPopGem").WaitForPanel("PanelGame").Gems(), 150);

  // Midnight has come. The refill follows the calendar, not 24 hours since the last use, and
  // brings the cleaner from 4 back to 5 as well.
  game.Relaunch(1h).Play();
  EXPECT_EQ(offer("BtnGameShuffle"), "Free (5/5)");
  EXPECT_EQ(StatusManager::FreeCleaner(), 5);
  EXPECT_EQ(StatusManager::Shuffle(), 0);
}

TEST(FreeBooster, AUseAfterMidnightDoesNotCostTheNewDayItsRefill) {
  Game game(OutOfBoosters(0));
  game.Play();
  // One cleaner use is spent before midnight, and the shuffle popup is left open while the clock
  // moves on to 01:00.
  AskFor(TakeFreeUse(AskFor(game, "BtnGameCleaner")), "BtnGameShuffle");
  Clock::Instance().Skip(3h);
  TakeFreeUse(game);
  // The refill has to come before the new use is counted: shuffle goes to 5 and then 4. If the use
  // were dated first, the day would look refilled already and the cleaner would stay at 4.
  EXPECT_EQ(StatusManager::FreeShuffle(), 4);
  EXPECT_EQ(StatusManager::FreeCleaner(), 5);
}

TEST(FreeBooster, GemsBuyOneUseHoweverOftenTheButtonsArePressed) {
  Game game(OutOfBoosters(450));
  game.Play();
  // A cleaner costs 100, so 450 gems could pay for both presses. A double charge would leave 250
  // instead of 350.
  AskFor(game, "BtnGameCleaner").Tap("BtnPopGem").Tap("BtnPopGem");
  // An ad that finishes loading now must not make the video button work again while the popup is
  // closing.
  EventBus::Global().Send(GEvent::AD_RewardedVideoLoaded);
  game.TapOver("BtnPopVideo").WaitForPanel("PanelGame");
  EXPECT_EQ(game.Gems(), 350);
  EXPECT_EQ(Bombs(game), 0);
  EXPECT_EQ(StatusManager::FreeCleaner(), 5);
  EXPECT_EQ(StatusManager::LastFreeItmeUseTime(), kMinDate);
}

TEST(FreeBooster, NothingIsGrantedForHalfAVideoOrTooFewGems) {
  Game game(OutOfBoosters(20));
  game.Play();
  // The video is closed early and earns nothing, then 20 gems are too few for the price, so the
  // shop opens over the popup.
  AskFor(game, "BtnGameCleaner")
      .Tap("BtnPopVideo")
      .WaitForButton("Close")
      .Tap("Close")
      .Wait(2s)
      .Tap("BtnPopGem")
      .Wait(0.6s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame", "PanelPopFreeItem", "PanelPopShop"));
  game.Tap("BtnClose").WaitForPanel("PanelPopFreeItem").Tap("BtnPopClose").WaitForPanel("PanelGame");
  EXPECT_EQ(game.Gems(), 20);
  EXPECT_EQ(Bombs(game), 2);
  EXPECT_EQ(StatusManager::FreeCleaner(), 5);
}

/// Leaves the shop 40 gems short of a hint.
Game& ReachGemOffer(Game& game) {
  // A hint costs 100. The gem button therefore leads to the shop, and closing the shop brings up
  // PanelPopProp over the popup that is still open.
  game.Play();
  AskFor(game, "BtnGameHint").Tap("BtnPopGem").Wait(0.6s);
  return game.Tap("BtnClose").WaitForPanel("PanelPopProp").Wait(0.6s);
}

TEST(GemOffer, PaysOnceThoughPressedAllThroughTheFlight) {
  Game game(OutOfBoosters(60));
  ReachGemOffer(game);
  EXPECT_THAT(game.TakeEventNames(), Contains("Ad_level_hint_no_gem_show").Times(2));
  const int videosLeft = StatusManager::ADGemLeft();
  game.Tap("BtnPopVideo").WatchVideo();
  // Ten presses spread over 2.5 seconds cover the time the gems are flying. The full path is
  // needed because the popup beneath has a BtnPopVideo too.
  for (int press = 0; press < 10; ++press) {
    game.TapOver("PanelPopProp/BtnPopVideo").Wait(0.25s);
    ASSERT_EQ(game.Overlay(), std::nullopt);
  }
  game.WaitForPanel("PanelPopFreeItem");
  // One reward of 50 on top of 60; a second payment would show as 160.
  EXPECT_EQ(game.Gems(), 110);
  EXPECT_EQ(StatusManager::ADGemLeft(), videosLeft - 1);
}

TEST(GemOffer, StaysBeneathTheBackKeysQuestionAndGivesWayToTheShop) {
  Game game(OutOfBoosters(60));
  ReachGemOffer(game).Back();
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame", "PanelPopFreeItem", "PanelPopProp", "Back"));
  game.Tap("BtnPopClose").Wait(0.5s).TapOver("BtnCoin").Wait(0.5s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame", "PanelPopFreeItem", "PanelPopShop"));
}

}  // namespace
}  // namespace kestrine
