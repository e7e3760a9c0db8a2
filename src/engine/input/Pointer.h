#pragma once

#include <string_view>

#include "engine/core/Manager.h"
#include "engine/scene/Node.h"

namespace kestrine {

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
};

}  // namespace kestrine
