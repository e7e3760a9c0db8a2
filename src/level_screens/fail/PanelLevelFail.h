#pragma once

#include "level_screens/fail/ReviveOffer.h"

namespace kestrine {

/// The choice after a lost level, with no time limit: revive, restart or go home.
class PanelLevelFail : public ReviveOffer {
 private:
  void OnOpen() override;
  void ShowCause();
  void ReportFailure() const;
  void Restart();
  void GoHome();
};

}  // namespace kestrine
