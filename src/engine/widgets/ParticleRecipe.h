#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Attribute.h"

namespace kestrine {

/// What an emitter sends out and how that behaves; docs/layouts.md explains each field.
struct ParticleRecipe {
  /// Every particle draws its own number from it.
  struct Range {
    float low = 0;
    float high = 0;
  };
  enum class Shape { Rect, Disc, Ring };

  /// False for an attribute that it does not know.
  bool Read(const Attribute& attribute);

  float delay = 0;
  float duration = 1;
  bool loop = false;
  bool prewarm = false;
  int burst = 0;
  float rate = 0;
  float spacing = 0;

  Shape shape = Shape::Rect;
  bool inCanvasSpace = false;
  Range life{1, 1};
  Range speed;
  float direction = 90;
  float spread = 360;
  float gravity = 0;
  float drag = 0;
  Range sway;

  std::vector<Sprite> sprites;
  std::vector<Color> colors{Color()};
  Range width{32, 32};
  Range angle;
  Range spin;
  Range flutter;
  bool spinning = true;
  bool aligned = false;
  bool additive = false;

  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1};
  std::vector<float> angleOverLife{0};
  std::vector<Color> colorOverLife{Color()};
};

}  // namespace kestrine
