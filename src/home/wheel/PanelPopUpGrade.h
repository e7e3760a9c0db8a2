#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"

namespace kestrine {

/// Asks whether to buy the lucky wheel's next tier. Paying is up to the opener's callback.
class PanelPopUpGrade : public Panel<PanelPopUpGradeData> {
 private:
  void OnInit() override;
  void OnBtnConfirmClick();
};

}  // namespace kestrine
