#pragma once

#include "engine/widgets/Button.h"
#include "framework/ports/StepGuides.h"
#include "level_screens/guides/steps/GuideLogic.h"

namespace kestrine {

/// Makes its parent the widget of a step: it waits until the step is due, lifts the widget above the overlay, and
/// ends the step at a tap. While it waits the pointer goes through it.
class GuideView : public Button {
 public:
  static GuideView& Attach(Node& widget, GuideStep step, GuidePopType popType);

  /// Finishes the step, if it is showing.
  void EndGuide();

  void OnStart() override;
  void OnDestroy() override;
  bool CatchesPointer() const override { return InGudie; }
  bool WouldReact() const override { return InGudie; }
  /// The widget gets the tap too.
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void CheckGuideEnable();
  void StarGuideEvent();

  std::unique_ptr<GuideLogic> guideLogic;
  GuidePopType _guidePopType = GuidePopType::LeftTop;
  bool InGudie = false;
  std::optional<int> restingOrder_;
};

}  // namespace kestrine
