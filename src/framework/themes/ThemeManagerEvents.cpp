/*
 * Joins the daily events with their saved records, starts them when their date or level is
 * reached, and records the player's progress. InitDailyEventData must run first, since it links
 * each event to the table row that the other methods read. CheckEvents may run any number of
 * times, because StartEvet ignores an event that has started. Changes to an event's progress or
 * difficulty are saved straight away.
 */
#include <algorithm>
#include <array>

#include "engine/storage/Preferences.h"
#include "framework/core/Utils.h"
#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/FindById.h"
#include "framework/themes/ThemeManager.h"
#include "framework/themes/ThemeSaveFiles.h"

namespace kestrine {
namespace {

/// By list position, not by event id.
constexpr std::array kStartIndexes = {
    GameConfig::Daily_Challenge_Unlock,           GameConfig::Daily_Challenge_Hallonween_Unlock,
    GameConfig::Daily_Challenge_Gourmet_Unlock,   GameConfig::Daily_Challenge_Thanksgiving_Unlock,
    GameConfig::Daily_Challenge_Christmas_Unlock,
};

std::optional<DateTime> DateThatStarts(const DailyChallengeTemplete& row) {
  return row.type == DailyChallengeTemplete::kStartsByDate ? row.StartDate() : std::nullopt;
}

// Until the event starts, unlockTime holds the milliseconds from Utils::kEpoch to its date. A row
// that does not start by date gives 0.
DailyEventData FirstRunEvent(const DailyChallengeTemplete& row) {
  const std::chrono::duration<double, std::milli> untilDate =
      DateThatStarts(row).value_or(Utils::kEpoch) - Utils::kEpoch;
  return {.id = row.id, .unlockTime = untilDate.count()};
}

}  // namespace

void ThemeManager::InitDailyEventData() {
  const std::vector<DailyEventData> saved = LoadEventSaveData();
  for (const DailyChallengeTemplete& row : EventInfo()) {
    const DailyEventData* record = FindById(saved, row.id);
    DailyEventData& event = events_.emplace_back(record ? *record : FirstRunEvent(row));
    event.dailyChallengeTemplete = &row;
    // The index may equal DayCount, which means that all days are done: a saved 9 in an event of 7
    // days becomes 7. Taking the maximum last gives 0 even if DayCount is negative, a case in
    // which std::clamp would be undefined.
    event.nowPlayLevelIndex = std::max(std::min(event.nowPlayLevelIndex, row.DayCount()), 0);
    event.lowerDifficultCount = std::clamp(event.lowerDifficultCount, 0, GameConfig::Game_Max_Lower_Difficulty_Daily);
    _dailyEventDataList.push_back(&event);
  }

  const int selected = StatusManager::DailyEventSelect();
  // With 5 events a stored 6 becomes 4. With no events the upper limit is -1, and the outer
  // maximum turns it into 0.
  const int nearest = std::max(std::min(selected, int(events_.size()) - 1), 0);
  if (nearest != selected) StatusManager::DailyEventSelect.Set(nearest);
}

void ThemeManager::CheckEvents() {
  for (DailyEventData& event : events_) {
    const std::optional<DateTime> date = DateThatStarts(*event.dailyChallengeTemplete);
    // An event that is over or complete is not started by its date.
    if (date && Clock::Now() >= *date && !event.isOver && !event.isComplete) StartEvet(event);
  }
  const int playing = LevelManager::PlayingIndex();
  // Stops at the shorter of the two lists, so events beyond the last threshold are not started by
  // level.
  for (size_t position = 0; position < std::min(events_.size(), kStartIndexes.size()); ++position) {
    if (playing >= kStartIndexes[position]) StartEvet(events_[position]);
  }
}

void ThemeManager::StartEvet(DailyEventData& dailyEventData) {
  // Keeps the first start date and unlock time when CheckEvents comes by again.
  if (dailyEventData.isStart) return;
  dailyEventData.isStart = true;
  dailyEventData.unlockTime = Utils::TimestampExact();

  const DailyChallengeTemplete& row = *dailyEventData.dailyChallengeTemplete;
  // A date from the table is kept without a UTC offset. Otherwise the event starts now, and the
  // offset of this moment, rounded to whole minutes, is kept beside it.
  if (const auto startDate = row.StartDate(); row.type != DailyChallengeTemplete::kStartsByLevel && startDate) {
    dailyEventData.startDate = *startDate;
    dailyEventData.startUtcOffset.reset();
  } else {
    dailyEventData.startDate = Clock::Now();
    dailyEventData.startUtcOffset = std::chrono::round<std::chrono::minutes>(Clock::UtcOffset());
  }
  SaveEventSaveData();
}

void ThemeManager::AddNowPlayIndex(DailyEventData& dailyEventData, int count) {
  dailyEventData.nowPlayLevelIndex += count;
  // With 7 days, an index of 6 and a count of 1, the index reaches 7 and the event is complete. An
  // index beyond the last day is only brought back by InitDailyEventData.
  if (dailyEventData.nowPlayLevelIndex >= dailyEventData.dailyChallengeTemplete->DayCount()) {
    dailyEventData.isComplete = true;
  }
  Preferences::Instance().Save();
  SaveEventSaveData();
}

void ThemeManager::LowerEventDifficulty(DailyEventData& eventData) {
  if (eventData.lowerDifficultCount >= GameConfig::Game_Max_Lower_Difficulty_Daily) return;
  ++eventData.lowerDifficultCount;
  SaveEventSaveData();
}

void ThemeManager::ResetEventDifficulty(DailyEventData& eventData) {
  eventData.lowerDifficultCount = 0;
  SaveEventSaveData();
}

}  // namespace kestrine
