/*
 * Checks what the player's stored values become after a first start, a restart, a bad stored value
 * or a crash. The usual path is to launch, change a value through StatusManager, launch again on
 * the same folder and read the value back. Tests of the user info write its file before the first
 * launch and read it after End. The last group records owed rewards and follows them into the
 * balances, which start at 200 gems, 4 hints, 2 shuffles and 2 cleaners.
 */
#include <thread>

#include "engine/storage/Preferences.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StateTest.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using Status = StatusManager;

using PlayerState = StateTest;

TEST_F(PlayerState, AFreshPlayerHasTheStartValues) {
  Launch();
  // Reads the store directly by key, so this pins the key names as well as the values; renaming a
  // key would lose what players have saved.
  const Preferences& store = Preferences::Instance();
  const std::map<std::string, int> starts = {{"Game_Coin", 200},  {"Game_Hint", 4},      {"Game_Shuffle", 2},
                                             {"Game_Cleaner", 2}, {"Game_Free_Hint", 5}, {"BG_ON_USE", 5},
                                             {"GDPR_TAG", 1},     {"Game_Heart", 5},     {"IAP_AD_Gem_Day_Left", 10}};
  for (const auto& [key, start] : starts) EXPECT_EQ(store.Get<int>(key), start) << key;
  EXPECT_EQ(Status::LevelGroup(), "None");
  EXPECT_EQ(Status::DailyChallengeUnlock(), std::vector(7, false));
  EXPECT_THAT(Status::LevelStars(), ElementsAre(0));
  EXPECT_EQ(Status::VIPAwardDate(), kMinDate);
  // Tells a stored start value from an absent key, which the getters alone would not show.
  EXPECT_TRUE(store.HasKey("Total_Get_VIP_Award_Date"));
  EXPECT_FALSE(store.HasKey("Total_Last_Launch_Time"));
  EXPECT_FALSE(store.HasKey("Daily_Challenge_Daily_Event_Select"));
}

