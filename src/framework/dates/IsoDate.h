#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace kestrine {

/// A date in the form "2026-03-02T10:00:00.25+01:00", where the fraction and the offset are optional.
struct IsoDate {
  DateTime local = kMinDate;
  std::optional<std::chrono::minutes> utcOffset;
};

std::string FormatIsoDate(const IsoDate& date);
std::optional<IsoDate> ParseIsoDate(std::string_view text);

}  // namespace kestrine
