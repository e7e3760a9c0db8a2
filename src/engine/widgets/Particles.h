#pragma once

#include "engine/scene/Node.h"

namespace kestrine {

/// An emitter of sprites, described by its attributes (docs/layouts.md). It plays when it becomes active.
class Particles : public Node {
 public:
  /// From the start, together with the emitters below it.
  void Play();
  /// Emits no more; what is in the air flies on.
  void Stop();
  void Clear();

  float Duration() const;
  bool Looping() const;
  /// Whether the particles turn over their lifetime.
  void SetSpinning(bool spinning);
  void SetSprite(std::string_view name);
};

}  // namespace kestrine
