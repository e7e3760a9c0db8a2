#pragma once

#include <chrono>
#include <string>

#include "engine/motion/Actions.h"
#include "framework/core/ManagerBase.h"
#include "framework/themes/ThemeData.h"

namespace kestrine {

struct GEventDailyChallengeCountdown {
  std::string countdownStr;
};

/// Publishes the time left of an event once a second, for as long as anyone listens.
class DailyChallengeManager : public ManagerBase<DailyChallengeManager, 63000> {
 public:
  /// The first listener starts the countdown, of the event that the open screens show.
  void AddListener();
  void RemoveListener();
  /// Sets `TimeLast` to the event's days left, and takes the place of one listener.
  void TimeSet(const DailyEventData& dailyEventData);

  void InitData();
  /// True when the time is over.
  bool SendCountDownStr();
  DateTime::duration CountDownSpan() const { return _endDateTime - Clock::Now(); }
  bool OnCountDown() const { return _countDown; }
  double TimeLast() const { return _timeLast; }

  /// Starts the single challenge of earlier versions over when its kind has changed.
  static void ResetDailyChanlenge();

 private:
  bool _countDown = false;
  int _listener = 0;
  double _timeLast = 0;
  DateTime _endDateTime = kMinDate;
  Action ticking_;
};

}  // namespace kestrine
