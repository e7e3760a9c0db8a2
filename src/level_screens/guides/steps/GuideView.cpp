/*
 * Watches over one widget's step from waiting to finished. Attach hangs an invisible-to-touch
 * child over the widget, which checks its rules at the start and whenever GuideManager raises
 * CheckEnableEvent. Once due, it lifts the widget and has GuideManager show the guide; a tap then
 * reaches the widget, and for a step with one widget ends the step. InGudie marks the time in
 * between.
 */
#include "level_screens/guides/steps/GuideView.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "level_screens/guides/GuideManager.h"

namespace kestrine {
namespace {

constexpr int kAboveOverlay = 410;

}  // namespace

GuideView& GuideView::Attach(Node& widget, GuideStep step, GuidePopType popType) {
  auto& view = widget.AddChild<GuideView>("GuideView");
  view.Stretch();
  // The rules must be set before OnStart runs, because its check uses them.
  view.guideLogic = GuideLogic::For(step);
  view._guidePopType = popType;
  Scene::Current().QueueStart(view);
  return view;
}

void GuideView::OnStart() {
  GuideManager::Instance().CheckEnableEvent.Add(this, [this] { CheckGuideEnable(); });
  CheckGuideEnable();
}

void GuideView::OnDestroy() {
  // A widget that goes away in mid-step abandons the step and does not finish it.
  if (InGudie) GuideManager::Instance().AbandonStep();
}

void GuideView::CheckGuideEnable() {
  // A hidden widget could not be tapped, and the overlay would stay for good.
  if (InGudie || !ActiveInHierarchy() || !guideLogic->CheckGuideEnable()) return;
  const GuideManager& guides = GuideManager::Instance();
  // Further widgets of a shared step may join the overlay that is already up; other steps wait
  // until no guide is showing.
  const bool joins = guideLogic->HasSeveralWidgets() && guides.GetPanelGuide();
  if (joins || !guides.InGuide()) StarGuideEvent();
}

void GuideView::StarGuideEvent() {
  InGudie = true;
  restingOrder_ = Parent()->SortingOrder();
  Parent()->SetSortingOrder(kAboveOverlay);

  GuideManager& guides = GuideManager::Instance();
  guides.StarGuideEvent();
  if (guideLogic->HasSeveralWidgets()) return;
  // Find has a result here, because CheckGuideEnable refuses a step without an item.
  guides.SetGuideText(_guidePopType, *Parent(), *guides.guideData().Find(guideLogic->Step()));
}

void GuideView::OnPointerClick(const PointerEvent& event) {
  // The widget acts first, and InGudie is read afterwards, since the widget's own handler may have
  // called EndGuide.
  if (Parent()->Handles(Gesture::Click)) Parent()->OnPointerClick(event);
  if (!InGudie) return;
  if (!guideLogic->HasSeveralWidgets()) EndGuide();
  GuideManager::Instance().CheckGuide();
}

void GuideView::EndGuide() {
  // Clearing the flag first makes a second call do nothing, and keeps OnDestroy from abandoning a
  // step that is finished.
  if (!std::exchange(InGudie, false)) return;
  Parent()->SetSortingOrder(restingOrder_);
  GuideManager::Instance().EndGuideEvent(guideLogic->Step());
  Parent()->SetScale(1);
}

}  // namespace kestrine
