/*
 * Declares the screen for one event's days. It keeps the event's season, the day buttons and the
 * days' level data side by side, and passes a tapped day's index to one handler together with the
 * kind of level it uses. Its layout nodes are bound by the strings given to the `Child` fields.
 */
#pragma once

#include <memory>
#include <vector>

#include "daily/events/Season.h"
#include "daily/map/BtnDailyChallenge.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/DailyRoutes.h"

namespace kestrine {

/// The map of one event: its seven days along a path through the season's scene.
class PanelDailyChallenge : public Panel<PanelDailyChallengeData> {
 public:
  void OnApplicationPause(bool paused) override;

 private:
  void OnInit() override;
  void InitUI() override;
  void OnOpen() override;
  void OnClose() override;
  bool UseAnimAtion() const override { return false; }
  void ProcessMsg(GEvent event, const EventMessage& message) override;

  void PutOnSkin(const Season& season);
  void AlignWayPoint(const Node& wayPointHolder);
  void InitDay(int index);
  void ShowThemeUnlockPop();
  void ShowHelpOnce();

  void BtnDailyChallengeClick(int index, bool usingNormalLevel);
  void OnBtnBackClick();
  void OnBtnFAQClick();

  // Dereferences the event pointer unchecked, so code that may run without an event must test for
  // it first.
  DailyEventData& Event() const { return *mData().dailyEventData; }

  Child<Image> ImgBaseBg{this, "ImgBaseBg"};
  Child<> SkinHolder{this, "SkinHolder"};
  Child<> DayHolder{this, "DayHolder"};
  Child<Button> BtnNavBack{this, "BtnNavBack"};
  Child<Button> BtnFAQ{this, "BtnFAQ"};

  /// Null when there is no event to show.
  const Season* season_ = nullptr;
  std::vector<Ref<BtnDailyChallenge>> BtnDailyChallengeList;
  // Shared and read-only: a level lives on while anyone it was handed to still holds it.
  std::vector<std::shared_ptr<const EndlessLevelData>> _endlessLevelDataList;
  ThemeData* _dailyThemeData = nullptr;
};

}  // namespace kestrine
