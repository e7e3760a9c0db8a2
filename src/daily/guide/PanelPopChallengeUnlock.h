#pragma once

#include "engine/widgets/Button.h"
#include "framework/panels/UIPanel.h"

namespace kestrine {

/// Tells the player that the events are open now.
class PanelPopChallengeUnlock : public Panel<> {
 private:
  void OnOpen() override {
    OnClick(BtnPopVideo, &PanelPopChallengeUnlock::ClosePanel);
    OnClick(BtnPopClose, &PanelPopChallengeUnlock::ClosePanel);
  }
  void ClosePanel() { CloseSelf(); }

  Child<Button> BtnPopVideo{this, "BtnPopVideo"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
};

}  // namespace kestrine
