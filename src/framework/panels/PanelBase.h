#pragma once

#include "framework/panels/UIPanel.h"

namespace kestrine {

struct PanelBaseData : UIPanelData {};

/// The outline of a screen, to copy when starting a new one: a record of its own and nothing else.
class PanelBase : public Panel<PanelBaseData> {};

}  // namespace kestrine
