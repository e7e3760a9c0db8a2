/*
 * Builds the album records from table rows and saved data, then finds, unlocks and counts videos
 * for them and loads their pictures. The records live in a deque, and the pointer list that the
 * lookups use refers to them, so a change made through a pointer is a change to the record itself.
 * Unlocking and counting save at once.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/core/Utils.h"
#include "framework/themes/FindById.h"
#include "framework/themes/ThemeManager.h"
#include "framework/themes/ThemeSaveFiles.h"

namespace kestrine {
namespace {

constexpr int kPictureFold = 10;
// Only the first four count towards an album; this keeps a stored count clear of overflow.
constexpr int kMostVideos = 1000;

// A negative unlock level marks an album that the player owns from the first run.
bool IsStarter(const ThemeTemplete& row) { return row.type == ThemeUnlock::LevelOrGems && row.unlockLevel < 0; }

ThemeData FirstRunAlbum(const ThemeTemplete& row) {
  if (!IsStarter(row)) return {.id = row.id};
  return {.id = row.id, .onUse = true, .unlock = true, .unlockTime = Utils::TimestampExact()};
}

void LogDroppedRecords(const std::vector<ThemeData>& saved) {
  // Only a save with more records than the table has rows is sure to hold some without a row.
  if (saved.size() <= ThemeManager::ThemeInfo().size()) return;
  const auto kept =
      std::ranges::count_if(saved, [](const ThemeData& album) { return ThemeManager::ThemeInfo(album.id); });
  Log::Info(
      "ThemeManager:================Delete nonexistent save theme index,now we have [{}] themes in "
      "game================",
      kept);
}

}  // namespace

void ThemeManager::InitAlbumData() {
  const std::vector<ThemeData> saved = LoadThemeSaveData();
  LogDroppedRecords(saved);
  // Going by the table's rows drops saved records whose id is gone and gives new rows a fresh
  // record.
  for (const ThemeTemplete& row : ThemeInfo()) {
    const ThemeData* record = FindById(saved, row.id);
    // A deque does not move its elements when it grows at the end, so the pointer stored below
    // stays valid.
    ThemeData& album = albums_.emplace_back(record ? *record : FirstRunAlbum(row));
    album.themeTemplete = &row;
    album.onUse = album.onUse && album.unlock;
    album.rewardVideoCount = std::clamp(album.rewardVideoCount, 0, kMostVideos);
    _themeDataList.push_back(&album);
  }

  // No screen lets it come to this, but a level has to be dealt from something.
  if (std::ranges::none_of(albums_, &ThemeData::onUse)) {
    for (ThemeData& album : albums_) {
      if (IsStarter(*album.themeTemplete)) album.onUse = album.unlock = true;
    }
  }
}

ThemeData* ThemeManager::FindTheme(int themeId) const {
  const auto found = std::ranges::find(_themeDataList, themeId, &ThemeData::id);
  return found == _themeDataList.end() ? nullptr : *found;
}

ThemeData* ThemeManager::GetThemeData(int themeId) {
  // The flag is cleared as it is read, so one call ignores `themeId` and the next searches again.
  return std::exchange(_unLuckNewTheme, false) ? NewTheme : FindTheme(themeId);
}

ThemeData* ThemeManager::GetDailyTheme(const DailyEventData& dailyEventData) const {
  return FindTheme(dailyEventData.dailyChallengeTemplete->RewardAlbum());
}

std::vector<ThemeData*> ThemeManager::GetLockThemes() const {
  std::vector<ThemeData*> locked = _themeDataList;
  std::erase_if(locked, [](const ThemeData* album) { return album->unlock || album->themeTemplete->unlockPrice <= 0; });
  // A stable sort keeps table order among albums with the same level.
  std::ranges::stable_sort(locked, {}, [](const ThemeData* album) { return album->themeTemplete->unlockLevel; });
  return locked;
}

ThemeData* ThemeManager::GetNextUnLockTheme() const {
  const std::vector<ThemeData*> locked = GetLockThemes();
  if (!locked.empty()) return locked.front();
  return _themeDataList.empty() ? nullptr : _themeDataList.back();
}

bool ThemeManager::HasAnyUnusedTheme() const { return std::ranges::any_of(albums_, &ThemeData::isNew); }

void ThemeManager::UnlockTheme(ThemeData& themeData) {
  themeData.unlock = true;
  themeData.unlockTime = Utils::TimestampExact();
  themeData.isNew = true;
  SaveThemeSaveData();
}

void ThemeManager::UnlockTheme(ThemeData& themeData, bool use) {
  NewTheme = &themeData;
  _unLuckNewTheme = true;
  // Set before the other overload runs, because that one writes the save.
  themeData.onUse = use;
  UnlockTheme(themeData);
}

void ThemeManager::AddVideoCount(ThemeData& themeData, int count) {
  NewTheme = &themeData;
  themeData.rewardVideoCount += count;
  SaveThemeSaveData();
}

Sprite ThemeManager::GetCardImg(int themeId, int imgId) {
  return ResourceLoader::LoadSprite(fmt::format("img_{}_{}", themeId, imgId));
}

Sprite ThemeManager::GetCardImgFolded(int themeId, int& imgId) {
  const ThemeTemplete* row = ThemeInfo(themeId);
  // Also keeps a zero count away from the remainder below.
  if (!row || row->imgCount <= 0) return nullptr;
  while (imgId >= row->imgCount && imgId >= kPictureFold) imgId -= kPictureFold;
  // With 25 pictures, 47 has already become 17 and stays so. With 4 pictures, 27 has become 7, and
  // the remainder makes it 3.
  imgId %= row->imgCount;  // for an album of fewer than ten
  return GetCardImg(themeId, imgId);
}

Sprite ThemeManager::GetThemeCover(const ThemeData& themeData) {
  return ResourceLoader::LoadSprite(themeData.themeTemplete->icon);
}

}  // namespace kestrine
