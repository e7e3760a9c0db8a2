/*
 * Registers the gift popups, the shop and the lucky wheel. Gifts are mostly opened by route with
 * chosen data, while the shop and the wheel are reached by tapping their buttons on the home
 * screen. Saved counts and dates are set before the tap, so that the panel opens in the wanted
 * state.
 */
#include "framework/dates/DateManager.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

// Keeps its own copy of the data, award list included, and reuses it on every visit.
auto Gift(PanelPopGiftData data) {
  return [data](Game& game) {
    UIManager::Instance().OpenUI(Routes::PanelPopGift, UILevel::PopUI, data);
    game.Wait(1s);
  };
}

void RateThreeStars(Game& game) {
  Gift({.type = AwardType::RateUs})(game);
  game.Tap("BtnStar3").Wait(0.5s);
}

void CollectAsSubscriber(Game& game) {
  DateManager::CollectVIPAward();
  game.Wait(1s);
}

void OpenSoldOutShop(Game& game) {
  // The date is set along with the zero, so that the empty stock counts as used up now.
  StatusManager::LastADGemDate.Set(Clock::Now());
  StatusManager::ADGemLeft.Set(0);
  game.Tap("BtnGameShop").Wait(1s);
}

void OpenWheel(Game& game) { game.Tap("BtnLuckyDraw").Wait(1s); }

// Dating the free draw now takes the free spin away, which leaves the wheel with its ordinary
// button. The spins are those already used, not those left.
void OpenWheelAfter(Game& game, int spins) {
  StatusManager::LastFreeDrawDate.Set(Clock::Now());
  StatusManager::LuckyDailyTime.Set(spins);
  OpenWheel(game);
}

void BuyLastTier(Game& game) {
  StatusManager::OnSubscription.Set(true);
  StatusManager::LuckyDailyUpgrade.Set(1);
  OpenWheelAfter(game, 1);
  // The path picks the BtnIcon inside the upgrade popup, since the bare name could also match a
  // button elsewhere.
  game.Tap("BtnUpgrade").Wait(0.5s).Tap("PanelPopUpGrade/BtnIcon").Wait(1s);
}

void RunOutOfSpins(Game& game) {
  // Five spins are already used, so the tap on the draw button is refused, and the short wait
  // catches the answer on screen.
  OpenWheelAfter(game, 5);
  game.Tap("BtnDraw").Wait(0.7s);
}

const Gallery kRewards({
    {"GiftPrize",
     {.level = 10},
     [](Game& game) { game.Tap("BtnLuckyDraw").Wait(1s).Tap("BtnDrawFree").WaitForPanel("PanelPopGift").Wait(1s); }},
    {"GiftSeveral",
     {.level = 10},
     Gift({.awardList = {{GEnum_Money::Coin, 900},
                         {GEnum_Money::Hint, 2},
                         {GEnum_Money::Shuffle, 1},
                         {GEnum_Money::Cleaner, 3}}})},
    {"GiftRating", {.level = 10}, RateThreeStars},
    {"GiftSubscriber", {.level = 10}, CollectAsSubscriber},
    {"GiftSocialPage", {.level = 10}, Gift({.type = AwardType::FBLike})},
    {"GiftBombGuide", {.level = 10}, Gift({.type = AwardType::BumbGuide})},
    {"ShopOffer", {.level = 10}, [](Game& game) { game.Tap("BtnGameShop").Wait(1s); }},
    {"ShopSoldOut", {.level = 10}, OpenSoldOutShop},
    {"WheelFreeSpin", {.level = 10}, OpenWheel},
    {"WheelLastTier", {.level = 10}, BuyLastTier},
    {"WheelNoSpinsLeft", {.level = 10}, RunOutOfSpins},
    {"WheelUpgrade", {.level = 10}, [](Game& game) { game.Tap("BtnLuckyDraw").Wait(1s).Tap("BtnUpgrade").Wait(1s); }},
});

}  // namespace
}  // namespace kestrine
