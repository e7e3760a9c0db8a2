/*
 * Checks the gem counter: what a change does to the balance, when the number shown follows, and on
 * which screens the counter appears. The balance changes at once, while the number may count or
 * wait for flying gems, so tests compare the two at chosen moments. Wallet opens the home screen
 * over a fresh counter and collects the sounds played. The callback's owner matters as much as its
 * timing.
 */
#include "engine/audio/AudioKit.h"
#include "framework/wallet/CoinManager.h"
#include "framework/widgets/WidgetScene.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Wallet : public WidgetScene {
 protected:
  Wallet() {
    wallet.InitCoinView();
    ui.OpenUI(Routes::PanelHome);
    AudioKit::Instance().onSound.Add(canvas, [this](std::string_view clip) { sounds.emplace_back(clip); });
  }

  BtnCoin& Counter() { return wallet.GetCoinBtn(); }
  int Shown() { return std::stoi(Counter().TextCoin->GetText()); }
  // One child of ImgCoin is active even when nothing flies, so it is taken off the count.
  int GemsInTheAir() { return std::ranges::count_if(Counter().ImgCoin->Children(), &Node::Active) - 1; }
  // The callback belongs to `owner` and is dropped once that owner is gone.
  Callback<> Done(Owner owner) {
    return {owner, [this] { ++done; }};
  }

  CoinManager& wallet = CoinManager::Instance();
  std::vector<std::string> sounds;
  int done = 0;
};

