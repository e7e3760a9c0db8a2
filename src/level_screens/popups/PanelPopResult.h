#pragma once

#include "framework/panels/UIPanel.h"

namespace kestrine {

/// Congratulates the player who has won the last level, and offers another game where one is promoted.
class PanelPopResult : public Panel<> {
 private:
  void OnOpen() override;
  void ShowConfetti();
  void TryPromotedApp();
  void GoHome();
};

}  // namespace kestrine
