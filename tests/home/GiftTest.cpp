/*
 * Tests the gift popup in its different uses: plain awards, a wheel prize, the subscriber's daily
 * award, and the requests to rate the game or visit its social page. OpenGift opens the popup
 * directly with the data under test, while the subscriber tests go through the home's collect
 * button. The checks compare the stored gems with the coin text, which may catch up later, and
 * read the events and web pages the game has sent.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/widgets/Image.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLinks =
    R"({"links": {"rating": "https://rate.example/", "socialPage": "https://social.example/"}})";

Game& OpenGift(Game& game, PanelPopGiftData data) {
  UIManager::Instance().OpenUI(Routes::PanelPopGift, UILevel::PopUI, std::move(data));
  return game.Wait(0.6s);
}

TEST(Gift, OnlyAFavourCanBeDeclined) {
  Game game;
  // Each type is tried for its way out: RateUs has a close button, FBLike an outside one, and the
  // others neither. Back never closes the popup, and BtnPopDone does so for all of them.
  for (const AwardType type :
       {AwardType::Normal, AwardType::RateUs, AwardType::FBLike, AwardType::VIP, AwardType::BumbGuide}) {
    SCOPED_TRACE(int(type));
    EXPECT_EQ(OpenGift(game, {.type = type}).CanTap("BtnPopClose"), type == AwardType::RateUs);
    EXPECT_EQ(game.CanTap("BtnOusideClose"), type == AwardType::FBLike);
    EXPECT_EQ(game.Back().Top(), "PanelPopGift");
    EXPECT_EQ(game.Tap("BtnPopDone").Wait(0.3s).Top(), "PanelHome");
  }
  // The gifts above carry no award list, so the starting 200 gems are unchanged.
  EXPECT_EQ(game.Gems(), 200);
}

TEST(Gift, AnAwardPaysItsGemsOnceAndClosesWhenTheyHaveLanded) {
  Game game;
  OpenGift(game, {.awardList = {{GEnum_Money::Cleaner, 3}, {GEnum_Money::Coin, 30}}});
  EXPECT_EQ(game.TextOf("CellAwardGem/TextCount"), "x30");
  EXPECT_EQ(game.TextOf("CellAwardCleaner/TextCount"), "x3");
  EXPECT_FALSE(game.Showing("CellAwardHint"));

  // The second tap lands while the gems are still being paid out. It must neither pay again nor
  // close the popup early, so the total is 200 + 30 = 230.
  EXPECT_EQ(game.Tap("BtnPopDone").Wait(1s).Tap("BtnPopDone").Wait(1s).Top(), "PanelPopGift");
  EXPECT_EQ(game.WaitForPanel("PanelHome").TextOf("TextCoin"), "230");
  EXPECT_EQ(game.Gems(), 230);
  // Fewer than the 3 shown, so the popup displays the cleaners without adding them to the stock.
  EXPECT_EQ(StatusManager::Cleaner(), 2);
}

TEST(Gift, AWheelPrizeWithNoWheelCountsOnce) {
  Game game;
  OpenGift(game, {.awardList = {{GEnum_Money::Coin, 30}}, .fromLuckyDraw = true});
  // Doubling after the video would give 260; with no wheel open the prize counts once, which gives
  // 230.
  EXPECT_EQ(game.Tap("BtnPopGetRewardDouble").WatchVideo().WaitForPanel("PanelHome").Gems(), 230);
}

TEST(Gift, TheSubscribersAwardIsShownButNotPaidAgain) {
  Game game({.prepare = [] { StatusManager::OnSubscription.Set(true); }});
  game.Tap("BtnGameCollect").Wait(0.6s);
  EXPECT_EQ(game.TextOf("CellVIPAwardGem/TextCount"), "x300");
  // The collect button has already added the 300 to the 200 gems. A second payment by the popup
  // would show 800.
  EXPECT_EQ(game.Tap("BtnPopDone").WaitForPanel("PanelHome").TextOf("TextCoin"), "500");
  EXPECT_EQ(std::tuple(game.Gems(), StatusManager::Hint(), StatusManager::Shuffle()), std::tuple(500, 6, 3));
  // Matches only hours and minutes, because some seconds of the new 24 hours have passed by now.
  EXPECT_THAT(game.TextOf("TextCollect"), testing::Optional(testing::StartsWith("23:59:")));
}

TEST(Gift, TheSubscribersGemsAreCountedThoughThePopupIsLeftForHome) {
  Game game({.ads = false, .prepare = [] { StatusManager::OnSubscription.Set(true); }});
  // Leaves the popup through the coin button before finishing it, yet the home's coin text must
  // still reach 500.
  game.Tap("BtnGameCollect").Wait(0.6s).Tap("BtnCoin/BtnIcon").Wait(0.6s);
  game.Back().Wait(0.6s).Tap("BtnPopVideo").WaitForPanel("PanelHome");
  EXPECT_EQ(game.TextOf("TextCoin"), "500");
}

TEST(Gift, RatingOpensWithEveryStarLitAndAsksWhateverTheChoice) {
  Game game({.config = kLinks});
  const auto litStars = [&] {
    const auto stars = game.Showing("Stars")->FindAll<Image>();
    // Counts the stars that share the first star's sprite, which gives the lit ones as long as the
    // first is lit.
    return std::ranges::count(stars, stars.front()->GetSprite(), &Image::GetSprite);
  };
  EXPECT_THAT(OpenGift(game, {.type = AwardType::RateUs}).TakeEventNames(), Contains("Level_magic_booster"));
  EXPECT_EQ(litStars(), 5);
  // TextOf gives an empty optional, so no coin display is showing.
  EXPECT_FALSE(game.TextOf("TextCoin"));
  game.Tap("BtnStar2");
  EXPECT_EQ(litStars(), 2);

  // Two stars lead to the rating page as five would, and the double tap opens it and reports it
  // only once.
  EXPECT_THAT(game.Tap("BtnPopDone").Tap("BtnPopDone").TakePages(), ElementsAre("https://rate.example/"));
  EXPECT_THAT(game.TakeEventNames(), Contains("Level_magic_booster_use").Times(1));
}

TEST(Gift, TheSocialPageIsRememberedWhetherVisitedOrDeclined) {
  Game game({.config = kLinks});
  EXPECT_THAT(OpenGift(game, {.type = AwardType::FBLike}).Tap("BtnOusideClose").Wait(0.3s).TakePages(), IsEmpty());
  EXPECT_TRUE(StatusManager::PopFBLikeShow());

  // Cleared so that the visit has to set the flag itself.
  StatusManager::PopFBLikeShow.Set(false);
  EXPECT_THAT(OpenGift(game, {.type = AwardType::FBLike}).Tap("BtnPopDone").TakePages(),
              ElementsAre("https://social.example/"));
  EXPECT_TRUE(StatusManager::PopFBLikeShow());
  // No events were taken since the start, so a single click also shows that declining sent none.
  EXPECT_THAT(game.TakeEventNames(), Contains("FB_like_popups_click").Times(1));
}

}  // namespace
}  // namespace kestrine
