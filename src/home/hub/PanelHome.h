/*
 * Declares the hub's nodes, the handlers behind them and the timers that run while it is open.
 * Each Child member is given its node's name as a string, so renaming a node in the layout means
 * changing the string here. OnOpen sets the screen up, ProcessMsg reacts to events, and both rely
 * on the refresh methods to bring the nodes up to date.
 */
#pragma once

#include "engine/motion/Actions.h"
#include "engine/widgets/NumberField.h"
#include "engine/widgets/Toggle.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/BtnBase.h"
#include "framework/widgets/BtnIcon.h"
#include "framework/widgets/BtnLuckyDraw.h"
#include "home/hub/LaunchQueue.h"

namespace kestrine {

/// The hub of the game: the Play button, and a button for each feature that the player has reached.
class PanelHome : public Panel<PanelHomeData> {
 private:
  bool UseAnimAtion() const override { return false; }
  void OnOpen() override;
  void ProcessMsg(GEvent event, const EventMessage& message) override;

  void WireButtons();
  void OnBtnPlayClick();
  void OnBtnThemeClick();
  void OnBtnFbLoginClick();
  void OpenPlayingLevel();

  // Includes the three refresh methods below; call one of those alone when just its part has
  // changed.
  void Refresh();
  void RefreshIcons();
  void RefreshAlbumDot();
  void RefreshVipAward();
  void StartTitleBounce();
  void SyncWithAccount();
  void CheckBackHomeInterstitial() const;
  void HoldBackInterstitial();

  // PanelHomeTestPanel.cpp
  void WireTestPanel();
  void RefreshTestPanel();
  void ShowGreenScreen();
  void OnBtnTestLevelClick();

  Child<BtnIcon> BtnGamePlay{this, "BtnGamePlay"};
  Child<BtnBase> BtnGameTheme{this, "BtnGameTheme"};
  Child<BtnBase> BtnGameShop{this, "BtnGameShop"};
  // The type is qualified because the member has the same name and hides it inside this class.
  Child<kestrine::BtnLuckyDraw> BtnLuckyDraw{this, "BtnLuckyDraw"};
  Child<BtnBase> BtnDailyChallenge{this, "BtnDailyChallenge"};
  Child<BtnBase> BtnFbLogin{this, "BtnFbLogin"};
  Child<Button> BtnGameSetting{this, "BtnGameSetting"};
  Child<BtnBase> BtnGameCollect{this, "BtnGameCollect"};
  Child<BtnBase> BtnAppIcon{this, "BtnAppIcon"};
  Child<Text> TextCollect{this, "TextCollect"};
  Child<Image> ImgPointbg{this, "ImgPointbg"};
  Child<> ImgTestBg{this, "ImgTestBg"};
  Child<Toggle> ToggleShowLog{this, "ToggleShowLog"};
  Child<> efx_home_bg{this, "efx_home_bg"};

  LaunchQueue launchPopList{this};
  Action titleBounce_;
  Action vipCountdown_;
  // While this runs, CheckBackHomeInterstitial shows nothing.
  Action interstitialHold_;
};

}  // namespace kestrine
