#pragma once

#include <cctype>

#include <fmt/format.h>

#include "board/rules/BoardDrawing.h"
#include "driver/Game.h"

namespace kestrine {

/// A level drawn as text, with its pictures preset. A capital letter is a card with a bomb.
struct DrawnLevel {
  BoardDrawing rows;
  /// From 1, in the first section. The default has every booster, and no popup of its own.
  int level = 11;
  GEnum_Direction flow = GEnum_Direction::None;
  /// 0 is untimed.
  int seconds = 0;
  int bombSeconds = 5;
  GEnum_Card kind = GEnum_Card::Normal;

  std::string Json() const {
    std::vector<std::string> cells;
    for (const std::string& row : rows) {
      for (const char mark : row) cells.push_back('"' + CellText(mark) + '"');
    }
    return fmt::format(R"({{"Id": "drawn", "sectionIndex": 0, "levelIndex": {0}, "totalLevelIndex": {0}, "row": {1},
        "column": {2}, "cardCount": 0, "countdownSwitch": {3}, "countdownSecond": {4}, "score": 0, "flowDirection": {5},
        "globalProp": [], "themeId": 0, "imgIdList": [1, 2, 3, 4], "matrixList": [{6}]}})",
                       level - 1, rows.size(), rows[0].size(), seconds > 0, seconds, int(flow), fmt::join(cells, ","));
  }

  /// A player who is about to play it, with no ads in the way.
  GameSetup Setup() const {
    return {.level = level,
            .ads = false,
            .resources = {{fmt::format("Data/LevelData/Section_0/Level_{}.json", level - 1), Json()}}};
  }

 private:
  std::string CellText(char mark) const {
    if (!std::isalpha(mark)) return mark == '.' ? "1-0-0" : "0-0-0";
    const int picture = std::tolower(mark) - 'a';
    return std::isupper(mark) ? fmt::format("1-1-1-{}-{}", picture, bombSeconds)
                              : fmt::format("1-{}-0-{}", int(kind), picture);
  }
};

/// The board in play, drawn the same way.
inline BoardDrawing DrawingOf(const BoardReport& board) {
  BoardDrawing drawing;
  for (size_t row = 1; row + 1 < board.cells.size(); ++row) {
    std::string& line = drawing.emplace_back();
    for (size_t column = 1; column + 1 < board.cells[row].size(); ++column) {
      const BoardReport::Cell& cell = board.cells[row][column];
      line += cell.kind != 0 ? char((cell.bomb >= 0 ? 'A' : 'a') + cell.picture) : cell.slot ? '.' : ' ';
    }
  }
  return drawing;
}

}  // namespace kestrine
