/*
 * Shows one album on a shelf and turns taps into the step that fits its state. InitCell binds the
 * record and draws either the use button of an owned album or the way to unlock a locked one. A
 * tap on the cell opens the pictures; a tap on its button switches use, offers a reward popup or
 * opens the daily events. The cell writes isNew and onUse straight to the shared record, and for
 * most other changes it relies on the album screen rebuilding the list when the opened panel
 * closes.
 */
#include "home/albums/CellThemeAlbum.h"

#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/widgets/ImgToast.h"
#include "home/albums/AlbumRules.h"
#include "home/albums/PanelPopReward.h"
#include "home/albums/PanelThemeAlbum.h"
#include "home/albums/ShelfButton.h"

namespace kestrine {
namespace {

constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 1;
constexpr float kToastSeconds = 1.5f;

/// The callback is the screen's, since a rebuild may take the cell away long before `opened` closes.
void RefreshAfter(UIPanel& opened, PanelThemeAlbum& screen) {
  // False keeps the player's place on the shelves instead of scrolling to the top.
  opened.OnClosed(screen, [&screen] { screen.RefreshDataList(false); });
}

}  // namespace

CellThemeAlbum& CellThemeAlbum::InitCell(ThemeData& themeData) {
  _themeData = &themeData;
  // Replace, not Add, so that binding the cell again leaves a single handler on each button.
  onClick.Replace(this, [this] { OnCellClick(); });
  BtnCell->onClick.Replace(this, [this] { OnBtnUnlockClick(); });

  ImgIcon->SetSprite(ThemeManager::GetThemeCover(themeData));
  TextIconTitle->SetText(AlbumTitle(themeData));
  ImgNewThemeMark->SetActive(themeData.isNew);
  if (themeData.unlock) {
    RefreshBtn();
  } else {
    ShowWayToUnlock();
  }
  return *this;
}

void CellThemeAlbum::RefreshBtn() {
  const bool inUse = _themeData->onUse;
  StyleShelfButton(
      BtnCell, inUse ? BtnColor::Yellow_Green : BtnColor::Yellow, {},
      LanguageManager::GetText(inUse ? GLanguage::THEME_ALBUM_CELL_IN_USE : GLanguage::THEME_ALBUM_CELL_USE));
  ImgInUse->SetActive(inUse);
}

void CellThemeAlbum::ShowWayToUnlock() {
  const ThemeTemplete& row = *_themeData->themeTemplete;
  const bool earned = AwaitsCollection(*_themeData);
  switch (row.type) {
    case ThemeUnlock::LevelOrGems:
      StyleShelfButton(BtnCell, BtnColor::Green, "ic_lock",
                       LanguageManager::GetText(GLanguage::COMMON_LV) + std::to_string(row.unlockLevel));
      break;
    case ThemeUnlock::Subscription:
      StyleShelfButton(BtnCell, BtnColor::Yellow, {}, LanguageManager::GetText(GLanguage::COMMON_VIP));
      ImgCornerIcon->SetActive(true);
      break;
    case ThemeUnlock::Videos:
      StyleShelfButton(BtnCell, BtnColor::Yellow, earned ? "" : "icon_ad",
                       LanguageManager::GetText(earned ? GLanguage::COMMON_COLLECT : GLanguage::COMMON_FREE));
      break;
    case ThemeUnlock::Event:
      StyleShelfButton(BtnCell, BtnColor::Blue, "icon_album_play", LanguageManager::GetText(GLanguage::HOME_PLAY));
      break;
  }

  // A kind without progress counts as 0 and hides the bar; 0.4 shows it two fifths full.
  const float progress = UnlockProgress(*_themeData).value_or(0);
  Progress->SetActive(progress > 0);
  ImgProgress->SetFillAmount(progress);
  // The pointers can be compared because the cell holds the theme manager's own record, not a
  // copy.
  const bool next = row.type == ThemeUnlock::LevelOrGems && _themeData == ThemeManager::Instance().GetNextUnLockTheme();
  Spotlight->SetActive(next || earned);
}

void CellThemeAlbum::NewUnlockThemeHighLightAnim() {
  Spotlight->SetActive(true);
  // The book goes to 0.7 of its size in one second and back in the next, without end.
  tween::Scale(*ImgBg, kPulseScale, kPulseSeconds).SetLoops(kForever, Loop::Yoyo);
}

void CellThemeAlbum::OnCellClick() {
  AudioKit::PlaySound(SoundConfig::Eff_Click);
  Analytics::Report(GAnalyticKey::click_album_theme, {{"themeID", std::to_string(_themeData->id)}});
  _themeData->isNew = false;
  // Hidden by hand, since the list is not rebuilt until the opened panel closes.
  ImgNewThemeMark->SetActive(false);
  const UILevel level = Screen().PanelInfo().Level;
  RefreshAfter(*UIManager::Instance().OpenUI(Routes::PanelThemeImg, level, {.themeData = _themeData}), Screen());
}

void CellThemeAlbum::OnBtnUnlockClick() {
  const ThemeUnlock type = _themeData->themeTemplete->type;
  if (type != ThemeUnlock::Event) AudioKit::PlaySound(SoundConfig::Eff_Click);

  UIManager& ui = UIManager::Instance();
  // The order matters. An owned album is switched whatever its type, and an earned video album
  // must be caught before the Videos branch, which would ask for more videos.
  if (_themeData->unlock) {
    SwitchUse();
  } else if (AwaitsCollection(*_themeData)) {
    // OfferEarned arranges its own refresh on closing, so RefreshAfter is not needed.
    PanelPopReward::OfferEarned(*_themeData);
  } else if (type == ThemeUnlock::LevelOrGems) {
    RefreshAfter(*ui.OpenUI(Routes::PanelPopReward, UILevel::PopUI, {.themeData = _themeData}), Screen());
  } else if (type == ThemeUnlock::Videos) {
    RefreshAfter(*ui.OpenUI(Routes::PanelPopRewardTheme, UILevel::PopUI, {.themeData = _themeData}), Screen());
  } else if (type == ThemeUnlock::Event) {
    OpenEventChooser();
  }
}

void CellThemeAlbum::SwitchUse() {
  // Switching on is not limited; switching off must leave the minimum in use. Were the minimum 3,
  // four albums could drop to three, but three could not drop to two.
  if (_themeData->onUse && !Screen().CanClose()) {
    const std::string warning = LanguageManager::Format(GLanguage::CHOOSE_WARNING, GameConfig::Min_Theme_Count);
    return ImgToast::ShowToast(Screen(), warning, kToastSeconds);
  }
  _themeData->onUse = !_themeData->onUse;
  RefreshBtn();
}

void CellThemeAlbum::OpenEventChooser() const {
  if (LevelManager::HighestIndex() < GameConfig::Daily_Challenge_Unlock) return;
  const std::vector<DailyEventData*>& events = ThemeManager::Instance().DailyEventDataList();
  for (int position = 0; position < std::ssize(events); ++position) {
    // Picks the event that awards this album before the popup opens. Without a match the earlier
    // selection stays, and with several the last one wins.
    const bool awardsThis = events[position]->dailyChallengeTemplete->RewardAlbum() == _themeData->id;
    if (awardsThis) StatusManager::DailyEventSelect.Set(position);
  }
  UIManager::Instance().OpenUI(Routes::PanelPopDailyChallengeLogin, UILevel::PopUI);
}

// The cell must sit beneath a PanelThemeAlbum, as the result is dereferenced unchecked.
PanelThemeAlbum& CellThemeAlbum::Screen() { return *FindAbove<PanelThemeAlbum>(); }

}  // namespace kestrine
