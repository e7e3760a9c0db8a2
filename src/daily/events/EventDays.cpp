/*
 * Turns a day's table row into a level for a given event, and answers questions about the event's
 * days. The same day rows serve all events: several columns hold entries per event, from which
 * EntryOfEvent picks by id, while pictures, column and flow direction are read as they stand.
 * ReadAwards feeds both the level and the total, so the two agree on what a day pays.
 */
#include "daily/events/EventDays.h"

#include <algorithm>
#include <ranges>

#include "framework/core/Utils.h"
#include "framework/tables/DataManager.h"
#include "framework/tables/TableText.h"

namespace kestrine {
namespace {

constexpr int kCardsInAPair = 2;

const std::vector<DailyChallengeLevelTemplete>& DayRows() {
  return DataManager::Inst().GetDailyChallengeLevelTemplete();
}

void ReadAwards(EndlessLevelData& level, const DailyChallengeLevelTemplete& row, int eventId) {
  for (const int kind : IntList(EntryOfEvent(row.awardType, eventId))) level.awardTypeList.push_back(GEnum_Money(kind));
  level.awardList = IntList(EntryOfEvent(row.award, eventId));
}

}  // namespace

EndlessLevelData InitLevelData(const DailyEventData& event, int index) {
  const DailyChallengeLevelTemplete& row = DayRows().at(index);
  // An entry that does not parse as a number counts as 0.
  const auto number = [&](std::string_view column) { return ParseInt(EntryOfEvent(column, event.id)).value_or(0); };

  EndlessLevelData level;
  level.themeId = event.dailyChallengeTemplete->RewardAlbum();
  level.imgIdList = IntList(row.imgIdList);
  level.column = row.column;
  level.flowDirection = GEnum_Direction(row.flowDirection);
  level.bombProbability = number(row.bombProbability);
  level.memoryCardProbability = number(row.memoryCardProbability);
  level.speed = float(number(row.speed));
  level.price = number(row.price);
  level.isLowerDifficult = event.isOver && index == event.nowPlayLevelIndex;
  ReadAwards(level, row, event.id);

  // Taking from the front of a shuffled list keeps one picture from being drawn twice, unless the
  // list itself repeats it. A `targetType` of 2 with a count of 3 gives two pictures of 6 cards
  // each.
  const std::vector<int> shuffled = Utils::RandomSort(level.imgIdList);
  for (const int picture : shuffled | std::views::take(std::max(row.targetType, 0))) {
    level.targetDic.emplace_back(picture, kCardsInAPair * number(row.targetCount));
  }
  return level;
}

bool IsNormalLevelDay(const DailyEventData& event, int index) {
  return std::ranges::count(IntList(event.dailyChallengeTemplete->classic_level_num, ";"), index) > 0;
}

int TotalAward(const DailyEventData& event, GEnum_Money kind) {
  int total = 0;
  for (const auto& row : DayRows() | std::views::take(std::max(event.dailyChallengeTemplete->DayCount(), 0))) {
    EndlessLevelData day;
    ReadAwards(day, row, event.id);
    for (const auto& [awardKind, count] : day.Awards()) {
      if (awardKind == kind) total += count;
    }
  }
  return total;
}

}  // namespace kestrine
