#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"

namespace kestrine {

/// The shelves of albums, with a tab for those still to be had and one for those the player owns.
class PanelThemeAlbum : public Panel<PanelThemeAlbumData> {
 public:
  /// The open album screen, or null.
  static PanelThemeAlbum* IfOpen();

  void RefreshDataList(bool returnToTop);
  void RefreshRedDot();
  /// Whether enough albums are in use for one to be switched off.
  bool CanClose() const;
  /// While `HaveNewThemeUnlock` is set, turns to the owned tab and scrolls to its newest album.
  void NewThemeUnlock();
  void OutsideClose() { CloseSelf(); }

  void OnApplicationPause(bool) override { Save(); }
  void OnApplicationQuit() override { Save(); }

  /// The screen is showing an album that was just unlocked.
  bool HaveNewThemeUnlock = false;

 private:
  void InitUI() override;
  void OnShow() override;
  void OnClose() override { Save(); }
  void ProcessMsg(GEvent event, const EventMessage& message) override;

  void OnToggleClick(bool isOn);
  void OnBtnCloseClick();
  void RefreshList(bool returnToTop);
  void ShowMasks(bool lockedTab);
  void FitShelves(int albumCount);
  void ScrollTo(float offset);
  Routine GoDown();
  static void Save();

  Child<Button> BtnNavBack{this, "BtnNavBack"};
  /// The tab of the locked albums, and that of the owned ones.
  Child<Toggle> ToggleTheme{this, "ToggleTheme"};
  Child<Toggle> ToggleBg{this, "ToggleBg"};
  /// A second pair of the same tabs, which the layout may show instead.
  Child<Toggle> ToggleLocked{this, "ToggleLocked"};
  Child<Toggle> ToggleUnLocked{this, "ToggleUnLocked"};
  Child<> TextLockedSeleted{this, "TextLockedSeleted"};
  Child<> TextUnLockedSeleted{this, "TextUnLockedSeleted"};
  /// Lights the tab that is on.
  Child<> ImgInteractableMasklock{this, "ImgInteractableMasklock"};
  Child<> ImgInteractableMaskUnlock{this, "ImgInteractableMaskUnlock"};
  Child<> ImgPoint{this, "ImgPoint"};
  Child<ScrollView> ScrollPanelThemeBg{this, "ScrollPanelThemeBg"};
  Child<LayoutGroup> ContentTheme{this, "ContentTheme"};
  Child<> ContentBackGround{this, "ContentBackGround"};
  Child<> Shelves{this, "Shelves"};
  Child<> AllOwned{this, "AllOwned"};

  /// Every album, locked ones too, in display order.
  std::vector<ThemeData*> _listOwnedThemeDataList;
  Tween scroll_;
};

}  // namespace kestrine
