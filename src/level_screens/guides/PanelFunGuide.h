#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/screens/LevelRoutes.h"

namespace kestrine {

class Image;

/// Introduces a booster or the bomb by lifting it above a mask, with a bubble; or says why a link has failed.
/// A booster's guide closes with a tap on its button, every other with a touch anywhere.
class PanelFunGuide : public Panel<PanelFunGuideData> {
 public:
  bool Handles(Gesture gesture) const override { return gesture == Gesture::Press; }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  struct Kind;

  void OnShow() override;
  void OnClose() override;

  void HookButton();
  void ShowBubble(const Kind& kind);
  void ShowNotice(const Kind& kind);
  void Lift();
  void SetLifted(bool lifted);
  void Dismiss();

  Child<Image> ImgBgMask{this, "ImgBgMask"};
  Child<> ImgBgToast{this, "ImgBgToast"};
  /// Owns the hook and the timers, which end as the guide begins to close.
  Scope showing_{this};
};

}  // namespace kestrine
