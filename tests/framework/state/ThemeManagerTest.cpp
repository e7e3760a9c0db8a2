/*
 * Checks how saved records of albums, backgrounds and daily events meet their tables, and when
 * each is unlocked or started. Tests move the level, the subscription or the clock, and then
 * launch again or call the check directly. They compare the ids in the manager's own lists, or the
 * text of the save files where the format matters. The last test covers the date format that the
 * event file uses.
 */
#include "framework/core/TypedEvents.h"
#include "framework/dates/IsoDate.h"
#include "framework/state/StateTest.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the order of the list. std::invoke lets `test` be a pointer to a bool field as well as a
// function.
template <class Record, class Test>
std::vector<int> IdsWhere(const std::vector<Record*>& list, Test test) {
  std::vector<int> ids;
  for (const Record* record : list) {
    if (std::invoke(test, *record)) ids.push_back(record->id);
  }
  return ids;
}

class Albums : public StateTest {
 protected:
  Albums() {
    // The fifth field is the way to unlock and the sixth the level needed. The album for level 25
    // stands before the one for level 5, so the next unlock has to be found by level and not by
    // row.
    UseTable("ThemeTemplete", {"0|0|starter|c|0|-1|0|30", "1|1|late|c|0|25|750|32", "2|2|early|c|0|5|150|32",
                               "3|3|subscriber|c|1|0|0|32", "4|4|videos|c|2|0|0|32", "7|5|event|c|3|0|0|32"});
    UseTable("BackgroundTemplete", {"5|r|d|p||0|-1|0|False|0", "1|r|d|p||1|0|0|True|0", "2|r|d|p||3|0|5|True|0"});
  }

  static std::vector<int> Owned() { return IdsWhere(Themes().ThemeDataList(), &ThemeData::unlock); }
  static std::vector<int> InUse() { return IdsWhere(Themes().ThemeDataList(), &ThemeData::onUse); }
  static std::vector<int> OwnedBackgrounds() { return IdsWhere(Themes().BgDataList(), &BackGroundData::unlock); }
};

TEST_F(Albums, AFirstLaunchWritesTheStartersInTheSavedFormat) {
  // Unlock times are milliseconds since the start of 2020, so 1500 microseconds after it is saved
  // as 1.5.
  now = MakeDate(2020, 1, 1) + 1500us;
  Launch();
  EXPECT_THAT(
      Read(kAlbumFile),
      testing::StartsWith(R"([{"id":0,"onUse":true,"unlock":true,"unlockTime":1.5,"isNew":false,)"
                          R"("rewardVideoCount":0,"themeTemplete":null},{"id":1,"onUse":false,"unlock":false,)"));
  EXPECT_THAT(Read(kBgFile),
              testing::StartsWith(R"([{"id":5,"onUse":true,"unlock":true,"inTry":false,"unlockTime":1.5,)"
                                  R"("haveUsed":true,"groundTemplete":null},{"id":1,"onUse":false,)"));
  EXPECT_FALSE(std::filesystem::exists(data / kEventFile));
}

