/*
 * Runs step guides over one shared overlay. StarGuideEvent creates it, SetGuideText fills it for a
 * step, and EndGuideEvent or AbandonStep removes it. The energy step differs: its text is set as
 * the overlay goes up, and its two views are kept here until EndEnergyCollectGuide ends them.
 */
#include "level_screens/guides/GuideManager.h"

#include <utility>

#include "engine/layout/Layouts.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "level_screens/guides/steps/GuideView.h"
#include "level_screens/guides/steps/PanelGuide.h"

namespace kestrine {
namespace {

/// Within its section.
constexpr int kEnergyLevel = 5;
constexpr GuideStep kEnergyStep{GuideType::EnergyCollect, 1};

}  // namespace

GuideManager::GuideManager() : guideAssets(GuideAssets::Load()) {}

void GuideManager::AddCardSelectView(Node& obj, int id, GuidePopType popType) {
  GuideView::Attach(obj, {GuideType::CardCollect, id}, popType);
}

void GuideManager::StarGuideEvent() {
  if (InGuide()) return;
  _UIGuide = Layouts::Instantiate<PanelGuide>("panelguide", UIManager::Instance().GetConstTransform());
  const GuideItem* energy = guideAssets.Find(kEnergyStep);
  if (energy && EnergyCollectEnable()) _UIGuide->EnergyUI(energy->txt);
}

void GuideManager::SetGuideText(GuidePopType guidePop, Node& pos, const GuideItem& item) const {
  if (_UIGuide) _UIGuide->ShowBubbleView(guidePop, pos, item.txt);
}

void GuideManager::EndGuideEvent(GuideStep step) {
  // Without an overlay the step is not recorded as finished.
  if (!_UIGuide) return;
  AbandonStep();
  step.Finish();
}

void GuideManager::AbandonStep() {
  // The member is emptied before the overlay is destroyed, so InGuide no longer counts it.
  if (const auto overlay = std::exchange(_UIGuide, nullptr)) overlay->Destroy();
}

bool GuideManager::EnergyCollectEnable() {
  return StatusManager::PlayingLevel() == kEnergyLevel && kEnergyStep.Previous().Finished() && !kEnergyStep.Finished();
}

void GuideManager::EnergyCollectGuide(Node& first, Node& second) {
  if (!EnergyCollectEnable()) return;
  for (Node* widget : {&first, &second}) {
    targetGuideView.emplace_back(GuideView::Attach(*widget, kEnergyStep, GuidePopType::LeftTop));
  }
}

void GuideManager::EndEnergyCollectGuide() {
  // The list is emptied before the views end, so none is ended twice; views already gone are
  // skipped.
  for (const auto& view : std::exchange(targetGuideView, {})) {
    if (view) view->EndGuide();
  }
}

}  // namespace kestrine
