/*
 * Numbers the level files of all sections with one running index and loads a level by it,
 * preferring a usable online entry to the file. `PreLoadSectionIndex` must run first, since the
 * lookups walk the index it builds. Positions are stored as section and level and converted to
 * running indexes when needed. Shipped text that is missing or malformed stops with a
 * `FatalError`, while a bad online entry only falls back to the file.
 */
#include "framework/levels/LevelManager.h"

#include <algorithm>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/storage/Preferences.h"
#include "framework/levels/LevelText.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

constexpr std::string_view kSectionList = "Data/TextData/Section";

// Adds the path to both kinds of failure, since the `BadText` of a parser cannot tell which file
// it came from.
template <class Content>
Content LoadShipped(std::string_view path, Content (*parse)(std::string_view)) {
  const std::optional<std::string> text = ResourceLoader::LoadText(path);
  if (!text) throw FatalError(fmt::format("{}: the file is missing", path));
  try {
    return parse(*text);
  } catch (const BadText& error) {
    throw FatalError(fmt::format("{}: {}", path, error.what()));
  }
}

std::string LevelPath(const SectionData& section, int level) {
  return fmt::format("{}{}/Level_{}", GameConfig::Path_Level_Data, section.sectionFileName, level);
}

SectionData IndexSection(const SectionFileData& entry, int firstIndex) {
  SectionData section{entry.sectinoId, entry.sectionName, entry.sectionFileName};
  // Only asks whether the files exist, without reading them. The first missing number ends the
  // section: with Level_0, Level_1 and Level_3, the section has two levels.
  for (int level = 0; ResourceLoader::Locate(LevelPath(section, level) + ".json"); ++level) {
    section.levelDataArr.push_back(
        {.sectionIndex = section.sectionIndex, .levelIndex = level, .totalLevelIndex = firstIndex + level});
  }
  if (section.levelDataArr.empty()) throw FatalError(fmt::format("{}: the file is missing", LevelPath(section, 0)));
  return section;
}

void SetPlaying(const LevelData& level) {
  StatusManager::PlayingSection.Set(level.sectionIndex);
  StatusManager::PlayingLevel.Set(level.levelIndex);
}

void SetHighest(const LevelData& level) {
  StatusManager::HighestSection.Set(level.sectionIndex);
  StatusManager::HighestLevel.Set(level.levelIndex);
}

}  // namespace

void LevelManager::PreLoadSectionIndex() {
  sections_.clear();
  for (const SectionFileData& entry : LoadShipped(kSectionList, ParseSectionList)) {
    // The count is taken before this section is added, so it is the section's first running index:
    // after sections of 20 and 30 levels, the third starts at 50.
    sections_.push_back(IndexSection(entry, TotalLevelCount()));
  }
  // `NearestLevel` takes the front and back of the list, so it needs at least one section.
  // `IndexSection` already refuses an empty one.
  if (sections_.empty()) throw FatalError(fmt::format("{}: there is no section", kSectionList));

  // The stored positions may come from a different set of levels, so both are moved into the
  // present range and written back.
  SetPlaying(NearestLevel(PlayingIndex()));
  SetHighest(NearestLevel(HighestIndex()));
}

// Passing the number of sections as the section adds up the levels of all of them.
int LevelManager::TotalLevelCount() const { return SectionLevelToTotalLevel(int(sections_.size()), 0); }

int LevelManager::PlayingIndex() {
  return Instance().SectionLevelToTotalLevel(StatusManager::PlayingSection(), StatusManager::PlayingLevel());
}

int LevelManager::HighestIndex() {
  return Instance().SectionLevelToTotalLevel(StatusManager::HighestSection(), StatusManager::HighestLevel());
}

// `level` is not held to its section: with 20 levels in section 0, section 0 and level 25 give 25,
// which is level 5 of section 1. Sections past the end add nothing. The sum is made in 64 bits and
// capped, so a huge stored level cannot overflow.
int LevelManager::SectionLevelToTotalLevel(int section, int level) const {
  std::int64_t index = level;
  for (int passed = 0; passed < section && passed < std::ssize(sections_); ++passed) {
    index += std::ssize(sections_[passed].levelDataArr);
  }
  return int(std::min<std::int64_t>(index, std::numeric_limits<int>::max()));
}

bool LevelManager::LastLevelOfSection(int section, int level) const {
  return section >= 0 && section < std::ssize(sections_) && level == std::ssize(sections_[section].levelDataArr) - 1;
}

// Takes off each section's size until the rest falls inside one: with sections of 20 and 30
// levels, 25 leaves 5 in section 1. The pointer goes into `sections_`, so it lasts until the index
// is rebuilt.
const LevelData* LevelManager::LoadLevelDataOnlyForIndexInfo(int totalLevel) const {
  if (totalLevel < 0) return nullptr;
  for (const SectionData& section : sections_) {
    if (totalLevel < std::ssize(section.levelDataArr)) return &section.levelDataArr[totalLevel];
    totalLevel -= int(section.levelDataArr.size());
  }
  return nullptr;
}

