/*
 * Plays the lucky wheel with a replaced prize table whose weights force the drawn slot, so that
 * each outcome can be given in exact numbers. A run goes from opening the wheel, through an
 * optional tier purchase and a free or video spin, to the gift popup where the prize is collected
 * plain or doubled. The helpers at the top are these steps and expect to be called in that order.
 * Stocks are compared as totals, so a prize that is lost or paid twice shows up.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "framework/panels/UIManager.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/widgets/ImgReward.h"
#include "framework/widgets/ImgToast.h"
#include "home/wheel/WheelTier.h"
#include "support/Outcomes.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::Field;

constexpr int kGemSlot = 0;   // 30 gems
constexpr int kHintSlot = 1;  // 3 hints

/// A player at a wheel that always draws that slot. Its tiers are x1, x2 for 50 gems and x3.5 for 60.
GameSetup RiggedFor(int slot) {
  std::string weights;
  // The wanted slot gets all the weight and the others none, so slot 1 gives "0,1,0,0,0,0,0,0,"
  // before the last comma is cut off.
  for (int index = 0; index < kWheelSlots; ++index) weights += index == slot ? "1," : "0,";
  weights.pop_back();
  std::string table = "about\r\nnames\r\ntypes\r\n";
  for (const char* tier : {"0|1|0", "1|2|50", "2|3.5|60"}) {
    // The two lists of eight run in slot order, kinds first and counts second: slot 0 is kind 1
    // with 30, which pays 30 gems, and slot 1 is kind 2 with 3, which pays 3 hints.
    table += fmt::format("{}|0|1,2,3,9,1,2,7,1|30,3,4,5,60,7,8,90|0|{}|0\r\n", tier, weights);
  }
  return {
      .level = 10, .now = MakeDate(2026, 3, 2) + 10h, .resources = {{"Data/Templete/LuckyDrawTemplete.txt", table}}};
}

Game& OpenWheel(Game& game) { return game.Tap("BtnLuckyDraw").Wait(0.6s); }
// The button is given with its panel because the purchase is confirmed in a popup of its own, on
// top of the wheel.
Game& BuyTier(Game& game) { return game.Tap("BtnUpgrade").Wait(0.3s).Tap("PanelPopUpGrade/BtnIcon").Wait(0.3s); }
Game& SpinForFree(Game& game) { return game.Tap("BtnDrawFree").WaitForPanel("PanelPopGift"); }
Game& SpinForVideo(Game& game) {
  return game.WaitForButton("BtnDraw").Tap("BtnDraw").WatchVideo().WaitForPanel("PanelPopGift");
}
Game& Collect(Game& game) { return game.Tap("BtnPopGetReward").WaitForPanel("PanelPopLuckyDraw"); }
Game& CollectDouble(Game& game) {
  return game.WaitForButton("BtnPopGetRewardDouble").Tap("BtnPopGetRewardDouble").WatchVideo();
}

/// Gems, hints, shuffles and cleaners.
using Stocks = std::array<int, 4>;
Stocks Owned() {
  return {StatusManager::Coin(), StatusManager::Hint(), StatusManager::Shuffle(), StatusManager::Cleaner()};
}

std::string MultiplierShown(Game& game) {
  // The multipliers sit side by side and are moved, so the one in force is the one less than a
  // unit from the middle. Should none be there, the returned text makes the comparison fail with a
  // readable message.
  for (Node* roll : game.Showing("RollGroup")->Children()) {
    if (std::abs(roll->AnchoredPosition().x) < 1) return roll->Get<Text>("TextMultiplier").GetText();
  }
  return "no roll in the middle";
}

TEST(Wheel, StopsWithTheDrawnSlotLitUnderThePointerAndPaysIt) {
  // The totals start from 200 gems, 4 hints, 2 shuffles and 2 cleaners. Hint3 therefore ends at 7
  // hints, and Star8 leaves all four stocks as they were.
  const std::pair<const char*, Stocks> outcomes[kWheelSlots] = {
      {"Coin30", {230, 4, 2, 2}},   {"Hint3", {200, 7, 2, 2}},  {"Shuffle4", {200, 4, 6, 2}},
      {"Cleaner5", {200, 4, 2, 7}}, {"Coin60", {260, 4, 2, 2}}, {"Hint7", {200, 11, 2, 2}},
      {"Star8", {200, 4, 2, 2}},    {"Coin90", {290, 4, 2, 2}}};
  for (int slot = 0; slot < kWheelSlots; ++slot) {
    const auto [reported, stocks] = outcomes[slot];
    SCOPED_TRACE(reported);
    Game game(RiggedFor(slot));
    OpenWheel(game);
    const double start = Clock::Time();
    SpinForFree(game);
    // Each further slot adds 0.375 s to the turn: slot 0 takes 3 s and slot 7 takes 5.625 s. The
    // wait for the gift popup is included, hence the small tolerance.
    EXPECT_NEAR(Clock::Time() - start, 3 + 0.375 * slot, 0.06);
    EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"lucky_draw_result", {{"multiple", "0"}, {"reward", reported}}}));

    const Vec2 pointer = game.Showing("ImgPointer")->CanvasPosition();
    // Picks the prize closest to the pointer on the canvas instead of looking it up by index, so
    // this tests where the wheel really stopped.
    const auto nearest = std::ranges::min(game.Showing("ImgDraw")->FindAll<ImgReward>(), {}, [&](const Node* view) {
      return glm::length(view->CanvasPosition() - pointer);
    });
    EXPECT_NEAR(nearest->CanvasPosition().x, pointer.x, 0.5f);
    EXPECT_TRUE(nearest->ImgLight->Active());
    // The first character of the label is dropped to leave the bare count, so Hint3 has to end in
    // the 3 that is shown under the pointer.
    EXPECT_THAT(reported, testing::EndsWith(nearest->TextCount->GetText().substr(1)));
    Collect(game);
    EXPECT_EQ(Owned(), stocks);
  }
}

TEST(Wheel, PaysCountTimesTierTimesDoubleAndFallsBackToTheFirstTier) {
  // Both tiers cost 50 + 60, leaving 90 of 200 gems. The x3.5 tier pays as a whole 3: 30 gems x 3
  // x 2 makes 270, and 3 hints x 3 x 2 makes 22. The second spin is back at x1 and adds a plain 30
  // gems or 3 hints.
  for (const auto& [slot, doubled, plain] : {std::tuple(kGemSlot, Stocks{270, 4, 2, 2}, Stocks{300, 4, 2, 2}),
                                             std::tuple(kHintSlot, Stocks{90, 22, 2, 2}, Stocks{90, 25, 2, 2})}) {
    Game game(RiggedFor(slot));
    BuyTier(BuyTier(OpenWheel(game))).Wait(0.5s);
    EXPECT_EQ(MultiplierShown(game), "x3");
    EXPECT_EQ(game.TextOf("BtnUpgrade/TextTitle"), "Max");
    EXPECT_FALSE(game.CanTap("BtnUpgrade"));

    CollectDouble(SpinForFree(game));
    // Both buttons are dead once the double is earned, so the same prize can't be collected a
    // second time while the popup is on its way out.
    EXPECT_FALSE(game.CanTap("BtnPopGetReward") || game.CanTap("BtnPopGetRewardDouble"));
    EXPECT_EQ(MultiplierShown(game.WaitForPanel("PanelPopLuckyDraw")), "x1");
    EXPECT_EQ(Owned(), doubled);
    Collect(SpinForVideo(game));
    EXPECT_EQ(Owned(), plain);
  }
}

TEST(Wheel, KeepsItsDailyLimitAcrossRestartsAndDays) {
  Game game(RiggedFor(kHintSlot));
  Collect(SpinForFree(OpenWheel(game)));
  EXPECT_FALSE(OpenWheel(game.Relaunch()).CanTap("BtnDrawFree"));
  // The free spin was the first of five, so this loop makes the other four. The event counts the
  // spins made before it, from 1 to 4, while the label falls from 4/5 to 1/5.
  for (int spin = 1; spin < 5; ++spin) {
    EXPECT_EQ(game.TextOf("TextTime"), fmt::format("Spins left: {}/5", 5 - spin));
    const std::vector<SentEvent> events = SpinForVideo(game).TakeEvents();
    EXPECT_THAT(events, Contains(SentEvent{"click_lucky_draw_spin", {{"count", spin}}}).Times(1));
    EXPECT_THAT(events, Contains(Field(&SentEvent::name, "Ad_lucky_draw_video_click")).Times(1));
    Collect(game);
  }
  // Goes round twice with a relaunch in between: at the limit a press brings one toast and no
  // video, and a restart must not hand out new spins.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(game.Tap("BtnDraw").Wait(0.5s).Overlay(), std::nullopt);
    EXPECT_EQ(game.Showing("PanelPopLuckyDraw")->FindAll<ImgToast>().size(), 1u);
    EXPECT_FALSE(game.CanTap("BtnUpgrade"));
    EXPECT_EQ(StatusManager::Hint(), 4 + 5 * 3);
    OpenWheel(game.Relaunch());
  }
  EXPECT_EQ(OpenWheel(game.Relaunch(24h)).TextOf("TextTime"), "Spins left: 5/5");
  EXPECT_TRUE(game.CanTap("BtnDrawFree"));
}

TEST(Wheel, ASpinTakesNoFurtherPressesAndAnUnfinishedVideoEarnsNothing) {
  Game game(RiggedFor(kGemSlot));
  OpenWheel(game).Tap("BtnDrawFree").Tap("BtnDrawFree").TapOver("BtnUpgrade").TapOver("BtnPopClose").Wait(1s);
  EXPECT_EQ(game.Top(), "PanelPopLuckyDraw");
  // Closing the video early must leave the gift popup usable, because the plain prize is still to
  // be collected from it.
  game.WaitForPanel("PanelPopGift").Tap("BtnPopGetRewardDouble").Wait(1s).Tap("Close").Wait(2.5s);
  game.Tap("BtnPopGetReward").Tap("BtnPopGetReward").TapOver("BtnPopGetRewardDouble").WaitForPanel("PanelPopLuckyDraw");
  game.WaitForButton("BtnDraw").Tap("BtnDraw").Wait(1s).Tap("Close").Wait(2.5s);
  // All those presses come to one counted spin and one payment of 30 gems. The second spin's video
  // was cut short, so it neither counts nor pays.
  EXPECT_EQ(std::pair(game.Gems(), StatusManager::LuckyDailyTime()), std::pair(230, 1));
  EXPECT_FALSE(game.Tap("BtnPopClose").Wait(0.3s).IsOpen("PanelPopLuckyDraw"));
}

// Crosses three moments of a spin with four ways to end it, for a gem and a hint prize. Since the
// spin is counted when it starts, its prize must arrive in full even if the player never gets to
// collect it.
TEST(Wheel, ACountedSpinIsPaidOnceHoweverItIsCutShort) {
  using Step = void (*)(Game&);
  const std::pair<const char*, Step> moments[] = {
      {"turning", [](Game& game) { game.Tap("BtnDrawFree").Wait(1s); }},
      {"offered", [](Game& game) { SpinForFree(game); }},
      {"collected", [](Game& game) { SpinForFree(game).Tap("BtnPopGetReward"); }},
  };
  const std::pair<const char*, Step> endings[] = {
      {"killed", [](Game& game) { game.Kill().Launch(); }},
      {"all closed", [](Game&) { UIManager::Instance().CloseAllPanel(); }},
      {"wheel closed", [](Game&) { UIManager::Instance().CloseUI("PanelPopLuckyDraw"); }},
      {"top closed", [](Game& game) { UIManager::Instance().CloseUI(game.Top()); }},
  };
  for (const auto& [slot, paid] : {std::pair(kGemSlot, Stocks{260, 4, 2, 2}), {kHintSlot, Stocks{200, 10, 2, 2}}}) {
    for (const auto& [moment, reach] : moments) {
      for (const auto& [ending, cut] : endings) {
        SCOPED_TRACE(fmt::format("slot {}, {}, {}", slot, moment, ending));
        GameSetup setup = RiggedFor(slot);
        // Starts on the x2 tier to show that the multiplier survives the cut as well: 30 gems
        // become 60, and 3 hints become 6.
        setup.prepare = [] { StatusManager::LuckyDailyUpgrade.Set(1); };
        Game game(setup);
        reach(OpenWheel(game));
        cut(game);
        EXPECT_FALSE(game.IsOpen("PanelPopGift"));
        EXPECT_EQ(Owned(), paid);
        // The tier is used up by the interrupted spin, and no prize stays recorded as owed once it
        // has been paid.
        EXPECT_EQ(StatusManager::LuckyDailyUpgrade(), 0);
        EXPECT_FALSE(OwedReward::LuckyDraw.IsOwed());
      }
    }
  }
}

TEST(Wheel, ATierIsChargedOnceWhenConfirmedAndKeptUntilItIsSpun) {
  GameSetup setup = RiggedFor(kGemSlot);
  // Enough for the first tier at 50 but not for the second at 60: the purchase leaves 55, and the
  // next attempt opens the shop with gems and tier unchanged.
  setup.gems = 105;
  Game game(setup);
  EXPECT_EQ(OpenWheel(game).Tap("BtnUpgrade").Wait(0.3s).Tap("BtnPopClose").Wait(0.3s).Gems(), 105);
  EXPECT_EQ(game.Tap("BtnUpgrade").Tap("PanelPopUpGrade/BtnIcon").Tap("PanelPopUpGrade/BtnIcon").Gems(), 55);
  EXPECT_EQ(MultiplierShown(OpenWheel(game.Relaunch())), "x2");

  game.Tap("BtnUpgrade").Wait(0.3s);
  EXPECT_EQ(game.TextOf("TextOldGrade"), "2.0");
  EXPECT_EQ(game.TextOf("TextUpGrade"), "3.5");
  EXPECT_EQ(game.Tap("PanelPopUpGrade/BtnIcon").Wait(0.3s).Top(), "PanelPopShop");
  EXPECT_EQ(std::pair(game.Gems(), StatusManager::LuckyDailyUpgrade()), std::pair(55, 1));
}

TEST(Wheel, FollowsTheRemoteLimitAndHidesALargeOne) {
  const TempFolder folder;
  // Five spins are already used. A limit of 2 shows 0 left and not -3, while a limit of 6 hides
  // the label altogether and leaves one spin, so the tier can still be bought.
  for (const auto& [limit, shown] : {std::pair<int, std::optional<std::string>>(2, "Spins left: 0/2"), {6, {}}}) {
    const auto values = folder.Write("values.json", fmt::format(R"({{"luck_wheel_times": {}}})", limit));
    Game game({.level = 10, .config = fmt::format(R"({{"remoteConfig": {{"source": "{}"}}}})", values.string())});
    StatusManager::LuckyDailyTime.Set(5);
    EXPECT_EQ(OpenWheel(game).TextOf("TextTime"), shown);
    EXPECT_EQ(game.CanTap("BtnUpgrade"), limit > 5);
  }
}

TEST(Wheel, APrizeWonBetweenLevelsShowsOnItsBoosterButton) {
  Game game(RiggedFor(kHintSlot));
  OpenWheel(WinWithAward(game, 0).WaitForButton("BtnLuckyDraw"));
  // The badge must follow the stock while the level is still open underneath: 4 hints at the start
  // and 3 won.
  EXPECT_EQ(Collect(SpinForFree(game)).TextOf("BtnGameHint/TextBadge"), "x7");
}

TEST(Wheel, DrawsByWeight) {
  const Game game({.launch = false});
  constexpr float kWeights[] = {0, 0, 7.5f, 2.5f, 0};
  std::array<int, 5> drawn{};
  for (int draw = 0; draw < 4000; ++draw) ++drawn.at(Choose(kWeights));
  // Weights of 7.5 and 2.5 should give 3000 of 4000 draws to the third entry. The spread of such a
  // count is about 27, so a margin of 120 hardly ever fails by chance.
  EXPECT_NEAR(drawn[2], 3000, 120);
  EXPECT_EQ(drawn[2] + drawn[3], 4000);
  // Weights that can't be read still give a valid slot, the last one.
  EXPECT_EQ(WheelTier::Read({.prob = "none"}).DrawReward().index, kWheelSlots - 1);
}

}  // namespace
}  // namespace kestrine
