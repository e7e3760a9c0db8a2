/*
 * Counts launches, game days and returns to the foreground, and pays the subscriber's daily award.
 * `InitDate` starts it all: it may begin a new day, then runs a check every second that announces
 * midnight. The dates and counters are kept in `StatusManager`, while the first day's play time is
 * counted here and exchanged with it on pause and resume. The award runs on its own 24-hour clock,
 * which starts when it is collected.
 */
#include "framework/dates/DateManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/dates/TimeTool.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/ports/Reminders.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

using namespace std::chrono_literals;

constexpr auto kDay = 24h;
// These are compared with the number of days begun, not with calendar days since the first launch.
constexpr std::array kRetentionDays = {2, 3, 7};
constexpr int kFirstDayGoalSeconds = 40 * TimeTool::MINUTE_SECOND;
// Checks come a little more than a second apart, so the first of a night may fall in its second second.
constexpr auto kMidnightWindow = 2s;

struct DailyReminder {
  std::string_view title, message;
  int hour, id;
};

constexpr std::array<DailyReminder, 2> kReminders = {{
    {GLanguage::Notification_Message_Daily_Title_1, GLanguage::Notification_Message_Daily_Content_1, 11, 1},
    {GLanguage::Notification_Message_Daily_Title_2, GLanguage::Notification_Message_Daily_Content_2, 19, 2},
}};

void CountFocus() {
  StatusManager::FocusTime.Add(1);
  Log::Info("DateManager调试————Focus++");
}

}  // namespace

void DateManager::InitDate() {
  CountFocus();
  StatusManager::LaunchTime.Add(1);
  Log::Info("DateManager调试————登录次数{}", StatusManager::LaunchTime());

  // `LastLaunchDate` moves only when a day begins, so the 24 hours run from there and not from the
  // latest launch. If a day began on Monday at 20:00, a launch on Tuesday at 19:00 still belongs
  // to it, and one at 21:00 starts the next.
  if (Clock::Now() - StatusManager::LastLaunchDate() >= kDay) {
    BeginNewDay();
  } else {
    Log::Info("DateManager调试————不是新的一天");
  }
  Chain(this).Call([this] { CheckForMidnight(); }).Wait(1).Repeat().Start();
}

void DateManager::BeginNewDay() {
  StatusManager::LaunchDay.Add(1);
  Log::Info("DateManager调试————新的一天");
  StatusManager::LastLaunchDate.Set(Clock::Now());
  // Free draws go by the calendar instead: if the last one was already today, the count stays, so
  // a new game day cannot grant it twice on one date.
  if (!TimeTool::IsSameDay(StatusManager::LastFreeDrawDate(), Clock::Now())) StatusManager::LuckyDailyTime.Set(0);
  StatusManager::DailyChallengeNewDay.Set(true);

  // Read after the increment above, so the day just begun is included.
  const int day = StatusManager::LaunchDay();
  if (day == 1) {
    const auto reached = [this] { return _playTime >= kFirstDayGoalSeconds; };
    Chain(this).Call([this] { CountFirstDaySecond(); }).Wait(1).RepeatUntil(reached).Start();
  } else if (std::ranges::count(kRetentionDays, day) > 0) {
    Analytics::Report(FormatText(GAnalyticKey::Day_retention, day));
  }
}

void DateManager::CheckForMidnight() {
  const DateTime now = Clock::Now();
  const DateTime midnight = MidnightBefore(now);
  // The window lets a late check still count, and `lastMidnight_` stops a second one inside it
  // from sending again. Checks at 00:00:00.4 and 00:00:01.5 both fall in the window, but only the
  // first sends.
  if (now - midnight >= kMidnightWindow || midnight == lastMidnight_) return;
  lastMidnight_ = midnight;
  SendEvent(GEvent::Date_NewDayCome);
}

void DateManager::CountFirstDaySecond() {
  // Testing for equality right after the increment reports on the tick that reaches the goal, not
  // on later ones.
  if (++_playTime == kFirstDayGoalSeconds) {
    Analytics::Instance().FBLogUnlockAchievementEvent("Install_first_day_over_forty_minutes");
  }
}

void DateManager::OnApplicationPause(bool paused) {
  if (paused) {
    StatusManager::LastLaunchTime.Set(Clock::Now());
    StatusManager::FirstDayPlayTime.Set(_playTime);
    Log::Info("5.DateManager调试————切出时间点：{}", FormatDate(StatusManager::LastLaunchTime()));
  } else {
    // The saved value replaces the one in memory, so the count goes on from where the pause stored
    // it.
    _playTime = StatusManager::FirstDayPlayTime();
    CountFocus();
  }
}

// Titles and messages are looked up at this moment, so the reminders use the language in force
// when the game quits.
void DateManager::OnApplicationQuit() {
  for (const DailyReminder& reminder : kReminders) {
    Reminders::Instance().NotificationDailyMessage(LanguageManager::GetText(reminder.title),
                                                   LanguageManager::GetText(reminder.message), reminder.hour, "daily",
                                                   reminder.id);
  }
}

void DateManager::InitNotification(float delay) {
  Delay(this, delay, [] { Reminders::Instance().InitNotifications(); });
}

int DateManager::AskVIPAward() {
  // Part seconds are dropped from the elapsed time, so the wait reaches 0 only after the full 24
  // hours. After 23 hours the result is 3600; after 25 the difference is negative and is clamped
  // to 0.
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() - StatusManager::VIPAwardDate());
  return int(std::clamp<std::int64_t>((kDay - elapsed).count(), 0, std::numeric_limits<int>::max()));
}

// Does not test whether the award is due; `AskVIPAward` tells the caller that.
void DateManager::CollectVIPAward() {
  const std::vector<Award> awards = {
      {GEnum_Money::Coin, GameConfig::VIP_Award_Coin},
      {GEnum_Money::Hint, GameConfig::VIP_Award_Hint},
      {GEnum_Money::Shuffle, GameConfig::VIP_Award_Shuffle},
  };
  // The date and the awards are stored before the popup opens, so payment does not depend on the
  // popup.
  StatusManager::VIPAwardDate.Set(Clock::Now());
  for (const Award& award : awards) StatusManager::AddAward(award);
  UIPanel* gift =
      UIManager::Instance().OpenUI(Routes::PanelPopGift, UILevel::PopUI, {.type = AwardType::VIP, .awardList = awards});
  // The counter waits for the gems to fly, which they never do if the popup is closed from outside.
  if (gift) gift->OnClosed(CoinManager::Instance(), [] { CoinManager::Instance().UpdateCoin(); });
}

}  // namespace kestrine
