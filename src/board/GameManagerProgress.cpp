// The player's position: the advance after a win, and the account server's copy.

#include "board/GameManager.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "services/account/NetWorkController.h"
#include "services/analytics/AnalyticManager.h"

namespace kestrine {
namespace {

/// Each of the first levels, then every tenth up to the last.
constexpr int kEveryLevelUpTo = 15;
constexpr int kLastMilestone = 100;
constexpr int kAchievementLevel = 10;

void ReportMilestone(int level) {
  if (level <= kEveryLevelUpTo || (level % 10 == 0 && level <= kLastMilestone)) {
    Analytics::Report(fmt::format("{}{}", GAnalyticKey::Level_clear_, level));
  }
  if (level == kAchievementLevel) AnalyticManager::Instance().FBLogAchieveLevelEvent(std::to_string(level));
}

GEnum_Complete MoveOnTo(const LevelData& next) {
  const bool newSection = next.sectionIndex != StatusManager::PlayingSection();
  StatusManager::PlayingSection.Set(next.sectionIndex);
  StatusManager::PlayingLevel.Set(next.levelIndex);
  StatusManager::PlayingTotalLevel.Add(1);
  if (next.totalLevelIndex > LevelManager::HighestIndex()) {
    StatusManager::HighestSection.Set(next.sectionIndex);
    StatusManager::HighestLevel.Set(next.levelIndex);
    ReportMilestone(next.totalLevelIndex);  // the running index of the next is the number of the level won
  }
  return newSection ? GEnum_Complete::Section : GEnum_Complete::Level;
}

}  // namespace

GEnum_Complete GameManager::NextLevel() {
  const int levelWon = LevelManager::PlayingIndex() + 1;
  GEnum_Complete result = GEnum_Complete::All;
  if (const LevelData* next = LevelManager::Instance().LoadLevelDataOnlyForIndexInfo(levelWon)) {
    result = MoveOnTo(*next);
  } else {
    Analytics::Report(GAnalyticKey::All_level_clear);
    ReportMilestone(levelWon);
  }
  ThemeManager::Instance().CheckEvents();
  return result;
}

void GameManager::LoadFbData(Callback<> action) {
  NetWorkController::PostDataResponse(
      {this, [action = std::move(action)] { NetWorkController::GetDataResponse(action); }});
}

}  // namespace kestrine
