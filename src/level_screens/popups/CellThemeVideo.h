#pragma once

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace kestrine {

struct ThemeData;

/// One album of the picture-set popup; a tap marks it.
class CellThemeVideo : public Button {
 public:
  void InitCell(const ThemeData& themeData);

 private:
  void OnCheckMark() { ToggleUse->SetOn(true); }

  Child<Image> ImgIcon{this, "ImgIcon"};
  Child<Text> TextIconTitle{this, "TextIconTitle"};
  Child<Toggle> ToggleUse{this, "ToggleUse"};
};

/// A row of those albums.
class CellThemeSection : public LayoutGroup {
 public:
  static constexpr size_t kCells = 3;
};

}  // namespace kestrine
