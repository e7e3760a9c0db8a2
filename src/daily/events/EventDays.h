#pragma once

#include "framework/levels/EndlessLevelData.h"
#include "framework/themes/ThemeData.h"

// The days of an event, as the two event tables describe them. Days count from 0.
namespace kestrine {

inline constexpr int kEventDays = 7;
inline constexpr int kLastEventDay = kEventDays - 1;

/// The level of that day. Every call draws its target pictures anew.
EndlessLevelData InitLevelData(const DailyEventData& event, int index);

/// Whether the day is played on the level screen rather than the rising board.
bool IsNormalLevelDay(const DailyEventData& event, int index);

/// How much of one kind of reward all the days pay together.
int TotalAward(const DailyEventData& event, GEnum_Money kind);

}  // namespace kestrine
