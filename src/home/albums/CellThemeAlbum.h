#pragma once

#include "framework/themes/ThemeData.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

class PanelThemeAlbum;

/// An album on a shelf of the album screen. A tap shows its pictures; its button switches it in and out of use, or
/// leads to whatever unlocks it.
class CellThemeAlbum : public Button {
 public:
  CellThemeAlbum& InitCell(ThemeData& themeData);
  const ThemeData& Album() const { return *_themeData; }
  /// Pulses until the cell goes.
  void NewUnlockThemeHighLightAnim();

 private:
  void RefreshBtn();
  void ShowWayToUnlock();

  void OnCellClick();
  void OnBtnUnlockClick();
  void SwitchUse();
  void OpenEventChooser() const;
  PanelThemeAlbum& Screen();

  /// The book.
  Child<Image> ImgBg{this, "ImgBg"};
  Child<Image> ImgIcon{this, "ImgBg/ImgIcon"};
  Child<Text> TextIconTitle{this, "TextIconTitle"};
  Child<Image> ImgCornerIcon{this, "ImgCornerIcon"};
  Child<> ImgNewThemeMark{this, "ImgNewThemeMark"};
  Child<> ImgInUse{this, "ImgInUse"};
  Child<> Spotlight{this, "Spotlight"};
  Child<> Progress{this, "Progress"};
  Child<Image> ImgProgress{this, "ImgProgress"};
  Child<BtnIcon> BtnCell{this, "BtnCell"};

  ThemeData* _themeData = nullptr;
};

}  // namespace kestrine