const LevelData& LevelManager::NearestLevel(int totalLevel) const {
  if (const LevelData* level = LoadLevelDataOnlyForIndexInfo(totalLevel)) return *level;
  return totalLevel < 0 ? sections_.front().levelDataArr.front() : sections_.back().levelDataArr.back();
}

void LevelManager::SetTotalLevel(int totalLevelIndex) {
  const LevelData& playing = NearestLevel(totalLevelIndex);
  // Playing level 7 makes 6 the highest. For level 0 the index is -1, which `NearestLevel` turns
  // back into 0, so both positions are the first level.
  SetHighest(NearestLevel(playing.totalLevelIndex - 1));
  SetPlaying(playing);
  Preferences::Instance().Save();
}

void LevelManager::RefreshLevelDataGroup() {
  // When the check passes, the new parse replaces the set in use, and text that does not parse
  // leaves no online set.
  if (StatusManager::Instance().CheckLevelDataGroup())
    levelDataGroup_ = ParseLevelDataGroup(StatusManager::LevelGroup());
}

std::optional<LevelData> LevelManager::LoadLevelDataFromIndex(int totalIndex, bool toTarget) {
  std::optional<LevelData> level = LoadOnlineLevel(totalIndex);
  if (!level) level = LoadLevelData(totalIndex);
  // A failed load leaves the earlier target in place.
  if (level && toTarget) targetLevelData_ = level;
  return level;
}

std::optional<LevelData> LevelManager::LoadOnlineLevel(int totalIndex) const {
  const LevelData* place = LoadLevelDataOnlyForIndexInfo(totalIndex);
  // The set serves only indexes below its number of entries, whatever positions those entries
  // name.
  if (!place || !levelDataGroup_ || totalIndex >= std::ssize(levelDataGroup_->data)) return std::nullopt;
  Log::Info("LevelDataGroup: =================== Load Online Level ===================");
  for (const LevelData& entry : levelDataGroup_->data) Log::Info("LevelDataGroup:{}", entry.themeId);

  const auto entry = std::ranges::find_if(levelDataGroup_->data, [&](const LevelData& candidate) {
    // `ParseLevelDataGroup` marks an unreadable entry with a negative section. Without this test
    // such an entry, with its level 0, would add up to index 0 and match the first level. Of
    // several entries for one position, the first wins.
    return candidate.sectionIndex >= 0 &&
           SectionLevelToTotalLevel(candidate.sectionIndex, candidate.levelIndex) == totalIndex;
  });
  if (entry == levelDataGroup_->data.end()) return std::nullopt;
  try {
    // Works on a copy, because building can enlarge `row` and `column`, and the entry must stay
    // unbuilt for the next request.
    LevelData level = *entry;
    BuildGrids(level);
    // Caught below like any other bad text, so a level without cards also gives way to its file.
    if (level.cardCount == 0) throw BadText("it has no cards");
    // The stars are stored by this index, in a list that grows to fit it.
    if (!LoadLevelDataOnlyForIndexInfo(level.totalLevelIndex)) level.totalLevelIndex = totalIndex;
    return level;
  } catch (const BadText& error) {
    Log::Error("the online level {} gives way to its level file: {}", totalIndex, error.what());
    return std::nullopt;
  }
}

std::optional<LevelData> LevelManager::LoadLevelData(int totalLevel) const {
  Log::Info("LevelDataGroup: =================== Load Local Level ===================");
  const LevelData* place = LoadLevelDataOnlyForIndexInfo(totalLevel);
  if (!place) return std::nullopt;
  // The section index can be used as a position because `ParseSectionList` insists that the ids
  // run 0, 1, 2 and so on.
  return LoadShipped(LevelPath(sections_[place->sectionIndex], place->levelIndex), LoadLevelFile);
}

std::optional<LevelData> LevelManager::LoadLevelData(int section, int level) const {
  return LoadLevelData(SectionLevelToTotalLevel(section, level));
}

std::optional<LevelData> LevelManager::LoadLevelData(const LevelData& levelData) const {
  return LoadLevelData(levelData.sectionIndex, levelData.levelIndex);
}

LevelData LevelManager::LoadTutorialLevel() const { return LoadShipped("Data/Level_Tutorial", LoadLevelFile); }

LevelData LevelManager::LoadNormalLevelInChallenge(int levelIndex) const {
  return LoadShipped(fmt::format("Data/ChallengeLevelData/Level_challenge_{}", levelIndex), LoadLevelFile);
}

int LevelManager::LevelActiveCard(const LevelData& levelData, int index) {
  // Any index but -1 also makes the loaded level the target level. If nothing loads, the count
  // that `levelData` already has is returned.
  const std::optional<LevelData> whole =
      index == -1 ? LoadLevelData(levelData.totalLevelIndex) : LoadLevelDataFromIndex(index, /*toTarget=*/true);
  return whole ? whole->cardCount : levelData.cardCount;
}

}  // namespace kestrine
