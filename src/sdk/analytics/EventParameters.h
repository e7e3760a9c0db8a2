#pragma once

#include "framework/core/EventParams.h"
#include "platform/analytics/AnalyticsBackends.h"

namespace kestrine {

/// Empty for a null entry.
std::string EventValueText(const EventValue& value);

/// Which numbers an analytics service takes as numbers; it gets the others as their text.
enum class KeptNumbers { All, IntegersAndFloats, None };

/// The game's parameters as a service takes them. None of them has a use for a null entry.
AnalyticsParameters ToAnalyticsParameters(const EventParams& params, KeptNumbers kept);

}  // namespace kestrine
