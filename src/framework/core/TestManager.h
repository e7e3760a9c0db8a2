#pragma once

#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "framework/core/SystemLanguage.h"

namespace kestrine {

/// The build's release and test switches, as the settings of the same names give them.
class TestManager : public Singleton<TestManager> {
 public:
  TestManager();

  bool ShowLog() const { return showLog_; }
  void SetShowLog(bool show);
  /// Switches the debug log to match `ShowLog`.
  void ShowLogCheck() const;

  /// A release build: analytics are sent, and the test buttons are hidden.
  const bool product;
  /// Levels open at `totalLevelIndex`, if that is above 0, and texts are in `language`.
  const bool useTestConfig;
  const int totalLevelIndex;
  const SystemLanguage language;
  /// A plain green backdrop, for recording videos.
  bool useGreenScreenConfig;
  /// Interstitials come from the units of `interstitialID`.
  const bool useTestAdId;
  const std::vector<std::string> interstitialID;
  /// Test units of the other kinds, and the switch of a bidding partner's test mode; no ad layer of ours reads them.
  const std::vector<std::string> bannerID;
  const std::vector<std::string> rewardedVideoID;
  const bool ApsTesting;
  const int testTime;

 private:
  bool showLog_;
};

}  // namespace kestrine
