#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Manager.h"

namespace kestrine {

/// A date and time as the device's clock shows it.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

constexpr DateTime MakeDate(int year, unsigned month, unsigned day) {
  return std::chrono::local_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

/// What a date that was never set reads as.
inline constexpr DateTime kMinDate = MakeDate(1, 1, 1);

constexpr DateTime MidnightBefore(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
/// "yyyy-MM-dd HH:mm:ss", whatever the locale.
std::string FormatDate(DateTime time);
/// Reads exactly what `FormatDate` writes.
std::optional<DateTime> ParseDate(std::string_view text);

/// Game time and the calendar.
class Clock : public Singleton<Clock> {
 public:
  /// With `start` the calendar begins there and moves with the frames; without, it is the device's.
  explicit Clock(std::optional<DateTime> start = std::nullopt) : steppedNow_(start) {}

  static DateTime Now();
  /// Local time minus UTC.
  static std::chrono::seconds UtcOffset();

  /// Game seconds since launch, and those of this frame. None pass while the application is paused.
  static double Time() { return Instance().time_; }
  static float DeltaTime() { return Instance().delta_; }
  /// The same two without the time scale.
  static double UnscaledTime() { return Instance().unscaledTime_; }
  static float UnscaledDeltaTime() { return Instance().unscaledDelta_; }
  /// The seconds of this frame for `Phase::Outside`, which goes on beneath an overlay.
  static float OutsideDeltaTime() { return Instance().outsideDelta_; }
  /// Counts the frames in which game time passed.
  static long FrameCount() { return Instance().frame_; }
  static void SetTimeScale(float scale) { Instance().timeScale_ = scale; }

  /// Begins a frame that took `seconds`.
  void Tick(double seconds, bool paused);
  /// Moves a stepped calendar without any game time passing.
  void Skip(std::chrono::microseconds span);

 private:
  std::optional<DateTime> steppedNow_;
  double time_ = 0;
  double unscaledTime_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float outsideDelta_ = 0;
  float timeScale_ = 1;
  long frame_ = 0;
};

}  // namespace kestrine
