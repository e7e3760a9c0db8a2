/*
 * Turns rows of text into a small board, and after a delay draws the line between its two chosen
 * cells. SetAttribute gathers the rows, the picture and the delay, which must be in place before
 * OnCreate reads them. OnCreate fills a grid, adds a view for each cell and schedules DrawLink.
 * Cells and line points both get their positions from PlaceOf, so the line runs through the
 * middles of the cells.
 */
#include "level_screens/guides/how_to_play/LinkExample.h"

#include <sstream>

#include "board/cards/LinkLines.h"
#include "board/rules/Link.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/widgets/Image.h"

namespace kestrine {
namespace {

constexpr char kChosen = '*';
constexpr char kEmpty = '.';
/// The picture of the letter a; those before it are for the chosen cards.
constexpr int kFirstOtherPicture = 4;

}  // namespace

bool LinkExample::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "rows") {
    std::istringstream words{std::string(attribute.value)};
    // Whitespace parts the rows: "*.a bc*" gives "*.a" and "bc*".
    for (std::string row; words >> row;) rows_.push_back(row);
  } else if (attribute.name == "picture") {
    picture_ = attribute.AsInt();
  } else if (attribute.name == "delay") {
    delay_ = attribute.AsFloat();
  } else {
    return Node::SetAttribute(attribute);
  }
  return true;
}

void LinkExample::OnCreate() {
  if (rows_.empty()) return;
  // The first row sets the width. A shorter row further down makes at() throw, and the surplus of
  // a longer one is ignored.
  BoardGrid grid(int(rows_.size()), int(rows_.at(0).size()));
  std::vector<CellPos> chosen;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns(); ++column) {
      const CellPos cell{row, column};
      const char mark = rows_[row].at(column);
      if (mark != kEmpty) grid[cell].card = GEnum_Card::Normal;
      // With 4 as the picture of a, the letter c gives 4 + 2 = 6. An empty cell gets a meaningless
      // number here, which AddCell does not read.
      grid[cell].imgId = mark == kChosen ? picture_ : kFirstOtherPicture + mark - 'a';
      if (mark == kChosen) chosen.push_back(cell);
      AddCell(cell, grid[cell], mark == kChosen);
    }
  }
  // The grid and the cells are captured by copy, because the locals are gone when the delay ends.
  // Any number of chosen cells but two draws no line.
  if (chosen.size() == 2) Delay(this, delay_, [=, this] { DrawLink(grid, chosen[0], chosen[1]); });
}

void LinkExample::AddCell(CellPos cell, const BoardCell& content, bool chosen) {
  const char* layer = chosen ? "Chosen" : "Cells";
  Node& view = Layouts::Instantiate(content.HasCard() ? "ExampleCard" : "ExampleSlot", Get(layer));
  view.SetSize(CellSize());
  view.SetLocalPosition(PlaceOf(cell));
  if (!content.HasCard()) return;
  view.Get<Image>("ImgCardIcon").SetSprite(fmt::format("img_0_{}", content.imgId));
  view.Get("ImgCardLight").SetActive(chosen);
}

void LinkExample::DrawLink(const BoardGrid& grid, CellPos from, CellPos to) {
  const auto link = FindLink(grid, from, to);
  // Without a link the line still shows an attempt: the three-turn path, or failing that a
  // straight line between the two cells, both in the Failed look.
  const LinkPath path = link ? *link : FindThreeTurnPath(grid, from, to).value_or(LinkPath{from, to});
  std::vector<Vec2> points;
  for (const CellPos cell : path) points.push_back(PlaceOf(cell));
  Get<LinkLines>("LinkLines").ShowExample(points, link ? LinkLines::Look::Numbered : LinkLines::Look::Failed);
}

Vec2 LinkExample::PlaceOf(CellPos cell) const {
  // Adding half a cell gives the cell's middle, measured from the top left with y downwards. The
  // result is measured from the node's centre with y upwards: in a 300 by 200 node with 3 columns
  // and 2 rows, cell (0, 0) goes from (50, 50) to (-100, 50).
  const Vec2 fromTopLeft = (Vec2(cell.column, cell.row) + 0.5f) * CellSize();
  return (fromTopLeft - Size() / 2.f) * Vec2(1, -1);
}

}  // namespace kestrine
