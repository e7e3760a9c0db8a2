/*
 * Counts down to the end of one event and sends the time left as text, once a second while there
 * are listeners. AddListener picks the event, fixes its end time and starts the repeating action,
 * which stops when the listener count reaches zero or the time runs out. ResetDailyChanlenge
 * stands apart from this and works on saved status alone.
 */
#include "daily/events/DailyChallengeManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/events/EventDays.h"
#include "framework/config/GameConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

using std::chrono::days;

/// The event chosen in the chooser while it or a map is open, else the running one that the home screen features.
const DailyEventData* EventOnShow() {
  const UIManager& ui = UIManager::Instance();
  // A local copy of the list, so the erasing below does not touch the manager's own. After it, the
  // position counts running events only.
  std::vector<DailyEventData*> events = ThemeManager::Instance().DailyEventDataList();
  size_t position = StatusManager::DailyEventSelect();
  if (!ui.GetUI(Routes::PanelDailyChallenge) && !ui.GetUI(Routes::PanelPopDailyChallengeLogin)) {
    std::erase_if(events, [](const DailyEventData* event) { return !event->isStart || event->isOver; });
    position = StatusManager::DailyEventHomeTimeShow();
  }
  return position < events.size() ? events[position] : nullptr;
}

std::string CountdownText(DateTime::duration span) {
  // 1 day, 2 hours, 3 minutes and 4 seconds reads "1D:02:03", without the seconds; the same time
  // less the day reads "02:03:04".
  const days wholeDays = std::chrono::floor<days>(span);
  const std::chrono::hh_mm_ss rest(span - wholeDays);
  if (wholeDays >= days(1)) {
    return fmt::format("{}D:{:02}:{:02}", wholeDays.count(), rest.hours().count(), rest.minutes().count());
  }
  return fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace

void DailyChallengeManager::AddListener() {
  if (_listener > 0) {
    ++_listener;
  } else if (const DailyEventData* event = EventOnShow()) {
    _endDateTime = event->startDate + days(event->dailyChallengeTemplete->timeLimit);
    // Has to be set before InitData, which puts it back to 0 if the event is already over.
    _listener = 1;
    InitData();
  }
}

void DailyChallengeManager::RemoveListener() { _listener = std::max(_listener - 1, 0); }

void DailyChallengeManager::TimeSet(const DailyEventData& dailyEventData) {
  const DailyChallengeTemplete& row = *dailyEventData.dailyChallengeTemplete;
  if (row.type == DailyChallengeTemplete::kStartsByLevel) {
    _timeLast = row.timeLimit;
  } else if (const auto start = row.StartDate(); start && row.type == DailyChallengeTemplete::kStartsByDate) {
    // Fractional days: with a limit of 7 and a start 36 hours ago, 1.5 days have passed and 5.5
    // are left.
    const std::chrono::duration<double, days::period> elapsed = Clock::Now() - *start;
    _timeLast = std::max(row.timeLimit - elapsed.count(), 0.0);
  }
  // With one listener the count passes through 0, so AddListener chooses the event and its end
  // time afresh. With two it goes 2, 1, 2 and the running countdown is kept.
  RemoveListener();
  AddListener();
}

void DailyChallengeManager::InitData() {
  if (SendCountDownStr()) return;
  _countDown = true;
  Chain(this)
      .Call([this] { SendCountDownStr(); })
      .Wait(1)
      .RepeatUntil([this] { return !_countDown || _listener == 0; })
      .StartAs(ticking_);
}

bool DailyChallengeManager::SendCountDownStr() {
  const DateTime::duration span = CountDownSpan();
  const bool over = span < span.zero();
  if (over) {
    _listener = 0;
    _countDown = false;
  }
  TypedEventBus::Send(GEventDailyChallengeCountdown{CountdownText(over ? span.zero() : span)});
  return over;
}

void DailyChallengeManager::ResetDailyChanlenge() {
  if (StatusManager::DailyChallengeTypeId() == GameConfig::Daily_Challenge_Type_Id) return;
  if (StatusManager::DailyChallengeStartDate() == kMinDate) return;
  // Once the current kind is stored, the next call returns at the first test, so saved progress is
  // cleared once per change.
  StatusManager::DailyChallengeTypeId.Set(GameConfig::Daily_Challenge_Type_Id);
  StatusManager::DailyChallengePlayingId.Set(0);
  StatusManager::DailyChallengeStartDate.Set(Clock::Now());
  StatusManager::DailyChallengeUnlock.Set(std::vector<bool>(kEventDays, false));
  StatusManager::DailyThemeUnlockShow.Set(false);
}

}  // namespace kestrine
