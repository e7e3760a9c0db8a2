/*
 * Checks the rewarded video offer in the shop and what happens on leaving the shop. Each watched
 * video pays 50 gems and uses up one of ten a day, and the tests move the clock to reach midnight
 * without waiting for it. The helpers return the Game they were given, so opening, watching and
 * reading a value can be chained.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "framework/state/StatusManager.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

using testing::Contains;

Game& OpenShop(Game& game) { return game.Tap("BtnGameShop").Wait(0.6s); }

Game& WatchForGems(Game& game) { return game.WaitForButton("BtnRewardAD").Tap("BtnRewardAD").WatchVideo(); }

// The date is stamped along with the count, so that the number set here stands as today's
// remainder.
void SetVideosLeft(int videos) {
  StatusManager::LastADGemDate.Set(Clock::Now());
  StatusManager::ADGemLeft.Set(videos);
}

void SkipTo(DateTime time) { Clock::Instance().Skip(time - Clock::Now()); }

TEST(Shop, TenVideosADayThenACountdownToMidnightAndARefill) {
  const DateTime today = MakeDate(2026, 3, 2);
  Game game({.level = 5, .gems = 0, .now = today + 20h});
  EXPECT_THAT(OpenShop(game).TakeEvents(), Contains(SentEvent{"Shop_click", {{"screen", "PanelHome"}}}));
  for (int video = 1; video <= 10; ++video) {
    EXPECT_EQ(game.TextOf("TextFreeAdTimeCount"), std::to_string(11 - video));
    EXPECT_EQ(WatchForGems(game).Gems(), 50 * video);
    const std::vector<SentEvent> events = game.TakeEvents();
    EXPECT_THAT(events, Contains(SentEvent{"Ad_shop_video_reward", {{"gems", std::to_string(50 * video)}}}).Times(1));
    EXPECT_THAT(events, Contains(SentEvent{"Ad_shop_video_click", {}}).Times(1));
  }
  EXPECT_FALSE(game.Wait(3s).CanTap("BtnRewardAD"));

  EXPECT_FALSE(OpenShop(game.Relaunch()).CanTap("BtnRewardAD"));
  // At 22:58:29 there are 1:01:31 left until midnight. The 0.3 s wait takes that to just under
  // 1:01:31, and the fraction is dropped, giving 01:01:30.
  SkipTo(today + 22h + 58min + 29s);
  EXPECT_EQ(game.Wait(0.3s).TextOf("TextNextDayCountDown"), "01:01:30");
  SkipTo(today + 24h - 2s);
  EXPECT_EQ(game.Wait(0.3s).TextOf("TextNextDayCountDown"), "00:00:01");
  EXPECT_EQ(game.Wait(3s).TextOf("TextNextDayCountDown"), "00:00:00");

  OpenShop(game.Tap("BtnClose").Wait(0.3s).DismissAd());
  EXPECT_EQ(game.TextOf("TextFreeAdTimeCount"), "10");
  // Ten videos brought 500 gems the day before, and the first one after the refill makes it 550.
  EXPECT_EQ(WatchForGems(game).Gems(), 550);
}

TEST(Shop, ASoldOutOfferStaysDimmedWhateverTheAdsDo) {
  Game game({.level = 5, .prepare = [] { SetVideosLeft(1); }});
  // Looks once a second until the clock reaches 20 s, since a mask that was lifted briefly could
  // be missed by a single check at the end.
  for (WatchForGems(OpenShop(game)); Clock::Time() < 20; game.Wait(1s)) {
    ASSERT_TRUE(game.Showing("BtnRewardAD/ImgEnableMask"));
  }
}

TEST(Shop, AnUnfinishedVideoPaysAndCostsNothing) {
  Game game({.level = 5});
  OpenShop(game).Tap("BtnRewardAD").Wait(1s).Tap("Close").Wait(0.3s);
  EXPECT_EQ(game.Gems(), 200);
  EXPECT_EQ(game.TextOf("TextFreeAdTimeCount"), "10");
}

TEST(Shop, AGainSparesThePlayerTheInterstitialOnTheWayHome) {
  Game game({.level = 10});
  // The visit that earned gems ends without an ad even after 3 s, while the next visit, which
  // earns nothing, gets one.
  EXPECT_EQ(WatchForGems(OpenShop(game)).Tap("BtnClose").Wait(3s).Overlay(), std::nullopt);
  EXPECT_EQ(OpenShop(game).Tap("BtnClose").Wait(0.5s).Overlay(), "interstitial");
}

TEST(Shop, LeavingOneVideoShortOfThePriceBringsTheGemOffer) {
  struct Case {
    int price, videosLeft;
    bool offered;
  };
  Game game({.level = 5, .gems = 80, .ads = false});
  // With 80 gems and 50 per video, one more video reaches 130. So 131 is still one gem short, 120
  // is in reach but has no video left, 0 names no price, 80 can be paid already, and 130 is the
  // exact limit that brings the offer.
  for (const auto [price, videosLeft, offered] :
       {Case{131, 3, false}, {120, 0, false}, {0, 3, false}, {80, 3, false}, {130, 3, true}}) {
    SetVideosLeft(videosLeft);
    CoinManager::Instance().ShowShop(price, NeedCoinType::Hint);
    EXPECT_EQ(game.Wait(0.6s).Tap("BtnClose").Wait(0.3s).Top(), offered ? "PanelPopProp" : "PanelHome") << price;
  }
}

}  // namespace
}  // namespace kestrine
