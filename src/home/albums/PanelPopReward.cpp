/*
 * Runs one popup in two modes, chosen by rewardType: AlbumUnLock announces an earned album, and
 * other values offer a locked one at its gem price. InitUI settles the album first, since the mode
 * setup and the collect button both read it. Collecting also records the album as the newest and
 * leads to its shelf, while buying just pays and unlocks.
 */
#include "home/albums/PanelPopReward.h"

#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"
#include "home/albums/AlbumRules.h"
#include "home/albums/PanelThemeAlbum.h"

namespace kestrine {
namespace {

constexpr std::string_view kPictureCountKey = "Album_Picture_Count";

void ShowNewestAlbumOnItsShelf() {
  if (PanelThemeAlbum* screen = PanelThemeAlbum::IfOpen()) {
    // NewThemeUnlock does nothing unless the flag is set first. A screen that has yet to open gets
    // the same flag through its data.
    screen->HaveNewThemeUnlock = true;
    screen->NewThemeUnlock();
  } else {
    UIManager::Instance().OpenUI(Routes::PanelThemeAlbum, UILevel::PopUI, {.haveNewThemeUnlock = true});
  }
}

}  // namespace

void PanelPopReward::OfferEarned(ThemeData& album) {
  UIPanel* popup = UIManager::Instance().OpenUI(Routes::PanelPopReward, UILevel::PopUI,
                                                {.rewardType = PopRewardType::AlbumUnLock, .themeData = &album});
  popup->OnClosed(popup, [] {
    // The screen is looked up at closing time, as it may have come or gone meanwhile. After a
    // collection its flag is set, so this refresh does not pull the list back to the top.
    if (PanelThemeAlbum* screen = PanelThemeAlbum::IfOpen()) screen->RefreshDataList(!screen->HaveNewThemeUnlock);
  });
}

void PanelPopReward::InitUI() {
  album_ = &AlbumToShow(mData().themeData);
  Showcase->Show(*album_);
  if (mData().rewardType == PopRewardType::AlbumUnLock) {
    InitUIAlbumUnLock();
  } else {
    InitUIAlbumLock();
  }
  OnClick(BtnCollect, &PanelPopReward::OnCollectClick);
  OnClick(BtnClose, [this] {
    PlayClick();
    CloseSelf();
  });
}

void PanelPopReward::InitUIAlbumUnLock() {
  OnClick(BtnBgClose, [this] {
    PlayClick();
    CloseSelf();
  });
  BtnClose->SetActive(false);
  BtnImage->SetActive(false);
  TxtContent->SetActive(false);
  UIExtension::LocalizationText(BtnText, GLanguage::COMMON_USE);
  UIExtension::LocalizationText(TxtTltle, GLanguage::NEW_ALBUM_UNLOCKED);
  Announcement->SetActive(true);
  TxtName->SetText(AlbumTitle(*album_));
  TxtPictures->SetText(LanguageManager::Format(kPictureCountKey, album_->themeTemplete->imgCount));
}

void PanelPopReward::InitUIAlbumLock() {
  TxtContent->SetText(LanguageManager::Format(GLanguage::THEME_ALBUM_UNLOCK, album_->themeTemplete->unlockLevel));
  BtnText->SetText(std::to_string(AlbumPrice(*album_)));
  TxtTltle->SetText(AlbumTitle(*album_));
}

void PanelPopReward::OnCollectClick() {
  PlayClick();
  if (mData().rewardType == PopRewardType::AlbumUnLock) {
    Collect();
  } else {
    Buy();
  }
  // Closes in both modes, even when Buy has just opened the shop for want of gems.
  CloseSelf();
}

void PanelPopReward::Collect() {
  ThemeManager::Instance().UnlockTheme(*album_, true);
  // Stored before the shelf is shown, because the screen finds the cell to pulse by this id.
  StatusManager::NewestThemeUnlock.Set(album_->id);
  Analytics::Report(GAnalyticKey::unlock_album_popups_click);
  if (!UIManager::Instance().GetUI(Routes::PanelLevelComplete)) ShowNewestAlbumOnItsShelf();
}

void PanelPopReward::Buy() {
  const int price = AlbumPrice(*album_);
  Analytics::Report(GAnalyticKey::buy_album,
                    {{"type", std::to_string(album_->id)}, {"expense", std::to_string(price)}});
  // Exactly the price is enough; one gem less leads to the shop, and the album stays locked.
  if (StatusManager::Coin() < price) return CoinManager::Instance().ShowShop(price, NeedCoinType::Theme);
  CoinManager::Instance().AddCoin(-price, {.numberAni = true, .type = GEnum_ConsumeType::UnlockTheme});
  ThemeManager::Instance().UnlockTheme(*album_, true);
}

}  // namespace kestrine
