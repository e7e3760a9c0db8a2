/*
 * Shows an album in a popup and, for the Videos type, wires a button that unlocks it. Albums of
 * other types get the showcase and the two closing buttons, and InitUI stops there.
 */
#include "home/albums/PanelPopImage.h"

#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/AniUtil.h"
#include "framework/ports/Analytics.h"
#include "framework/themes/ThemeManager.h"
#include "home/albums/AlbumRules.h"

namespace kestrine {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void PanelPopImage::InitUI() {
  ThemeData& album = AlbumToShow(mData().themeData);
  Showcase->Show(album);
  OnClick(BtnPopClose, &PanelPopImage::OnBtnCloseClick);
  OnClick(*BtnTheme, &PanelPopImage::OnBtnThemeClick);
  AniUtil::PopShow(Card, kPopSeconds);
  if (album.themeTemplete->type != ThemeUnlock::Videos) return;

  const auto onVideo = [this, &album](bool paid) {
    // An unpaid video leaves the popup open. A paid one unlocks the album outright, without going
    // through its video count.
    if (!paid) return;
    CloseSelf();
    ThemeManager::Instance().UnlockTheme(album, true);
  };
  BtnPopVIdeo->SetBtnColor(BtnColor::Blue);
  BtnPopVIdeo->AddRewardedVideoListener(RewardedVideoType::PopImage_Unlock_FromGame, {this, onVideo});
}

void PanelPopImage::OnBtnThemeClick() {
  Analytics::Report(GAnalyticKey::Level_change_image_set);
  OnBtnCloseClick();
}

void PanelPopImage::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
}

}  // namespace kestrine
