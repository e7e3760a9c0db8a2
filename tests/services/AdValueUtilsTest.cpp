/*
 * Checks how ad earnings add up over a day and which threshold events they set off. Earn hands one
 * amount, in millionths, to AdValueUtils and returns the event names recorded since they were last
 * taken, while the running total carries on between calls in StatusManager.
 */
#include <gmock/gmock.h>

#include "services/AdScene.h"
#include "services/ads/AdValueUtils.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdValue : public AdScene {
 protected:
  AdValue() { Prepare(); }

  std::vector<std::string> Earn(int millionths) {
    MopubAdEvent sink;
    AdValueUtils::recorderIaaValue(millionths, sink);
    return analytics.TakeNames();
  }
};

TEST_F(AdValue, EachThresholdIsReportedOnceADayLowestFirst) {
  EXPECT_THAT(Earn(50'000), IsEmpty());
  EXPECT_THAT(Earn(300'000),
              ElementsAre("AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent", "AdLTV_OneDay_Top20Percent"));
  EXPECT_EQ(analytics.params["AdLTV_OneDay_Top20Percent"], (EventParams{{"Ad_User_Revenue", 0.35}}));
  // The total is already 350000, so adding the largest int would overflow; the sum stops at that
  // maximum instead.
  EXPECT_THAT(Earn(std::numeric_limits<int>::max()), ElementsAre("AdLTV_OneDay_Top10Percent"));
  EXPECT_EQ(StatusManager::PREF_IAA_VALUE(), std::numeric_limits<int>::max());

  EXPECT_EQ(AdValueUtils::getIaaValueLtv().toString(),
            "IaaValueLtv{top10=False, top20=False, top30=False, top40=False}");

  Clock::Instance().Skip(std::chrono::hours(24));
  EXPECT_THAT(Earn(150'000), ElementsAre("AdLTV_OneDay_Top40Percent"));
  // True marks a threshold still to be reported. A day later the total starts afresh, so 0.15
  // passes 0.1 alone.
  EXPECT_EQ(AdValueUtils::getIaaValueLtv().toString(), "IaaValueLtv{top10=True, top20=True, top30=True, top40=False}");
}

TEST_F(AdValue, AThresholdMustBePassedAndZeroSwitchesItOff) {
  remote.values["Ad_Value_Remote_Config_TOP40"] = 0;
  remote.values["Ad_Value_Remote_Config_TOP30"] = 0.25f;
  EXPECT_THAT(Earn(250'000), IsEmpty());
  StatusManager::PREF_IAA_LTV_VALUE.Set(R"({"top30": "damaged"})");
  // One millionth more makes 0.250001, just over 0.25. The damaged record counts as not yet
  // reported.
  EXPECT_THAT(Earn(1), ElementsAre("AdLTV_OneDay_Top30Percent"));
}

}  // namespace
}  // namespace kestrine
