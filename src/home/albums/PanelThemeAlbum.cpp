/*
 * Fills the shelves with the albums of the chosen tab and keeps them in step with the theme
 * records. RefreshDataList sorts all the albums, then RefreshList builds cells for those on the
 * tab and fits the shelves behind them. When HaveNewThemeUnlock is set, refreshes keep their
 * place, the newest album pulses and a routine scrolls down to it.
 */
#include "home/albums/PanelThemeAlbum.h"

#include <algorithm>

#include "engine/layout/Layouts.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "home/albums/AlbumRules.h"
#include "home/albums/CellThemeAlbum.h"

namespace kestrine {
namespace {

constexpr int kAlbumsPerShelf = 3;
constexpr float kScrollSeconds = 0.2f;
constexpr float kGoDownDelay = 0.3f;

}  // namespace

PanelThemeAlbum* PanelThemeAlbum::IfOpen() {
  return UIManager::Instance().GetUI<PanelThemeAlbum>(Routes::PanelThemeAlbum);
}

void PanelThemeAlbum::InitUI() {
  for (Toggle* tab : {&*ToggleTheme, &*ToggleBg, &*ToggleUnLocked, &*ToggleLocked}) {
    tab->onValueChanged.Add(this, [this](bool isOn) { OnToggleClick(isOn); });
  }
  HaveNewThemeUnlock = mData().haveNewThemeUnlock;
  OnClick(BtnNavBack, &PanelThemeAlbum::OnBtnCloseClick);
  RefreshDataList(!HaveNewThemeUnlock);
  ShowMasks(ToggleLocked->IsOn());
  NewThemeUnlock();
  RegisterEvent({GEvent::IAP_Subscript});
}

void PanelThemeAlbum::OnShow() {
  RefreshRedDot();
  Analytics::Report(GAnalyticKey::Ad_BG_show);
}

void PanelThemeAlbum::ProcessMsg(GEvent, const EventMessage&) {
  ToggleTheme->SetOn(true);
  RefreshDataList(true);
}

void PanelThemeAlbum::OnToggleClick(bool isOn) {
  RefreshRedDot();
  // The tab being switched off reports as well, and stops here so that it does not rebuild the
  // list.
  if (!isOn) return;
  PlayClick();
  RefreshDataList(!HaveNewThemeUnlock);
  ShowMasks(ToggleTheme->IsOn());
  Analytics::Report(ToggleTheme->IsOn() ? GAnalyticKey::album_locked_click : GAnalyticKey::album_unlocked_click);
}

void PanelThemeAlbum::ShowMasks(bool lockedTab) {
  ImgInteractableMasklock->SetActive(lockedTab);
  ImgInteractableMaskUnlock->SetActive(!lockedTab);
}

void PanelThemeAlbum::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
}

void PanelThemeAlbum::RefreshDataList(bool returnToTop) {
  _listOwnedThemeDataList = InDisplayOrder(ThemeManager::Instance().ThemeDataList());
  RefreshList(returnToTop);
  RefreshRedDot();
}

void PanelThemeAlbum::RefreshRedDot() { ImgPoint->SetActive(ThemeManager::Instance().HasAnyUnusedTheme()); }

bool PanelThemeAlbum::CanClose() const {
  // Despite its name the list holds locked albums too, so this counts by onUse. The comparison is
  // strict because one album is about to go.
  return std::ranges::count_if(_listOwnedThemeDataList, &ThemeData::onUse) > GameConfig::Min_Theme_Count;
}

void PanelThemeAlbum::RefreshList(bool returnToTop) {
  ContentTheme->DestroyChildren();
  ContentBackGround->DestroyChildren();
  TextLockedSeleted->SetActive(ToggleTheme->IsOn());
  TextUnLockedSeleted->SetActive(!ToggleTheme->IsOn());
  int shown = 0;
  for (size_t position = 0; position < _listOwnedThemeDataList.size(); ++position) {
    ThemeData& album = *_listOwnedThemeDataList[position];
    // Skips owned albums on the locked tab and locked ones on the other.
    if (album.unlock == ToggleTheme->IsOn()) continue;
    auto& cell = Layouts::Instantiate<CellThemeAlbum>("cellthemealbum", ContentTheme).InitCell(album);
    // Numbered by place in the whole list: with six locked albums first, the owned tab starts at
    // THEME6.
    cell.SetName(fmt::format("THEME{}", position));
    if (HaveNewThemeUnlock && album.id == StatusManager::NewestThemeUnlock()) cell.NewUnlockThemeHighLightAnim();
    ++shown;
  }
  AllOwned->SetActive(shown == 0);
  FitShelves(shown);
  if (returnToTop) ScrollTo(0);
}

void PanelThemeAlbum::FitShelves(int albumCount) {
  // Rounds up: 7 albums need (7 + 2) / 3 = 3 shelves, and none need 0. Spare shelves are hidden
  // and kept for later.
  const int needed = (albumCount + kAlbumsPerShelf - 1) / kAlbumsPerShelf;
  while (Shelves->ChildCount() < needed) Layouts::Instantiate("AlbumShelf", Shelves);
  for (Node* shelf : Shelves->Children()) shelf->SetActive(shelf->SiblingIndex() < needed);
  // The layout is rebuilt first so that the scroll content takes its new size, not the old one.
  ContentTheme->Rebuild();
  ScrollPanelThemeBg->Content().SetSize(ContentTheme->Size());
}

void PanelThemeAlbum::NewThemeUnlock() {
  if (!HaveNewThemeUnlock) return;
  ToggleBg->SetOn(true);
  StartRoutine(this, GoDown());
}

Routine PanelThemeAlbum::GoDown() {
  co_await Seconds(kGoDownDelay);
  // The newest owned album stands last, so the goal is the bottom: content 1500 high in a view of
  // 900 scrolls to 600, and shorter content stays at 0.
  ScrollTo(std::max(ScrollPanelThemeBg->Content().Size().y - ScrollPanelThemeBg->Size().y, 0.f));
}

void PanelThemeAlbum::ScrollTo(float offset) {
  ScrollPanelThemeBg->StopMovement();
  // Ends the earlier scroll, which would otherwise pull the same content towards another place.
  scroll_.Kill();
  scroll_ = tween::AnchorPosY(ScrollPanelThemeBg->Content(), offset, kScrollSeconds);
}

// Runs on closing, pausing and quitting, since the cells change the records without saving them.
void PanelThemeAlbum::Save() { ThemeManager::Instance().SaveThemeSaveData(); }

}  // namespace kestrine
