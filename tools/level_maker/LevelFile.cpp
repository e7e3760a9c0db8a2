/*
 * Turns a finished level into the JSON text of its file, filling one template from the level's
 * fields. The number of cards is counted from the cells each time, so it cannot drift from the
 * board.
 */
#include "LevelFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kestrine::level_maker {
namespace {

constexpr char kLayout[] = R"({{
  "Id": "{}",
  "sectionIndex": {},
  "levelIndex": {},
  "totalLevelIndex": {},
  "row": {},
  "column": {},
  "cardCount": {},
  "countdownSwitch": {},
  "countdownSecond": {},
  "score": 0,
  "flowDirection": {},
  "globalProp": [{}],
  "themeId": {},
  "imgIdList": [{}],
  "matrixList": [
    {}
  ]
}}
)";

// Background 1 and card 2 with picture 25 give "1-2-0-25", and without a picture "1-2-0".
std::string RowText(const std::vector<LevelCell>& row) {
  std::vector<std::string> texts;
  for (const LevelCell& cell : row) {
    const std::string picture = cell.imgId == 0 ? "" : fmt::format("-{}", cell.imgId);
    texts.push_back(fmt::format("\"{}-{}-0{}\"", static_cast<int>(cell.cardBg), static_cast<int>(cell.card), picture));
  }
  return fmt::format("{}", fmt::join(texts, ", "));
}

}  // namespace

// Face-down cards count as well; holes and empty slots do not.
int LevelFile::CardCount() const {
  int count = 0;
  for (const auto& row : cells) {
    for (const LevelCell& cell : row) count += cell.card != GEnum_Card::None;
  }
  return count;
}

std::string LevelFile::Json() const {
  // Each bomb is an entry of its own, so three bombs repeat the same number three times.
  const std::vector<int> props(bombs, static_cast<int>(GEnum_Prop::Bomb));
  std::vector<std::string> rows;
  rows.reserve(cells.size());
  for (const auto& row : cells) rows.push_back(RowText(row));
  // The width is taken from the first row, so the board must have at least one.
  return fmt::format(kLayout, place.id, place.sectionIndex, place.levelIndex, place.totalLevelIndex, cells.size(),
                     cells.front().size(), CardCount(), seconds > 0, seconds, static_cast<int>(flow),
                     fmt::join(props, ", "), album, fmt::join(pictures, ", "), fmt::join(rows, ",\n    "));
}

}  // namespace kestrine::level_maker
