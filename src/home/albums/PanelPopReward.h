#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "home/albums/AlbumShowcase.h"

namespace kestrine {

/// Hands over an album: one that was earned, or a locked one for gems.
class PanelPopReward : public Panel<PanelPopRewardData> {
 public:
  /// Opens the popup for an album whose videos have been watched. The album screen follows if it is open by then.
  static void OfferEarned(ThemeData& album);

 private:
  void InitUI() override;
  void OnClose() override { mData().action(); }

  void InitUIAlbumUnLock();
  void InitUIAlbumLock();
  void OnCollectClick();
  void Collect();
  void Buy();

  Child<Button> BtnBgClose{this, "BtnBgClose"};
  Child<Button> BtnClose{this, "BtnClose"};
  Child<Text> TxtTltle{this, "TxtTltle"};
  Child<AlbumShowcase> Showcase{this, "Showcase"};
  Child<Text> TxtContent{this, "TxtContent"};
  Child<> Announcement{this, "Announcement"};
  Child<Text> TxtName{this, "TxtName"};
  Child<Text> TxtPictures{this, "TxtPictures"};
  Child<Button> BtnCollect{this, "BtnCollect"};
  Child<Image> BtnImage{this, "BtnImage"};
  Child<Text> BtnText{this, "BtnText"};

  ThemeData* album_ = nullptr;
};

}  // namespace kestrine
