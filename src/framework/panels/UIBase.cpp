#include "framework/panels/UIBase.h"

#include "engine/core/EventBus.h"
#include "framework/core/GEvent.h"
#include "framework/ports/Device.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

/// Stacks the active bars inwards from the edge whose outward direction is `side`; answers their height.
float Stack(std::initializer_list<Image*> bars, float side) {
  float used = 0;
  for (Image* bar : bars) {
    if (!bar->Active()) continue;
    const float height = bar->SizeDelta().y;
    bar->SetAnchoredPosition({0, -side * (used + height / 2)});
    used += height;
  }
  return used;
}

}  // namespace

bool UIBase::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "haveBannerPlaceHolder") {
    haveBannerPlaceHolder = attribute.AsBool();
  } else if (attribute.name == "haveFooterPlaceHolder") {
    haveFooterPlaceHolder = attribute.AsBool();
  } else {
    return Node::SetAttribute(attribute);
  }
  return true;
}

// Already here, so that a screen that measures its areas as it opens finds them in place.
void UIBase::OnCreate() { ShowPlaceHolders(); }

void UIBase::OnStart() {
  ShowPlaceHolders();
  EventBus::Global().Register(this, GEvent::IAP_RemoveADS, [this](const EventMessage&) { ShowPlaceHolders(); });
  if (ImgBaseHeaderLayoutBg->GetSprite()) ImgBaseHeaderLayoutBg->SetColor({});
}

void UIBase::ShowPlaceHolders() {
  const bool tall = Device::IsNeedScreenFit();
  const bool adsOn = !StatusManager::RemoveADS() && !StatusManager::OnSubscription();
  ImgBaseHeaderLayoutBg->SetActive(tall);
  ImgBaseFooterLayoutBg->SetActive(tall && haveFooterPlaceHolder);
  ImgBaseBannerBg->SetActive(adsOn && haveBannerPlaceHolder);
  OnLayout();
}

void UIBase::OnLayout() {
  const float top = Stack({&*ImgBaseHeaderLayoutBg, &*ImgBaseHeaderBg}, 1);
  const float bottom = Stack({&*ImgBaseBannerBg, &*ImgBaseFooterLayoutBg, &*ImgBaseFooterBg}, -1);
  ImgBaseBoardBg->SetInsets({.top = top, .bottom = bottom});
}

}  // namespace kestrine
