#pragma once

#include "framework/panels/PopBase.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// The pause popup of both boards. A native ad takes the banner's turn while it is open.
class PanelPopPause : public Panel<PanelPopPauseData> {
 public:
  void OutsideClose() { HandBackAdsAndClose(); }

 private:
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override { HandBackAds(); }

  void OfferBackground();
  void OnBtnBg(bool reward);

  void OnBtnContinueClick();
  void OnBtnCloseClick();
  void OnBtnReplayClick();
  void OnBtnHomeClick();
  void OnBtnThemelick();

  /// Fades the card away, starts to close and runs `action`.
  void AniHind(std::function<void()> action);
  void HandBackAdsAndClose();
  static void HandBackAds();

  Child<PopBase> card_{this, "UIBase"};
  Child<Image> ImgPreBg{this, "ImgPreBg"};
  Child<Image> ImgPre{this, "ImgPre"};
  Child<BtnIcon> btnTryBg_{this, "BtnIcon"};

  /// The background on offer, or 0.
  int BgId = 0;
};

}  // namespace kestrine
