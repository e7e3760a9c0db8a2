/*
 * Fills the panel with one cell for each picture of the chosen album, then sets the title and
 * cover from the same album. AlbumToShow picks the album from the panel's data, and
 * RevealedPictures gives the count that decides where the locks begin.
 */
#include "home/albums/PanelThemeImg.h"

#include "engine/layout/Layouts.h"
#include "framework/ports/StepGuides.h"
#include "framework/themes/ThemeManager.h"
#include "home/albums/AlbumRules.h"
#include "home/albums/CellThemeImg.h"

namespace kestrine {
namespace {

constexpr int kGuideStep = 2;

}  // namespace

void PanelThemeImg::InitUI() {
  const ThemeData& album = AlbumToShow(mData().themeData);
  const int revealed = RevealedPictures(album);
  for (int imgId = 0; imgId < album.themeTemplete->imgCount; ++imgId) {
    auto& cell = Layouts::Instantiate<CellThemeImg>("cellthemeimg", Content).InitCell(album.id, imgId);
    cell.SetName(fmt::format("IMG{}", imgId));
    // With three pictures revealed, ids 0 to 2 are open and the lock shows from id 3 on.
    cell.ImgLock->SetActive(imgId >= revealed);
    if (imgId == 0) StepGuides::Instance().AddCardSelectView(cell, kGuideStep, GuidePopType::LeftTop);
  }
  TextPanelTitle->SetText(AlbumTitle(album));
  ImgCover->SetSprite(ThemeManager::GetThemeCover(album));
  OnClick(BtnNavBack, &PanelThemeImg::OnBtnCloseClick);
}

void PanelThemeImg::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
}

}  // namespace kestrine
