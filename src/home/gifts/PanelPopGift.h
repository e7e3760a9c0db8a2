#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/BtnIcon.h"
#include "framework/widgets/CellAward.h"

namespace kestrine {

class PanelPopLuckyDraw;

/// Hands the player a reward or asks a small favour, on one page for each `AwardType`.
class PanelPopGift : public Panel<PanelPopGiftData> {
 private:
  void InitUI() override;

  void WireButtons();
  void ShowAwards();
  void ShowVIPAwards();
  void ShowRating();
  void SelectStar(int count);

  void OnBtnDoneClick();
  void OnBtnDoubleClick(bool getReward);
  void OnBtnCloseClick();
  void CollectAwards();
  void CollectVIPAwards();
  /// Lets the gems fly from a tile into the counter, and closes once they have landed.
  void FlyGems(int gems, const CellAward& from);
  int Gems() const;
  /// The wheel whose prize this is, or null.
  PanelPopLuckyDraw* Wheel() const;

  Child<Text> TextTitle{this, "TextTitle"};
  Child<Text> TextContent{this, "TextContent"};
  Child<Text> TextVIPTitle{this, "TextVIPTitle"};
  Child<> ImgGemOnlyBg{this, "ImgGemOnlyBg"};
  Child<> ImgAwardTray{this, "ImgAwardTray"};
  Child<CellAward> CellAwardGem{this, "CellAwardGem"};
  Child<CellAward> CellVIPAwardGem{this, "CellVIPAwardGem"};
  Child<> starBtnList{this, "Stars"};
  Child<> ImgLuckDrawBtnHolder{this, "ImgLuckDrawBtnHolder"};
  Child<BtnIcon> BtnPopDone{this, "BtnPopDone"};
  Child<BtnIcon> BtnPopGetReward{this, "BtnPopGetReward"};
  Child<BtnIcon> BtnPopGetRewardDouble{this, "BtnPopGetRewardDouble"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
  Child<Button> BtnOusideClose{this, "BtnOusideClose"};

  bool done_ = false;
};

}  // namespace kestrine
