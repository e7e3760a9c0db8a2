#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"

namespace kestrine {

/// The hub of the game.
class PanelHome : public Panel<PanelHomeData> {
 private:
  bool UseAnimAtion() const override { return false; }
};

}  // namespace kestrine
