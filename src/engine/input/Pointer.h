#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Manager.h"
#include "engine/scene/DrawOrder.h"

namespace kestrine {

class NumberField;

/// Turns the finger's movements, in screen pixels, into presses, clicks, drags and drops on nodes.
class Pointer : public Singleton<Pointer> {
 public:
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release(Vec2 pixel);
  void Wheel(Vec2 pixel, float notches);
  /// Typed characters, for the number field tapped last; '\b' erases.
  void Type(std::string_view characters);

  /// The node that a gesture at that pixel would go to now, or null.
  Node* HandlerAt(Vec2 pixel, Gesture gesture) const;
  /// The same for a `DrawOrder` that is at hand, when there are many pixels to ask about.
  static Node* HandlerAmong(const std::vector<PlacedNode>& order, Vec2 pixel, Gesture gesture);

  void OnApplicationPause(bool paused) override;

 private:
  /// A finger that is down, and the nodes that its gestures go to.
  struct Touch {
    Vec2 pressPosition{0};
    Vec2 position{0};
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    bool dragging = false;

    PointerEvent Event(Vec2 delta = Vec2(0)) const;
  };

  void BeginDrag();
  /// Ends the touch with no click and no drop.
  void Cancel();

  std::optional<Touch> touch_;
  Ref<NumberField> focus_;
};

}  // namespace kestrine
