#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// A window onto its first child, which is dragged, flung or wheeled and springs back at its ends. While other code
/// moves the content, the view leaves it alone.
/// Attributes: axis ("vertical" or "horizontal"), inertia, draggable.
class ScrollView : public Node {
 public:
  ScrollView();

  Node& Content() const { return ChildAt(0); }
  /// From 0 with the content's top or left end showing to 1 at its other end.
  float Position() const;
  void SetPosition(float position);
  void StopMovement();
  /// Switched off, only code moves the content.
  void SetDraggable(bool draggable) { draggable_ = draggable; }
  bool IsDragging() const { return pulledTo_.has_value(); }

  bool SetAttribute(const Attribute& attribute) override;
  void OnUpdate(float seconds) override;
  bool CatchesPointer() const override { return true; }
  bool Handles(Gesture gesture) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  Signal<> onBeginDrag;
  Signal<> onEndDrag;
  Signal<> onMoved;

 private:
  // An offset is how far the content has been scrolled from its start, from 0 to `Range`.
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  float WithinRange(float offset) const { return glm::clamp(offset, 0.f, Range()); }
  Rect ContentBounds() const;
  void Glide(float seconds);

  bool vertical_ = true;
  bool inertia_ = true;
  bool draggable_ = true;
  /// Where the finger would have the content if the ends did not resist.
  std::optional<float> pulledTo_;
  std::optional<float> wheelTarget_;
  float velocity_ = 0;
  float lastOffset_ = 0;
};

}  // namespace kestrine
