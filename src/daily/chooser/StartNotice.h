#pragma once

#include <optional>
#include <string>

#include "framework/themes/ThemeData.h"

// How the chooser says when an event that has not started will start.
namespace kestrine {

/// The time until a dated event's midnight; none for an event that does not start by its date.
std::optional<DateTime::duration> TimeToStart(const DailyEventData& event);
/// Whether that midnight is near enough to be counted down to.
bool StartsWithinADay(const DailyEventData& event);

/// "Opens Lv.50", "Opens Oct.31" or "Opens 7:5:9".
std::string StartNotice(const DailyEventData& event, int listIndex);
/// "Opens 07:05:09".
std::string CountdownNotice(DateTime::duration remaining);

}  // namespace kestrine
