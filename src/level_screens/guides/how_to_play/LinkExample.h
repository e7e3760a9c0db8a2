#pragma once

#include <string>
#include <vector>

#include "board/rules/BoardGrid.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// A little board that fills the node, with the line that the link rule finds between its two chosen cards.
/// It has no outer ring, so the line stays inside.
/// Attributes: rows ("*.a bc*": `*` is a chosen card, a letter another picture and `.` an empty cell), picture (that
/// of the chosen cards), delay (until the line is drawn).
class LinkExample : public Node {
 public:
  bool SetAttribute(const Attribute& attribute) override;
  void OnCreate() override;

 private:
  void AddCell(CellPos cell, const BoardCell& content, bool chosen);
  void DrawLink(const BoardGrid& grid, CellPos from, CellPos to);
  Vec2 PlaceOf(CellPos cell) const;
  Vec2 CellSize() const { return Size() / Vec2(rows_.front().size(), rows_.size()); }

  std::vector<std::string> rows_;
  int picture_ = 0;
  float delay_ = 0;
};

}  // namespace kestrine
