#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Geometry.h"

namespace kestrine {

/// A named picture. Its pixels are read only when it is first drawn.
struct SpriteInfo {
  std::string name;
  /// In canvas units.
  Vec2 size{0};
  /// The edges that keep their size when the sprite is stretched.
  Insets border;
  /// Where the pixels come from: a baked QOI file, a PNG file, or else a character of the emoji font. An emoji may
  /// also have been baked.
  std::filesystem::path file;
  char32_t emoji = 0;
};

/// Null for none. The loader keeps what it points to for the whole run.
using Sprite = const SpriteInfo*;

}  // namespace kestrine
