#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/BtnIcon.h"
#include "home/albums/AlbumShowcase.h"

namespace kestrine {

/// Offers a video album for a single rewarded video. No screen leads here at present.
class PanelPopImage : public Panel<PanelPopImageData> {
 private:
  void InitUI() override;
  void OnBtnThemeClick();
  void OnBtnCloseClick();

  Child<> Card{this, "UIBase"};
  Child<AlbumShowcase> Showcase{this, "Showcase"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
  Child<BtnIcon> BtnPopVIdeo{this, "BtnPopVIdeo"};
  Child<BtnIcon> BtnTheme{this, "BtnTheme"};
};

}  // namespace kestrine
