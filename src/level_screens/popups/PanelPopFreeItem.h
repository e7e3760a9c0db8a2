#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Offers one use of a booster that has run out, for a video (a few times a day) or for gems. The level screen uses
/// the booster as the popup closes.
class PanelPopFreeItem : public Panel<PanelPopFreeItemData> {
 private:
  struct Item;

  const Item& GetItem() const;
  static void RefillOnANewDay();

  void OnOpen() override;
  void SetUpVideoButton();
  void OnBtnVideoClick(bool getReward);
  void OnBtnGemClick();
  /// Hands the booster to the level screen, and ends the offer.
  void Grant();

  Child<Text> TextContent{this, "TextContent"};
  Child<BtnIcon> BtnPopVideo{this, "BtnPopVideo"};
  Child<BtnIcon> BtnPopGem{this, "BtnPopGem"};

  int _costPrice = 0;
  bool granted_ = false;
};

}  // namespace kestrine
