/*
 * Sets up the records of albums, backgrounds and events, unlocks what progress or a subscription
 * has earned, and passes the lists to the save files. The unlock check relies on the records that
 * `InitThemeData` builds and on their links to table rows.
 */
#include "framework/themes/ThemeManager.h"

#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"
#include "framework/tables/DataManager.h"
#include "framework/themes/FindById.h"
#include "framework/themes/ThemeSaveFiles.h"

namespace kestrine {
namespace {

// Reaching the level is enough: level 5 is earned once the highest index is 5. Types not named
// here are never earned this way.
bool IsEarned(const ThemeTemplete& row) {
  if (row.type == ThemeUnlock::Subscription) return StatusManager::OnSubscription();
  return row.type == ThemeUnlock::LevelOrGems && row.unlockLevel <= LevelManager::HighestIndex();
}

bool IsEarned(const BackgroundTemplete& row) {
  if (row.type == BackgroundUnlock::Subscription) return StatusManager::OnSubscription();
  return row.type == BackgroundUnlock::Level && row.level <= LevelManager::HighestIndex();
}

}  // namespace

void ThemeManager::InitThemeData() {
  InitAlbumData();
  initBackGroundData();
  InitDailyEventData();
  // Stores the albums and backgrounds as they stand after loading; events have a save of their
  // own.
  SaveThemeSaveData();
}

void ThemeManager::CheckThemeStatus() {
  for (ThemeData* album : _themeDataList) {
    // Skipping what is already unlocked keeps its unlock time and spares a save.
    if (!album->unlock && IsEarned(*album->themeTemplete)) UnlockTheme(*album);
  }
  // A copy: whoever hears of an unlock may read the list, which sorts it.
  for (BackGroundData* background : std::vector(_bgDataList)) {
    if (!background->unlock && IsEarned(*background->groundTemplete)) UnlockBg(*background);
  }
}

void ThemeManager::SaveThemeSaveData() const {
  WriteSaveData(_themeDataList);
  SaveBgSaveData();
}

void ThemeManager::SaveBgSaveData() const { WriteSaveData(_bgDataList); }

void ThemeManager::SaveEventSaveData() const { WriteSaveData(_dailyEventDataList); }

const std::vector<ThemeTemplete>& ThemeManager::ThemeInfo() { return DataManager::Inst().GetThemeTemplete(); }

const ThemeTemplete* ThemeManager::ThemeInfo(int themeId) { return FindById(ThemeInfo(), themeId); }

const std::vector<BackgroundTemplete>& ThemeManager::BGInfo() { return DataManager::Inst().GetBackgroundTemplete(); }

const BackgroundTemplete* ThemeManager::BGInfo(int id) { return FindById(BGInfo(), id); }

const std::vector<DailyChallengeTemplete>& ThemeManager::EventInfo() {
  return DataManager::Inst().GetDailyChallengeTemplete();
}

}  // namespace kestrine
