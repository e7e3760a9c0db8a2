#pragma once

#include "framework/panels/UIPanel.h"

namespace kestrine {

/// Explains the device's question about ad tracking before it is asked. Nothing in the game opens it.
class PanelPopIDFA : public Panel<> {
 private:
  void OnInit() override;
};

}  // namespace kestrine
