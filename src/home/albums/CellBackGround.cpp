/*
 * Draws a board background's cell and handles trying it, unlocking it and putting it in use.
 * InitCell keeps a pointer to the record and redraws from it, so it can be run again at any time,
 * as happens on GEventChangeBg. A paid unlock video, a purchase and a tap on an owned background
 * all end in UnlockAndUse, while a trial video just sets the trial id.
 */
#include "home/albums/CellBackGround.h"

#include "engine/audio/AudioKit.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/SoundConfig.h"
#include "framework/core/TypedEvents.h"
#include "framework/levels/LevelManager.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"
#include "home/albums/PanelThemeAlbum.h"
#include "home/albums/ShelfButton.h"

namespace kestrine {

void CellBackGround::OnCreate() {
  TypedEventBus::Register<GEventChangeBg>(this, [this](const GEventChangeBg&) {
    // The event may arrive before InitCell has given the cell a record.
    if (_bgData) InitCell(*_bgData);
  });
}

void CellBackGround::InitCell(BackGroundData& bgData) {
  _bgData = &bgData;
  const BackgroundTemplete& row = *bgData.groundTemplete;
  // A level background is unlocked as it is drawn: one with level 12 opens once PlayingIndex is 12
  // or more. This has to precede InitTrial and InitButton, which choose by the unlock flag.
  if (!bgData.unlock && row.type == BackgroundUnlock::Level && row.level <= LevelManager::PlayingIndex()) {
    ThemeManager::Instance().UnlockBg(bgData, false);
  }
  ImgBg->SetSprite(row.display);
  ImgPoint->SetActive(bgData.unlock && !bgData.haveUsed);
  InitTrial();
  InitButton();
}

void CellBackGround::InitTrial() {
  const bool onTrial = ThemeManager::Instance().GetBGTryId() == _bgData->id;
  BtnTry->SetActive(!_bgData->unlock && _bgData->groundTemplete->isTry && !onTrial);
  if (!BtnTry->Active()) return;
  BtnTry->AddRewardedVideoListener(RewardedVideoType::Bg, {this, [this](bool paid) { OnTrialVideo(paid); }},
                                   {.haveAdAnimal = false});
}

void CellBackGround::InitButton() {
  const BackgroundTemplete& row = *_bgData->groundTemplete;
  const bool locked = !_bgData->unlock;
  // The cell may be drawn again in a new state, so the former listeners come off first; otherwise
  // an old video listener could stay on a button that now buys or selects.
  BtnIcon->RemoveRewardedVideoListener();
  BtnIcon->onClick.Remove(this);
  BtnIcon->Interactable(true);

  if (locked && row.type == BackgroundUnlock::Level) {
    StyleShelfButton(BtnIcon, BtnColor::Green, "icon_album_lock", fmt::format("Lv {}", row.level));
  } else if (locked && row.type == BackgroundUnlock::Video) {
    StyleShelfButton(BtnIcon, BtnColor::Yellow, "icon_ad", LanguageManager::GetText(GLanguage::COMMON_FREE));
    const auto onVideo = [this](bool paid) {
      if (paid) UnlockAndUse();
    };
    BtnIcon->AddRewardedVideoListener(RewardedVideoType::Bg, {this, onVideo}, {.haveAdAnimal = false});
  } else if (locked && row.type == BackgroundUnlock::Subscription) {
    StyleShelfButton(BtnIcon, BtnColor::Yellow, {}, LanguageManager::GetText(GLanguage::COMMON_VIP));
  } else {
    // Owned backgrounds of whatever type land here too, since the tests above all ask for a locked
    // one. They need this click handler, and the styling below then replaces the price.
    StyleShelfButton(BtnIcon, BtnColor::Yellow, "ic_gem", std::to_string(row.price));
    BtnIcon->onClick.Add(this, [this] { OnBtnClick(); });
  }

  if (IsShown()) {
    StyleShelfButton(BtnIcon, BtnColor::Yellow_Green, {}, LanguageManager::GetText(GLanguage::THEME_ALBUM_CELL_IN_USE));
  } else if (!locked) {
    StyleShelfButton(BtnIcon, BtnColor::Blue, {}, LanguageManager::GetText(GLanguage::THEME_ALBUM_CELL_USE));
  }
}

void CellBackGround::OnTrialVideo(bool paid) {
  Analytics::Report(GAnalyticKey::Ad_BG_video_album);
  if (!paid) return;
  Analytics::Report(GAnalyticKey::click_bg_try, {{"type", _bgData->id}});
  Analytics::Report(GAnalyticKey::Ad_BG_video_reward, {{"bg_name", std::to_string(_bgData->id)}});
  ThemeManager::Instance().SetBGTryId(_bgData->id);
}

void CellBackGround::OnBtnClick() {
  if (!_bgData->unlock) return Buy();
  if (IsShown() && StatusManager::BgOnUse() == _bgData->id) return;
  AudioKit::PlaySound(SoundConfig::Eff_Click);
  UnlockAndUse();
}

void CellBackGround::Buy() {
  const int price = _bgData->groundTemplete->price;
  // A balance equal to the price is enough. A shortfall opens the shop and leaves the background
  // locked.
  if (StatusManager::Coin() < price) return CoinManager::Instance().ShowShop(price, NeedCoinType::None);
  AudioKit::PlaySound(SoundConfig::Eff_Click);
  CoinManager::Instance().AddCoin(-price, {.numberAni = true, .type = GEnum_ConsumeType::UnlockBg});
  UnlockAndUse();
  Analytics::Report(GAnalyticKey::buy_bg, {{"type", _bgData->id}});
}

void CellBackGround::UnlockAndUse() {
  StatusManager::BgOnUse.Set(_bgData->id);
  ThemeManager::Instance().UnlockBg(*_bgData, true);
  // Resets the trial id whichever background was on trial.
  ThemeManager::Instance().SetBGTryId(0);
  if (PanelThemeAlbum* screen = PanelThemeAlbum::IfOpen()) screen->RefreshRedDot();
}

bool CellBackGround::IsShown() const { return ThemeManager::Instance().GetBGThemeId() == _bgData->id; }

}  // namespace kestrine
