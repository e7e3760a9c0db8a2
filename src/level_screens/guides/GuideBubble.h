#pragma once

#include "engine/scene/Node.h"

namespace kestrine {

/// A speech bubble whose tail touches a widget, wherever that goes, and whose body stays on the screen.
/// Attributes: side ("above" or "below", while there is room), lean (how far right of the tail the body would be).
class GuideBubble : public Node {
 public:
  void Say(std::string_view textKey);
  void PointAt(Node& widget);
  /// Swells and shrinks for good, `seconds` each way.
  void Pulse(float scale, float seconds);

  bool SetAttribute(const Attribute& attribute) override;
  void OnUpdate(float seconds) override;

 private:
  void Follow();

  Child<> Body{this, "Body"};
  Child<> Tail{this, "Tail"};
  Ref<Node> widget_;
  /// 1 for above, -1 for below.
  float side_ = 1;
  float lean_ = 0;
  float largestScale_ = 1;
};

}  // namespace kestrine
