#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "framework/ports/StepGuides.h"
#include "level_screens/guides/steps/GuideAssets.h"

namespace kestrine {

class GuideView;
class PanelGuide;

/// Knows whether any guide is showing, and runs the step guides: their data, and the one overlay that they share.
class GuideManager : public StepGuides {
 public:
  GuideManager();
  static GuideManager& Instance() { return Serving<GuideManager>(); }
  /// Brings the manager into being, and no more.
  void Init() {}

  /// While a step or a feature guide shows, boosters are free and the level cannot be paused.
  bool InGuide() const { return _inGuide || _UIGuide; }
  /// For the feature guide.
  void SetInGuide(bool inGuide) { _inGuide = inGuide; }

  /// Has every waiting step look whether it may start.
  void CheckGuide() const { CheckEnableEvent.Send(); }
  void AddCardSelectView(Node& obj, int id, GuidePopType popType) override;

  /// Puts the overlay up, unless a guide is showing.
  void StarGuideEvent();
  void SetGuideText(GuidePopType guidePop, Node& pos, const GuideItem& item) const;
  /// Takes the overlay down, and records the step as finished.
  void EndGuideEvent(GuideStep step);
  /// Takes the overlay down; the step will show again.
  void AbandonStep();

  /// The second energy step is due. It lifts two widgets under one overlay, and no tap ends it.
  static bool EnergyCollectEnable();
  void EnergyCollectGuide(Node& first, Node& second);
  void EndEnergyCollectGuide();

  const GuideAssets& guideData() const { return guideAssets; }
  /// Null unless a step shows.
  PanelGuide* GetPanelGuide() const { return _UIGuide.Get(); }

  Signal<> CheckEnableEvent;
  /// Holds back the first step of `CollectAward`.
  bool CardCollectFinish = false;

 private:
  bool _inGuide = false;
  GuideAssets guideAssets;
  Ref<PanelGuide> _UIGuide;
  std::vector<Ref<GuideView>> targetGuideView;
};

}  // namespace kestrine
