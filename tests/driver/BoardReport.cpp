/*
 * Copies the board in play into plain values that stay as they are while the game moves on.
 * ReportBoard picks the panel and walks its cards, and Describe turns each card into a cell. The
 * member functions then answer from those copied cells alone, without going back to the scene.
 */
#include "driver/BoardReport.h"

#include <ranges>

#include "board/cards/CardBoard.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

bool InView(const Node& card) {
  for (const Node* above = card.Parent(); above; above = above->Parent()) {
    if (above->Clips() && !above->CanvasBounds().Contains(card.CanvasPosition())) return false;
  }
  return true;
}

BoardReport::Cell Describe(const CellGameCard& card, const CardBoard& board, Scene& scene) {
  return {.kind = int(card.Card()),
          .picture = card.ImgId(),
          .bomb = card.Prop() == GEnum_Prop::Bomb ? card.BombCountDown() : -1,
          .slot = board.CardBgAt(card.Cell()).CardBg() != GEnum_CardBg::None,
          .pixel = scene.CanvasToScreen(card.CanvasPosition()),
          .inView = InView(card)};
}

}  // namespace

std::vector<CellPos> BoardReport::Cards() const {
  std::vector<CellPos> cards;
  for (int row = 0; row < int(cells.size()); ++row) {
    for (int column = 0; column < int(cells[row].size()); ++column) {
      if (cells[row][column].kind != 0) cards.push_back({row, column});
    }
  }
  return cards;
}

bool BoardReport::OnItsCell(CellPos cell) const {
  // Row 0 gives the x of a column and column 0 the y of a row: cell {3, 5} is held against the x
  // of {0, 5} and the y of {3, 0}.
  const Vec2 place{At({0, cell.column}).pixel.x, At({cell.row, 0}).pixel.y};
  return glm::distance(At(cell).pixel, place) < 0.5f;
}

std::optional<BoardReport> ReportBoard(Scene& scene) {
  const UIManager* ui = UIManager::Find();
  const std::vector<UIPanel*> panels = ui ? ui->Panels() : std::vector<UIPanel*>();
  for (const UIPanel* panel : std::views::reverse(panels)) {
    const auto* screen = dynamic_cast<const BoardScreen*>(panel);
    const CardBoard* board = screen ? screen->BoardInPlay() : nullptr;
    if (!board) continue;

    BoardReport report{.panel = panel->Name(), .targets = screen->Targets()};
    report.cells.resize(board->Rows());
    // A cell's column is simply its place in push order, so the cards of a row have to come from
    // left to right.
    for (const CellGameCard* card : board->AllCards())
      report.cells[card->Row()].push_back(Describe(*card, *board, scene));
    return report;
  }
  return std::nullopt;
}

}  // namespace kestrine
