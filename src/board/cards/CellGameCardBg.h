#pragma once

#include "engine/widgets/Image.h"
#include "framework/levels/LevelEnums.h"

namespace kestrine {

/// What lies under a cell: a slot, or nothing for a hole. It never moves, so it also marks the cell's place.
class CellGameCardBg : public Node {
 public:
  GEnum_CardBg CardBg() const { return _cardBg; }
  void SetCardBg(GEnum_CardBg cardBg) {
    _cardBg = cardBg;
    ImgCardBgIcon->SetActive(cardBg != GEnum_CardBg::None);
  }

 private:
  Child<Image> ImgCardBgIcon{this, "ImgCardBgIcon"};
  GEnum_CardBg _cardBg = GEnum_CardBg::None;
};

}  // namespace kestrine