TEST_F(Albums, TheHighestLevelAndASubscriptionUnlockTheirOwn) {
  Launch();
  // One short of the level 5 that album 2 needs, so the check unlocks nothing.
  StatusManager::HighestLevel.Set(4);
  Themes().CheckThemeStatus();
  EXPECT_THAT(Owned(), ElementsAre(0));
  EXPECT_EQ(Themes().GetNextUnLockTheme()->id, 2);
  EXPECT_FALSE(Themes().HasAnyUnusedTheme());

  StatusManager::HighestLevel.Set(5);
  Launch(1min);
  EXPECT_THAT(Owned(), ElementsAre(0, 2));
  EXPECT_TRUE(Themes().HasAnyUnusedTheme());

  // Section 9 puts the player far past level 25, which frees album 1, and the subscription frees
  // album 3.
  StatusManager::HighestSection.Set(9);
  StatusManager::OnSubscription.Set(true);
  Launch(1min);
  EXPECT_THAT(Owned(), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(InUse(), ElementsAre(0));
  EXPECT_THAT(OwnedBackgrounds(), ElementsAre(5, 2, 1));
  // Albums 4 and 7 are still locked, and the one unlocked by videos is passed over.
  EXPECT_EQ(Themes().GetNextUnLockTheme()->id, 7);
}

TEST_F(Albums, OneUnlockedForUseIsHandedOverOnceAndKept) {
  Launch();
  Themes().AddVideoCount(*Themes().FindTheme(4), 2);
  Themes().UnlockTheme(*Themes().FindTheme(7), true);
  // FindTheme is a plain lookup and does not use up the hand-over. The first GetThemeData returns
  // the album just unlocked for use, whatever id was asked for; the second returns the one asked
  // for.
  EXPECT_EQ(Themes().FindTheme(3)->id, 3);
  EXPECT_EQ(Themes().GetThemeData(3)->id, 7);
  EXPECT_EQ(Themes().GetThemeData(3)->id, 3);
  Launch();
  EXPECT_THAT(InUse(), ElementsAre(0, 7));
  EXPECT_EQ(Themes().FindTheme(4)->rewardVideoCount, 2);
}

TEST_F(Albums, SavedRecordsMeetTheTableByIdAndLeaveSomethingToDealFrom) {
  // Ids 50 to 53 are not in the table and are dropped. Album 4 is marked in use but not unlocked,
  // so it does not count, and album 0 is put in use because nothing else would be left. The
  // unknown field "later" is ignored.
  data.Write(kAlbumFile, R"([{"id":2,"unlock":true,"later":1},{"id":0,"unlock":true},{"id":4,"onUse":true},)"
                         R"({"id":50},{"id":51},{"id":52},{"id":53}])");
  Launch();
  EXPECT_THAT(Owned(), ElementsAre(0, 2));
  EXPECT_THAT(InUse(), ElementsAre(0));
  EXPECT_EQ(TimesLogged("now we have [3] themes"), 1);
  EXPECT_THAT(Read(kAlbumFile), testing::Not(HasSubstr(R"("id":50)")));
}

TEST_F(Albums, APictureBeyondTheAlbumIsFoldedByTens) {
  Launch();
  // Album 0 has thirty pictures, 0 to 29. Tens come off until the number fits: 34 becomes 24, and
  // 47 goes through 37 to 27. The call changes `picture` itself.
  for (auto [picture, folded] : {std::pair{0, 0}, {29, 29}, {34, 24}, {47, 27}}) {
    const Sprite sprite = ThemeManager::GetCardImgFolded(0, picture);
    EXPECT_EQ(picture, folded);
    EXPECT_EQ(sprite->name, fmt::format("img_0_{}", folded));
  }
}

TEST_F(Albums, ABackgroundOnTrialShowsAndIsNotOfferedAgain) {
  Launch();
  int changes = 0;
  TypedEventBus::Register<GEventChangeBg>(Themes(), [&](const GEventChangeBg&) { ++changes; });
  Themes().UnlockBg(*Themes().GetLockBg().front(), true);
  EXPECT_EQ(Themes().GetRandomLockBg(), 2);
  Themes().SetBGTryId(2);
  Themes().SetBGTryId(2);
  // The unlock and both calls of SetBGTryId are counted, although the second call names the same
  // background.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Themes().GetBGThemeId(), 2);
  // The only background still locked is the one on trial, so there is none to offer and the answer
  // is 0.
  EXPECT_EQ(Themes().GetRandomLockBg(), 0);
  Launch();
  // The trial ends with the run: background 2 is neither shown nor owned after the restart.
  EXPECT_EQ(Themes().GetBGThemeId(), 5);
  EXPECT_THAT(OwnedBackgrounds(), ElementsAre(5, 1));
}

class EventRecords : public StateTest {
 protected:
  static std::vector<int> Started() {
    Themes().CheckEvents();
    return IdsWhere(Themes().DailyEventDataList(), &DailyEventData::isStart);
  }
  static DailyEventData& First() { return *Themes().DailyEventDataList().front(); }
};

TEST_F(EventRecords, StartByListPositionAsThePlayerGetsOn) {
  Launch(250ms);
  // Event 5 stands third in the list and starts third, so position and not id sets the level
  // needed. The levels must rise from case to case, because a started event stays started.
  const std::map<int, std::vector<int>> started = {
      {14, {}}, {15, {1}}, {49, {1, 2}}, {50, {1, 2, 5}}, {100, {1, 2, 5, 3, 4}}};
  for (const auto& [index, ids] : started) {
    Levels().SetTotalLevel(index);
    EXPECT_EQ(Started(), ids) << index;
  }
  EXPECT_THAT(Read(kEventFile),
              testing::ContainsRegex(R"("startDate":"2026-03-02T10:00:00\.25[+-][0-9]{2}:[0-9]{2}")"));
  const DateTime start = now;
  Launch(1h);
  // A later launch keeps the saved start instead of taking the new time.
  EXPECT_EQ(First().startDate, start);
}

TEST_F(EventRecords, ADatedOneStartsAtItsMidnight) {
  UseTable("DailyChallengeTemplete", {"1|beach|7|25|cell|preview|1|3/3/2026|7|map|1"});
  // From 10:00 on 2 March this reaches 23:59:59, and the launch one second later falls exactly on
  // the event's date.
  Launch(14h - 1s);
  EXPECT_THAT(Started(), ElementsAre());
  EXPECT_EQ(First().unlockTime, (MakeDate(2026, 3, 3) - MakeDate(2020, 1, 1)) / 1ms);
  Launch(1s);
  EXPECT_THAT(Started(), ElementsAre(1));
  EXPECT_THAT(Read(kEventFile), HasSubstr(R"("startDate":"2026-03-03T00:00:00","lowerDifficultCount":0,)"));
}

TEST_F(EventRecords, OneReachedByLevelBeforeItsDateStillStartsOnItsDate) {
  UseTable("DailyChallengeTemplete", {"1|beach|7|25|cell|preview|1|3/3/2026|7|map|1"});
  Launch();
  // It is still 2 March, so the event is marked as started, but its start date is the table's and
  // not the current time.
  Levels().SetTotalLevel(GameConfig::Daily_Challenge_Unlock);
  EXPECT_THAT(Started(), ElementsAre(1));
  EXPECT_EQ(First().startDate, MakeDate(2026, 3, 3));
  EXPECT_THAT(Read(kEventFile), HasSubstr(R"("startDate":"2026-03-03T00:00:00",)"));
}

TEST_F(EventRecords, TheSeventhDayCompletesOneAndEasingStopsAtThree) {
  Launch();
  // Six days do not complete the event, and the one added after the restart makes seven. The
  // fourth easing call finds the count already at its limit of 3.
  Themes().AddNowPlayIndex(First(), 6);
  for (int failure = 0; failure < 4; ++failure) Themes().LowerEventDifficulty(First());
  EXPECT_EQ(First().lowerDifficultCount, 3);
  EXPECT_THAT(Read(kEventFile), HasSubstr(R"("startDate":"0001-01-01T00:00:00")"));
  Launch();
  EXPECT_EQ(std::tie(First().isComplete, First().lowerDifficultCount), std::tuple(false, 3));
  Themes().AddNowPlayIndex(First(), 1);
  Themes().ResetEventDifficulty(First());
  Launch();
  EXPECT_EQ(std::tie(First().isComplete, First().lowerDifficultCount), std::tuple(true, 0));
  EXPECT_EQ(Themes().GetDailyTheme(First())->id, 25);
}

TEST(IsoDate, ReadsBackWhatItWritesAndNothingElse) {
  for (const char* text : {"2026-03-02T10:00:00", "2026-03-02T10:00:00.0005-03:30", "2026-03-02T23:59:59+00:00"}) {
    EXPECT_EQ(FormatIsoDate(ParseIsoDate(text).value()), text);
  }
  // Digits beyond the microsecond are cut off, not rounded, and Z is written back as +00:00.
  EXPECT_EQ(FormatIsoDate(ParseIsoDate("2026-03-02T10:00:00.1234567Z").value()), "2026-03-02T10:00:00.123456+00:00");
  for (const char* text :
       {"", "2026-03-02 10:00:00", "2026-13-02T10:00:00", "2026-03-02T-1:00:00", "2026-03-02T10:00:00 or so"}) {
    EXPECT_FALSE(ParseIsoDate(text)) << text;
  }
}

}  // namespace
}  // namespace kestrine
