/*
 * Checks what the game counts and reports as days go by. Launch starts the game, after a shift of
 * the clock if one is given, and the tests then read StatusManager or the messages gathered in
 * sent. Two kinds of day are kept apart: one lasts 24 hours from the launch that began it, the
 * other changes at midnight.
 */
#include "framework/dates/DateManager.h"
#include "framework/dates/TimeTool.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StateTest.h"
#include "framework/text/LanguageManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using Status = StatusManager;

using Days = StateTest;

TEST_F(Days, ADayLastsTwentyFourHoursFromTheLaunchThatBeganIt) {
  Launch();
  EXPECT_EQ(std::tuple(Status::LaunchDay(), Status::LaunchTime(), Status::FocusTime()), std::tuple(1, 1, 1));
  Status::DailyChallengeNewDay.Set(false);
  Status::LuckyDailyTime.Set(3);

  Launch(24h - 1s);
  EXPECT_EQ(std::tuple(Status::LaunchDay(), Status::LaunchTime(), Status::LuckyDailyTime()), std::tuple(1, 2, 3));
  EXPECT_FALSE(Status::DailyChallengeNewDay());

  // Exactly 24 hours after the first launch, which is enough: day two begins and the daily values
  // are reset.
  Launch(1s);
  EXPECT_EQ(std::tuple(Status::LaunchDay(), Status::LaunchTime(), Status::LuckyDailyTime()), std::tuple(2, 3, 0));
  EXPECT_TRUE(Status::DailyChallengeNewDay());

  // A clock set back begins no new day.
  Launch(-72h);
  EXPECT_EQ(Status::LaunchDay(), 2);
}

TEST_F(Days, SpinsMadeEarlierOnTheSameDateStillCount) {
  Launch();
  Launch(23h);
  Status::LuckyDailyTime.Set(3);
  Status::LastFreeDrawDate.Set(Clock::Now());
  // Day two begins, 25 hours after the first launch, but the last draw was two hours ago on the
  // same date, so the count stays.
  Launch(2h);
  EXPECT_EQ(std::tuple(Status::LaunchDay(), Status::LuckyDailyTime()), std::tuple(2, 3));
}

TEST_F(Days, RetentionIsReportedOnDaysTwoThreeAndSeven) {
  for (int day = 1; day <= 8; ++day) Launch(24h);
  EXPECT_THAT(sent, ElementsAre("Day_2_retention", "Day_3_retention", "Day_7_retention"));
}

TEST_F(Days, MidnightIsAnnouncedOnceWhereverTheChecksFall) {
  // Shifting the launch in steps of 70 ms puts midnight at different points between two checks.
  for (auto offset = 0ms; offset < 1s; offset += 70ms) {
    End();
    now = MakeDate(2026, 3, 2) + 24h - 3s + offset;
    Launch();
    int announced = 0;
    UIManager::Instance().Events().Register(Themes(), GEvent::Date_NewDayCome, [&](auto&) { ++announced; });
    Wait(1s);
    EXPECT_EQ(announced, 0);
    Wait(6s);
    EXPECT_EQ(announced, 1) << offset.count();
    EXPECT_EQ(Status::LaunchDay(), 1);
  }
}

TEST_F(Days, FortyMinutesOnTheFirstDayAreReportedOnceAcrossAPause) {
  Launch();
  Wait(9.5s);
  Scene::Current().SetPaused(PauseReason::Background, true);
  EXPECT_NEAR(Status::FirstDayPlayTime(), 10, 1);
  EXPECT_EQ(Status::LastLaunchTime(), now + 9s);
  // Forty minutes are 2400 s: 3 s after the resume makes about 2398, and 10 s more passes the
  // mark.
  Status::FirstDayPlayTime.Set(2395);
  Scene::Current().SetPaused(PauseReason::Background, false);
  EXPECT_EQ(Status::FocusTime(), 2);
  Wait(3s);
  EXPECT_THAT(sent, ElementsAre());
  Wait(10s);
  EXPECT_THAT(sent, ElementsAre("Install_first_day_over_forty_minutes"));
}

TEST_F(Days, QuittingSchedulesTheTwoReminders) {
  Launch();
  Scene::Current().Quit();
  EXPECT_THAT(sent, ElementsAre("daily 1 at 11: " + LanguageManager::GetText("Notification_Message_Daily_Title_1"),
                                "daily 2 at 19: " + LanguageManager::GetText("Notification_Message_Daily_Title_2")));
}

TEST_F(Days, NotificationsCanBeStartedLater) {
  Launch();
  DateManager::Instance().InitNotification(2);
  Wait(1.8s);
  EXPECT_THAT(sent, ElementsAre());
  Wait(0.3s);
  EXPECT_THAT(sent, ElementsAre("init"));
  // Its second has not passed when the game ends, so no second init is sent.
  DateManager::Instance().InitNotification(1);
  End();
  EXPECT_THAT(sent, ElementsAre("init"));
}

TEST_F(Days, TheSubscribersAwardIsDueEveryTwentyFourHours) {
  Launch();
  EXPECT_EQ(DateManager::AskVIPAward(), 0);
  Status::VIPAwardDate.Set(Clock::Now());
  // The shifts add up and the seconds left are rounded up: 86400 - 10.5 gives 86390, then half a
  // second gives 1. Going back 25 hours leaves one hour more than a full day, 90000.
  for (const auto& [later, left] : {std::pair{10'500ms, 86390}, {24h - 11s, 1}, {500ms, 0}, {-25h, 90000}}) {
    Clock::Instance().Skip(later);
    EXPECT_EQ(DateManager::AskVIPAward(), left);
  }
}

TEST_F(Days, SecondsSince1970ConvertBothWays) {
  Launch();
  // Takes local time, hence the offset added to midnight UTC; the 900 ms are dropped.
  EXPECT_EQ(TimeTool::GetUtcSecond(MakeDate(2020, 1, 1) + Clock::UtcOffset() + 900ms), 1577836800u);
  EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(TimeTool::GetUtcSecond(now)), now);
}

}  // namespace
}  // namespace kestrine
