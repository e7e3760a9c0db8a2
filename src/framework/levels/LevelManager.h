#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/ManagerBase.h"
#include "framework/levels/LevelData.h"

namespace kestrine {

/// A cell of the board in play, as the saved game keeps it.
struct SavedCell {
  GEnum_CardBg cardBg = GEnum_CardBg::None;
  GEnum_Card card = GEnum_Card::None;
  GEnum_Prop prop = GEnum_Prop::None;
  int imgId = 0;
  int countdown = CardData::kNoCountdown;
};

/// The level store: numbers the levels with one running index from 0, loads them, and keeps the saved game.
/// A shipped level that is missing or broken is a `FatalError`.
class LevelManager : public ManagerBase<LevelManager, 27000> {
 public:
  /// Counts the level files, and moves a stored position that names no level to the nearest that does.
  void PreLoadSectionIndex();
  const std::vector<SectionData>& TotalSectionDataList() const { return sections_; }
  int TotalLevelCount() const;

  /// The running index of the level being played, and of the furthest one reached.
  static int PlayingIndex();
  static int HighestIndex();

  int SectionLevelToTotalLevel(int section, int level) const;
  bool LastLevelOfSection(int section, int level) const;
  /// The section and level at a running index; null when there is no such level.
  const LevelData* LoadLevelDataOnlyForIndexInfo(int totalLevel) const;
  /// Puts the player on a level, the last at most, with the highest position one behind.
  void SetTotalLevel(int totalLevelIndex);

  /// Has `StatusManager` check the remote configuration's levels, and installs them if they can be used.
  void RefreshLevelDataGroup();
  void SetLevelDataGroup(LevelDataGroup group) { levelDataGroup_ = std::move(group); }

  /// The online set's level where it has a sound one, else the level file's. None past the last level.
  std::optional<LevelData> LoadLevelDataFromIndex(int totalIndex, bool toTarget = false);
  const std::optional<LevelData>& TargetLevelData() const { return targetLevelData_; }
  /// These three read the level files only.
  std::optional<LevelData> LoadLevelData(int totalLevel) const;
  std::optional<LevelData> LoadLevelData(int section, int level) const;
  std::optional<LevelData> LoadLevelData(const LevelData& levelData) const;
  LevelData LoadTutorialLevel() const;
  /// The level of an event's day; it is the same for every event.
  LevelData LoadNormalLevelInChallenge(int levelIndex) const;
  /// The cards of the whole level at `index`; with -1, of the level file that `levelData` came from.
  int LevelActiveCard(const LevelData& levelData, int index);

  /// Saves the level in play with `second` seconds left and `board` as its cells. A failure is only logged.
  void Save(const LevelData& levelData, int second, const CellGrid<SavedCell>& board) const;
  /// None when there is no saved game, or a damaged one.
  std::optional<LevelData> Load() const;
  std::optional<LevelData> LoadLevelFileWithPath(const std::filesystem::path& path) const;
  void DeleteSaveFile() const;

 private:
  const LevelData& NearestLevel(int totalLevel) const;
  std::optional<LevelData> LoadOnlineLevel(int totalIndex) const;

  std::vector<SectionData> sections_;
  std::optional<LevelDataGroup> levelDataGroup_;
  std::optional<LevelData> targetLevelData_;
};

}  // namespace kestrine
