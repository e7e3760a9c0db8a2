/*
 * Declares the shop panel: framework hooks, the steps they lead to, and the child widgets found by
 * name. The offer and the countdown share one layout, so the steps show and hide these widgets
 * instead of building new ones.
 */
#pragma once

#include "engine/motion/Actions.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// The shop: gems for a daily allowance of rewarded videos, and the time until tomorrow's once that is used up.
class PanelPopShop : public Panel<PanelPopShopData> {
 private:
  void InitUI() override;
  void OnOpen() override;
  void CloseAnimAtionEvent() override;
  void OnClose() override;
  void ProcessMsg(GEvent event, const EventMessage& message) override;

  void StartLights();
  void RefreshFreeGems();
  void CountDown();
  void OnVideoReward(bool getReward);
  void OnBtnCloseClick();

  Child<Button> BtnClose{this, "BtnClose"};
  Child<BtnIcon> BtnRewardAD{this, "BtnRewardAD"};
  Child<Text> TextFreeAdTimeCount{this, "TextFreeAdTimeCount"};
  Child<Text> TextGemsCount{this, "TextGemsCount"};
  Child<Text> TextNextDayCountDown{this, "TextNextDayCountDown"};
  Child<> AnimVideoOffer{this, "AnimVideoOffer"};
  Child<> ImgADIconBg{this, "ImgADIconBg"};
  Child<> ImgRefreshTextBg{this, "ImgRefreshTextBg"};
  Child<> ImgLightLeft{this, "ImgLightLeft"};
  Child<> ImgLightRight{this, "ImgLightRight"};
  Child<Image> ImgBgLight{this, "ImgBgLight"};

  // Set by a video that paid and not cleared here; it decides whether closing sends
  // Home_HideInterstitiasl.
  bool haveBought = false;
  // Keeps hold of the running countdown, so that a refresh or the countdown itself can stop it.
  Action countdown_;
};

}  // namespace kestrine
