/*
 * Shows one of five gift pages, chosen by the award type in the panel's data, and carries out what
 * its button promises. InitUI fills the page from the tables below, and the buttons lead to
 * OnBtnDoneClick, directly or by way of a rewarded video. Normal and VIP awards then go through
 * FlyGems, which closes the popup from its callback, while the other types act and close at once.
 * A prize from the lucky wheel also depends on the open wheel panel, for its multiplier, and on
 * the owed reward kept in OwedReward.
 */
#include "home/gifts/PanelPopGift.h"

#include <algorithm>
#include <span>

#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/text/UIExtension.h"
#include "framework/wallet/CoinManager.h"
#include "home/wheel/PanelPopLuckyDraw.h"
#include "services/native/HelperUtil.h"

namespace kestrine {
namespace {

// One row of fixed content for an award type. An empty content string hides the text node, and the
// background names the node to switch on.
struct Page {
  AwardType type;
  std::string_view background;
  std::string_view title;
  std::string_view content;
  std::string_view done;
};

constexpr Page kPages[] = {
    {AwardType::Normal, "ImgIAPGiftBg", GLanguage::GIFT_IAP_Title, "", GLanguage::GIFT_IAP_Btn_Title},
    {AwardType::RateUs, "ImgRateUsBg", GLanguage::GIFT_Rate_Us_Title, GLanguage::GIFT_Rate_Us_Content,
     GLanguage::GIFT_Rate_Us_Btn_Title},
    {AwardType::VIP, "ImgVIPGiftBg", "", "", GLanguage::GIFT_IAP_Btn_Title},
    {AwardType::FBLike, "ImgFBLike", GLanguage::GIFT_FBLike_Title, GLanguage::GIFT_FBLike_Content,
     GLanguage::GIFT_FBLike_Btn_Title},
    {AwardType::BumbGuide, "ImgBombGuidBg", GLanguage::GIFT_Bomb_Guide_Title, GLanguage::GIFT_Bomb_Guide_Content,
     GLanguage::COMMON_OK},
};

// Ties a kind of award to the node that displays it.
struct Tile {
  GEnum_Money type;
  std::string_view name;
};

constexpr Tile kAwardTiles[] = {
    {GEnum_Money::Coin, "CellAwardGem"},
    {GEnum_Money::Hint, "CellAwardHint"},
    {GEnum_Money::Shuffle, "CellAwardShuffle"},
    {GEnum_Money::Cleaner, "CellAwardCleaner"},
};
// There is no cleaner tile here, so FillTiles would pass over a cleaner award in a VIP list.
constexpr Tile kVIPTiles[] = {
    {GEnum_Money::Coin, "CellVIPAwardGem"},
    {GEnum_Money::Hint, "CellVIPAwardHint"},
    {GEnum_Money::Shuffle, "CellVIPAwardShuffle"},
};

constexpr float kLoneAwardScale = 1.5f;
constexpr std::string_view kLightStar = "ic_star";
constexpr std::string_view kDarkStar = "gift_star_dark";

/// Shows the tiles that have an award, and no others.
void FillTiles(const Node& popup, std::span<const Tile> tiles, const std::vector<Award>& awards, float scale) {
  for (const Tile& tile : tiles) {
    auto& cell = popup.Get<CellAward>(tile.name);
    // Finds the first award of this type; a second entry of the same type would not be displayed
    // or added up.
    const auto award = std::ranges::find(awards, tile.type, &Award::type);
    cell.SetActive(award != awards.end());
    cell.SetScale(scale);
    // The tile is active just when the search found something, so this test also keeps the end
    // iterator from being dereferenced.
    if (cell.Active()) cell.InitCell(award->type, award->count);
  }
}

}  // namespace

void PanelPopGift::InitUI() {
  const AwardType type = mData().type;
  WireButtons();
  for (const Page& page : kPages) {
    // Runs for each row, ahead of the skip below, so that the backgrounds of the other types are
    // switched off.
    Get(page.background).SetActive(page.type == type);
    if (page.type != type) continue;
    UIExtension::LocalizationText(TextTitle, page.title);
    UIExtension::LocalizationText(TextContent, page.content);
    TextContent->SetActive(!page.content.empty());
    BtnPopDone->LocalizationText(page.done);
  }
  // A wheel prize swaps the single done button for a holder with its own buttons, so the two are
  // never shown together.
  ImgLuckDrawBtnHolder->SetActive(mData().fromLuckyDraw);
  BtnPopDone->SetActive(!mData().fromLuckyDraw);
  // Only a favour can be declined: a reward has no way out but collecting it.
  BtnPopClose->SetActive(type == AwardType::RateUs);
  BtnOusideClose->SetActive(type == AwardType::FBLike);

  if (type == AwardType::Normal) ShowAwards();
  if (type == AwardType::VIP) ShowVIPAwards();
  if (type == AwardType::RateUs) ShowRating();
}

void PanelPopGift::WireButtons() {
  OnClick(BtnPopClose, &PanelPopGift::OnBtnCloseClick);
  OnClick(BtnOusideClose, &PanelPopGift::OnBtnCloseClick);
  OnClick(BtnPopDone, &PanelPopGift::OnBtnDoneClick);
  // Plain collecting from the wheel page is the same action as the done button, so both share one
  // handler and its guard against repeats.
  OnClick(BtnPopGetReward, &PanelPopGift::OnBtnDoneClick);
  BtnPopGetRewardDouble->AddRewardedVideoListener(RewardedVideoType::LuckyDraw,
                                                  {this, [this](bool getReward) { OnBtnDoubleClick(getReward); }});
}

void PanelPopGift::ShowAwards() {
  // A lone award, or an empty list, gets the gem background and the larger scale of 1.5; two or
  // more share the tray at normal size.
  const bool several = mData().awardList.size() > 1;
  ImgAwardTray->SetActive(several);
  ImgGemOnlyBg->SetActive(!several);
  FillTiles(*this, kAwardTiles, mData().awardList, several ? 1 : kLoneAwardScale);
}

void PanelPopGift::ShowVIPAwards() {
  TextVIPTitle->SetActive(true);
  FillTiles(*this, kVIPTiles, mData().awardList, 1);
}

void PanelPopGift::ShowRating() {
  Analytics::Report(GAnalyticKey::Rate_pop_show);
  int count = 0;
  // Each handler captures its own copy of the number after it was raised, so the first star
  // selects 1 and the second 2. After the loop the count equals the number of stars, and the call
  // below lights them all.
  for (Button* star : starBtnList->FindAll<Button>()) OnClick(*star, [this, count = ++count] { SelectStar(count); });
  SelectStar(count);
}

void PanelPopGift::SelectStar(int count) {
  for (Button* star : starBtnList->FindAll<Button>()) {
    // Sibling indexes start at zero: with a count of 3, the stars at 0, 1 and 2 are lit and the
    // one at 3 is dark.
    star->SetSprite(star->SiblingIndex() < count ? kLightStar : kDarkStar);
  }
}

void PanelPopGift::OnBtnDoneClick() {
  // The first call sets the flag and goes on, and later ones return here. Without it a second tap
  // during the gem flight, when the popup is still open, could pay the award twice.
  if (std::exchange(done_, true)) return;
  BtnPopDone->SetInteractable(false);
  BtnPopGetReward->SetInteractable(false);
  BtnPopGetRewardDouble->RemoveRewardedVideoListener();
  PlayClick();

  switch (mData().type) {
    case AwardType::Normal:
      // These two cases return instead of breaking, because the popup has to stay open until
      // FlyGems closes it.
      return CollectAwards();
    case AwardType::VIP:
      return CollectVIPAwards();
    case AwardType::RateUs:
      Analytics::Report(GAnalyticKey::Rate_high_star_submit);
      HelperUtil::RateUs();
      break;
    case AwardType::FBLike:
      Analytics::Report(GAnalyticKey::FB_like_popups_click);
      StatusManager::PopFBLikeShow.Set(true);
      HelperUtil::OpenURL(GameConfig::URL_FB_Main_Page());
      break;
    case AwardType::BumbGuide:
      Analytics::Report(GAnalyticKey::Bomb_guide_click);
      break;
  }
  CloseSelf();
}

void PanelPopGift::OnBtnDoubleClick(bool getReward) {
  // An unfinished video pays nothing and leaves the plain button usable; a prize already collected
  // is not doubled afterwards.
  if (!getReward || done_) return;
  // Must be set before OnBtnDoneClick, since CollectAwards reads the multiplier from the wheel.
  if (PanelPopLuckyDraw* wheel = Wheel()) wheel->DoubleReward = 2;
  OnBtnDoneClick();
}

void PanelPopGift::OnBtnCloseClick() {
  PlayClick();
  // Dismissing this page sets the same flag as following it does, so both ways out leave the same
  // record.
  if (mData().type == AwardType::FBLike) StatusManager::PopFBLikeShow.Set(true);
  CloseSelf();
}

// Only gems are paid here; the wheel pays its boosters when this popup closes.
void PanelPopGift::CollectAwards() {
  int gems = Gems();
  if (const PanelPopLuckyDraw* wheel = Wheel(); wheel && gems > 0) {
    // Taking the owed reward settles it: if nothing is owed any more, the gems drop to 0 instead
    // of being paid again. Otherwise 50 gems with a multiplier of 2 become 100. A prize without
    // gems does not get here, so what is owed stays in place for the wheel.
    gems = OwedReward::LuckyDraw.Take().awards.empty() ? 0 : gems * wheel->DoubleReward;
  }
  StatusManager::Coin.Add(gems);
  FlyGems(gems, *CellAwardGem);
}

// Whoever opened the popup has paid all of it.
void PanelPopGift::CollectVIPAwards() { FlyGems(Gems(), *CellVIPAwardGem); }

void PanelPopGift::FlyGems(int gems, const CellAward& from) {
  const auto finish = [this] {
    // PanelHome answers this event by refreshing itself. Both events go out before the popup
    // closes.
    if (mData().type == AwardType::VIP) SendEvent(GEvent::IAP_GetVIPAward);
    SendEvent(GEvent::Game_RefreshBtnCount);
    CloseSelf();
  };
  // The balance has been credited before this call on both paths, so fakeAdd is set and the call
  // is there for the animation and its callback.
  CoinManager::Instance().AddCoin(gems, {.numberAni = true,
                                         .flyAni = true,
                                         .fromPoint = from.ImgIcon->WorldPosition(),
                                         .callback = {this, finish},
                                         .fakeAdd = true});
}

int PanelPopGift::Gems() const {
  const std::vector<Award>& awards = mData().awardList;
  const auto gems = std::ranges::find(awards, GEnum_Money::Coin, &Award::type);
  // A list without gems gives 0, and a negative count is raised to 0, so neither can lower the
  // balance.
  return gems == awards.end() ? 0 : std::max(gems->count, 0);
}

PanelPopLuckyDraw* PanelPopGift::Wheel() const {
  // Looked up at each call and not stored, so callers must allow for null even when the prize came
  // from the wheel.
  return mData().fromLuckyDraw ? UIManager::Instance().GetUI<PanelPopLuckyDraw>(Routes::PanelPopLuckyDraw) : nullptr;
}

}  // namespace kestrine
