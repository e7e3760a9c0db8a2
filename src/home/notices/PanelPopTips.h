#pragma once

#include "engine/widgets/Button.h"
#include "framework/panels/UIPanel.h"

namespace kestrine {

/// A card for a tip, with no tip on it. Nothing in the game opens it.
class PanelPopTips : public Panel<> {
 private:
  void OnInit() override {
    OnClick(Get<Button>("BtnPopClose"), [this] {
      PlayClick();
      CloseSelf();
    });
  }
};

}  // namespace kestrine
