/*
 * Fills the popup for one event day and hands that day on to a game screen. `usingNormalLevel`
 * picks between two forms: `InitUI` shows either a time limit or the pictures to collect, and the
 * play button later opens the matching screen. Both steps read the same panel data, and if its
 * event or level is missing the play button is disabled.
 */
#include "daily/map/PanelPopLevelPreview.h"

#include <fmt/format.h>

#include "engine/layout/Layouts.h"
#include "framework/dates/TimeTool.h"
#include "framework/levels/EndlessLevelData.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"
#include "framework/widgets/CellAward.h"

namespace kestrine {
namespace {

constexpr std::string_view kGoalOfNormalDay = "DailyChallenge_Preview_Time";
constexpr std::string_view kGoalOfRisingDay = "DailyChallenge_Preview_Targets";
constexpr float kPictureScale = 1.4f;

struct TargetRow {
  float spacing = 70;
  float cellScale = 1;
};

// Makes larger sets fit in one row: four targets narrow the gap to 40, five close it and shrink
// the cells to 0.8. Other counts keep the gap of 70 and full size.
TargetRow RowFor(size_t targets) {
  if (targets == 4) return {.spacing = 40};
  if (targets == 5) return {.spacing = 0, .cellScale = 0.8f};
  return {};
}

// Works on a copy of the stored list, so nothing is kept until `Set`. The list grows on demand:
// with 2 entries and day index 4 it becomes 5 long, and days 2 and 3 stay false.
void MarkDayEntered(size_t dayIndex) {
  std::vector<bool> entered = StatusManager::DailyChallengeUnlock();
  if (dayIndex >= entered.size()) entered.resize(dayIndex + 1);
  entered[dayIndex] = true;
  StatusManager::DailyChallengeUnlock.Set(entered);
}

}  // namespace

void PanelPopLevelPreview::OnInit() {
  OnClick(BtnPopDone, &PanelPopLevelPreview::OnBtnPlayClick);
  OnClick(BtnPopClose, &PanelPopLevelPreview::OnBtnCloseClick);
  // Day indexes count from 0, titles from 1.
  TextTitle->SetText(LanguageManager::Format(GLanguage::DailyChallenge_Preview_Title, mData().dayIndex + 1));
}

void PanelPopLevelPreview::InitUI() {
  const PanelPopLevelPreviewData& day = mData();
  ImgLevelTimeIcon->SetActive(day.usingNormalLevel);
  // The lines below dereference both pointers, so a day lacking either stops here.
  if (!day.eventData || !day.endlessLevelData) return BtnPopDone->Interactable(false);

  ImgScene->SetSprite(day.eventData->dailyChallengeTemplete->preview);
  UIExtension::LocalizationText(TextGoal, day.usingNormalLevel ? kGoalOfNormalDay : kGoalOfRisingDay);
  if (day.usingNormalLevel) {
    ShowTimeLimit();
  } else {
    ShowTargets(*day.endlessLevelData);
  }
}

void PanelPopLevelPreview::ShowTimeLimit() {
  const int seconds = LevelManager::Instance().LoadNormalLevelInChallenge(mData().dayIndex).countdownSecond;
  // The seconds are padded to two digits: 125 shows as 2:05.
  TextTime->SetText(fmt::format("{}:{:02}", seconds / TimeTool::MINUTE_SECOND, seconds % TimeTool::MINUTE_SECOND));
}

void PanelPopLevelPreview::ShowTargets(const EndlessLevelData& level) {
  const TargetRow row = RowFor(level.targetDic.size());
  ImgIAPGiftBg->SetSpacing({row.spacing, 0});
  for (const auto& [picture, cards] : level.targetDic) {
    auto& cell = Layouts::Instantiate<CellAward>("CellDayTarget", *ImgIAPGiftBg);
    cell.InitCell(GEnum_Money::None, cards, {.customSprite = ThemeManager::GetCardImg(level.themeId, picture)});
    cell.ImgIcon->SetScale(kPictureScale);
    cell.SetScale(row.cellScale);
  }
}

void PanelPopLevelPreview::OnBtnPlayClick() {
  PlayClick();
  // A copy, because closing all panels takes this one with it while `day` is still being read.
  const PanelPopLevelPreviewData day = mData();
  MarkDayEntered(day.dayIndex);

  UIManager& ui = UIManager::Instance();
  // Comes before `OpenUI`, or it would close the new game screen too.
  ui.CloseAllPanel();
  if (day.usingNormalLevel) {
    ui.OpenUI(Routes::PanelGame, UILevel::Bg,
              {.DailyEventData = day.eventData,
               .challengeIndex = day.dayIndex,
               .challengeLevelData = day.endlessLevelData,
               .havePlayed = day.havePlayed,
               .openDate = day.openDate});
  } else {
    ui.OpenUI(Routes::PanelEndlessGame, UILevel::Bg,
              {.levelData = day.endlessLevelData,
               .havePlayed = day.havePlayed,
               .openDate = day.openDate,
               .dayIndex = day.dayIndex,
               .eventData = day.eventData});
  }
}

void PanelPopLevelPreview::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
}

}  // namespace kestrine
