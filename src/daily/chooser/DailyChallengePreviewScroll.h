#pragma once

#include "engine/widgets/ScrollView.h"

namespace kestrine {

/// The chooser's strip of large pictures. Its pages are as wide as itself, and a drag settles on the nearest.
class DailyChallengePreviewScroll : public ScrollView {
 public:
  void JumpTo(int page);
  void SlideTo(int page);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Hears the page that a drag ended on.
  Signal<int> onPageChosen;

 private:
  float PositionOf(int page) const { return -Size().x * float(page); }
};

}  // namespace kestrine
