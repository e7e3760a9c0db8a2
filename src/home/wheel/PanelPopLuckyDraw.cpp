/*
 * Runs the lucky wheel from the tap to the payout. A free or video spin goes to LuckyDrawPlay,
 * which counts it, draws the prize and records it as owed before the dial turns. When the dial
 * stops, the gift popup opens, and its closing settles what is still owed and readies the wheel
 * again. _onDrawing guards this whole stretch: until StopDraw clears it, spinning, upgrading and
 * the close button do nothing. The tier raised with gems is saved in StatusManager and lasts for
 * one spin.
 */
#include "home/wheel/PanelPopLuckyDraw.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/dates/TimeTool.h"
#include "framework/effects/ParticleManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/remote/GFirebaseKey.h"
#include "framework/screens/BoosterStocks.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/tables/DataManager.h"
#include "framework/text/LanguageManager.h"
#include "framework/wallet/CoinManager.h"
#include "framework/widgets/ImgToast.h"

namespace kestrine {
namespace {

constexpr int kLargestLimitShown = 5;
constexpr float kToastSeconds = 1.5f;

constexpr std::pair<int, BtnColor> kColorOfMultiplier[] = {
    {1, BtnColor::Green}, {2, BtnColor::Yellow}, {3, BtnColor::Yellow_Green}};

int DailyLimit() { return RemoteConfig::Instance().GetIntRemoteConfig(GFirebaseKey::luck_wheel_times); }

// Never negative, even if the remote limit drops below the spins already made: a limit of 3 after
// 5 spins gives 0.
int SpinsLeft() { return std::max(DailyLimit() - StatusManager::LuckyDailyTime(), 0); }

/// There is always at least one.
std::vector<WheelTier> ReadTiers() {
  std::vector<WheelTier> tiers;
  for (const LuckyDrawTemplete& row : DataManager::Inst().GetLuckyDrawTemplete()) tiers.push_back(WheelTier::Read(row));
  // An empty table yields one tier read from a blank row. Without it Tier() would index an empty
  // vector, and the upper bound in SetUpgrade would be -1.
  if (tiers.empty()) tiers.push_back(WheelTier::Read({}));
  return tiers;
}

}  // namespace

void PanelPopLuckyDraw::InitUI() {
  OnClick(BtnDrawFree, &PanelPopLuckyDraw::OnBtnDrawFreeClick);
  OnClick(BtnUpgrade, &PanelPopLuckyDraw::OnBtnUpgradeClick);
  OnClick(BtnPopClose, &PanelPopLuckyDraw::OnBtnCloseClick);
  BtnDrawFake->SetInteractable(false);
  ShowEffects();

  _freeDraw = !TimeTool::IsSameDay(StatusManager::LastFreeDrawDate(), Clock::Now());
  // The tiers have to be read before SetUpgrade, which clamps to their number and then shows one
  // of them.
  tiers_ = ReadTiers();
  SetUpgrade(StatusManager::LuckyDailyUpgrade());
  RefreshBtn();
  Dial->TurnIdly();
}

void PanelPopLuckyDraw::OnClose() {
  // The gift popup must not go on offering a prize that is paid here.
  if (gift_) UIManager::Instance().CloseUI(*gift_);
  SettlePrize();
}

// What shows.

void PanelPopLuckyDraw::ShowEffects() {
  const bool subscriber = StatusManager::OnSubscription();
  Node& face = Get(subscriber ? "efx_luckdraw_face_vip" : "efx_luckdraw_face");
  // Both faces are set explicitly, so just the one that fits the subscription is visible.
  Get(subscriber ? "efx_luckdraw_face" : "efx_luckdraw_face_vip").SetActive(false);
  face.SetActive(true);
  for (Node* effect : {&Get("efx_luckdraw_bg"), &face}) {
    ParticleManager::ChangeSortingOrder(*effect, EffectiveSortingOrder());
  }
}

void PanelPopLuckyDraw::SetUpgrade(int upgrade) {
  // A saved tier may lie beyond a table that has become shorter: with 3 tiers, a saved 5 becomes
  // 2. The clamped value is what gets saved back.
  _upgrade = std::clamp(upgrade, 0, int(tiers_.size()) - 1);
  RefreshTier();
  StatusManager::LuckyDailyUpgrade.Set(_upgrade);
}

void PanelPopLuckyDraw::RefreshTier() {
  RollGroup->Show(Tier().Multiplier());
  // Raising the tier needs a higher one to exist and a spin left to use it on.
  BtnUpgrade->Interactable(!AtLastTier() && SpinsLeft() > 0);
  for (const auto& [multiplier, color] : kColorOfMultiplier) {
    // A multiplier that is not in the list leaves the button in its former color.
    if (multiplier == Tier().Multiplier()) BtnUpgrade->SetBtnColor(color);
  }
  BtnUpgrade->LocalizationText(AtLastTier() ? GLanguage::Lucky_Draw_Max : GLanguage::Lucky_Draw_Upgrade);
  Dial->Show(Tier());
}

void PanelPopLuckyDraw::RefreshSpinsLeft() {
  // The counter is hidden for generous limits: a limit of 5 still shows it, a limit of 6 does not.
  TextTime->SetActive(DailyLimit() <= kLargestLimitShown);
  TextTime->SetText(LanguageManager::Format(GLanguage::Lucky_Draw_Times, SpinsLeft(), DailyLimit()));
}

void PanelPopLuckyDraw::RefreshBtn() {
  RefreshSpinsLeft();
  BtnDrawFake->SetActive(false);
  BtnDrawFree->SetActive(_freeDraw);
  BtnDraw->SetActive(!_freeDraw);
  // This method runs again after each spin, so this panel's former tap handler is taken off before
  // the button is set up anew.
  BtnDraw->onClick.Remove(this);
  if (!_freeDraw) {
    BtnDraw->AddRewardedVideoListener(RewardedVideoType::LuckyDraw,
                                      {this, [this](bool getReward) { OnBtnPlayClick(getReward); }});
  }
  // With no spins left, the button drops its video and stays tappable just to show a toast naming
  // the limit. BtnDrawFree is left alone, so a free spin still due can be made.
  if (SpinsLeft() == 0) {
    BtnDraw->RemoveRewardedVideoListener();
    BtnDraw->Interactable(true);
    OnClick(*BtnDraw, [this] {
      ImgToast::ShowToast(*this, LanguageManager::Format(GLanguage::Lucky_Draw_TimeOut, DailyLimit()), kToastSeconds);
    });
  }
  RefreshTier();
}

// The buttons.

void PanelPopLuckyDraw::OnBtnDrawFreeClick() {
  if (_onDrawing) return;
  PlayClick();
  BtnDrawFree->Interactable(false);
  _freeDraw = false;
  // Saved before the dial turns, so leaving the game in the middle of the spin does not bring the
  // free one back.
  StatusManager::LastFreeDrawDate.Set(Clock::Now());
  LuckyDrawPlay();
}

void PanelPopLuckyDraw::OnBtnPlayClick(bool getReward) {
  if (_onDrawing) return;
  PlayClick();
  if (!getReward) return;
  // Reported before LuckyDrawPlay adds this spin, so the count is that of the spins made earlier.
  Analytics::Report(GAnalyticKey::click_lucky_draw_spin, {{"count", StatusManager::LuckyDailyTime()}});
  BtnDraw->SetActive(false);
  BtnDrawFake->SetActive(true);
  LuckyDrawPlay();
}

void PanelPopLuckyDraw::OnBtnUpgradeClick() {
  PlayClick();
  if (_onDrawing || AtLastTier()) return;
  Analytics::Report(GAnalyticKey::click_lucky_draw_upgrade);
  // The index is valid because AtLastTier was ruled out above.
  const WheelTier& next = tiers_[_upgrade + 1];
  UIManager::Instance().OpenUI(Routes::PanelPopUpGrade, UILevel::PopUI,
                               {.orignUpgrade = fmt::format("{:.1f}", Tier().magnification),
                                .newUpgrade = fmt::format("{:.1f}", next.magnification),
                                .upgradePrice = next.upgradeDiamond,
                                .callback = {this, [this] { BuyNextTier(); }}});
}

void PanelPopLuckyDraw::OnBtnCloseClick() {
  PlayClick();
  if (!_onDrawing) CloseSelf();
}

void PanelPopLuckyDraw::BuyNextTier() {
  const int price = tiers_.at(_upgrade + 1).upgradeDiamond;
  // Too few gems lead to the shop and end the purchase; the tier stays as it is, and the player
  // has to tap upgrade again.
  if (StatusManager::Coin() < price) return CoinManager::Instance().ShowShop(price, NeedCoinType::None);
  CoinManager::Instance().AddCoin(-price, {.type = GEnum_ConsumeType::LuckyDrawUpgrade});
  // Read before SetUpgrade changes the tier. SetUpgrade already labels the middle roll with the
  // new multiplier, and UpGradeAnim puts the old one back to start the movement from it.
  const int oldMultiplier = Tier().Multiplier();
  SetUpgrade(_upgrade + 1);
  RollGroup->UpGradeAnim(oldMultiplier, Tier().Multiplier());
}

// A spin.

void PanelPopLuckyDraw::LuckyDrawPlay() {
  _onDrawing = true;
  BtnUpgrade->Interactable(false);
  // Free spins and video spins both count toward the daily limit.
  StatusManager::LuckyDailyTime.Add(1);
  RefreshSpinsLeft();

  const RewardData& slot = Tier().DrawReward();
  const std::vector<Award> prize = Tier().PrizeOf(slot);
  Log::Info("Lucky wheel drew {} x{}", PrizeName(slot.rewardType), slot.count);
  // The tier is used up together with the spin, also if the game ends before the dial stops.
  OwedReward::LuckyDraw.Record({.awards = prize});
  // Only the saved tier goes back to 0 here. _upgrade keeps the tier of this spin, which the dial
  // still shows and the report below still needs.
  StatusManager::LuckyDailyUpgrade.Set(0);

  // The prize is copied into the callback, since it is needed after this method has returned.
  Dial->SpinTo(slot.index, {this, [this, prize] { GiveReward(prize); }});
  Analytics::Report(
      GAnalyticKey::lucky_draw_result,
      {{"multiple", std::to_string(_upgrade)}, {"reward", PrizeName(slot.rewardType) + std::to_string(slot.count)}});
}

void PanelPopLuckyDraw::GiveReward(std::vector<Award> prize) {
  gift_ =
      UIManager::Instance().OpenUI(Routes::PanelPopGift, UILevel::PopUI,
                                   {.type = AwardType::Normal, .awardList = std::move(prize), .fromLuckyDraw = true});
  // The prize is settled however the popup closes, but the wheel is readied for another spin only
  // if this panel stays open.
  gift_->OnClosed(this, [this] {
    SettlePrize();
    if (!IsClosing()) StopDraw();
  });
}

void PanelPopLuckyDraw::SettlePrize() {
  // Reads the factor and puts it back to 1 in one step, so a doubled prize cannot double the next
  // one. With a factor of 2, an award of 3 adds 6.
  const int factor = std::exchange(DoubleReward, 1);
  for (const Award& award : OwedReward::LuckyDraw.Take().awards) {
    StatusManager::AddAward({award.type, award.count * factor});
    if (award.type == GEnum_Money::Coin) CoinManager::Instance().UpdateCoin();
  }
  // The wheel can lie over a running level, whose booster counts must then show the prize. Without
  // a game panel the pointer is null and nothing is done.
  if (auto* level = UIManager::Instance().GetUI<BoosterStocks>(Routes::PanelGame)) level->RefashProp();
}

void PanelPopLuckyDraw::StopDraw() {
  _onDrawing = false;
  // Brings _upgrade in line with the saved tier, which LuckyDrawPlay has already reset.
  SetUpgrade(0);
  RefreshBtn();
  Dial->TurnIdly();
}

}  // namespace kestrine
