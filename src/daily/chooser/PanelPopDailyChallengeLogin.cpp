/*
 * Lets the player pick an event and go to its map. Arrows, drags, taps and the stored choice all
 * switch on one of the small cells, and that cell's change handler stores the index and redraws
 * the rest, so nothing else sets the selection. Events, cells, dots and pages share one index and
 * must be built in the same order, before anything is selected. The strip of pictures is moved
 * separately by whoever made the choice.
 */
#include "daily/chooser/PanelPopDailyChallengeLogin.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/chooser/StartNotice.h"
#include "daily/events/EventDays.h"
#include "daily/events/Season.h"
#include "engine/layout/Layouts.h"
#include "framework/config/GameConfig.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"
#include "framework/widgets/CellAward.h"

namespace kestrine {
namespace {

constexpr float kCountdownStepSeconds = 0.1f;

/// Clears the way for an event's map.
void LeaveScreensBeneath() {
  UIManager& ui = UIManager::Instance();
  for (const std::string_view name :
       {Routes::PanelThemeAlbum.name, Routes::PanelPopPause.name, Routes::PanelLevelComplete.name}) {
    if (UIPanel* panel = ui.GetUI(name)) panel->CloseSelf();
  }
  if (ui.GetUI(Routes::PanelGame) || ui.GetUI(Routes::PanelEndlessGame)) SendEvent(GEvent::Game_QuitWithOutSave);
  // Last, since a day that is left opens the map of its own event.
  ui.CloseUI(Routes::PanelDailyChallenge);
}

}  // namespace

void PanelPopDailyChallengeLogin::OnInit() {
  _dailyEventDataList = ThemeManager::Instance().DailyEventDataList();
  OnClick(BtnPopCancel, &PanelPopDailyChallengeLogin::OnBtnCloseClick);
  OnClick(BtnPopEnter, &PanelPopDailyChallengeLogin::OnBtnEnterClick);
  OnClick(BtnSelectEventLeft, &PanelPopDailyChallengeLogin::OnLeftSelectClick);
  OnClick(BtnSelectEventRight, &PanelPopDailyChallengeLogin::OnRightSelectClick);
  PreViewScroll->onPageChosen.Add(this, [this](int page) { SetEventSelection(page); });
  ThemeManager::Instance().CheckEvents();
}

void PanelPopDailyChallengeLogin::InitUI() {
  InitEnterByLevel();
  for (int index = 0; index < EventCount(); ++index) AddEvent(index);
  // The content must span all the pages: four events in a strip 600 wide make 2400.
  PreViewContent->SetSize({PreViewScroll->Size().x * float(EventCount()), PreViewContent->Size().y});
  // On the very first opening the first event is selected, which also stores it for OnOpen to
  // read.
  if (!StatusManager::DailyChallengeLoginOpened()) {
    SetEventSelection(0);
    StatusManager::DailyChallengeLoginOpened.Set(true);
  }
}

void PanelPopDailyChallengeLogin::OnOpen() {
  SetEventSelection(StatusManager::DailyEventSelect());
  // The selection above has set `_nowIndex` within range, so the strip goes to that and not to the
  // stored number.
  PreViewScroll->JumpTo(_nowIndex);
}

void PanelPopDailyChallengeLogin::InitEnterByLevel() {
  const bool locked = LevelManager::HighestIndex() < GameConfig::Daily_Challenge_Unlock;
  // A locked button shows its icon and the level it waits for, in place of the usual title.
  BtnPopEnter->Interactable(!locked);
  BtnPopEnter->ImgIcon->SetActive(locked);
  BtnPopEnter->SetTitle(locked ? fmt::format("Lv {}", GameConfig::Daily_Challenge_Unlock)
                               : LanguageManager::GetText(GLanguage::COMMON_GO));
}

void PanelPopDailyChallengeLogin::AddEvent(int index) {
  const DailyChallengeTemplete& row = *_dailyEventDataList[index]->dailyChallengeTemplete;

  auto& cell = Layouts::Instantiate<CellEventPreview>("celleventpreview", ImgPreviewCellHolder);
  cell.SetName(fmt::format("CellEvent{}", index));
  cell.ImgPicture->SetSprite(row.previewCell);
  cell.onValueChanged.Add(this, [this, index](bool isOn) {
    // The handler also runs for a cell being switched off, which must not select itself again.
    if (isOn) OnCellSelect(index);
  });
  // Selecting a cell leaves the strip where it is, so a tap has to slide it as well.
  OnClick(cell, [this] { PreViewScroll->SlideTo(_nowIndex); });
  _cellEventPreviews.emplace_back(cell);

  _whiteDotList.emplace_back(Layouts::Instantiate<Toggle>("whitedottoggle", ImgWhiteDotHolder));

  auto& page = Layouts::Instantiate<CellDailyChallengePreView>("celldailychallengepreview", PreViewContent);
  page.ImgPicture->SetSprite(row.preview);
  // An event without a season keeps the title of its layout.
  if (const Season* season = Season::AtListIndex(index)) {
    UIExtension::LocalizationText(page.TextEventTitle, season->titleKey);
  }
}

void PanelPopDailyChallengeLogin::SetEventSelection(int index) {
  // A stored index may be past the end of the list: 5 with three events selects 2. At least one
  // event is needed for the range to be valid.
  _cellEventPreviews.at(std::clamp(index, 0, EventCount() - 1))->SetOn(true);
}

void PanelPopDailyChallengeLogin::OnCellSelect(int index) {
  // Comes before RefreshUI, which reads whether events have started or are complete.
  ThemeManager::Instance().CheckEvents();
  PlayClick();
  _nowIndex = index;
  StatusManager::DailyEventSelect.Set(index);
  const Season* season = Season::AtListIndex(index);
  // The exchange stands first so that the new index is remembered even without a season. Choosing
  // the same event again is not reported.
  if (std::exchange(_lastSelectIndex, index) != index && season) Analytics::Report(season->reports.click);
  RefreshUI();
}

void PanelPopDailyChallengeLogin::RefreshUI() {
  BtnSelectEventLeft->SetActive(_nowIndex > 0);
  BtnSelectEventRight->SetActive(_nowIndex < EventCount() - 1);
  for (int index = 0; index < EventCount(); ++index) {
    _whiteDotList[index]->SetOn(index == _nowIndex);
    _cellEventPreviews[index]->status->SetActive(!_dailyEventDataList[index]->isStart);
  }
  RefreshRewardCounts();
  if (const ThemeData* album = ThemeManager::Instance().GetDailyTheme(Selected())) album_->ChangeTheme(*album);
  RefreshEnter();
  ImgEventCompleteIcon->SetActive(Selected().isComplete);
}

void PanelPopDailyChallengeLogin::RefreshRewardCounts() {
  // Tiles hidden for one event must be found again for the next, so inactive ones are included.
  for (CellAward* tile : RewardHolder->FindAll<CellAward>(Include::Inactive)) {
    tile->SetCount(TotalAward(Selected(), tile->AwardType()));
    tile->SetActive(tile->Count() > 0);
  }
}

void PanelPopDailyChallengeLogin::RefreshEnter() {
  // Otherwise the countdown of the event shown before would go on writing over the button's title.
  countdown_.Stop();
  const DailyEventData& event = Selected();
  // A started event can be entered whatever else holds, so this is asked first. One that is
  // complete but not started depends on the player's level, and the rest stay shut with a notice.
  if (event.isStart) {
    BtnPopEnter->Interactable(true);
    BtnPopEnter->LocalizationText(GLanguage::COMMON_GO);
  } else if (event.isComplete) {
    InitEnterByLevel();
  } else {
    BtnPopEnter->Interactable(false);
    BtnPopEnter->SetTitle(StartNotice(event, _nowIndex));
    if (StartsWithinADay(event)) {
      // The notice stands until the first step, a tenth of a second later, replaces it with the
      // remaining time.
      Chain(this).Wait(kCountdownStepSeconds).Call([this] { BtnTimer(); }).Repeat().StartAs(countdown_);
    }
  }
}

void PanelPopDailyChallengeLogin::BtnTimer() {
  const DateTime::duration remaining = TimeToStart(Selected()).value();
  if (remaining > remaining.zero()) return BtnPopEnter->SetTitle(CountdownNotice(remaining));
  // When the time is up, the events are checked again and RefreshUI stops this countdown through
  // RefreshEnter, which then chooses the button's new state.
  ThemeManager::Instance().CheckEvents();
  RefreshUI();
}

void PanelPopDailyChallengeLogin::TurnPage(int by) {
  SetEventSelection(_nowIndex + by);
  // By now the cell's handler has updated `_nowIndex`, already clamped, so turning beyond the last
  // page slides to the last page.
  PreViewScroll->SlideTo(_nowIndex);
}

void PanelPopDailyChallengeLogin::OnBtnEnterClick() {
  PlayClick();
  // Must come before the map is opened, since it closes that same panel if one is open and would
  // take the new map away.
  LeaveScreensBeneath();
  UIManager::Instance().OpenUI(Routes::PanelDailyChallenge, UILevel::Common, {.dailyEventData = &Selected()});
  CloseSelf();
}

void PanelPopDailyChallengeLogin::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
}

}  // namespace kestrine
