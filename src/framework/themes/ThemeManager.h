#pragma once

#include <deque>
#include <vector>

#include "engine/resources/Sprite.h"
#include "framework/core/ManagerBase.h"
#include "framework/themes/ThemeData.h"

namespace kestrine {

/// Keeps the albums, the backgrounds and the events: a record per table row, their unlock rules and their three save
/// files. Screens may hold a record and change it; the next save of its list writes whatever it holds.
class ThemeManager : public ManagerBase<ThemeManager, 33000> {
 public:
  /// Builds the records from the tables and the save files, and mends a stored choice that names none of them.
  void InitThemeData();
  /// Unlocks the albums and backgrounds that the highest level or a subscription has earned.
  void CheckThemeStatus();

  /// Writes the albums, then the backgrounds.
  void SaveThemeSaveData() const;
  void SaveBgSaveData() const;
  void SaveEventSaveData() const;

  // The tables' rows; null for an unknown id
  static const std::vector<ThemeTemplete>& ThemeInfo();
  static const ThemeTemplete* ThemeInfo(int themeId);
  static const std::vector<BackgroundTemplete>& BGInfo();
  static const BackgroundTemplete* BGInfo(int id);
  static const std::vector<DailyChallengeTemplete>& EventInfo();

  // Albums

  /// In table order.
  const std::vector<ThemeData*>& ThemeDataList() const { return _themeDataList; }
  /// The album with that id, or null.
  ThemeData* FindTheme(int themeId) const;
  /// Like `FindTheme`, except that the first call after an `UnlockTheme` with `use` answers with that new album.
  ThemeData* GetThemeData(int themeId);
  ThemeData* GetDailyTheme(const DailyEventData& dailyEventData) const;
  /// The locked albums that have a price, by unlock level.
  std::vector<ThemeData*> GetLockThemes() const;
  /// The first of those, or else the last album of all.
  ThemeData* GetNextUnLockTheme() const;
  bool HasAnyUnusedTheme() const;

  void UnlockTheme(ThemeData& themeData);
  void UnlockTheme(ThemeData& themeData, bool use);
  void AddVideoCount(ThemeData& themeData, int count);
  /// The album that was last unlocked with `use`, or had a video counted.
  ThemeData* NewTheme = nullptr;

  static Sprite GetCardImg(int themeId, int imgId);
  /// First lowers `imgId` by tens until the album has such a picture.
  static Sprite GetCardImgFolded(int themeId, int& imgId);
  static Sprite GetThemeCover(const ThemeData& themeData);

  // Backgrounds

  /// By unlock time, so the locked ones come first.
  std::vector<BackGroundData*> BgDataList();
  /// The locked backgrounds other than the one on trial.
  std::vector<BackGroundData*> GetLockBg() const;
  bool HasLockBg() const;
  /// The id of one of those, or 0.
  int GetRandomLockBg() const;

  void UnlockBg(BackGroundData& bgData);
  void UnlockBg(BackGroundData& bgData, bool use);

  /// The background on trial, or 0. Setting it always sends `GEventChangeBg`.
  int GetBGTryId() const { return tryBgId; }
  void SetBGTryId(int id);
  /// The background to show: the one on trial, else the one in use.
  int GetBGThemeId() const;
  Sprite GetUseBg() const;
  /// A background's preview; none when there is no locked one to offer.
  Sprite GetPreBg(int id) const;

  // Events

  /// In table order.
  const std::vector<DailyEventData*>& DailyEventDataList() const { return _dailyEventDataList; }
  /// Starts the events whose date or level has come.
  void CheckEvents();
  void StartEvet(DailyEventData& dailyEventData);
  /// Counts won days. Record their `OwedReward` first: it then reaches the disk before the win does.
  void AddNowPlayIndex(DailyEventData& dailyEventData, int count);
  void LowerEventDifficulty(DailyEventData& eventData);
  void ResetEventDifficulty(DailyEventData& eventData);

 private:
  void InitAlbumData();
  void initBackGroundData();
  void InitDailyEventData();
  void MendBgOnUse() const;

  std::deque<ThemeData> albums_;
  std::deque<BackGroundData> backgrounds_;
  std::deque<DailyEventData> events_;
  std::vector<ThemeData*> _themeDataList;
  std::vector<BackGroundData*> _bgDataList;
  std::vector<DailyEventData*> _dailyEventDataList;
  bool _unLuckNewTheme = false;
  int tryBgId = 0;
};

}  // namespace kestrine