TEST_F(PlayerState, EveryKindOfValueSurvivesARestartButTheTokensDoNot) {
  const DateTime morning = MakeDate(2026, 12, 20) + 19h + 5min + 9s;
  const std::vector days = {true, false, true};
  Launch();
  Status::Coin.Add(-165);
  Status::Vibrate.Set(false);
  Status::RewardThemeSlider.Set(0.3f);
  // Too large for 32 bits, so the value must be stored as a wider number.
  Status::PREF_IAA_LAST_TIME.Set(5'000'000'000);
  Status::PREF_IAA_LTV_VALUE.Set("{}");
  Status::DailyChallengeUnlock.Set(days);
  // Dates are stored to the whole second, so the 400 ms are gone after the restart and `morning`
  // itself comes back.
  Status::LastFreeDrawDate.Set(morning + 400ms);
  Status::SetBool("Guide_Hint_Key", false);
  Status::userToken.Set("secret");

  Launch();
  EXPECT_EQ(Status::Coin(), 35);
  EXPECT_FALSE(Status::Vibrate());
  EXPECT_EQ(Status::RewardThemeSlider(), 0.3f);
  EXPECT_EQ(Status::PREF_IAA_LAST_TIME(), 5'000'000'000);
  EXPECT_EQ(Status::PREF_IAA_LTV_VALUE(), "{}");
  EXPECT_EQ(Status::DailyChallengeUnlock(), days);
  EXPECT_EQ(Status::LastFreeDrawDate(), morning);
  // The log uses a 12-hour clock without the half of the day, so 19:05:09 reads 07:05:09 here. The
  // stored text keeps 24 hours, or the date would come back twelve hours off.
  EXPECT_EQ(TimesLogged("读取 上次免费转盘日期:2026-12-20 07:05:09"), 1);
  EXPECT_EQ(Preferences::Instance().Get<std::string>("Game_last_Free_Draw_Date"), "2026-12-20 19:05:09");
  // A stored false wins over the default of true; the key on the next line was not set, so its
  // default is returned.
  EXPECT_FALSE(Status::GetBool("Guide_Hint_Key", true));
  EXPECT_TRUE(Status::GetBool("Guide_Boom_Key", true));
  EXPECT_EQ(Status::userToken(), "");
}

TEST_F(PlayerState, AStockThatWasStoredBelowZeroStartsAtZero) {
  Launch();
  // The negative values are mended while loading, which is why the check comes after a second
  // launch.
  Status::Coin.Set(std::numeric_limits<int>::min());
  Status::Hint.Set(-1);
  Launch();
  EXPECT_EQ(Status::Coin(), 0);
  EXPECT_EQ(Status::Hint(), 0);
}

TEST_F(PlayerState, TheStarListGrowsThirtyPastALevelThatDoesNotFit) {
  Launch();
  Status::SetLevelStar(0, 3);
  EXPECT_THAT(Status::LevelStars(), ElementsAre(3));
  // The list holds one entry, so index 5 does not fit and the list grows to 5 + 30 = 35 entries,
  // with the earlier stars kept.
  Status::SetLevelStar(5, 2);
  EXPECT_EQ(Status::LevelStars().size(), 35u);
  // An index outside the list, such as -1 or 40, reads as no stars instead of failing.
  for (const auto& [index, stars] : std::map<int, int>{{-1, 0}, {0, 3}, {4, 0}, {5, 2}, {40, 0}}) {
    EXPECT_EQ(Status::GetLevelStar(index), stars) << index;
  }
}

// Positions run from section 0, level 0 to section 9, level 19, with twenty levels to a section. A
// level past the end of its section carries over: section 0, level 25 becomes section 1, level 5.
// Section 9, level 20 has no next section and stops at level 19. The INT_MAX pair would overflow
// an int if the two were simply combined.
TEST_F(PlayerState, AStoredPositionThatNamesNoLevelMovesToTheNearest) {
  const struct {
    std::pair<int, int> stored, mended;
  } cases[] = {{{3, 7}, {3, 7}},   {{9, 20}, {9, 19}}, {{99, 0}, {9, 19}}, {{INT_MAX, INT_MAX}, {9, 19}},
               {{-2, -5}, {0, 0}}, {{0, 25}, {1, 5}}};
  Launch();
  for (const auto& [stored, mended] : cases) {
    for (const auto* section : {&Status::PlayingSection, &Status::HighestSection}) section->Set(stored.first);
    for (const auto* level : {&Status::PlayingLevel, &Status::HighestLevel}) level->Set(stored.second);
    Launch();
    EXPECT_EQ(std::pair(Status::PlayingSection(), Status::PlayingLevel()), mended);
    EXPECT_EQ(std::pair(Status::HighestSection(), Status::HighestLevel()), mended);
  }
}

TEST_F(PlayerState, ABackgroundOrEventThatDoesNotExistBecomesTheNearest) {
  Launch();
  Themes().UnlockBg(*Themes().GetLockBg().front());
  // One stored number is tried on both values, whose ranges differ: 99 becomes background 5 but
  // event 4, and INT_MIN becomes background 1 but event 0. A number valid for both, 2, is left
  // alone.
  for (const auto& [stored, background, event] : {std::array{99, 5, 4}, {INT_MIN, 1, 0}, {2, 2, 2}}) {
    Status::BgOnUse.Set(stored);
    Status::DailyEventSelect.Set(stored);
    Launch();
    EXPECT_EQ(Status::BgOnUse(), background);
    EXPECT_EQ(Status::DailyEventSelect(), event);
  }
}

// The version alone decides: `threeAgain` has other data under the same version, so the cached
// text stays, while version 4 replaces it. With nothing usable from remote a good cache still
// serves. A cache that cannot be parsed is neither used nor replaced, even when remote offers
// version 4.
TEST_F(PlayerState, CachedOnlineLevelsGiveWayOnlyToAnotherVersion) {
  const std::string three = R"({"version":"3","data":[]})";
  const std::string threeAgain = R"({"version":"3","data":[{}]})";
  const std::string four = R"({"version":"4","data":[]})";
  const struct {
    std::string cached, remote;
    bool usable;
    std::string kept;
  } cases[] = {{"None", "None", false, "None"},    {"None", "[]", false, "None"}, {"None", three, true, three},
               {three, threeAgain, true, three},   {three, four, true, four},     {three, "None", false, three},
               {"{broken", four, false, "{broken"}};
  Launch();
  for (const auto& [cached, remote, usable, kept] : cases) {
    Status::LevelGroup.Set(cached);
    remoteLevels = remote;
    EXPECT_EQ(Status::Instance().CheckLevelDataGroup(), usable) << cached << " and " << remote;
    EXPECT_EQ(Status::LevelGroup(), kept);
  }
  // Taking up version 4 adds no event of its own.
  EXPECT_THAT(sent, ElementsAre("Level_Group_Version_3"));
}

TEST_F(PlayerState, TheUserInfoKeepsItsFormatAndIsForItsOwnerOnly) {
  namespace fs = std::filesystem;
  const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  // Holds one field of three; the save below writes the missing ones out as an empty string and
  // null.
  data.Write(kInfoFile, R"({"token":"abc"})");
  Launch();
  EXPECT_EQ(Status::userInfo()->Get().token, "abc");
  EXPECT_EQ(fs::status(data / kInfoFile).permissions(), ownerOnly);
  Status::SaveUserInfo();
  End();
  EXPECT_EQ(Read(kInfoFile), R"({"token":"abc","firebasetoken":"","Apple_id":null})");
  // Checked again after the save, because a save that replaced the file could bring back wider
  // permissions.
  EXPECT_EQ(fs::status(data / kInfoFile).permissions(), ownerOnly);
}

using ThreadsUserInfo = StateTest;

TEST_F(ThreadsUserInfo, TwoWritersDuringTheLoadBothReachTheFile) {
  data.Write(kInfoFile, R"({"token":"","firebasetoken":"","Apple_id":"kept"})");
  Launch();
  // Each update changes one field inside the callback and leaves the rest of the record alone, so
  // the two writers cannot undo each other's work.
  const auto write = [store = Status::userInfo()](std::string UserInfo::*field, std::string prefix) {
    for (int round = 1; round <= 20; ++round) {
      store->Update([&](UserInfo& info) { info.*field = prefix + std::to_string(round); });
    }
  };
  {
    // The writers start right after the launch, when the file may still be loading. Their updates
    // must land on the loaded record, or the Apple_id from the file would be lost. Both threads
    // join at the end of this block, so End comes after the last round.
    const std::jthread account(write, &UserInfo::token, "account");
    const std::jthread push(write, &UserInfo::firebasetoken, "push");
    for (int round = 0; round < 20; ++round) EXPECT_EQ(Status::userInfo()->Get().Apple_id, "kept");
  }
  End();
  EXPECT_EQ(Read(kInfoFile), R"({"token":"account20","firebasetoken":"push20","Apple_id":"kept"})");
}

using OwedRewards = StateTest;

TEST_F(OwedRewards, OneThatWasTakenIsNeverGranted) {
  const Award gems{GEnum_Money::Coin, 30};
  Launch();
  OwedReward::LuckyDraw.Record({{gems}});
  EXPECT_FALSE(OwedReward::LevelComplete.IsOwed());
  EXPECT_THAT(OwedReward::LuckyDraw.Take().awards, ElementsAre(gems));
  // Take empties the record, so a second Take gets nothing and the Grant below has nothing to pay.
  EXPECT_THAT(OwedReward::LuckyDraw.Take().awards, ElementsAre());
  OwedReward::LuckyDraw.Grant();
  Launch();
  EXPECT_EQ(Status::Coin(), 200);
}

TEST_F(OwedRewards, ThoseLeftUnpaidAreGrantedOnceAtTheNextStart) {
  Launch();
  OwedReward::LevelComplete.Record({{{GEnum_Money::Coin, 10}}});
  OwedReward::LevelComplete.Record({{{GEnum_Money::Coin, 20}}});
  OwedReward::LuckyDraw.Record({{{GEnum_Money::Shuffle, 3}}});
  OwedReward::EventDay.Record({{{GEnum_Money::Hint, 2}, {GEnum_Money::Cleaner, 1}}, 25});
  // Recording a second reward of the same kind pays the first at once, 200 + 10, and only the 20
  // stays owed.
  EXPECT_EQ(Status::Coin(), 210);

  // The first launch pays what is left: 210 + 20 gems, 4 + 2 hints, 2 + 3 shuffles, 2 + 1 cleaners
  // and theme 25. The second must find the same numbers, or a reward was paid twice.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    EXPECT_EQ(std::tuple(Status::Coin(), Status::Hint(), Status::Shuffle(), Status::Cleaner()),
              std::tuple(230, 6, 5, 3));
    EXPECT_TRUE(Themes().FindTheme(25)->unlock && Themes().FindTheme(25)->onUse);
    EXPECT_EQ(Status::NewestThemeUnlock(), 25);
  }
}

TEST_F(OwedRewards, ACrashInTheFrameOfAWonDayKeepsItsReward) {
  const auto winAndDie = [this] {
    Launch();
    OwedReward::EventDay.Record({{{GEnum_Money::Coin, 50}}});
    Themes().AddNowPlayIndex(*Themes().DailyEventDataList().front(), 1);
    // Leaves without running destructors or flushing buffers, so only what Record and
    // AddNowPlayIndex have already written can survive.
    std::_Exit(0);
  };
  // The lambda runs in a child process; this process then launches on the folder that the child
  // left behind.
  EXPECT_EXIT(winAndDie(), testing::ExitedWithCode(0), "");
  Launch();
  EXPECT_EQ(Themes().DailyEventDataList().front()->nowPlayLevelIndex, 1);
  EXPECT_EQ(Status::Coin(), 250);
}

}  // namespace
}  // namespace kestrine
