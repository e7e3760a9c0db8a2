#pragma once

#include <string_view>

#include "engine/widgets/Particles.h"

namespace kestrine {

/// The trail of a card picture flying on the rising board: a glow, the picture, and fading copies of it behind.
class EfxEndlessTrail : public Node {
 public:
  /// Shows `sprite` as the picture and in its trail.
  void SetIconTexture(std::string_view sprite) {
    IconParticleSystem->SetSprite(sprite);
    TrailParticleSystem->SetSprite(sprite);
  }

  Child<Particles> MainParticleSystem{this, "MainParticleSystem"};
  Child<Particles> IconParticleSystem{this, "IconParticleSystem"};
  Child<Particles> TrailParticleSystem{this, "TrailParticleSystem"};
};

}  // namespace kestrine
