#include "framework/dates/TimeTool.h"

#include <algorithm>
#include <limits>

namespace kestrine::TimeTool {
namespace {

DateTime LocalEpoch() { return MakeDate(1970, 1, 1) + Clock::UtcOffset(); }

}  // namespace

DateTime GetDatetimeFromUtcsecond(double utcSeconds) {
  // The count comes from the preference store, and a wild one would overflow the date.
  constexpr double kLatest = std::numeric_limits<std::uint32_t>::max();
  const std::chrono::duration<double> span(std::clamp(utcSeconds, -kLatest, kLatest));
  return LocalEpoch() + std::chrono::round<DateTime::duration>(span);
}

std::uint32_t GetUtcSecond(DateTime dateTime) {
  return std::uint32_t(std::chrono::duration_cast<std::chrono::seconds>(dateTime - LocalEpoch()).count());
}

}  // namespace kestrine::TimeTool
