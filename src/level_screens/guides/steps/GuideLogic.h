#pragma once

#include <memory>

#include "level_screens/guides/steps/GuideAssets.h"

namespace kestrine {

/// The rules of one step: when it may start, and how it shows and ends.
class GuideLogic {
 public:
  /// The step's own rules if it has any, else these.
  static std::unique_ptr<GuideLogic> For(GuideStep step);

  explicit GuideLogic(GuideStep step) : step_(step) {}
  virtual ~GuideLogic() = default;

  GuideStep Step() const { return step_; }
  /// Its level is reached, it is unfinished, and the step before it is finished.
  virtual bool CheckGuideEnable() const;
  /// A step with several widgets leaves the bubble to the overlay, and whoever started it ends it.
  virtual bool HasSeveralWidgets() const { return false; }

 private:
  GuideStep step_;
};

}  // namespace kestrine
