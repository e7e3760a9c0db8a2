/*
 * Sells one use of a booster for a rewarded video or for gems. A table gives each booster its
 * texts, price, counter and ad placement, and GetItem picks the row for the popup's data. Both
 * buttons end in Grant, which flags the level screen and shuts the offer, and then close the
 * popup. Free uses are counted per booster, but all counters share one date, LastFreeItmeUseTime.
 */
#include "level_screens/popups/PanelPopFreeItem.h"

#include <fmt/format.h>

#include "engine/motion/Actions.h"
#include "framework/config/GameConfig.h"
#include "framework/dates/TimeTool.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "framework/text/GLanguage.h"
#include "framework/text/UIExtension.h"
#include "framework/wallet/CoinManager.h"
#include "framework/widgets/CellAward.h"
#include "level_screens/game/PanelGame.h"

namespace kestrine {
namespace {

constexpr int kFreeUsesADay = GameConfig::Game_Max_Free_Item;
constexpr float kCounterSeconds = 1;

}  // namespace

// The counter is a reference to the stored preference, so Set and Add change the saved value even
// through a const Item.
struct PanelPopFreeItem::Item {
  GEnum_Money type;
  std::string_view description;
  const Preference<int>& freeUses;
  RewardedVideoType placement;
  int price;
  NeedCoinType need;
  GEnum_ConsumeType spending;

  static const Item kAll[3];
};

const PanelPopFreeItem::Item PanelPopFreeItem::Item::kAll[] = {
    {GEnum_Money::Hint, GLanguage::Shop_Free_Itme, StatusManager::FreeHint, RewardedVideoType::Ad_free_hint,
     GameConfig::Game_Hint_Price, NeedCoinType::Hint, GEnum_ConsumeType::Hint},
    {GEnum_Money::Shuffle, GLanguage::Shop_Free_Itme_Shuffle, StatusManager::FreeShuffle,
     RewardedVideoType::Ad_free_shuffle, GameConfig::Game_Shuffle_Price, NeedCoinType::Shuffle,
     GEnum_ConsumeType::Shuffle},
    {GEnum_Money::Cleaner, GLanguage::Shop_Free_Itme_Cleaner, StatusManager::FreeCleaner,
     RewardedVideoType::Ad_free_defuser, GameConfig::Game_Cleaner_Price, NeedCoinType::Cleaner,
     GEnum_ConsumeType::Cleaner},
};

const PanelPopFreeItem::Item& PanelPopFreeItem::GetItem() const {
  for (const Item& item : Item::kAll) {
    if (item.type == mData().itemType) return item;
  }
  // Any type without a row in the table ends here, so a new booster needs a row before the popup
  // can offer it.
  throw std::logic_error("only boosters are offered as free items");
}

void PanelPopFreeItem::RefillOnANewDay() {
  if (TimeTool::IsSameDay(StatusManager::LastFreeItmeUseTime(), Clock::Now())) return;
  // The date is left alone here and set at the first use. Until then each opening fills the
  // counters again, which changes nothing as they are still full.
  for (const Item& item : Item::kAll) item.freeUses.Set(kFreeUsesADay);
}

void PanelPopFreeItem::OnOpen() {
  // This comes before SetUpVideoButton, which reads the counter, or yesterday's empty count would
  // turn the button off.
  RefillOnANewDay();
  const Item& item = GetItem();
  UIExtension::LocalizationText(TextContent, item.description);
  OnClick(BtnPopGem, &PanelPopFreeItem::OnBtnGemClick);
  OnClick(Get<Button>("BtnPopClose"), [this] { CloseSelf(); });
  Get<CellAward>("CellAward").InitCell(item.type, 1);
  SetUpVideoButton();
  _costPrice = item.price;
  BtnPopGem->SetTitle(std::to_string(_costPrice));
}

void PanelPopFreeItem::SetUpVideoButton() {
  const int left = GetItem().freeUses();
  // With nothing left the button stays visible but dead, and its text points to the next day.
  if (left <= 0) {
    BtnPopVideo->RemoveRewardedVideoListener();
    BtnPopVideo->Interactable(false);
    BtnPopVideo->LocalizationText(GLanguage::Shop_Free_Item_Come_Next_Day);
    return;
  }
  BtnPopVideo->AddRewardedVideoListener(GetItem().placement,
                                        {this, [this](bool getReward) { OnBtnVideoClick(getReward); }});
  BtnPopVideo->SetTitle(
      fmt::format("{} ({}/{})", LanguageManager::GetText(GLanguage::COMMON_FREE), left, kFreeUsesADay));
}

void PanelPopFreeItem::OnBtnVideoClick(bool getReward) {
  // A video that gave no reward costs no free use, and the offer stays open.
  if (!getReward || granted_) return;
  // Midnight may have passed since the popup opened; dating the allowance anew would then skip that day's refill.
  RefillOnANewDay();
  const Preference<int>& freeUses = GetItem().freeUses;
  // A full counter means this booster's first use since the refill, so today's date is stored.
  // Without it the next opening would refill what was just used. The test must come before the
  // counter goes down.
  if (freeUses() == kFreeUsesADay) StatusManager::LastFreeItmeUseTime.Set(Clock::Now());
  freeUses.Add(-1);
  Grant();
  CloseSelf();
}

void PanelPopFreeItem::OnBtnGemClick() {
  if (granted_) return;
  CoinManager& wallet = CoinManager::Instance();
  // With too few gems the shop opens and nothing is granted or taken; the popup stays, so the
  // player can tap again after buying.
  if (StatusManager::Coin() < _costPrice) return wallet.ShowShop(_costPrice, GetItem().need);
  wallet.AddCoin(-_costPrice, {.numberAni = true, .type = GetItem().spending});
  Grant();
  // The popup stays for a second while the coin counter runs. Grant has already turned both
  // buttons off, so no second payment can fall into that time.
  Delay(this, kCounterSeconds, [this] { CloseSelf(); });
}

void PanelPopFreeItem::Grant() {
  granted_ = true;
  // There may be no level screen, and then only the popup's own state changes. The flag has to be
  // set before the popup closes, since that is when the level uses it.
  if (auto* level = UIManager::Instance().GetUI<PanelGame>(Routes::PanelGame)) level->FreeItemUsed = true;
  BtnPopVideo->RemoveRewardedVideoListener();
  BtnPopVideo->Interactable(false);
  BtnPopGem->Interactable(false);
}

}  // namespace kestrine
