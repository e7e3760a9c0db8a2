#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/levels/LevelData.h"
#include "framework/state/JsonRecord.h"

// The JSON of levels: level files, the saved game, the online set and the section list.

namespace kestrine {

/// The most rows or columns of a level, its ring included.
inline constexpr int kLargestGrid = 32;

/// Reads a level and builds its grids. Throws `BadText` for a text that is not a playable level.
LevelData LoadLevelFile(std::string_view jsonStr);
/// Checks a level, makes its grids from its cell strings and counts its cards; when its outermost cells hold a card,
/// it gains a ring of holes. Throws `BadText` for a level that cannot be played.
void BuildGrids(LevelData& level);
/// Whether no slot among the outermost cells holds a card.
bool RoundEmpty(const LevelData& level);
std::string LevelText(const LevelData& level);

/// None for a text that is not a level set. An entry that is not a level names no position.
std::optional<LevelDataGroup> ParseLevelDataGroup(std::string_view text);
/// Throws `BadText`.
std::vector<SectionFileData> ParseSectionList(std::string_view text);

}  // namespace kestrine
