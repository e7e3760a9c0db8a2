/*
 * Wires up the home screen's test panel and brings it in line with TestManager. The button that
 * opens it shows only while the product flag is off, and each refresh hides the panel again.
 * Settings such as green screen and log are kept in TestManager, so the widgets merely mirror
 * them.
 */
#include "framework/core/TestManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/wallet/CoinManager.h"
#include "home/hub/PanelHome.h"

namespace kestrine {
namespace {

constexpr int kManyGems = 99999;

// Zero and negative amounts are dropped, so an input field without a value, read as 0, adds
// nothing.
void AddGems(int count) {
  if (count > 0) CoinManager::Instance().AddCoin(count, {.numberAni = true});
}

}  // namespace

void PanelHome::WireTestPanel() {
  OnClick(Get<Button>("BtnGameTest"), [this] { ImgTestBg->SetActive(true); });
  OnClick(Get<Button>("BtnTestCloseBg"), [this] { ImgTestBg->SetActive(false); });
  OnClick(Get<Button>("BtnTestLevel"), &PanelHome::OnBtnTestLevelClick);
  OnClick(Get<Button>("BtnTestGem"), [this] { AddGems(Get<NumberField>("InputTestGem").Value().value_or(0)); });
  OnClick(Get<Button>("BtnTestManyGem"), [] { AddGems(kManyGems); });
  OnClick(Get<Button>("BtnTestGreenScreen"), [] {
    bool& green = TestManager::Instance().useGreenScreenConfig;
    green = !green;
    SendEvent(GEvent::Test_GreenScreen);
  });
  ToggleShowLog->onValueChanged.Replace(this, [](bool on) { TestManager::Instance().SetShowLog(on); });
}

void PanelHome::RefreshTestPanel() {
  const TestManager& test = TestManager::Instance();
  ImgTestBg->SetActive(false);
  Get("BtnGameTest").SetActive(!test.product);
  if (test.product) return;
  ShowGreenScreen();
  // Set without notifying, because the listener would write the value just read straight back to
  // TestManager.
  ToggleShowLog->SetOnWithoutNotify(test.ShowLog());
}

void PanelHome::ShowGreenScreen() { Get("ImgGreenScreen").SetActive(TestManager::Instance().useGreenScreenConfig); }

void PanelHome::OnBtnTestLevelClick() {
  const int level = Get<NumberField>("InputTestLevel").Value().value_or(0);
  // A field without a value reads as 0 and stops here, as negative numbers do.
  if (level <= 0) return;
  // The stored total is one below the level typed: entering 12 stores 11. It is set before
  // OpenPlayingLevel runs.
  LevelManager::Instance().SetTotalLevel(level - 1);
  UIManager::Instance().CloseUI(Routes::PanelGame);
  OpenPlayingLevel();
}

}  // namespace kestrine
