/*
 * Turns a day's win into a stored debt first and then advances the event by one, leaving payment
 * to whoever later takes or grants `EventDay`.
 */
#include "framework/state/DayWin.h"

#include "framework/levels/EndlessLevelData.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {

void RecordDayWin(DailyEventData& event, const EndlessLevelData& level, int dayIndex) {
  constexpr int kSubscriberFactor = 2;
  constexpr int kAlbumDay = 6;

  // The reward has its own list, so doubling a count, say 10 to 20, leaves the level's data
  // unchanged.
  Reward reward{.awards = level.Awards()};
  if (StatusManager::OnSubscription()) {
    for (Award& award : reward.awards) award.count *= kSubscriberFactor;
  }
  if (dayIndex == kAlbumDay) reward.album = event.dailyChallengeTemplete->RewardAlbum();
  OwedReward::EventDay.Record(reward);
  ThemeManager::Instance().AddNowPlayIndex(event, 1);
}

}  // namespace kestrine
