#pragma once

#include "engine/widgets/Button.h"

namespace kestrine {

/// One picture of an album's grid. It bounces when tapped, locked or not.
class CellThemeImg : public Button {
 public:
  CellThemeImg& InitCell(int themeId, int imgId);

  Child<Image> ImgUnlockIcon{this, "ImgUnlockIcon"};
  Child<Image> ImgLock{this, "ImgLock"};

 private:
  void OnCellClick();
};

}  // namespace kestrine
