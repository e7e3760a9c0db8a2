/*
 * Declares a popup that holds no progress of its own: the steps are redrawn from the album's video
 * count.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/BtnIcon.h"
#include "home/albums/AlbumShowcase.h"

namespace kestrine {

/// Collects the four rewarded videos that earn a video album.
class PanelPopRewardTheme : public Panel<PanelPopRewardThemeData> {
 private:
  void InitUI() override;
  void OnShow() override;

  void RefreshToggles();
  void OnBtnRewardVideoClick(bool getReward);
  void OnBtnCloseClick();

  Child<AlbumShowcase> Showcase{this, "Showcase"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
  Child<BtnIcon> BtnPopDone{this, "BtnPopDone"};

  // Set in InitUI before anything reads it; the other methods use it without a check.
  ThemeData* album_ = nullptr;
};

}  // namespace kestrine
