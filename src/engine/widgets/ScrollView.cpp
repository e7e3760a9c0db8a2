/*
 * Scrolls the first child along one axis by moving its anchored position. A drag places the
 * content at once, while the wheel sets a target that Glide approaches over the next updates.
 * OnUpdate compares the offset with lastOffset_ to tell a drag, a move by other code and its own
 * glide apart. Code that moves the content therefore has to keep lastOffset_ in step, or its
 * motion is taken for someone else's.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/scene/Scene.h"

namespace kestrine {
namespace {

// Rates are per second, distances in canvas units.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 18;
constexpr float kVelocitySmoothing = 20;
constexpr float kSlowestGlide = 12;
constexpr float kSnapDistance = 0.5f;
constexpr float kWheelStep = 180;
constexpr float kGivePastEnd = 0.35f;

// The share that is left after exponential decay, which does not depend on how the time is cut
// into frames.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

float Approach(float value, float target, float rate, float seconds) {
  const float gap = (value - target) * Remaining(rate, seconds);
  // Lands on the target exactly once it is near, which Glide relies on when it compares the two
  // for equality.
  return std::abs(gap) < kSnapDistance ? target : target + gap;
}

}  // namespace

ScrollView::ScrollView() {
  SetClips(true);
  EnableUpdates();
}

bool ScrollView::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "axis") {
    vertical_ = attribute.AsOneOf<bool>({{"vertical", true}, {"horizontal", false}});
  } else if (attribute.name == "inertia") {
    inertia_ = attribute.AsBool();
  } else if (attribute.name == "draggable") {
    SetDraggable(attribute.AsBool());
  } else {
    return Node::SetAttribute(attribute);
  }
  return true;
}

Rect ScrollView::ContentBounds() const {
  const Rect own = Content().LocalRect();
  const Vec2 position = Content().LocalPosition();
  return {own.min + position, own.max + position};
}

float ScrollView::Offset() const {
  // Positive once the content's top is above the view's top, or its left edge is left of the
  // view's.
  return vertical_ ? ContentBounds().max.y - LocalRect().max.y : LocalRect().min.x - ContentBounds().min.x;
}

void ScrollView::SetOffset(float offset) {
  const float step = offset - Offset();
  Content().SetAnchoredPosition(Content().AnchoredPosition() + (vertical_ ? Vec2(0, step) : Vec2(-step, 0)));
}

float ScrollView::Range() const {
  const Vec2 hidden = Content().Size() - Size();
  return std::max(0.f, vertical_ ? hidden.y : hidden.x);
}

float ScrollView::Position() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetPosition(float position) {
  Scene::Current().UpdateLayout();  // the content may just have been filled
  StopMovement();
  SetOffset(position * Range());
}

void ScrollView::StopMovement() {
  velocity_ = 0;
  wheelTarget_.reset();
}

void ScrollView::OnUpdate(float seconds) {
  if (ChildCount() == 0 || seconds <= 0) return;
  const float moved = Offset() - lastOffset_;
  if (IsDragging()) {
    // The smoothed speed becomes the fling on release. In a frame of 1/60 second about 72 % of the
    // old value stays.
    velocity_ = glm::mix(moved / seconds, velocity_, Remaining(kVelocitySmoothing, seconds));
  } else if (moved != 0) {
    // Glide's own moves were stored in lastOffset_ at the end of the last update, so this one came
    // from other code and ends any glide.
    StopMovement();
  } else {
    Glide(seconds);
  }
  if (std::exchange(lastOffset_, Offset()) != Offset()) onMoved.Send();
}

void ScrollView::Glide(float seconds) {
  float offset = Offset();
  if (wheelTarget_) {
    // Limited anew in each frame, since the content may have changed its size after the wheel
    // turned.
    const float target = WithinRange(*wheelTarget_);
    offset = Approach(offset, target, kWheelRate, seconds);
    if (offset == target) wheelTarget_.reset();
  } else if (std::abs(offset - WithinRange(offset)) >= kSnapDistance) {
    velocity_ *= Remaining(kFrictionPastEnd, seconds);
    offset = Approach(offset, WithinRange(offset), kSpringRate, seconds);
  } else if (velocity_ == 0) {
    return;
  }
  velocity_ *= Remaining(kFriction, seconds);
  if (std::abs(velocity_) < kSlowestGlide) velocity_ = 0;
  SetOffset(offset + velocity_ * seconds);
}

bool ScrollView::Handles(Gesture gesture) const {
  const bool moves = gesture == Gesture::Press || gesture == Gesture::Drag || gesture == Gesture::Scroll;
  return moves && draggable_ && ChildCount() > 0;
}

void ScrollView::OnPointerDown(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  StopMovement();
  const float offset = Offset();
  // Reverses the resistance in OnDrag so that the content does not jump when caught past its end:
  // 35 units past it count as a pull of 100, which OnDrag turns back into 35.
  pulledTo_ = WithinRange(offset) + (offset - WithinRange(offset)) / kGivePastEnd;
  onBeginDrag.Send();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!pulledTo_) return;
  const Transform toLocal = ToCanvas().Inverse();
  // A delta is a distance, so the shift that the transform adds is taken off again.
  const Vec2 delta = toLocal * event.delta - toLocal.origin;
  *pulledTo_ += vertical_ ? delta.y : -delta.x;
  SetOffset(glm::mix(WithinRange(*pulledTo_), *pulledTo_, kGivePastEnd));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  pulledTo_.reset();
  if (!inertia_) velocity_ = 0;
  // Stores the last drag movement; otherwise the next OnUpdate would take it for a move by other
  // code and stop the fling.
  if (std::exchange(lastOffset_, Offset()) != Offset()) onMoved.Send();
  onEndDrag.Send();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (IsDragging()) return;
  velocity_ = 0;
  // Counts on from a target still pending, so quick turns add up: from 0, two events of -1 lead to
  // 360 if the range allows it.
  wheelTarget_ = WithinRange(wheelTarget_.value_or(Offset()) - event.delta.y * kWheelStep);
}

}  // namespace kestrine
