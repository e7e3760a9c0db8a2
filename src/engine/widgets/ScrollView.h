#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// A window onto its first child, which is dragged, flung or wheeled and springs back at its ends.
/// Attributes: axis ("vertical" or "horizontal"), inertia.
class ScrollView : public Node {
 public:
  Node& Content() const;
  /// From 0 with the content's top or left end showing to 1 at its other end.
  float Position() const;
  void SetPosition(float position);
  void StopMovement();

  Signal<> onBeginDrag;
  Signal<> onEndDrag;
  Signal<> onMoved;
};

}  // namespace kestrine
