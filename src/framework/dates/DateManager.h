#pragma once

#include "engine/core/Clock.h"
#include "framework/core/ManagerBase.h"

namespace kestrine {

/// The game's sense of days. A day begins at a launch and lasts until the first launch 24 hours or more later;
/// apart from that, `Date_NewDayCome` is sent at each midnight that the game is running through.
class DateManager : public ManagerBase<DateManager, 42000> {
 public:
  /// Counts the launch, begins a new day if one is due, and starts to watch for midnight.
  void InitDate();

  /// The seconds until a subscriber's daily award can be collected; 0 when it can.
  static int AskVIPAward();
  /// Pays that award and shows it in the gift popup.
  static void CollectVIPAward();

  /// The home screen's place for a promotion, when it has no popup to show. There is none.
  void ShowPromotion() {}
  /// Starts the notifications `delay` seconds from now, for a launch that wants them later than at start-up.
  void InitNotification(float delay);

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void BeginNewDay();
  void CheckForMidnight();
  void CountFirstDaySecond();

  int _playTime = 0;
  DateTime lastMidnight_ = kMinDate;
};

}  // namespace kestrine
