#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace kestrine {

class Node;

/// The kinds of pointer event. Each goes to the nearest node that handles its kind, from the one hit upwards.
enum class Gesture { Press, Click, Drag, Drop, Scroll };

/// What the pointer did, in canvas units.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The movement since the last event; for a scroll, the wheel's notches.
  Vec2 delta{0};
  /// The node that the drag under way began on.
  Ref<Node> dragged;
};

}  // namespace kestrine
