/*
 * Changes the gem balance, keeps the counter in step with it, hides the counter on screens that do
 * not want it and opens the shop. InitCoinView has to come first, because it creates the counter;
 * UpdateCoin and PanelUpdate do nothing without it, but the animations need it. AddCoin stores the
 * new balance and then lets the counter jump, count or wait for flying gems, and these three ways
 * end in the same finishing step.
 */
#include "framework/wallet/CoinManager.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioKit.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/SoundConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

constexpr Vec2 kCounterPosition{-40, -54};
// 100 units lower than the usual place, used when screenFitSwitch is set.
constexpr Vec2 kCounterPositionOnTallScreen{-40, -154};
constexpr float kCountSeconds = 1.5f;

// In the order of GEnum_ConsumeType.
constexpr const char* kConsumeNames[] = {"None",        "Hint",     "Shuffle",       "Cleaner", "LuckyDrawUpgrade",
                                         "UnlockTheme", "UnlockBg", "DailyChallenge"};

constexpr std::string_view kScreensWithoutCounter[] = {
    Routes::PanelPreload,         Routes::PanelPopGuide,        Routes::PanelPopSetting, Routes::PanelThemeImg,
    Routes::PanelPopPause,        Routes::PanelPopNotification, Routes::PanelPopTheme,   Routes::PanelGame,
    Routes::PanelTutorial,        Routes::PanelLevelFail,       Routes::PanelPopRevive,  Routes::PanelPopFBLogin,
    Routes::PanelPopFBLoginError, Routes::PanelFunGuide,
};

// Reward and gift panels decide by their data, before the list of names is consulted. Any other
// panel shows the counter unless it is listed, so a new screen has it by default.
bool ShowsCounter(const UIPanel& panel) {
  if (const auto* reward = panel.DataAs(Routes::PanelPopReward)) {
    return reward->rewardType != PopRewardType::AlbumUnLock;
  }
  if (const auto* gift = panel.DataAs(Routes::PanelPopGift)) return gift->type != AwardType::RateUs;
  return std::ranges::none_of(kScreensWithoutCounter, [&](std::string_view name) { return panel.Is(name); });
}

// The text must be a number to its last character: "120" gives 120, while "12a" and an empty text
// give 0. A number too large for an int also gives 0, because from_chars then leaves the variable
// untouched.
int NumberIn(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

void CoinManager::InitCoinView() {
  UIManager& ui = UIManager::Instance();
  _btnCoin = Layouts::Instantiate<BtnCoin>("btncoin", ui.GetConstTransform());
  _btnCoin->SetAnchoredPosition(StatusManager::Instance().screenFitSwitch ? kCounterPositionOnTallScreen
                                                                          : kCounterPosition);
  _btnCoin->BtnIcon->onClick.Add(this, [this] { OnBtnShopClick(); });
  ui.onPanelUpdate.Replace(this, [this] { PanelUpdate(); });
  UpdateCoin();
  PanelUpdate();
  // Comes after the counter is created, because MakeGem hangs each gem under ImgCoin.
  InitCoins();
}

void CoinManager::AddCoin(int coin, AddCoinOptions options) {
  if (coin == 0) return options.callback();
  // The type is an index into kConsumeNames, so a new type needs its name there at the same
  // position.
  if (coin < 0 && options.type != GEnum_ConsumeType::None) {
    Analytics::Report(GAnalyticKey::diamonds_consumption, {{"Type", kConsumeNames[int(options.type)]}});
  }
  // Stored before any animation starts, because Count takes its goal from the balance.
  if (!options.fakeAdd) StatusManager::Coin.Add(coin);

  // UpdateCoin writes the balance as it is at the end, which also covers a change made while the
  // counter was running.
  const auto finish = [this, callback = std::move(options.callback)] {
    UpdateCoin();
    callback();
  };
  if (!options.numberAni) return finish();
  if (coin > 0) AudioKit::PlaySound(SoundConfig::Eff_AddCoin);
  // Only a gain can fly; spending with flyAni set still counts down.
  if (coin > 0 && options.flyAni) {
    Fly(coin, options.fromPoint, {this, finish});
  } else {
    Count(kCountSeconds).OnComplete(this, finish);
  }
}

void CoinManager::UpdateCoin() {
  if (_btnCoin) _btnCoin->TextCoin->SetText(std::to_string(StatusManager::Coin()));
}

Tween CoinManager::Count(float seconds) {
  // Empty until the first step reads the counter, and shared so that copies of the step function
  // use the same start. From 100 to 150, a progress of 0.5 shows 125. The interpolation uses
  // double because float cannot hold every large int exactly.
  const auto from = std::make_shared<std::optional<int>>();
  return tween::Value(this, 0, 1, seconds, [this, from, to = StatusManager::Coin()](float progress) {
    Text& text = _btnCoin->TextCoin;
    if (!*from) *from = NumberIn(text.GetText());
    text.SetText(std::to_string(int(std::lerp(double(**from), double(to), double(progress)))));
  });
}

void CoinManager::ShowShop(int price, NeedCoinType cType) {
  UIManager& ui = UIManager::Instance();
  // Leaves before the sound and the event, so asking again while the shop is open has no effect.
  if (ui.GetUI(Routes::PanelPopShop)) return;
  AudioKit::PlaySound(SoundConfig::Eff_Click);
  SendEvent(GEvent::UI_CoinHeartCall);
  // Read before the shop opens, otherwise the shop itself could be reported as the panel it was
  // called from.
  const UIPanel* top = ui.TopPanel();
  ui.OpenUI(Routes::PanelPopShop, UILevel::PopUI,
            {.fromPanalName = top ? top->PanelInfo().PanelName : "", .costPrice = price, .type = cType});
}

void CoinManager::PanelUpdate() {
  if (!_btnCoin) return;
  const UIPanel* top = UIManager::Instance().TopPanel();
  // With no panel on top the counter is hidden.
  BtnVisible(top && ShowsCounter(*top));
  if (top) _btnCoin->ImgAdd->SetActive(!top->Is(Routes::PanelPopShop));
}

void CoinManager::BtnAnim(bool show, float time) {
  // Two running zooms would both write the scale, so the earlier one has to go first.
  zoom_.Kill();
  zoom_ = tween::Scale(*_btnCoin, show ? 1.f : 0.f, time);
}

}  // namespace kestrine
