#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardScreen.h"
#include "engine/scene/Scene.h"

namespace kestrine {

/// The board in play, normal or rising, as it stands now.
struct BoardReport {
  struct Cell {
    /// The `GEnum_Card` value.
    int kind = 0;
    int picture = 0;
    /// The seconds left, or -1.
    int bomb = -1;
    bool slot = false;
    /// The centre of the card view.
    Vec2 pixel{0};
    /// False while that centre is out of sight, as in the newest row of a rising board.
    bool inView = true;

    bool operator==(const Cell&) const = default;
  };

  const Cell& At(CellPos cell) const { return cells.at(cell.row).at(cell.column); }
  /// The cells that hold a card, row by row.
  std::vector<CellPos> Cards() const;
  /// Whether the card is in line with the ring's cells of its row and column, which never move.
  bool OnItsCell(CellPos cell) const;

  /// The screen that shows it.
  std::string panel;
  /// The empty ring included.
  std::vector<std::vector<Cell>> cells;
  std::optional<std::vector<BoardScreen::Target>> targets;
};

/// None when no board is in play.
std::optional<BoardReport> ReportBoard(Scene& scene);

}  // namespace kestrine
