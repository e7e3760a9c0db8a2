#pragma once

#include "framework/panels/PopBase.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Asks for consent to personalised ads, on a page that only accepts and one that lets the player choose. Closing it
/// stores the choice and tells the ad provider.
class PanelPopGDPR : public Panel<PanelPopGDPRData> {
 private:
  void OnInit() override;
  void OnOpen() override;

  void ShowAcceptPage();
  void ShowChoicePage();
  void ShowPage(GDPRType page);
  void FillPrivacyNotes();
  void SetTarget(bool allowed);

  void OnCheckBoxClick();
  void OnBtnDoneClick();
  void SaveAndClose();

  Child<PopBase> card_{this, "UIBase"};
  Child<> AcceptGroup{this, "AcceptGroup"};
  Child<> PersonalizeGroup{this, "PersonalizeGroup"};
  Child<Button> ImageChoseBg{this, "ImageChoseBg"};
  Child<Image> ImageChose{this, "ImageChose"};
  Child<Text> TextContentButtom{this, "TextContentButtom"};
  Child<Text> TextLinkAmazon{this, "TextLinkAmazon"};
  Child<BtnIcon> BtnPopDone{this, "BtnPopDone"};
  Child<Button> BtnLineButton{this, "BtnLineButton"};
  Child<Text> TextBtnLine{this, "TextBtnLine"};

  /// The choice so far: whether personalised ads are allowed.
  bool Target = false;
};

}  // namespace kestrine
