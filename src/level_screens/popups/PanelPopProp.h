#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Either the offer of a few gems for a video, or the back key's question whether to go home or to quit.
class PanelPopProp : public Panel<PanelPopPropData> {
 private:
  void OnOpen() override;
  void ProcessMsg(GEvent event, const EventMessage& message) override;

  void OfferGems();
  void OnBtnVideoClick(bool getReward);

  void AskToLeave();
  void OnBtnOKClick();
  bool Quits() const { return mData().type == PropType::AndroidQuit; }

  Child<Text> TextTitle{this, "UIBase/TextTitle"};
  Child<Text> TextContent{this, "TextContent"};
  Child<Text> TextCostInfo{this, "TextCostInfo"};
  Child<Text> TextPropCount{this, "TextPropCount"};
  Child<> ImgPropBg{this, "ImgPropBg"};
  Child<> ImgProp{this, "ImgProp"};
  Child<> ImgQuitBg{this, "ImgQuitBg"};
  Child<BtnIcon> BtnPopVideo{this, "BtnPopVideo"};

  bool collected_ = false;
};

}  // namespace kestrine
