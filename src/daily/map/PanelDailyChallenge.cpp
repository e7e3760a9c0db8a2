/*
 * Runs the map of one event. OnInit builds the skin and seven day buttons, and InitUI then fills
 * them from the event's progress. InitUI runs again on a message and when the application pauses,
 * so it replaces its levels and reuses the buttons. A click on a day hands the stored level to the
 * preview panel. Without event data or a known season no buttons are built, and InitUI returns at
 * once.
 */
#include "daily/map/PanelDailyChallenge.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/events/EventDays.h"
#include "engine/layout/Layouts.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/Utils.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {

void PanelDailyChallenge::OnInit() {
  RegisterEvent({GEvent::Date_NewDayCome});
  ThemeManager::Instance().CheckEvents();
  OnClick(BtnNavBack, &PanelDailyChallenge::OnBtnBackClick);
  OnClick(BtnFAQ, &PanelDailyChallenge::OnBtnFAQClick);

  // The event may be read only once its data is known to be present. An id without a season leaves
  // `season_` null, which the rest of the panel relies on to skip its work.
  if (mData().dailyEventData) season_ = Season::OfEvent(Event().id);
  if (season_) PutOnSkin(*season_);
}

void PanelDailyChallenge::PutOnSkin(const Season& season) {
  ImgBaseBg->SetSprite(Event().dailyChallengeTemplete->backGround);
  const Node& base = Layouts::Instantiate(fmt::format("Base{}", season.skin), SkinHolder);
  UIExtension::LocalizationText(base.Get<Text>("TextTitle"), season.titleKey);

  for (int index = 0; index < kEventDays; ++index) {
    auto& day = Layouts::Instantiate<BtnDailyChallenge>(fmt::format("Day{}", season.skin), DayHolder);
    day.SetName(fmt::format("BtnDay{}", index + 1));
    day.SetSiblingIndex(0);  // the path leads away from the player, so earlier days stand in front
    // The list stays in day order although the siblings end up reversed: day 6 is sibling 0, and
    // day 0 comes after the other six.
    BtnDailyChallengeList.emplace_back(day);
  }
  AlignWayPoint(base.Get(fmt::format("ImgWayPointHolder{}", season.skin)));
}

void PanelDailyChallenge::AlignWayPoint(const Node& wayPointHolder) {
  for (int index = 0; index < kEventDays; ++index) {
    // Pairs way points with buttons by index, so the holder needs at least seven children, placed
    // in day order.
    BtnDailyChallengeList[index]->SetAnchoredPosition(wayPointHolder.ChildAt(index).AnchoredPosition());
  }
}

void PanelDailyChallenge::InitUI() {
  if (!season_) return;
  _dailyThemeData = ThemeManager::Instance().GetDailyTheme(Event());
  // Emptied first, or a second run would append seven more levels while InitDay went on reading
  // the old ones.
  _endlessLevelDataList.clear();
  for (int index = 0; index < kEventDays; ++index) {
    // Target pictures are drawn at random for each new level, so keeping it here means repeated
    // clicks open the same targets until the next rebuild. It has to be in the list before InitDay
    // reads its awards.
    _endlessLevelDataList.push_back(std::make_shared<const EndlessLevelData>(InitLevelData(Event(), index)));
    InitDay(index);
  }
  ShowThemeUnlockPop();
}

void PanelDailyChallenge::InitDay(int index) {
  BtnDailyChallenge& day = *BtnDailyChallengeList[index];
  // With a value of 2, days 0 and 1 are won, day 2 is playing and days 3 to 6 are locked. At 7 all
  // the days are won and none is playing.
  const int today = Event().nowPlayLevelIndex;
  day.InitBtn({.index = index,
               .unlock = index <= today,
               .playing = index == today,
               .awards = _endlessLevelDataList[index]->Awards(),
               .awardThemeData = _dailyThemeData});
  day.SetInteractable(index <= today);
  OnClick(day, [this, index] { BtnDailyChallengeClick(index, IsNormalLevelDay(Event(), index)); });
}

void PanelDailyChallenge::ShowThemeUnlockPop() {
  UIManager& ui = UIManager::Instance();
  // Nothing to announce if it was announced before, if the event has no album, or if the album is
  // still locked.
  if (StatusManager::DailyThemeUnlockShow() || !_dailyThemeData || !_dailyThemeData->unlock) return;
  if (ui.GetUI(Routes::PanelPopReward)) return;  // the map is being rebuilt beneath it
  if (UIPanel* popup = ui.OpenUI(Routes::PanelPopReward, UILevel::PopUI,
                                 {.rewardType = PopRewardType::AlbumUnLock, .themeData = _dailyThemeData})) {
    // Recorded on closing, not on opening, so an announcement that never got closed is made again.
    popup->OnClosed(popup, [] { StatusManager::DailyThemeUnlockShow.Set(true); });
  }
}

void PanelDailyChallenge::OnOpen() {
  ShowHelpOnce();
  Utils::CleanRAM();
}

void PanelDailyChallenge::ShowHelpOnce() {
  // The help follows the same pattern: the flag is set when the panel closes, and stays unset if
  // it could not be opened.
  if (StatusManager::DailyFAQShow()) return;
  if (UIPanel* help = UIManager::Instance().OpenUI(Routes::PanelPopDaliyChallengeGuide)) {
    help->OnClosed(help, [] { StatusManager::DailyFAQShow.Set(true); });
  }
}

void PanelDailyChallenge::OnClose() { SendEvent(GEvent::UI_BackToHome); }

void PanelDailyChallenge::ProcessMsg(GEvent, const EventMessage&) { InitUI(); }

void PanelDailyChallenge::OnApplicationPause(bool paused) {
  if (paused) InitUI();
}

void PanelDailyChallenge::BtnDailyChallengeClick(int index, bool usingNormalLevel) {
  PlayClick();
  ThemeManager::Instance().CheckEvents();
  // Read after CheckEvents, so that any change it makes to the event's progress is taken into
  // account.
  const bool havePlayed = index < Event().nowPlayLevelIndex;
  // Only a day not yet won is reported, by its index from 0. `season_` is set here, because the
  // day buttons exist only with a season.
  if (!havePlayed) Analytics::Report(season_->reports.enter, {{"level", std::to_string(index)}});
  UIManager::Instance().OpenUI(Routes::PanelPopLevelPreview, UILevel::PopUI,
                               {.dayIndex = index,
                                .endlessLevelData = _endlessLevelDataList[index],
                                .havePlayed = havePlayed,
                                .openDate = Clock::Now(),
                                .eventData = &Event(),
                                .usingNormalLevel = usingNormalLevel});
}

void PanelDailyChallenge::OnBtnBackClick() {
  PlayClick();
  // Closing comes before the test below, which asks whether all panels are on their way out. With
  // no panels left the test also holds, so the home screen opens then too.
  CloseSelf();
  UIManager& ui = UIManager::Instance();
  // The screen that led here may still be fading out.
  if (std::ranges::all_of(ui.Panels(), &UIPanel::IsClosing)) {
    ui.OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::Home});
  }
}

void PanelDailyChallenge::OnBtnFAQClick() {
  PlayClick();
  UIManager::Instance().OpenUI(Routes::PanelPopDaliyChallengeGuide, UILevel::PopUI);
  Analytics::Report(GAnalyticKey::challenge_faq_click);
}

}  // namespace kestrine
