/*
 * Translates between JSON text and level values. A single level is read and its grids built at
 * once, and malformed text throws `BadText`. The online set is treated more gently: its entries
 * are only read, a bad one is marked, and a bad whole gives no set. `LevelText` writes the fields
 * that `ReadLevel` reads, so a saved game can return through `LoadLevelFile`.
 */
#include "framework/levels/LevelText.h"

#include <nlohmann/json.hpp>

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kNoSection = -1;

// Reads the plain fields only. The grids and `cardCount` are left for `BuildGrids`, which counts
// the cards itself even when the text gives a count.
LevelData ReadLevel(const Json& json) {
  const JsonRecord record(json);
  LevelData level;
  record.Read("Id", level.Id);
  record.Read("sectionIndex", level.sectionIndex);
  record.Read("levelIndex", level.levelIndex);
  record.Read("totalLevelIndex", level.totalLevelIndex);
  record.Read("row", level.row);
  record.Read("column", level.column);
  record.Read("countdownSwitch", level.countdownSwitch);
  record.Read("countdownSecond", level.countdownSecond);
  record.Read("score", level.score);
  level.flowDirection = GEnum_Direction(record.Get<int>("flowDirection"));
  for (const int prop : record.Get<std::vector<int>>("globalProp")) level.globalProp.push_back(GEnum_Prop(prop));
  record.Read("themeId", level.themeId);
  record.Read("imgIdList", level.imgIdList);
  record.Read("matrixList", level.matrixList);
  return level;
}

LevelData ReadOnlineEntry(const Json& json) {
  try {
    return ReadLevel(json);
  } catch (const BadText&) {
    // Keeps a placeholder instead of dropping the entry, because `LevelManager` compares the
    // running index with the number of entries.
    return {.sectionIndex = kNoSection};
  }
}

std::string ReadVersion(const JsonRecord& group) {
  const Json* version = group.Find("version");
  // Accepts the version as a number or a string: 3 and "3" both become the text 3.
  return version && version->is_number() ? JsonText(*version) : group.Get<std::string>("version");
}

}  // namespace

LevelData LoadLevelFile(std::string_view jsonStr) {
  LevelData level = ReadLevel(ParseJson(jsonStr));
  BuildGrids(level);
  return level;
}

// Writes `matrixList` and not the grids, so a change made to the grids alone is lost. The caller
// has to renew the strings first.
std::string LevelText(const LevelData& level) {
  return JsonText({
      {"Id", level.Id},
      {"sectionIndex", level.sectionIndex},
      {"levelIndex", level.levelIndex},
      {"totalLevelIndex", level.totalLevelIndex},
      {"row", level.row},
      {"column", level.column},
      {"cardCount", level.cardCount},
      {"countdownSwitch", level.countdownSwitch},
      {"countdownSecond", level.countdownSecond},
      {"score", level.score},
      {"flowDirection", level.flowDirection},
      {"globalProp", level.globalProp},
      {"themeId", level.themeId},
      {"imgIdList", level.imgIdList},
      {"matrixList", level.matrixList},
  });
}

std::optional<LevelDataGroup> ParseLevelDataGroup(std::string_view text) {
  try {
    const Json json = ParseJson(text);
    const JsonRecord record(json);
    const Json* entries = record.Find("data");
    // No "data" means no set, whereas an empty array gives a set without levels.
    if (!entries) return std::nullopt;
    LevelDataGroup group{.version = ReadVersion(record)};
    for (const Json& entry : JsonArray(*entries)) group.data.push_back(ReadOnlineEntry(entry));
    return group;
  } catch (const BadText&) {
    return std::nullopt;
  }
}

std::vector<SectionFileData> ParseSectionList(std::string_view text) {
  const Json json = ParseJson(text);
  std::vector<SectionFileData> sections;
  for (const Json& entry : JsonArray(json)) {
    const JsonRecord record(entry);
    SectionFileData& section = sections.emplace_back();
    record.Read("sectionName", section.sectionName);
    record.Read("sectinoId", section.sectinoId);
    record.Read("sectionFileName", section.sectionFileName);
    // The entry is already in the list, so the size less one is its own position: ids 0, 1, 3 fail
    // at the third, where 2 is due. `LevelManager` uses the id as an index into its sections, so a
    // gap would pick the wrong one.
    if (section.sectinoId != std::ssize(sections) - 1) throw BadText("the sections are not numbered in order");
  }
  return sections;
}

}  // namespace kestrine
