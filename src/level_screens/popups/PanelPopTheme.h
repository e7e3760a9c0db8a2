#pragma once

#include <vector>

#include "framework/panels/UIPanel.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

struct ThemeData;

/// Redraws the running level with another of the player's albums: for a video, or at once for a subscriber.
class PanelPopTheme : public Panel<> {
 private:
  void OnInit() override;
  void BuildGrid();
  void AddCell(const ThemeData& album, Node& row);
  void OnCellClick(int themeId);
  void OnBtnChangeClick(bool reward);
  void ChangeTheme() const;

  Child<> LayoutContent{this, "LayoutContent"};
  Child<BtnIcon> BtnChange{this, "BtnChange"};

  /// The albums on offer, as they are shown.
  std::vector<ThemeData*> _listOwnedThemeDataList;
  /// The id of the album tapped last.
  int _selectedThemeDataIndex = 0;
};

}  // namespace kestrine
