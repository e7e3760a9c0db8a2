/*
 * Lists the albums that the running level can change to and applies the one tapped last. OnInit
 * filters and sorts the list and builds the grid with the change button disabled; a tap on a cell
 * stores the album's id and arms the button. What it is armed with depends on the subscription at
 * that tap: a direct change, or a rewarded video whose result arrives in OnBtnChangeClick. Both
 * ways end in ChangeTheme, which reads the stored id.
 */
#include "level_screens/popups/PanelPopTheme.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/GameManager.h"
#include "engine/layout/Layouts.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TestManager.h"
#include "framework/ports/Ads.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "level_screens/popups/CellThemeVideo.h"

namespace kestrine {
namespace {

constexpr RewardedVideoType kPlacement = RewardedVideoType::ThemeChange;

// Refuses a locked album and the one the running level already uses. An album of the Subscription
// type also needs a subscription now, even if it was unlocked before.
bool CanChangeTo(const ThemeData* album) {
  if (!album->unlock || album->id == GameManager::Instance().PlayingLevelData().themeId) return false;
  return album->themeTemplete->type != ThemeUnlock::Subscription || StatusManager::OnSubscription();
}

/// The latest first. A test build offers every album.
std::vector<ThemeData*> AlbumsOnOffer() {
  std::vector<ThemeData*> albums = ThemeManager::Instance().ThemeDataList();
  if (TestManager::Instance().product) std::erase_if(albums, std::not_fn(CanChangeTo));
  // Stable, so albums with equal times keep the order of ThemeDataList: times 5, 9, 5 come out as
  // 9, the first 5, the second 5.
  std::ranges::stable_sort(albums, std::greater(), &ThemeData::unlockTime);
  return albums;
}

void ReportStep(RewardedVideoStatus step) { Analytics::Report(GAnalyticKey::RewardedLog(kPlacement, step)); }

}  // namespace

void PanelPopTheme::OnInit() {
  OnClick(Get<Button>("BtnPopClose"), [this] {
    PlayClick();
    CloseSelf();
  });
  BtnChange->ImgIcon->SetActive(!StatusManager::OnSubscription());
  // Disabled until a cell is tapped, since before that there is no chosen id to change to.
  BtnChange->Interactable(false);

  _listOwnedThemeDataList = AlbumsOnOffer();
  ReportStep(RewardedVideoStatus::Show);
  if (Ads::Instance().RewardedVideoLoaded()) ReportStep(RewardedVideoStatus::Ready);
  BuildGrid();
}

void PanelPopTheme::BuildGrid() {
  Node* row = nullptr;
  for (size_t i = 0; i < _listOwnedThemeDataList.size(); ++i) {
    // Index 0 is a multiple of any section size, so row is set before the first AddCell. If kCells
    // were 3, albums 0 to 2 would fill ThemeSection0 and album 3 would open ThemeSection1. An
    // empty list builds no row.
    if (i % CellThemeSection::kCells == 0) {
      row = &Layouts::Instantiate<CellThemeSection>("cellthemesection", *LayoutContent);
      row->SetName(fmt::format("ThemeSection{}", i / CellThemeSection::kCells));
    }
    AddCell(*_listOwnedThemeDataList[i], *row);
  }
}

void PanelPopTheme::AddCell(const ThemeData& album, Node& row) {
  auto& cell = Layouts::Instantiate<CellThemeVideo>("cellthemevideo", row);
  cell.InitCell(album);
  cell.SetName(fmt::format("Theme{}", album.id));
  OnClick(cell, [this, id = album.id] { OnCellClick(id); });
}

void PanelPopTheme::OnCellClick(int themeId) {
  _selectedThemeDataIndex = themeId;
  BtnChange->Interactable(true);
  // Taken off before another is added, so that tapping several cells does not pile up listeners
  // and one video changes the theme once.
  BtnChange->RemoveRewardedVideoListener();
  if (StatusManager::OnSubscription()) {
    OnClick(BtnChange, [this] {
      CloseSelf();
      ChangeTheme();
    });
  } else {
    BtnChange->AddRewardedVideoListener(kPlacement, {this, [this](bool reward) { OnBtnChangeClick(reward); }});
  }
}

void PanelPopTheme::OnBtnChangeClick(bool reward) {
  Analytics::Report(GAnalyticKey::Ad_change_album_video_click);
  // A video can end after the popup has begun to close; its result is then dropped. The click
  // above is reported whether or not a reward follows.
  if (!reward || IsClosing()) return;
  ChangeTheme();
  CloseSelf();
}

void PanelPopTheme::ChangeTheme() const {
  Analytics::Report(GAnalyticKey::change_album, {{"type", _selectedThemeDataIndex}});
  GameManager::Instance().ChangeTheme(_selectedThemeDataIndex);
}

}  // namespace kestrine
