#pragma once

namespace kestrine {

struct DailyEventData;
struct EndlessLevelData;

/// Counts the first win of an event's day, on either kind of board. From then on its awards are owed, doubled for a
/// subscriber, and with the last day's the event's album.
void RecordDayWin(DailyEventData& event, const EndlessLevelData& level, int dayIndex);

}  // namespace kestrine
