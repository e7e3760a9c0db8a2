/*
 * Starts the whole game through Game and checks what a launch leaves behind: the order of the
 * logged steps, the state after files in the data folder are damaged, and rewards that were still
 * owed at a crash. Launches of one Game share its data folder, so each one reads what the last one
 * left there.
 */
#include "driver/Game.h"
#include "framework/dates/DateManager.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StateTest.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;

TEST(StartUp, SixteenStepsAreLoggedInOrder) {
  std::vector<std::string> steps;
  for (const std::string& line : Game({.config = R"({"showLog": true})"}).LogLines()) {
    constexpr std::string_view kMark = "InitManager+ ";
    // The name runs from the mark to the last space of the line, which cuts off the final word
    // logged after it.
    if (line.starts_with(kMark)) steps.push_back(line.substr(kMark.size(), line.rfind(' ') - kMark.size()));
  }
  EXPECT_THAT(steps, ElementsAre("AnalyticManager", "StatusManager", "NotificationTool", "LevelManager", "DataManager",
                                 "ThemeManager", "LanguageManager", "InitTipUI", "MobleInfoTool", "AudioManager",
                                 "ThemeManager", "GameManager", "ParticleManager", "CoinManager", "GuideManager",
                                 "DateManager"));
}

TEST(StartUp, ReachesHomeWithEverySaveFileDamaged) {
  Game game({.level = 20, .gems = 450});
  for (const char* damage : {"", "[{\"id\":0,\"on", "\xFF\xFE\x80", "[[1]]"}) {
    game.Quit();
    for (const char* file : {kGameFile, kAlbumFile, kBgFile, kEventFile, kInfoFile})
      game.DataFolder().Write(file, damage);
    EXPECT_TRUE(game.Launch().IsOpen("PanelHome"));
    // The balance is not in any of the five damaged files, so it stays at 450. Level 20 is index
    // 19, counted from zero.
    EXPECT_EQ(std::pair(game.Gems(), LevelManager::PlayingIndex()), std::pair(450, 19));
  }
  game.Quit().DataFolder().Write("preferences.db", "noise");
  // With the preferences unreadable the balance falls back to the start value.
  EXPECT_EQ(game.Launch().Gems(), 200);
}

TEST(StartUp, AnOwedRewardReachesTheCounterWhetherGrantedNowOrAfterACrash) {
  const auto counter = [] { return CoinManager::Instance().GetCoinBtn().TextCoin->GetText(); };
  Game game;
  OwedReward::LevelComplete.Record({{{GEnum_Money::Coin, 10}}});
  OwedReward::LuckyDraw.Record({{{GEnum_Money::Coin, 30}}});
  // Only this reward is paid now, 200 + 10. The other stays on record through Kill, and the next
  // launch pays it, 210 + 30.
  OwedReward::LevelComplete.Grant();
  EXPECT_EQ(counter(), "210");
  game.Wait(0.1s).Kill().Launch();
  EXPECT_EQ(counter(), "240");
}

TEST(Subscriber, TheDailyAwardIsPaidAtOnceAndShownAsAGift) {
  Game game;
  DateManager::CollectVIPAward();
  EXPECT_EQ(game.Top(), "PanelPopGift");
  // The start values 200, 4 and 2 have grown by 300, 2 and 1 while the gift panel is still open.
  EXPECT_EQ(std::tuple(game.Gems(), StatusManager::Hint(), StatusManager::Shuffle()), std::tuple(500, 6, 3));
  EXPECT_GT(DateManager::AskVIPAward(), 0);
}

}  // namespace
}  // namespace kestrine
