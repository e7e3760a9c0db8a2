/*
 * `DateTime` values stay local and second counts stay UTC, because both conversions start from
 * 1970 shifted by the clock's UTC offset.
 */
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

/// Conversions between the local clock and seconds since 1970.
namespace kestrine::TimeTool {

inline constexpr int DAY_HOUR = 24;
inline constexpr int HOUR_MINUTE = 60;
inline constexpr int MINUTE_SECOND = 60;
inline constexpr int HOUR_SECOND = HOUR_MINUTE * MINUTE_SECOND;
inline constexpr int DAY_MINUTE = DAY_HOUR * HOUR_MINUTE;
inline constexpr int DAY_SECOND = DAY_HOUR * HOUR_SECOND;

DateTime GetDatetimeFromUtcsecond(double utcSeconds);
std::uint32_t GetUtcSecond(DateTime dateTime);

// Compares midnights, so 23:59 and 00:01 two minutes later are different days.
constexpr bool IsSameDay(DateTime dt1, DateTime dt2) { return MidnightBefore(dt1) == MidnightBefore(dt2); }

}  // namespace kestrine::TimeTool
