/*
 * Follows one touch from press to release and tells nodes about it. The press settles which nodes
 * get the press, the click and the drag, by climbing from the topmost node under the finger to one
 * that handles the gesture. A move past the threshold makes the touch a drag, and the release ends
 * it with a drop or a click. Handlers may end nodes or the touch itself, so between calls the code
 * works on copies or looks again.
 */
#include "engine/input/Pointer.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "engine/widgets/NumberField.h"

namespace kestrine {
namespace {

// How far a finger may slip, in canvas units, and still be tapping.
constexpr float kDragThreshold = 20;

Vec2 ToCanvas(Vec2 pixel) { return Scene::Current().ScreenToCanvas(pixel); }

/// The topmost node that catches the pointer at a point of the canvas.
struct Hit {
  Node* node = nullptr;
  bool swallowed = false;

  // A swallowed hit has no handler at all, so the gesture does not fall through to what lies
  // beneath.
  Node* Handler(Gesture gesture) const {
    if (swallowed) return nullptr;
    Node* handler = node;
    while (handler && !handler->Handles(gesture)) handler = handler->Parent();
    return handler;
  }
};

Hit HitAmong(const std::vector<PlacedNode>& order, Vec2 point) {
  Scene& scene = Scene::Current();
  // Runs backwards, because the order is bottom to top and the first match must be the topmost.
  for (auto placed = order.rbegin(); placed != order.rend(); ++placed) {
    Node& node = *placed->node;
    if (placed->input == InputMode::PassThrough || !node.CatchesPointer()) continue;
    if (placed->clip && !placed->clip->Contains(point)) continue;
    if (!node.LocalRect().Contains(placed->toCanvas.Inverse() * point)) continue;
    // While the scene is paused, nodes outside the overlays still block the pointer but get
    // nothing from it.
    const bool paused = scene.Paused() && !node.IsWithin(scene.Overlays());
    return {&node, paused || placed->input == InputMode::Swallow};
  }
  return {};
}

Hit HitAt(Vec2 point) { return HitAmong(DrawOrder(Scene::Current().Canvas()), point); }

/// Any event may end any node, so each is looked up anew before it is told.
Node* Living(const Ref<Node>& node) { return node && !node->IsEnding() ? node.Get() : nullptr; }

// One ancestor that is inactive or in another input mode is enough to shut a node off.
bool TakesInput(const Node& node) {
  return node.Active() && node.GetInputMode() == InputMode::Normal && (!node.Parent() || TakesInput(*node.Parent()));
}

}  // namespace

PointerEvent Pointer::Touch::Event(Vec2 delta) const {
  return {position, pressPosition, delta, dragging ? dragged : nullptr};
}

Node* Pointer::HandlerAt(Vec2 pixel, Gesture gesture) const { return HitAt(ToCanvas(pixel)).Handler(gesture); }

Node* Pointer::HandlerAmong(const std::vector<PlacedNode>& order, Vec2 pixel, Gesture gesture) {
  return HitAmong(order, ToCanvas(pixel)).Handler(gesture);
}

void Pointer::Press(Vec2 pixel) {
  Cancel();
  const Vec2 point = ToCanvas(pixel);
  const Hit hit = HitAt(point);
  // The handlers are settled here, so a drag stays with its node when the finger leaves it.
  touch_ = Touch{point, point, hit.Handler(Gesture::Press), hit.Handler(Gesture::Click), hit.Handler(Gesture::Drag)};
  if (Node* pressed = Living(touch_->pressed)) pressed->OnPointerDown(touch_->Event());
}

void Pointer::Move(Vec2 pixel) {
  if (!touch_) return;
  const Vec2 point = ToCanvas(pixel);
  // The position is stored before the early returns, so movement made while input is blocked does
  // not arrive later as one large step.
  Vec2 delta = point - std::exchange(touch_->position, point);
  if (delta == Vec2(0) || !Living(touch_->dragged)) return;
  if (!TakesInput(*touch_->dragged) || HitAt(point).swallowed) return;

  if (!touch_->dragging) {
    // The first drag step covers the whole way from the press, so the distance spent reaching the
    // threshold is not lost.
    delta = point - touch_->pressPosition;
    if (glm::length(delta) < kDragThreshold) return;
    BeginDrag();
  }
  // The handlers called by BeginDrag may have ended the touch, so it is checked again.
  if (Node* dragged = touch_ ? Living(touch_->dragged) : nullptr) dragged->OnDrag(touch_->Event(delta));
}

void Pointer::BeginDrag() {
  touch_->dragging = true;
  const Touch touch = *touch_;
  // A button lets go once the list that it is in starts to move.
  if (touch.pressed != touch.dragged) {
    // Cleared before the call, so that the release does not send a second pointer up.
    touch_->pressed = nullptr;
    if (Node* pressed = Living(touch.pressed)) pressed->OnPointerUp(touch.Event());
  }
  if (Node* dragged = Living(touch.dragged)) dragged->OnBeginDrag(touch.Event());
}

void Pointer::Release(Vec2 pixel) {
  // The last stretch counts too: a slip of 20 units or more up to here makes this a drop and not a
  // click.
  Move(pixel);
  if (!touch_) return;
  // Emptied before any handler runs, so that a handler that cancels or presses anew does not meet
  // the old touch.
  const Touch touch = *std::exchange(touch_, std::nullopt);
  const PointerEvent event = touch.Event();
  const Ref<Node> target = HitAt(touch.position).Handler(touch.dragging ? Gesture::Drop : Gesture::Click);

  if (Node* pressed = Living(touch.pressed)) pressed->OnPointerUp(event);
  if (touch.dragging) {
    // The drop is told before the end of the drag, and the dragged node is looked up again since
    // the drop may have ended it.
    if (Living(target) && Living(touch.dragged)) target->OnDrop(event);
    if (Node* dragged = Living(touch.dragged)) dragged->OnEndDrag(event);
  } else if (Living(target) && target == touch.clicked) {
    if (auto* field = dynamic_cast<NumberField*>(target.Get())) focus_ = field;
    target->OnPointerClick(event);
  }
}

void Pointer::Cancel() {
  if (!touch_) return;
  const Touch touch = *std::exchange(touch_, std::nullopt);
  if (Node* pressed = Living(touch.pressed)) pressed->OnPointerUp(touch.Event());
  if (touch.dragging && Living(touch.dragged)) touch.dragged->OnEndDrag(touch.Event());
}

void Pointer::Wheel(Vec2 pixel, float notches) {
  const Vec2 point = ToCanvas(pixel);
  if (Node* handler = HitAt(point).Handler(Gesture::Scroll)) handler->OnScroll({point, point, {0, notches}});
}

void Pointer::Type(std::string_view characters) {
  if (focus_ && !Scene::Current().Paused() && TakesInput(*focus_)) focus_->Type(characters);
}

void Pointer::OnApplicationPause(bool) { Cancel(); }

}  // namespace kestrine
