/*
 * Keeps a list of events and one current index into it, which the two arrow handlers move a step
 * back or forward through a shared page turn. The selected event is looked up from that index on
 * each call instead of being stored, so the index is the single record of the choice.
 */
#pragma once

#include <vector>

#include "daily/chooser/DailyChallengePreviewScroll.h"
#include "daily/chooser/EventCells.h"
#include "engine/motion/Actions.h"
#include "framework/panels/UIPanel.h"
#include "framework/themes/ThemeData.h"
#include "framework/widgets/AnimTheme.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// The chooser: pages through the events, shows what each pays and when it starts, and enters its map.
class PanelPopDailyChallengeLogin : public Panel<> {
 public:
  int NowIndex() const { return _nowIndex; }
  void SetEventSelection(int index);

 private:
  void OnInit() override;
  void InitUI() override;
  void OnOpen() override;

  void InitEnterByLevel();
  void AddEvent(int index);

  void OnCellSelect(int index);
  void RefreshUI();
  void RefreshRewardCounts();
  void RefreshEnter();
  void BtnTimer();

  void OnBtnEnterClick();
  void OnBtnCloseClick();
  void OnLeftSelectClick() { TurnPage(-1); }
  void OnRightSelectClick() { TurnPage(1); }
  void TurnPage(int by);

  int EventCount() const { return int(_dailyEventDataList.size()); }
  // `at` throws std::out_of_range when the list is empty or the index lies outside it, so the list
  // has to be filled, with non-null entries, before this is called.
  DailyEventData& Selected() const { return *_dailyEventDataList.at(_nowIndex); }

  Child<> ImgPreviewCellHolder{this, "ImgPreviewCellHolder"};
  Child<DailyChallengePreviewScroll> PreViewScroll{this, "PreViewScroll"};
  Child<> PreViewContent{this, "PreViewContent"};
  Child<> ImgWhiteDotHolder{this, "ImgWhiteDotHolder"};
  Child<Button> BtnSelectEventLeft{this, "BtnSelectEventLeft"};
  Child<Button> BtnSelectEventRight{this, "BtnSelectEventRight"};
  Child<> RewardHolder{this, "RewardHolder"};
  Child<AnimTheme> album_{this, "AnimTheme"};
  Child<> ImgEventCompleteIcon{this, "ImgEventCompleteIcon"};
  Child<Button> BtnPopCancel{this, "BtnPopCancel"};
  Child<BtnIcon> BtnPopEnter{this, "BtnPopEnter"};

  // Plain pointers that free nothing: the events have to stay alive elsewhere for as long as the
  // panel uses them.
  std::vector<DailyEventData*> _dailyEventDataList;
  std::vector<Ref<CellEventPreview>> _cellEventPreviews;
  std::vector<Ref<Toggle>> _whiteDotList;
  int _nowIndex = 0;
  /// The last event whose choice was reported.
  int _lastSelectIndex = 0;
  Action countdown_;
};

}  // namespace kestrine
