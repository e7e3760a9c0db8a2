#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Says that signing in failed or was cancelled.
class PanelPopFBLoginError : public Panel<> {
 private:
  void OnInit() override {
    OnClick(*BtnOk, [this] {
      PlayClick();
      CloseSelf();
    });
  }

  Child<BtnIcon> BtnOk{this, "BtnOk"};
};

}  // namespace kestrine
