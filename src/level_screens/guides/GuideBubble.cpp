/*
 * Places a bubble beside a widget, tail tip towards it and body within the screen margins. PointAt
 * stores the widget and turns on updates, after which Follow recomputes side, tip and body on each
 * update. Pulse records its scale so that Follow leaves room for the bubble at its largest.
 */
#include "level_screens/guides/GuideBubble.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "framework/text/UIExtension.h"

namespace kestrine {
namespace {

/// From the widget to the tip of the tail, and from there to the body.
constexpr float kGap = 30;
constexpr float kTailLength = 44;
constexpr float kScreenMargin = 16;

}  // namespace

bool GuideBubble::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "side")
    side_ = attribute.AsOneOf<float>({{"above", 1.f}, {"below", -1.f}});
  else if (attribute.name == "lean")
    lean_ = attribute.AsFloat();
  else
    return Node::SetAttribute(attribute);
  return true;
}

void GuideBubble::Say(std::string_view textKey) {
  UIExtension::LocalizationText(*Body->FindAll<Text>(Include::Inactive).front(), textKey);
}

void GuideBubble::PointAt(Node& widget) {
  widget_ = widget;
  Follow();
  EnableUpdates();
}

void GuideBubble::Pulse(float scale, float seconds) {
  largestScale_ = scale;
  tween::Scale(*this, scale, seconds).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  Follow();
}

void GuideBubble::OnUpdate(float) { Follow(); }

void GuideBubble::Follow() {
  if (!widget_) return;
  const Rect widget = widget_->CanvasBounds();
  const Vec2 screenEdge = Scene::Current().Canvas().Size() / 2.f - kScreenMargin;
  const Vec2 body = Body->Size();
  const float toTip = widget.Size().y / 2 + kGap;

  // Measures how far the bubble would extend on the wished side, and flips it if that passes the
  // edge. With the edge at 784, a widget 100 high centred at 700 and a body 200 high, the reach is
  // 700 + 80 + 244 = 1024, so it goes below.
  const float reach = side_ * widget.Center().y + toTip + (kTailLength + body.y) * largestScale_;
  const float side = reach <= screenEdge.y ? side_ : -side_;
  const Vec2 tip = widget.Center() + Vec2(0, side * toTip);
  SetCanvasPosition(tip);
  Tail->SetScale({1, side});

  // The body's position is local to the scaled bubble, hence the division. The right limit is
  // applied last and wins if the body is too wide for both.
  const float leftmost = (-screenEdge.x - tip.x) / largestScale_ + body.x / 2;
  const float rightmost = (screenEdge.x - tip.x) / largestScale_ - body.x / 2;
  Body->SetLocalPosition({std::min(std::max(lean_, leftmost), rightmost), side * (kTailLength + body.y / 2)});
}

}  // namespace kestrine
