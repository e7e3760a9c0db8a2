#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/widgets/BtnIcon.h"
#include "home/wheel/TierCarousel.h"
#include "home/wheel/WheelDial.h"

namespace kestrine {

/// The lucky wheel: a free spin a day and more for rewarded videos, each at a tier that gems can raise.
///
/// A prize is owed from the moment its spin is counted. The gift popup pays gems; everything else, and whatever that
/// popup was closed too early to pay, is paid here.
class PanelPopLuckyDraw : public Panel<> {
 public:
  /// The factor on the current spin's prize; the gift popup raises it for a video.
  int DoubleReward = 1;

 private:
  void InitUI() override;
  void OnClose() override;

  const WheelTier& Tier() const { return tiers_[_upgrade]; }
  bool AtLastTier() const { return _upgrade + 1 == int(tiers_.size()); }
  void SetUpgrade(int upgrade);
  void ShowEffects();
  void RefreshTier();
  void RefreshSpinsLeft();
  void RefreshBtn();

  void OnBtnDrawFreeClick();
  void OnBtnPlayClick(bool getReward);
  void OnBtnUpgradeClick();
  void OnBtnCloseClick();
  void BuyNextTier();

  void LuckyDrawPlay();
  void GiveReward(std::vector<Award> prize);
  void SettlePrize();
  void StopDraw();

  Child<WheelDial> Dial{this, "Dial"};
  Child<TierCarousel> RollGroup{this, "RollGroup"};
  Child<Text> TextTime{this, "TextTime"};
  Child<BtnIcon> BtnDrawFree{this, "BtnDrawFree"};
  Child<BtnIcon> BtnDraw{this, "BtnDraw"};
  Child<BtnIcon> BtnDrawFake{this, "BtnDrawFake"};
  Child<BtnIcon> BtnUpgrade{this, "BtnUpgrade"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};

  std::vector<WheelTier> tiers_;
  int _upgrade = 0;
  bool _freeDraw = false;
  bool _onDrawing = false;
  Ref<UIPanel> gift_;
};

}  // namespace kestrine
