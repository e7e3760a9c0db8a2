/*
 * Shows the old and new magnification with the price, and hands a confirmed purchase to the
 * opener's callback.
 */
#include "home/wheel/PanelPopUpGrade.h"

#include "framework/widgets/BtnIcon.h"

namespace kestrine {

void PanelPopUpGrade::OnInit() {
  Get<Text>("TextOldGrade").SetText(mData().orignUpgrade);
  Get<Text>("TextUpGrade").SetText(mData().newUpgrade);
  auto& confirm = Get<BtnIcon>("BtnIcon");
  confirm.SetTitle(std::to_string(mData().upgradePrice));
  OnClick(confirm, &PanelPopUpGrade::OnBtnConfirmClick);
  OnClick(Get<Button>("BtnPopClose"), [this] { CloseSelf(); });
}

void PanelPopUpGrade::OnBtnConfirmClick() {
  PlayClick();
  // Closing is asked for first, so a shop opened by the callback when gems are short comes after
  // it.
  CloseSelf();
  mData().callback();
}

}  // namespace kestrine
