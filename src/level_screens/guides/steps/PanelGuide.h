#pragma once

#include "framework/ports/StepGuides.h"
#include "level_screens/guides/GuideBubble.h"
#include "level_screens/guides/steps/CircleGuidanceController.h"

namespace kestrine {

/// The overlay of a step guide: the darkening, a frame on the widget, and a bubble at one of its corners. The level's
/// clock stands still while it is there.
class PanelGuide : public Node {
 public:
  /// `txt` is a text key, or empty for no bubble.
  void ShowBubbleView(GuidePopType guidePop, Node& pos, std::string txt, bool useCircle = true);
  /// A bubble high on the screen that belongs to no widget.
  void EnergyUI(std::string_view txt);

  void OnStart() override;
  void OnDestroy() override;

  Child<CircleGuidanceController> controller{this, "ImgDarkening"};

 private:
  void PlaceBubble(GuidePopType guidePop, Node& pos, std::string_view txt);
  /// Hides the other three.
  GuideBubble& ShowOnly(GuidePopType guidePop);

  Child<> RectView{this, "RectView"};
};

}  // namespace kestrine