TEST_F(Wallet, SpendingIsReportedAndCountsDownInSilence) {
  // A change of zero has nothing to animate, so its callback runs at once despite numberAni, and
  // nothing is reported for it.
  wallet.AddCoin(0, {.numberAni = true, .callback = Done(canvas), .type = GEnum_ConsumeType::Hint});
  wallet.AddCoin(-50, {.callback = Done(canvas)});
  EXPECT_EQ(std::exchange(done, 0), 2);
  EXPECT_EQ(Shown(), 150);
  EXPECT_THAT(analytics.TakeNames(), IsEmpty());

  wallet.AddCoin(-100, {.numberAni = true, .callback = Done(canvas), .type = GEnum_ConsumeType::UnlockTheme});
  EXPECT_EQ(StatusManager::Coin(), 50);
  EXPECT_EQ(analytics.params["diamonds_consumption"], (EventParams{{"Type", "UnlockTheme"}}));
  Wait(0.75);
  // Half of the time covers three quarters of the way, because the count eases out: 150 - 75 = 75.
  EXPECT_NEAR(Shown(), 75, 2);
  EXPECT_EQ(done, 0);
  Wait(0.8);
  EXPECT_EQ(Shown(), 50);
  EXPECT_EQ(done, 1);
  EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(Wallet, AGrantWithoutAFlightCountsUpToTheSoundOfGems) {
  wallet.AddCoin(200, {.numberAni = true, .callback = Done(canvas)});
  EXPECT_EQ(StatusManager::Coin(), 400);
  EXPECT_EQ(GemsInTheAir(), 0);
  EXPECT_THAT(sounds, ElementsAre("宝石飞入"));
  Wait(0.75);
  EXPECT_NEAR(Shown(), 350, 10);  // three quarters of the way, easing out
  Wait(0.8);
  EXPECT_EQ(Shown(), 400);
  EXPECT_EQ(done, 1);
  EXPECT_THAT(analytics.TakeNames(), IsEmpty());
}

TEST_F(Wallet, TenGemsAtMostFlyBeforeTheCounterCatchesUp) {
  // Fifty gems are added, but no more than ten fly.
  wallet.AddCoin(50, {.numberAni = true, .flyAni = true, .callback = Done(canvas)});
  EXPECT_EQ(StatusManager::Coin(), 250);
  EXPECT_EQ(GemsInTheAir(), 10);
  Wait(2.02);
  // The first gem has landed, yet the number waits for the rest and the button ignores taps
  // meanwhile.
  EXPECT_EQ(GemsInTheAir(), 9);
  EXPECT_EQ(Shown(), 200);
  Tap(Counter().BtnIcon);
  EXPECT_FALSE(ui.GetUI(Routes::PanelPopShop));
  // Brings the time to 2.97 s, just before the end; the next wait crosses it at 3.07 s.
  Wait(0.95);
  EXPECT_EQ(done, 0);
  Wait(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Shown(), 250);
  EXPECT_EQ(GemsInTheAir(), 0);
  EXPECT_EQ(Counter().ImgCoin->Scale(), Vec2(1));
  EXPECT_THAT(sounds, ElementsAre("宝石飞入"));

  const int nodes = scene.NodeCount();
  wallet.AddCoin(3, {.numberAni = true, .flyAni = true});
  EXPECT_EQ(GemsInTheAir(), 3);
  // The second flight reuses the nodes of the first, so the scene does not grow.
  EXPECT_EQ(scene.NodeCount(), nodes);
}

TEST_F(Wallet, OverlappingFlightsComeRightThoughTheirScreenHasClosed) {
  wallet.AddCoin(20, {.numberAni = true, .flyAni = true, .callback = Done(ui.TopPanel())});
  Wait(1.5);
  StatusManager::Coin.Add(30);
  // fakeAdd only shows the gems, since the line above has already added them: 200 + 20 + 30 = 250.
  wallet.AddCoin(30, {.numberAni = true, .flyAni = true, .callback = Done(ui.TopPanel()), .fakeAdd = true});
  ui.CloseAllPanel();
  Wait(1.8);
  // At 3.3 s the first flight is over, but the second began at 1.5 s and still holds the button.
  EXPECT_FALSE(Counter().BtnIcon->IsInteractable());
  Wait(1.3);
  EXPECT_TRUE(Counter().BtnIcon->IsInteractable());
  EXPECT_FALSE(Counter().ImgMask->Active());
  // Both callbacks belonged to the closed panel, so neither runs, while the balance and the number
  // still come out right.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(StatusManager::Coin(), 250);
  EXPECT_EQ(Shown(), 250);
}

TEST_F(Wallet, TheShopOpensOnceAndKnowsWhereFrom) {
  wallet.ShowShop(300, NeedCoinType::Theme);
  // The shop is already on top, so this tap opens no second one and does not replace the price or
  // the type.
  Tap(Counter().BtnIcon);
  const PanelPopShopData& shop = *ui.TopPanel()->DataAs(Routes::PanelPopShop);
  EXPECT_EQ(shop.fromPanalName, "PanelHome");
  EXPECT_EQ(shop.costPrice, 300);
  EXPECT_EQ(shop.type, NeedCoinType::Theme);
  EXPECT_FALSE(Counter().ImgAdd->Active());
  EXPECT_THAT(sounds, ElementsAre("点击"));

  ui.CloseUI(Routes::PanelPopShop);
  EXPECT_TRUE(Counter().ImgAdd->Active());
  Tap(Counter().BtnIcon);
  EXPECT_TRUE(ui.IsOnTop(Routes::PanelPopShop));
}

TEST_F(Wallet, TheCounterFollowsTheScreenOnTop) {
  // type_identity_t keeps `data` out of the deduction, so the route alone fixes the type and
  // callers can pass a braced list.
  const auto shownOver = [&]<class Data>(Route<Data> route, std::type_identity_t<Data> data = {}) {
    ui.OpenUI(route, UILevel::PopUI, data);
    const bool shown = Counter().Active();
    ui.CloseUI(route);
    EXPECT_TRUE(Counter().Active());
    return shown;
  };
  EXPECT_FALSE(shownOver(Routes::PanelGame));
  EXPECT_TRUE(shownOver(Routes::PanelLevelComplete));
  // The same panel hides or keeps the counter depending on its data, so the route alone does not
  // decide.
  EXPECT_FALSE(shownOver(Routes::PanelPopReward, {.rewardType = PopRewardType::AlbumUnLock}));
  EXPECT_TRUE(shownOver(Routes::PanelPopReward, {.rewardType = PopRewardType::AlbumLock}));
  EXPECT_FALSE(shownOver(Routes::PanelPopGift, {.type = AwardType::RateUs}));
  EXPECT_TRUE(shownOver(Routes::PanelPopGift, {.type = AwardType::VIP}));
  ui.CloseUI(Routes::PanelHome);
  EXPECT_FALSE(Counter().Active());
}

}  // namespace
}  // namespace kestrine
